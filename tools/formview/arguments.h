// formview's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace formview {

// The three forms of the command line: viewing or rendering one file over its ancestors, comparing
// two revisions, and rendering many files into a folder. ParseArguments enforces the same option
// combinations.
inline constexpr std::string_view Usage =
    "usage: formview [--encoding NAME] [--png OUT [--size WxH]] [--report] FILE [ANCESTOR...]\n"
    "       formview --diff [--encoding NAME] [--png OUT] [--report] OLD NEW\n"
    "       formview [--encoding NAME] --png-dir DIR [--size WxH] FILE...";

// The text printed for --help. The option combinations it describes are the ones ParseArguments
// accepts.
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
    "the .dfm files of FILE's folder and the folders above it up to the repository's root (the\n"
    "first with .git or a project file: .dpr, .dpk, .lpr, .dproj, .lpi; outside one, FILE's\n"
    "folder alone). Without a unit source, the ancestor is the description whose tree holds\n"
    "every component FILE marks inherited, by name under the same parents: the first such\n"
    "ANCESTOR given, else the only one of those folders' descriptions that brings in one of\n"
    "them itself (a sibling made from the same ancestor brings in none). Where several fit, or\n"
    "none, FILE is shown alone and the window title (and, with --png or --report, stderr) says\n"
    "why; the title and --report name the ancestor files applied.\n"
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
    "  --diff        compares two revisions OLD and NEW of a form, each over its ancestors: both\n"
    "                windows side by side, or with --png one picture of both, the changes outlined\n"
    "                on each (green added, red removed, blue moved or resized, orange properties\n"
    "                changed); with --report the changes on standard output, one a line\n"
    "                (\"+ Label3: TLabel\", \"Button1: Left 8 -> 16\"); exit status 0 the same, 1\n"
    "                they differ, 2 trouble, as diff's\n"
    "  --thumbnail SIZE  with --png, scales the picture down (never up) to fit SIZE by SIZE\n"
    "                pixels, its proportions kept, as a file manager's thumbnail\n"
    "  --png-dir DIR renders each FILE, as --png does, to DIR/NAME.png (NAME being FILE's name\n"
    "                without its extension), all in one run; a FILE that fails does not stop the\n"
    "                others, and the exit status is then 1; a terminal shows the run's progress\n"
    "  --help        prints this\n"
    "Exit status: 0 shown or rendered (stand-ins are no error), 1 FILE is no form description or\n"
    "OUT cannot be written, 2 usage error.\n";

// Width and height of a render, each from 1 to vcl::LargestPicture once parsed.
struct Size {
    int Width = 0;
    int Height = 0;
};

// The parsed command line; an empty optional means the option was not given.
struct Arguments {
    std::optional<std::string> Encoding;
    // The output PNG path; "-" means standard output, as Usage and Help describe.
    std::optional<std::string> Png;
    // Set only together with Png or PngDir, and never with Diff.
    std::optional<Size> RenderSize;
    bool Report = false;
    bool Diff = false;  // File is OLD, the one Ancestors entry NEW
    // Never set together with Png, Diff or Report.
    std::optional<std::string> PngDir;
    std::optional<int> Thumbnail;  // with Png: the picture's largest side  // File and Ancestors are all FILEs, each rendered into it
    // The first file argument in the order given.
    std::string File;
    // Every file after the first, in the order given.
    std::vector<std::string> Ancestors;
};

// Returned as soon as --help or -h is met, whatever the later arguments are.
struct HelpWanted {};
struct UsageProblem {
    // A short sentence without the usage text or a trailing newline.
    std::string Message;
};

// Returns the first problem met, in argument order, then in the order of the combination checks.
std::variant<Arguments, HelpWanted, UsageProblem> ParseArguments(const std::vector<std::string_view>& arguments);

}  // namespace formview
