// formview's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace formview {

inline constexpr std::string_view Usage =
    "usage: formview [--encoding NAME] [--png OUT [--size WxH]] [--report] FILE [ANCESTOR...]";

inline constexpr std::string_view Help =
    "Shows a form description in a window, with the layer's own controls, and every class the\n"
    "layer does not have as a labelled stand-in at its stored place.\n"
    "FILE is a text description (UTF-8, or the code page --encoding names, as iconv names it),\n"
    "a binary form stream (\"TPF0\"), or the resource entry that holds one (it starts with FF);\n"
    "- is standard input. A FILE larger than 64 MiB is refused.\n"
    "A root that stores TabOrder, or none of ClientWidth, ClientHeight and PixelsPerInch, is a\n"
    "frame's, and shows inside a form of its size; any other root shows as the form.\n"
    "An inherited root is read over its ancestor's description: the class its unit source beside\n"
    "FILE (.pas, .pp, .h, .hpp) derives it from, found among the ANCESTOR files given, then among\n"
    "the .dfm files in FILE's folder. Without a unit source, the ancestor is the description\n"
    "whose tree holds every component FILE marks inherited, by name under the same parents: the\n"
    "first such ANCESTOR given, else, of the .dfm files in FILE's folder that bring in one of\n"
    "those components themselves (a sibling made from the same ancestor brings in none), the one\n"
    "with the fewest components beyond them. When none is found, FILE is shown alone and the\n"
    "window title (and, with --png or --report, stderr) says so.\n"
    "The window reloads FILE when it changes on disk; a change that does not read keeps the last\n"
    "view and shows the error in a line at the foot of the window. Ctrl+W, Ctrl+Q or Alt+F4\n"
    "closes it.\n"
    "  --png OUT     renders the form without a display to the PNG file OUT (- is standard\n"
    "                output), at the form's client size, and opens no window; a side beyond\n"
    "                16384 pixels is cut to it\n"
    "  --size WxH    renders at W by H pixels instead, aligned as a resize would align it\n"
    "  --report      prints what was stood in for or left out (classes and their counts), and\n"
    "                every unknown property and refused value with its place (FILE:LINE for text,\n"
    "                FILE: offset N for a binary form), and text no installed font shows; without\n"
    "                --png it opens no window\n"
    "  --encoding NAME  the code page of a text FILE, or of a binary form's 8-bit strings; a text\n"
    "                that is not UTF-8 is read as cp1252 without it (and said so on stderr)\n"
    "  --help        prints this\n"
    "Exit status: 0 shown or rendered (stand-ins are no error), 1 FILE is no form description or\n"
    "OUT cannot be written, 2 usage error.\n";

struct Size {
    int Width = 0;
    int Height = 0;
};

struct Arguments {
    std::optional<std::string> Encoding;
    std::optional<std::string> Png;
    std::optional<Size> RenderSize;
    bool Report = false;
    std::string File;
    std::vector<std::string> Ancestors;
};

struct HelpWanted {};
struct UsageProblem {
    std::string Message;
};

std::variant<Arguments, HelpWanted, UsageProblem> ParseArguments(const std::vector<std::string_view>& arguments);

}  // namespace formview
