// rescomp: compiles resource scripts into the C++ source of the program's resource table.
//   rescomp -o OUT.cpp [--depfile OUT.d] SCRIPT.rc [SCRIPT.rc ...]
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

struct CommandLine {
    std::string Output;
    std::optional<std::string> Depfile;
    std::vector<std::string> Scripts;
};

constexpr std::string_view usage = "usage: rescomp -o OUT.cpp [--depfile OUT.d] SCRIPT.rc [SCRIPT.rc ...]\n";

std::optional<CommandLine> ParseCommandLine(std::span<char*> arguments) {
    CommandLine command_line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool takes_value = argument == "-o" || argument == "--depfile";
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
    if (command_line.Output.empty() || command_line.Scripts.empty()) return std::nullopt;
    return command_line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<CommandLine> command_line = ParseCommandLine(std::span(argv + 1, argv + argc));
    if (!command_line) {
        std::fputs(usage.data(), stderr);
        return 2;
    }
    try {
        rescomp::ResourceCollection collection;
        for (const std::string& script : command_line->Scripts) collection.AddScript(script);

        tools::ReplaceIfChanged(command_line->Output,
                                rescomp::GenerateTableSource(collection.Resources(), command_line->Scripts));
        if (command_line->Depfile)
            tools::ReplaceIfChanged(*command_line->Depfile,
                                    rescomp::GenerateDepfile(command_line->Output, collection.InputFiles()));
    } catch (const rescomp::ScriptError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rescomp: %s\n", error.what());
        return 1;
    }
    return 0;
}
