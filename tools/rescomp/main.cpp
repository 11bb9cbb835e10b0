// rescomp: compiles resource scripts into the C++ source of the program's resource table.
//   rescomp -o OUT.cpp [--depfile OUT.d] SCRIPT.rc [SCRIPT.rc ...]
//   rescomp --help
// Nothing is written unless every script is free of faults.
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output_file.h"
#include "output_writer.h"
#include "resource_collection.h"

namespace {

// What one run is to do, gathered from argv; the parse is accepted only when Output and Scripts
// are both non-empty.
struct CommandLine {
    std::string Output;
    std::optional<std::string> Depfile;
    std::vector<std::string> Scripts;
};

// Printed to stdout with --help, and to stderr with exit status 2 when the arguments are not
// understood.
constexpr std::string_view usage = "usage: rescomp -o OUT.cpp [--depfile OUT.d] SCRIPT.rc [SCRIPT.rc ...]\n";

// Kept in step with tools/rescomp/rescomp.1.
constexpr std::string_view help =
    "Compiles resource scripts into the C++ source of a program's resource table.\n"
    "A script holds these statements, keywords in any case:\n"
    "  LANGUAGE PRIMARY, SUB    the language of the statements after it (LANG_* and\n"
    "                           SUBLANG_* names or numbers; neutral until given)\n"
    "  NAME ICON \"FILE.ico\"     an icon group and its images, from an icon file\n"
    "  NAME RCDATA \"FILE\"       the file's bytes as they are\n"
    "A FILE is relative to its script's folder unless absolute. Names are not\n"
    "case-sensitive: one name given twice to the same type, in one script or across\n"
    "scripts, is a fault, whatever the language.\n"
    "  -o OUT.cpp        the table's source; left untouched when it already holds it\n"
    "  --depfile OUT.d   also write a make-style list of every file the table was made\n"
    "                    from, for the build tool\n"
    "  --help            print this text and exit\n"
    "Nothing is written unless every script is free of faults; each fault is reported\n"
    "as FILE:LINE: MESSAGE. Exit status: 0 done, 1 a script or file at fault, 2 usage\n"
    "error.\n";

// Options and scripts may come in any order, and a later -o or --depfile replaces an earlier one.
// Any other argument starting with '-', a lone '-' included, is rejected, as is an option with no
// value after it; each such case returns nullopt and main prints the usage.
std::optional<CommandLine> ParseCommandLine(std::span<char*> arguments) {
    CommandLine command_line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool takes_value = argument == "-o" || argument == "--depfile";
        // Checked before the ++i below, so arguments[++i] never reads past the end: for "rescomp
        // x.rc -o" the span is {"x.rc", "-o"}, i is 1 and 1 + 1 == 2 ends the parse.
        if (takes_value && i + 1 == arguments.size()) return std::nullopt;
        if (argument == "-o")
            command_line.Output = arguments[++i];
        else if (argument == "--depfile")
            command_line.Depfile = arguments[++i];
        else if (argument.starts_with("-"))
            return std::nullopt;
        else
            command_line.Scripts.emplace_back(argument);
    }
    // A run without an output or without any script has nothing to do, so it is a usage error.
    if (command_line.Output.empty() || command_line.Scripts.empty()) return std::nullopt;
    return command_line;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and -h are looked for first, anywhere on the line, so they win even over arguments
    // that would fail to parse.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(usage.data(), stdout);
            std::fputs(help.data(), stdout);
            return 0;
        }
    }
    const std::optional<CommandLine> command_line = ParseCommandLine(std::span(argv + 1, argv + argc));
    if (!command_line) {
        std::fputs(usage.data(), stderr);
        return 2;
    }
    try {
        // Every script and data file is read before anything is written, so a fault in a later
        // script leaves both outputs as they were.
        rescomp::ResourceCollection collection;
        for (const std::string& script : command_line->Scripts) collection.AddScript(script);

        // The depfile is written after the table and only if that write succeeded, since a throw
        // from it skips the rest.
        tools::ReplaceIfChanged(command_line->Output,
                                rescomp::GenerateTableSource(collection.Resources(), command_line->Scripts));
        if (command_line->Depfile)
            tools::ReplaceIfChanged(*command_line->Depfile,
                                    rescomp::GenerateDepfile(command_line->Output, collection.InputFiles()));
    } catch (const rescomp::ScriptError& error) {
        // A ScriptError's message already begins with FILE:LINE, so it is printed without the
        // program-name prefix the other errors get.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        // Other failures, such as an unreadable script or an output that cannot be written, are
        // prefixed with the program's name.
        std::fprintf(stderr, "rescomp: %s\n", error.what());
        return 1;
    }
    return 0;
}
