// The rescomp tool run as the build runs it: its messages for faulty scripts, that it writes
// nothing then, that an unchanged output keeps its time stamp, and its depfile.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resource_test_paths.h"
#include "temporary_folder.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::TemporaryFolder;
using test_support::WriteFile;

// Every name in a folder: what a run left behind, temporaries included.
std::set<std::string> FileNames(const fs::path& folder) {
    // directory_iterator lists only the folder's own entries, not what subfolders hold.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

struct RunResult {
    int ExitCode;
    std::string Errors;
    std::string Output;
};

// Runs the built tool at rescomp_path with the given arguments and returns its exit status,
// standard error and standard output.
RunResult RunRescomp(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{std::string(rescomp_path)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const test_support::ToolRun run = test_support::RunTool(command);
    return {run.status, run.err, run.out};
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

TEST(Rescomp, ReportsEachFaultAtItsLineAndWritesNothing) {
    struct Case {
        std::string Script;
        std::string Message;  // after "<script>:"; {folder} is the script's folder
    };
    const Case cases[] = {
        {"MAINICON ICONN \"data.bin\"", "1: unknown keyword 'ICONN' (expected ICON or RCDATA)"},
        {"/* one\ntwo */\n A BITMAP \"data.bin\"", "3: unknown keyword 'BITMAP' (expected ICON or RCDATA)"},
        {"LANGUAGE LANG_KLINGON, SUBLANG_DEFAULT", "1: unknown primary language name 'LANG_KLINGON'"},
        {"// Korean\nLANGUAGE LANG_KOREAN, SUBLANG_KLINGON", "2: unknown sublanguage name 'SUBLANG_KLINGON'"},
        {"LANGUAGE lang_korean, 1", "1: unknown primary language name 'lang_korean'"},
        {"LANGUAGE LANG_KOREAN SUBLANG_KOREAN",
         "1: expected ',' after the primary language, found 'SUBLANG_KOREAN'"},
        {"LANGUAGE 0x400, 0", "1: primary language 0x400 is out of range (0 to 1023)"},
        {"LANGUAGE 0, 64", "1: sublanguage 64 is out of range (0 to 63)"},
        {"LANGUAGE 12ab, 1", "1: bad number '12ab'"},
        {"LANGUAGE 9,", "1: expected a sublanguage, found end of file"},
        {"A RCDATA \"data.bin\"\nB RCDATA \"missing.bin\"",
         "2: cannot read '{folder}/missing.bin': No such file or directory"},
        {"A RCDATA \".\"", "1: cannot read '{folder}/.': Is a directory"},
        {"\n\nA RCDATA \"data.bin\nB RCDATA \"data.bin\"", "3: unterminated string"},
        {"A RCDATA \"data.bin\" /* never\nclosed", "1: unterminated comment"},
        {"A RCDATA \"data.bin\"\nLANGUAGE LANG_GERMAN, SUBLANG_GERMAN\na rcdata \"data.bin\"",
         "3: duplicate resource RCDATA a (first defined at {folder}/faulty.rc:1)"},
        {"A\n", "1: expected a resource type after 'A', found end of file"},
        {"A RCDATA data.bin", "1: expected a file name in quotes after RCDATA, found 'data'"},
        {"A RCDATA \"\"", "1: empty file name"},
        {"#include \"resource.h\"", "1: unexpected '#'"},
        {"STRINGTABLE { 1, \"text\" }", "1: expected a resource type after 'STRINGTABLE', found '{'"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder with data.bin present, so only the named missing file
        // fails to read.
        const TemporaryFolder folder("rescomp test");
        WriteFile(folder / "data.bin", "data");
        WriteFile(folder / "faulty.rc", c.Script);
        // The expected text is the script's path, a colon, then the case's message with {folder}
        // filled in, plus one newline.
        std::string expected = (folder / "faulty.rc").string() + ":" + c.Message + "\n";
        ReplaceAll(expected, "{folder}", folder.Path().string());

        const RunResult result = RunRescomp(
            {"-o", folder / "out.cpp", "--depfile", folder / "out.d", folder / "faulty.rc"});
        // Exit status 1 marks a faulty script or file, matching the list in the help text.
        EXPECT_EQ(result.ExitCode, 1) << c.Script;
        EXPECT_EQ(result.Errors, expected) << c.Script;
        // Neither output, nor a temporary of either, is left in the folder.
        EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"data.bin", "faulty.rc"})) << c.Script;
    }
}

TEST(Rescomp, RefusesANameThatAnEarlierScriptDefinedAndKeepsTheOldOutput) {
    const TemporaryFolder folder("rescomp test");
    WriteFile(folder / "data.bin", "data");
    WriteFile(folder / "first.rc", "MAINICON ICON \"data.bin\"\n");
    WriteFile(folder / "second.rc", "Other RCDATA \"data.bin\"\n// the icon again\nmainicon ICON \"data.bin\"\n");
    WriteFile(folder / "out.cpp", "previous output");

    const RunResult result =
        RunRescomp({"-o", folder / "out.cpp", folder / "first.rc", folder / "second.rc"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Errors, (folder / "second.rc").string() + ":3: duplicate resource ICON mainicon (first defined at " +
                                 (folder / "first.rc").string() + ":1)\n");
    EXPECT_EQ(ReadFile(folder / "out.cpp"), "previous output");
}

TEST(Rescomp, LeavesAnUnchangedOutputUntouchedAndReplacesAChangedOne) {
    const TemporaryFolder folder("rescomp test");
    WriteFile(folder / "data.bin", "one");
    WriteFile(folder / "table.rc", "Data RCDATA \"data.bin\"\n");
    const std::vector<std::string> arguments = {"-o", folder / "out.cpp", folder / "table.rc"};

    ASSERT_EQ(RunRescomp(arguments).ExitCode, 0);
    const std::string first_output = ReadFile(folder / "out.cpp");
    // The output's time is moved an hour back, so a rewrite on the next run would show as a
    // changed time.
    const auto long_ago = fs::last_write_time(folder / "out.cpp") - std::chrono::hours(1);
    fs::last_write_time(folder / "out.cpp", long_ago);

    ASSERT_EQ(RunRescomp(arguments).ExitCode, 0);
    // The same scripts and data give the same output, and the file is left as it was.
    EXPECT_EQ(fs::last_write_time(folder / "out.cpp"), long_ago);

    // Changed data changes the output, so the file is replaced; the listing afterwards shows no
    // temporary left.
    WriteFile(folder / "data.bin", "two");
    ASSERT_EQ(RunRescomp(arguments).ExitCode, 0);
    EXPECT_NE(fs::last_write_time(folder / "out.cpp"), long_ago);
    EXPECT_NE(ReadFile(folder / "out.cpp"), first_output);
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"data.bin", "out.cpp", "table.rc"}));
}

TEST(Rescomp, DepfileListsTheScriptsAndEveryFileTheyNameWithSpacesEscaped) {
    const TemporaryFolder folder("rescomp depfile");
    fs::create_directory(folder.Path() / "icons");
    WriteFile(folder / "icons/main.ico", "icon");
    WriteFile(folder / "form.bin", "form");
    WriteFile(folder / "icons.rc", "MAINICON ICON \"icons/main.ico\"\n");
    // This script names its file by absolute path, while icons.rc names a path relative to the
    // script's folder; both appear in the depfile as full paths.
    WriteFile(folder / "forms.rc", "TMainForm RCDATA \"" + (folder / "form.bin").string() + "\"\n");

    const RunResult result = RunRescomp(
        {"-o", folder / "out.cpp", "--depfile", folder / "out.d", folder / "icons.rc", folder / "forms.rc"});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors;

    std::string escaped_folder = folder.Path().string();
    ReplaceAll(escaped_folder, " ", "\\ ");
    // out.cpp is the target. Each script follows on its own continuation line, then the files it
    // names, in command-line order, with every space escaped by a backslash.
    const std::string expected = escaped_folder + "/out.cpp: \\\n  " + escaped_folder + "/icons.rc \\\n  " +
                                 escaped_folder + "/icons/main.ico \\\n  " + escaped_folder + "/forms.rc \\\n  " +
                                 escaped_folder + "/form.bin\n";
    EXPECT_EQ(ReadFile(folder / "out.d"), expected);
}

TEST(Rescomp, RejectsAnIncompleteCommandLine) {
    const TemporaryFolder folder("rescomp test");
    WriteFile(folder / "table.rc", "");
    // A script without -o, -o without a script or a value, --depfile without a value, and an
    // unknown option each count as usage errors.
    const std::vector<std::string> command_lines[] = {
        {folder / "table.rc"},
        {"-o", folder / "out.cpp"},
        {"-o"},
        {"-o", folder / "out.cpp", "--depfile"},
        {"-o", folder / "out.cpp", "--verbose", folder / "table.rc"},
    };
    for (const std::vector<std::string>& arguments : command_lines) {
        const RunResult result = RunRescomp(arguments);
        // Status 2 is the usage error, with the usage text on standard error.
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_TRUE(result.Errors.starts_with("usage: rescomp")) << result.Errors;
    }
    // None of these runs leaves an output behind.
    EXPECT_FALSE(fs::exists(folder / "out.cpp"));
}

// --help wins over whatever else the command line holds, and writes nothing but its text.
TEST(Rescomp, HelpPrintsTheUsageAndTheExitStatusesAndExitsWithZero) {
    const TemporaryFolder folder("rescomp test");
    // The second command line also names a script that does not exist, and still no error is
    // reported.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-o", folder / "out.cpp", "--help", folder / "missing.rc"}}) {
        const RunResult result = RunRescomp(arguments);
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Errors, "");
        EXPECT_TRUE(result.Output.starts_with("usage: rescomp -o OUT.cpp")) << result.Output;
        EXPECT_NE(result.Output.find("Exit status: 0 done, 1 a script or file at fault, 2 usage"), std::string::npos)
            << result.Output;
    }
    EXPECT_FALSE(fs::exists(folder / "out.cpp"));
}

}  // namespace
