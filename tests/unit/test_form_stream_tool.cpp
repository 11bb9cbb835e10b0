// The formconv tool as the build runs it: both directions, its exit statuses, what it
// prints, and that a failed or needless run leaves OUTPUT alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view FormconvPath = FORMCONV_PATH;

constexpr std::string_view SampleText =
    "object MainForm: TMainForm\n"
    "  Caption = 'caf'#233\n"
    "  Lines.Strings = (\n"
    "    'Frame1')\n"
    "  object Panel1: TPanel\n"
    "    Left = 24\n"
    "  end\n"
    "end\n";

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A fresh directory per test, removed afterwards; formconv runs inside it.
class FormconvTool : public testing::Test {
protected:
    FormconvTool() {
        std::string pattern = (fs::temp_directory_path() / "formconv-test-XXXXXX").string();
        directory_ = mkdtemp(pattern.data());
    }
    ~FormconvTool() override { fs::remove_all(directory_); }

    fs::path In(std::string_view name) const { return directory_ / name; }

    ToolRun Formconv(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), std::string(FormconvPath));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string out = (directory_ / "stdout.log").string();
        const std::string err = (directory_ / "stderr.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        ToolRun run;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        fs::remove(out);
        fs::remove(err);
        return run;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path directory_;
};

TEST_F(FormconvTool, ConvertsBothWaysChoosingTheDirectionFromTheInput) {
    WriteFile(In("form.txt"), SampleText);
    const ToolRun to_binary = Formconv({In("form.txt"), In("form.bin")});
    EXPECT_EQ(to_binary.status, 0) << to_binary.err;
    EXPECT_EQ(to_binary.err, "");
    const std::string binary = ReadFile(In("form.bin"));
    EXPECT_TRUE(binary.starts_with("TPF0\x09TMainForm"));

    const ToolRun to_text = Formconv({In("form.bin"), In("again.txt")});
    EXPECT_EQ(to_text.status, 0) << to_text.err;
    EXPECT_EQ(ReadFile(In("again.txt")), SampleText);

    EXPECT_EQ(Formconv({"--to-binary", In("again.txt"), In("again.bin")}).status, 0);
    EXPECT_EQ(ReadFile(In("again.bin")), binary);
    EXPECT_EQ(Formconv({In("again.bin"), "--to-text", In("third.txt")}).status, 0) << "options may come anywhere";
    EXPECT_EQ(ReadFile(In("third.txt")), SampleText);
    EXPECT_EQ(Files(), (std::vector<std::string>{"again.bin", "again.txt", "form.bin", "form.txt", "third.txt"}))
        << "no temporary file is left behind";
}

struct FailureCase {
    const char* name;
    std::vector<std::string> options;
    std::string input;
    const char* message;  // after the input's path
};

TEST_F(FormconvTool, AFailedConversionReportsWhereAndLeavesTheOutputAlone) {
    const FailureCase cases[] = {
        {"text error", {}, "object Form1: TForm1\n  Left 5\nend\n", ":2:8: expected '=' but found '5'\n"},
        {"binary error", {}, std::string("TPF0\x05TForm\x00\x00\x00\x01", 14),
         ": offset 13: unexpected data after the root object\n"},
        {"text forced to be binary", {"--to-text"}, std::string(SampleText), ": offset 0: missing signature 'TPF0'\n"},
        {"binary forced to be text", {"--to-binary"}, "TPF0", ":1:1: expected 'object', 'inherited' or 'inline' but found 'TPF0'\n"},
        {"binary with no text form", {}, std::string("TPF0\x05TForm\x00\x01P\x07\x01?\x00\x00", 18),
         ": cannot write an unnamed TForm, property P as text: the identifier '?' is not an identifier\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(In("input"), c.input);
        WriteFile(In("output"), "old");
        const auto old_time = fs::last_write_time(In("output")) - std::chrono::hours(1);
        fs::last_write_time(In("output"), old_time);
        std::vector<std::string> arguments = c.options;
        arguments.push_back(In("input"));
        arguments.push_back(In("output"));
        const ToolRun run = Formconv(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, In("input").string() + c.message);
        EXPECT_EQ(ReadFile(In("output")), "old");
        EXPECT_EQ(fs::last_write_time(In("output")), old_time);

        fs::remove(In("output"));
        EXPECT_EQ(Formconv(arguments).status, 1);
        EXPECT_FALSE(fs::exists(In("output")));
        EXPECT_EQ(Files(), std::vector<std::string>{"input"});
    }
}

TEST_F(FormconvTool, AnOutputThatAlreadyHoldsTheResultIsNotTouched) {
    WriteFile(In("form.txt"), SampleText);
    ASSERT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    const auto old_time = fs::last_write_time(In("form.bin")) - std::chrono::hours(1);
    fs::last_write_time(In("form.bin"), old_time);

    EXPECT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    EXPECT_EQ(fs::last_write_time(In("form.bin")), old_time);

    WriteFile(In("form.txt"), std::string(SampleText).replace(SampleText.find("24"), 2, "25"));
    EXPECT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    EXPECT_NE(fs::last_write_time(In("form.bin")), old_time);
}

TEST_F(FormconvTool, FilesThatCannotBeReadOrWrittenAreFailures) {
    const ToolRun missing_input = Formconv({In("missing.txt"), In("out.bin")});
    EXPECT_EQ(missing_input.status, 1);
    EXPECT_EQ(missing_input.err,
              "formconv: cannot read '" + In("missing.txt").string() + "': No such file or directory\n");
    EXPECT_FALSE(fs::exists(In("out.bin")));

    WriteFile(In("form.txt"), SampleText);
    const ToolRun missing_directory = Formconv({In("form.txt"), In("no/out.bin")});
    EXPECT_EQ(missing_directory.status, 1);
    EXPECT_EQ(missing_directory.err,
              "formconv: cannot write '" + In("no/out.bin").string() + "': No such file or directory\n");
}

struct UsageCase {
    std::vector<std::string> arguments;
    const char* problem;
};

TEST_F(FormconvTool, UsageErrorsPrintTheUsageAndExitWithTwo) {
    const UsageCase cases[] = {
        {{}, "expected INPUT and OUTPUT"},
        {{"a"}, "expected INPUT and OUTPUT"},
        {{"a", "b", "c"}, "expected INPUT and OUTPUT"},
        {{"--to-bin", "a", "b"}, "unknown option '--to-bin'"},
        {{"--to-text", "--to-binary", "a", "b"}, "--to-binary and --to-text exclude each other"},
    };
    for (const UsageCase& c : cases) {
        const ToolRun run = Formconv(c.arguments);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.err, std::string("formconv: ") + c.problem +
                               "\nusage: formconv [--to-binary | --to-text] INPUT OUTPUT\n");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{});

    const ToolRun help = Formconv({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: formconv [--to-binary | --to-text] INPUT OUTPUT\n")) << help.out;
    EXPECT_EQ(help.err, "");
}

}  // namespace
