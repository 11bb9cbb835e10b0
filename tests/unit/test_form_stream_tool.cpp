// The formconv tool as the build runs it: both directions, its exit statuses, what it
// prints, and that a failed or needless run leaves OUTPUT alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "temporary_folder.h"
#include "tool_run.h"
#include "wild_forms.h"

namespace {

namespace fs = std::filesystem;

// Path of the formconv program that every test runs, through Formconv.
constexpr std::string_view FormconvPath = FORMCONV_PATH;
// Root folder of the collected real form descriptions; the two corpus tests skip themselves when
// MissingWildForms reports it absent.
constexpr std::string_view FormsFromTheWild = FORMS_FROM_THE_WILD;

// A small form that uses a character code (#233), a string list and a nested object. Several tests
// convert it to binary first and compare other results against those bytes.
constexpr std::string_view SampleText =
    "object MainForm: TMainForm\n"
    "  Caption = 'caf'#233\n"
    "  Lines.Strings = (\n"
    "    'Frame1')\n"
    "  object Panel1: TPanel\n"
    "    Left = 24\n"
    "  end\n"
    "end\n";

using test_support::ReadFile;
using test_support::ToolRun;
using test_support::WriteFile;

// A fresh folder per test, removed afterwards.
class FormconvTool : public testing::Test {
protected:
    // Joins a bare file name onto this test's own folder, so tests never touch files outside it.
    fs::path In(std::string_view name) const { return folder_ / name; }

    // `standard_input` is what the tool reads from standard input; `terminal` a terminal
    // descriptor to stand as its standard output instead of the capturing file.
    static ToolRun Formconv(std::vector<std::string> arguments, std::optional<std::string_view> standard_input = {},
                            int terminal = -1) {
        // The program path goes first, ahead of the tool's own arguments, so callers pass only
        // what formconv itself should see.
        arguments.insert(arguments.begin(), std::string(FormconvPath));
        // Standard input is set only when a value is given, so tests that pass nothing leave the
        // options at their defaults.
        test_support::ToolRunOptions options;
        if (standard_input) options.standard_input = std::string(*standard_input);
        options.standard_output = terminal;
        return test_support::RunTool(arguments, options);
    }

    // formconv with `options` on `input`, written to the file "input", to the file "output".
    ToolRun ConvertInput(std::vector<std::string> options, std::string_view input) const {
        // The input is rewritten on every call, so cases in one loop do not see each other's
        // input.
        WriteFile(In("input"), input);
        options.push_back(In("input"));
        options.push_back(In("output"));
        return Formconv(options);
    }

    // Lists the folder's file names for checks that nothing extra was written, such as temporary
    // files or a file named '-'.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        // Sorted, because directory_iterator returns entries in no fixed order and the expected
        // lists are written alphabetically.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each test object gets its own folder, so the fixed names "input" and "output" cannot collide
    // between tests.
    test_support::TemporaryFolder folder_{"formconv-test"};
};

// The direction is taken from the input unless --to-binary or --to-text forces it. Text to binary
// to text must give back SampleText byte for byte.
TEST_F(FormconvTool, ConvertsBothWaysChoosingTheDirectionFromTheInput) {
    WriteFile(In("form.txt"), SampleText);
    const ToolRun to_binary = Formconv({In("form.txt"), In("form.bin")});
    EXPECT_EQ(to_binary.status, 0) << to_binary.err;
    EXPECT_EQ(to_binary.err, "");
    const std::string binary = ReadFile(In("form.bin"));
    // The binary stream starts with the signature TPF0 and then the root class name. The byte
    // before it is 9, the length of "TMainForm", just as BinaryWithCaption puts a length byte
    // before each name.
    EXPECT_TRUE(binary.starts_with("TPF0\x09TMainForm"));

    const ToolRun to_text = Formconv({In("form.bin"), In("again.txt")});
    EXPECT_EQ(to_text.status, 0) << to_text.err;
    EXPECT_EQ(ReadFile(In("again.txt")), SampleText);

    // Forcing the direction that detection would choose anyway must give the same bytes as the
    // detected run.
    EXPECT_EQ(Formconv({"--to-binary", In("again.txt"), In("again.bin")}).status, 0);
    EXPECT_EQ(ReadFile(In("again.bin")), binary);
    EXPECT_EQ(Formconv({In("again.bin"), "--to-text", In("third.txt")}).status, 0) << "options may come anywhere";
    EXPECT_EQ(ReadFile(In("third.txt")), SampleText);
    EXPECT_EQ(Files(), (std::vector<std::string>{"again.bin", "again.txt", "form.bin", "form.txt", "third.txt"}))
        << "no temporary file is left behind";
}

// One run that must fail with status 1; the expected message is compared after the input's path.
struct FailureCase {
    const char* name;
    std::vector<std::string> options;
    std::string input;
    std::string message;  // after the input's path
};

// Each case is run twice. The first run goes over an existing output and must leave both its
// contents and its time unchanged. The second runs with no output at all and must not create one.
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
    // Text errors are given as line:column, binary ones as a byte offset. In "  Left 5" the '5' is
    // column 8. In the 14-byte binary case, offset 13 is its last byte.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(In("input"), c.input);
        WriteFile(In("output"), "old");
        // The time is set an hour back, so that a rewrite within the file system's timestamp
        // resolution would still show up as a changed time.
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

        // Without an existing output, a failure must not leave a partial or temporary file.
        // Files() must list only "input".
        fs::remove(In("output"));
        EXPECT_EQ(Formconv(arguments).status, 1);
        EXPECT_FALSE(fs::exists(In("output")));
        EXPECT_EQ(Files(), std::vector<std::string>{"input"});
    }
}

// Beyond 64 MiB an input is no description: a file is refused before it is read, a device
// once that much is read, and nothing is written.
TEST_F(FormconvTool, AnInputBeyondTheLimitIsRefusedWithItsName) {
    // 64 MiB plus one byte is 67108865. resize_file fills the file with zero bytes without writing
    // them one by one.
    WriteFile(In("big"), "");
    fs::resize_file(In("big"), (std::uintmax_t{64} << 20) + 1);
    // /dev/zero never ends, so the size limit is the only thing that stops the read. Its size can
    // be known only after reading, while the regular file's size is known before.
    for (const std::string& input : {In("big").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(input);
        const ToolRun run = Formconv({input, In("output")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "formconv: cannot read '" + input + "': it holds more than the 64 MiB a form description may have\n");
        EXPECT_FALSE(fs::exists(In("output")));
    }
}

// Converting to bytes that equal the output's current contents leaves the file alone, with the
// time set an hour back kept. Changing Left from 24 to 25 changes the bytes, so the file is
// rewritten.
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

// Failures to open a file are reported with the system's error text after the file name, and exit
// with status 1, like conversion errors.
TEST_F(FormconvTool, FilesThatCannotBeReadOrWrittenAreFailures) {
    const ToolRun missing_input = Formconv({In("missing.txt"), In("out.bin")});
    EXPECT_EQ(missing_input.status, 1);
    EXPECT_EQ(missing_input.err,
              "formconv: cannot read '" + In("missing.txt").string() + "': No such file or directory\n");
    EXPECT_FALSE(fs::exists(In("out.bin")));

    WriteFile(In("form.txt"), SampleText);
    // The folder "no" does not exist, so the output cannot be created. The input converted without
    // error, so the failure comes only from writing.
    const ToolRun missing_directory = Formconv({In("form.txt"), In("no/out.bin")});
    EXPECT_EQ(missing_directory.status, 1);
    EXPECT_EQ(missing_directory.err,
              "formconv: cannot write '" + In("no/out.bin").string() + "': No such file or directory\n");
}

// A wrong command line; `problem` is the text printed after "formconv: " and before the usage
// lines.
struct UsageCase {
    std::vector<std::string> arguments;
    const char* problem;
};

// Usage errors exit with 2, so that callers can tell them from a failed conversion (status 1).
TEST_F(FormconvTool, UsageErrorsPrintTheUsageAndExitWithTwo) {
    const UsageCase cases[] = {
        {{}, "expected INPUT [OUTPUT]"},
        {{"a", "b", "c"}, "expected INPUT [OUTPUT]"},
        {{"--to-bin", "a", "b"}, "unknown option '--to-bin'"},
        {{"--to-text", "--to-binary", "a", "b"}, "--to-binary and --to-text exclude each other"},
        {{"--to-text", "--resource", "a", "b"}, "--resource is for binary OUTPUT, not --to-text"},
    };
    for (const UsageCase& c : cases) {
        const ToolRun run = Formconv(c.arguments);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.err, std::string("formconv: ") + c.problem +
                               "\nusage: formconv [--to-binary [--resource] | --to-text] [--encoding NAME] INPUT [OUTPUT]\n"
                               "       formconv [--to-binary [--resource] | --to-text] [--encoding NAME] --output-dir DIR FILE...\n");
    }
    // None of these runs may leave anything in the test folder.
    EXPECT_EQ(Files(), std::vector<std::string>{});

    // --help is no error: status 0, the usage on standard output and nothing on standard error.
    const ToolRun help = Formconv({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: formconv [--to-binary [--resource] | --to-text] [--encoding NAME] INPUT [OUTPUT]\n")) << help.out;
    EXPECT_NE(help.out.find("With --resource it is the resource entry"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

// The caption bytes go between the quotes unchanged, so a case can put any encoding's bytes into
// the text.
std::string TextWithCaption(std::string_view caption) {
    return "object Form1: TForm1\n  Caption = '" + std::string(caption) + "'\nend\n";
}

// A binary form whose Caption is a short 8-bit string of the given bytes.
std::string BinaryWithCaption(std::string_view bytes) {
    // A length byte comes before each name and before the caption bytes, taken from bytes.size().
    // Captions longer than 255 bytes would not fit in that byte. The string ends with two zero
    // bytes, built with an explicit length so that they are not cut off at the first NUL.
    return std::string("TPF0\x06TForm1\x05" "Form1\x07" "Caption\x06") + static_cast<char>(bytes.size()) +
           std::string(bytes) + std::string("\x00\x00", 2);
}

// One conversion that succeeds; `text` is the Caption value as formconv writes it back, as #-codes
// for each non-ASCII character.
struct EncodingCase {
    const char* name;
    std::vector<std::string> options;
    std::string input;
    const char* text;  // what the conversion reads back as, in the writer's text
};

// With --encoding, the three cp1251 bytes become the three character codes expected. Without it,
// binary 8-bit strings are taken as Latin-1, so the same bytes give codes 207, 240 and 232.
TEST_F(FormconvTool, EncodingNamesTheCodePageOfLegacyText) {
    const EncodingCase cases[] = {
        {"cp1251 Cyrillic", {"--encoding", "cp1251"}, TextWithCaption("\xCF\xF0\xE8"), "#1055#1088#1080"},
        {"cp1252 copyright and currency sign", {"--encoding=cp1252"}, TextWithCaption("\xA9\xA4"), "#169#164"},
        {"a UTF-8 byte order mark wins over the option", {"--encoding", "cp1251"},
         "\xEF\xBB\xBF" + TextWithCaption("\xC3\xA9"), "#233"},
        {"without the option, valid UTF-8", {}, TextWithCaption("\xD0\x9F"), "#1055"},
        {"binary 8-bit strings in cp1251", {"--encoding", "cp1251"}, BinaryWithCaption("\xCF\xF0\xE8"),
         "#1055#1088#1080"},
        {"binary 8-bit strings are Latin-1 without the option", {}, BinaryWithCaption("\xCF\xF0\xE8"),
         "#207#240#232"},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(In("input"), c.input);
        std::vector<std::string> arguments = c.options;
        arguments.push_back(In("input"));
        arguments.push_back(In("converted"));
        const ToolRun run = Formconv(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        // Text goes to binary and is read back; binary goes to text directly.
        const bool from_text = !c.input.starts_with("TPF0");
        if (from_text) {
            ASSERT_EQ(Formconv({In("converted"), In("text")}).status, 0);
        }
        const std::string text = ReadFile(In(from_text ? "text" : "converted"));
        EXPECT_EQ(text, "object Form1: TForm1\n  Caption = " + std::string(c.text) + "\nend\n");
        if (from_text) {
            const std::string binary = ReadFile(In("converted"));
            // The property name followed by this byte marks the stored kind. The explicit length 8
            // covers the seven letters and that byte.
            EXPECT_NE(binary.find(std::string("Caption\x12", 8)), std::string::npos)
                << "decoded text is stored as a wide string";
        }
    }
}

// Bytes that the chosen encoding cannot decode must fail with their line and column, counted in
// characters rather than bytes, and no output.
TEST_F(FormconvTool, TextThatIsNotInItsEncodingIsRefusedWithItsPlace) {
    const FailureCase cases[] = {
        {"not UTF-8", {}, "object Form1: TForm1\n  Caption = 'caf\xE9'\nend\n",
         ":2:17: error: not UTF-8; give the file's code page with --encoding (for example --encoding cp1252)\n"},
        {"columns count characters", {}, "object Form1: TForm1\n  Caption = '\xC3\xA9\xE9'\nend\n",
         ":2:15: error: not UTF-8; give the file's code page with --encoding (for example --encoding cp1252)\n"},
        {"byte order mark and then not UTF-8", {}, "\xEF\xBB\xBF\xFF",
         ":1:1: error: not UTF-8; give the file's code page with --encoding (for example --encoding cp1252)\n"},
        {"UTF-16 text, whose mark starts as a resource entry does", {}, std::string("\xFF\xFEo\x00", 4),
         ":1:1: error: not UTF-8; give the file's code page with --encoding (for example --encoding cp1252)\n"},
        {"a byte the code page lacks", {"--encoding", "cp1251"}, "object Form1: TForm1\n  Caption = '\xE0\x98'\nend\n",
         ":2:15: error: byte 0x98 is not a character in cp1251\n"},
        {"a double-byte character cut off", {"--encoding", "cp932"}, "object Form1: TForm1\n\x82",
         ":2:1: error: the text ends inside a character of cp932\n"},
        {"a binary 8-bit string byte the code page lacks", {"--encoding", "cp1251"}, BinaryWithCaption("a\x98"),
         ": offset 28: byte 0x98 is not a character in cp1251\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = ConvertInput(c.options, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, In("input").string() + c.message);
        EXPECT_FALSE(fs::exists(In("output")));
    }
    // An unknown encoding name, or --encoding at the end with no name, is a usage error with
    // status 2, found before any output is written.
    WriteFile(In("input"), SampleText);
    const ToolRun unknown = Formconv({"--encoding", "no-such-code-page", In("input"), In("output")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("formconv: unknown encoding 'no-such-code-page'")) << unknown.err;
    EXPECT_EQ(Formconv({In("input"), In("output"), "--encoding"}).status, 2) << "the option without its NAME";
    EXPECT_FALSE(fs::exists(In("output")));
}

// "-" means standard input or standard output. Both directions must give the same bytes as the
// file-based conversion above.
TEST_F(FormconvTool, DashIsStandardInputAndStandardOutput) {
    WriteFile(In("form.txt"), SampleText);
    ASSERT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    const std::string binary = ReadFile(In("form.bin"));

    const ToolRun to_binary = Formconv({"--to-binary", "-", "-"}, SampleText);
    EXPECT_EQ(to_binary.status, 0) << to_binary.err;
    EXPECT_EQ(to_binary.out, binary);
    const ToolRun to_text = Formconv({"-", "-"}, binary);
    EXPECT_EQ(to_text.status, 0) << to_text.err;
    EXPECT_EQ(to_text.out, SampleText);
    EXPECT_EQ(Formconv({"-", In("from-stdin.txt")}, binary).status, 0);
    EXPECT_EQ(ReadFile(In("from-stdin.txt")), SampleText);
    const ToolRun file_to_stdout = Formconv({In("form.txt"), "-"});
    EXPECT_EQ(file_to_stdout.out, binary);
    EXPECT_FALSE(fs::exists(In("-"))) << "no file named '-'";
    // Without OUTPUT, as git runs a textconv driver.
    const ToolRun textconv = Formconv({"--to-text", In("form.bin")});
    EXPECT_EQ(textconv.status, 0) << textconv.err;
    EXPECT_EQ(textconv.out, SampleText);
    EXPECT_EQ(Formconv({In("form.txt")}).out, binary);

    // On standard input the error is located as "<stdin>", and a failed run writes nothing to
    // standard output.
    const ToolRun failed = Formconv({"-", "-"}, "object Form1: TForm1\n  Left 5\nend\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "<stdin>:2:8: expected '=' but found '5'\n");
    EXPECT_EQ(failed.out, "");
}

// Each FILE into the folder under its own name, whichever way it converts; one that fails, or
// that would write over another's output or over itself, is named and the others go on.
TEST_F(FormconvTool, OutputDirConvertsEachFileAndGoesOnAfterOneThatFails) {
    // c.dfm is binary and a.dfm is text, so one --output-dir run converts in both directions. Each
    // output gets the input's own file name.
    WriteFile(In("form.txt"), SampleText);
    ASSERT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    const std::string binary = ReadFile(In("form.bin"));
    fs::create_directories(In("in/same"));
    fs::create_directories(In("out"));
    WriteFile(In("in/a.dfm"), SampleText);
    WriteFile(In("in/bad.dfm"), "object Form1: TForm1\n  Left 5\nend\n");
    WriteFile(In("in/c.dfm"), binary);
    WriteFile(In("in/same/a.dfm"), SampleText);
    WriteFile(In("out/self.dfm"), SampleText);
    // The failure messages come in argument order. in/same/a.dfm would land on out/a.dfm, which
    // was already written for in/a.dfm, so it is skipped. out/self.dfm would replace its own
    // input.
    const ToolRun run = Formconv({"--output-dir", In("out"), In("in/a.dfm"), In("in/bad.dfm"), In("in/c.dfm"),
                                  In("in/same/a.dfm"), In("out/self.dfm")});
    // Any skipped or failed file makes the status 1, while the other files are still written.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFile(In("out/a.dfm")), binary);
    EXPECT_EQ(ReadFile(In("out/c.dfm")), SampleText);
    EXPECT_FALSE(fs::exists(In("out/bad.dfm")));
    // The input that would have been written over itself keeps its original text.
    EXPECT_EQ(ReadFile(In("out/self.dfm")), SampleText);
    EXPECT_EQ(run.err, In("in/bad.dfm").string() + ":2:8: expected '=' but found '5'\n" +
                           "formconv: " + In("in/same/a.dfm").string() + ": has the name of " + In("in/a.dfm").string() +
                           ", written to " + In("out/a.dfm").string() + " already; not written\n" +
                           "formconv: " + In("out/self.dfm").string() + ": would write over itself as " +
                           In("out/self.dfm").string() + "; name another folder\n");

    // The "--output-dir=DIR" spelling works too. A run in which every file converts exits with 0
    // and prints nothing to standard error.
    const ToolRun all_good = Formconv({"--output-dir=" + In("out").string(), In("in/c.dfm")});
    EXPECT_EQ(all_good.status, 0) << all_good.err;
    EXPECT_EQ(all_good.err, "");
    // The argument after --output-dir is a regular file, not a folder, so it is a usage error with
    // status 2.
    const ToolRun no_folder = Formconv({"--output-dir", In("in/a.dfm"), In("in/c.dfm")});
    EXPECT_EQ(no_folder.status, 2);
    EXPECT_TRUE(no_folder.err.starts_with("formconv: --output-dir wants a folder")) << no_folder.err;
}

// posix_openpt opens the master side of a pseudo-terminal. After grantpt and unlockpt, the slave
// named by ptsname can be opened. The slave stands as the tool's standard output, so the tool sees
// a terminal there.
TEST_F(FormconvTool, BinaryOutputToATerminalIsRefused) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int terminal_end = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal_end, 0);
    WriteFile(In("form.txt"), SampleText);
    // Converting text to "-" would send binary to standard output. Because that output is a
    // terminal, the run is refused with status 2.
    const ToolRun run = Formconv({In("form.txt"), "-"}, {}, terminal_end);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("formconv: will not write a binary stream to a terminal")) << run.err;
    close(terminal_end);
    close(terminal);
}

// A resource entry as the designer saves a form: type RCDATA, the name, memory flags, size.
std::string ResourceEntry(std::string_view name, std::string_view stream) {
    // The stream size is cut to 32 bits. The loop stores its bytes lowest first, so a size of 300
    // gives 2C 01 00 00.
    const auto size = static_cast<std::uint32_t>(stream.size());
    // The name is placed between its fixed leading bytes and a terminating zero followed by the
    // two flag bytes. With "TMAINFORM" that is 3 + 9 + 3 = 15 bytes before the size.
    std::string entry = std::string("\xFF\x0A\x00", 3) + std::string(name) + std::string("\x00\x30\x10", 3);
    for (int i = 0; i < 4; ++i) entry += static_cast<char>(size >> (8 * i));
    return entry + std::string(stream);
}

// --resource wraps the binary stream in an entry named after the root class in upper case. Reading
// an entry gives back the same text, with no option needed.
TEST_F(FormconvTool, ResourceEntriesAreReadAndWrittenOnRequest) {
    WriteFile(In("form.txt"), SampleText);
    ASSERT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    const std::string stream = ReadFile(In("form.bin"));

    const ToolRun to_entry = Formconv({"--to-binary", "--resource", In("form.txt"), In("form.res")});
    ASSERT_EQ(to_entry.status, 0) << to_entry.err;
    EXPECT_EQ(ReadFile(In("form.res")), ResourceEntry("TMAINFORM", stream)) << "named after the class, flags 30 10";
    EXPECT_EQ(Formconv({"--resource", In("form.txt"), In("chosen.res")}).status, 0) << "the direction from INPUT";
    EXPECT_EQ(ReadFile(In("chosen.res")), ReadFile(In("form.res")));

    EXPECT_EQ(Formconv({In("form.res"), In("from-entry.txt")}).status, 0) << "an entry is binary";
    EXPECT_EQ(ReadFile(In("from-entry.txt")), SampleText);
    // ResourceEntry("") starts with the three fixed bytes and the empty name's zero. substr(4)
    // drops those four bytes, and the six bytes put in front give a name written as \xFF and a
    // number instead of a string.
    WriteFile(In("ordinal.res"), std::string("\xFF\x0A\x00\xFF\x07\x00", 6) + ResourceEntry("", stream).substr(4));
    const ToolRun ordinal = Formconv({"--to-text", In("ordinal.res"), In("from-ordinal.txt")});
    EXPECT_EQ(ordinal.status, 0) << ordinal.err;
    EXPECT_EQ(ReadFile(In("from-ordinal.txt")), SampleText) << "a name given as an ordinal";

    // The entry's name comes from the class name, so a class name with non-ASCII bytes fails at
    // 1:1 with status 1 and no output.
    WriteFile(In("wide.txt"), "object Form1: TF\xC3\xB6rm\nend\n");
    const ToolRun wide = Formconv({"--to-binary", "--resource", In("wide.txt"), In("wide.res")});
    EXPECT_EQ(wide.status, 1);
    EXPECT_EQ(wide.err, In("wide.txt").string() +
                            ":1:1: the resource entry is named after the root object's class, and 'TF\xC3\xB6rm' is "
                            "not ASCII\n");
    EXPECT_FALSE(fs::exists(In("wide.res")));
    // --resource with a binary INPUT is a usage error (status 2), because the output could only be
    // text.
    const ToolRun from_binary = Formconv({"--resource", In("form.res"), In("again.res")});
    EXPECT_EQ(from_binary.status, 2);
    EXPECT_TRUE(from_binary.err.starts_with("formconv: --resource is for binary OUTPUT, and INPUT is binary"))
        << from_binary.err;
}

// Each damaged entry must fail at the byte offset where the damage is found, then give the same
// finding through --check.
TEST_F(FormconvTool, AResourceEntryThatDoesNotHoldItsStreamIsALocatedError) {
    WriteFile(In("form.txt"), SampleText);
    ASSERT_EQ(Formconv({In("form.txt"), In("form.bin")}).status, 0);
    const std::string stream = ReadFile(In("form.bin"));
    // An entry is the stream with its header: 15 bytes before the size, 4 for the size, so the
    // stream starts at 19.
    const std::string entry = ResourceEntry("TMAINFORM", stream);  // the size at 15, the stream at 19
    // The header gives the stream one byte less than it has, and that last byte follows the entry.
    // The file's length is the same as `entry`, but the header ends the entry one byte early.
    const std::string size_short = ResourceEntry("TMAINFORM", stream.substr(0, stream.size() - 1)) + stream.back();
    const std::string size = std::to_string(stream.size());
    const std::string one_less = std::to_string(stream.size() - 1);
    const FailureCase cases[] = {
        {"the type cut short", {}, std::string("\xFF\x0A", 2),
         ": offset 2: the resource header is cut short inside its type\n"},
        {"line ends converted", {}, "\xFF\x0D" + entry.substr(1),
         ": offset 1: the header looks converted as text: CR LF in place of LF\n"},
        {"not RCDATA", {}, "\xFF\x05" + entry.substr(2), ": offset 1: resource type 5, not RCDATA (10), which holds a form\n"},
        {"the name cut short", {}, entry.substr(0, 8), ": offset 8: the resource header is cut short inside its name\n"},
        {"the ordinal cut short", {"--to-text"}, std::string("\xFF\x0A\x00\xFF\x07", 5),
         ": offset 5: the resource header is cut short inside its name\n"},
        {"the flags cut short", {}, entry.substr(0, 14),
         ": offset 14: the resource header is cut short inside its memory flags\n"},
        {"the size cut short", {}, entry.substr(0, 18), ": offset 18: the resource header is cut short inside its size\n"},
        {"a size beyond the file", {}, entry.substr(0, entry.size() - 1),
         ": offset 15: the resource entry's size of " + size + " bytes goes past the end of the file (" + one_less +
             " bytes follow the header)\n"},
        {"a size short of the stream's end", {}, size_short,
         ": offset " + std::to_string(entry.size() - 1) + ": the stream goes on past the " + one_less +
             " bytes that the resource header gives it\n"},
        {"bytes after the entry", {}, entry + std::string(1, '\0'),
         ": offset " + std::to_string(entry.size()) + ": 1 byte follows the resource entry, whose size ends it here\n"},
        {"the stream's own fault at its offset in the file", {}, ResourceEntry("TMAINFORM", "TPF1" + stream.substr(4)),
         ": offset 19: missing signature 'TPF0'\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = ConvertInput(c.options, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, In("input").string() + c.message);
        EXPECT_FALSE(fs::exists(In("output"))) << "nothing is written";

        // The check reads it the same way, and says so as "FILE: offset N: error: MESSAGE".
        const std::string message = c.message;
        // The search starts at 1 to skip the leading ": " and find the one after the offset. For
        // ": offset 2: ..." it finds index 10, so "error: " goes in at 12.
        const std::size_t after_offset = message.find(": ", 1) + 2;
        const ToolRun check = Formconv({"--check", In("input")});
        EXPECT_EQ(check.status, 1);
        EXPECT_EQ(check.out,
                  In("input").string() + message.substr(0, after_offset) + "error: " + message.substr(after_offset));
    }
}

// The binary forms beside the text ones, as an IDE saved them: resource entries. Those whose
// strings follow the writer's rule come back as the same bytes; b03's 8-bit strings in a legacy
// code page come back as the same text, in the wide kinds.
TEST_F(FormconvTool, BinaryFormsFromTheWildComeBackThroughText) {
    // These b-files are resource entries. Converting them to text and back with --to-binary
    // --resource must give back the same bytes.
    if (const auto missing = test_support::MissingWildForms(FormsFromTheWild)) GTEST_SKIP() << *missing;
    const fs::path corpus = fs::path(FormsFromTheWild) / "binary";
    for (const char* name : {"b01.dfm", "b02.dfm", "b04.dfm", "b05.dfm"}) {
        SCOPED_TRACE(name);
        const ToolRun to_text = Formconv({corpus / name, In("text.dfm")});
        ASSERT_EQ(to_text.status, 0) << to_text.err;
        const ToolRun back = Formconv({"--to-binary", "--resource", In("text.dfm"), In("again.dfm")});
        ASSERT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(ReadFile(In("again.dfm")), ReadFile(corpus / name));
        if (std::string_view(name) == "b04.dfm") {
            EXPECT_NE(ReadFile(In("text.dfm")).find("Value = Null\n"), std::string::npos);
        }
    }

    // b03 needs cp1251 to decode its 8-bit strings. The round trip is then checked text to text,
    // since its strings are written back in the wide kinds rather than as the original bytes.
    const ToolRun legacy = Formconv({"--encoding", "cp1251", corpus / "b03.dfm", In("legacy.txt")});
    ASSERT_EQ(legacy.status, 0) << legacy.err;
    EXPECT_NE(ReadFile(In("legacy.txt")).find("#10"), std::string::npos) << "Cyrillic (U+04xx), not Latin-1";
    ASSERT_EQ(Formconv({"--resource", In("legacy.txt"), In("legacy.dfm")}).status, 0);
    const ToolRun legacy_back = Formconv({In("legacy.dfm"), In("legacy-again.txt")});
    ASSERT_EQ(legacy_back.status, 0) << legacy_back.err;
    EXPECT_EQ(ReadFile(In("legacy-again.txt")), ReadFile(In("legacy.txt")));

    // --check may pass or find faults in these files, but either way it reports only on standard
    // output. Every line it prints names the file and a byte offset.
    for (const char* name : {"b01.dfm", "b02.dfm", "b03.dfm", "b04.dfm", "b05.dfm"}) {
        SCOPED_TRACE(name);
        const ToolRun check = Formconv({"--check", corpus / name});
        EXPECT_TRUE(check.status == 0 || check.status == 1) << check.status << check.err;
        EXPECT_EQ(check.err, "");
        std::istringstream lines(check.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with((corpus / name).string() + ": offset ")) << line;
    }
}

// Real descriptions, as the tools of 121 programs saved them: each goes text -> binary ->
// text -> binary through formconv, and both binary streams must be the same bytes.
TEST_F(FormconvTool, EveryFormFromTheWildRoundTrips) {
    // Every .dfm at the corpus top level is converted text -> binary -> text -> binary. The two
    // binary results must be the same bytes, and the sorted order makes the traces stable.
    if (const auto missing = test_support::MissingWildForms(FormsFromTheWild)) GTEST_SKIP() << *missing;
    const fs::path corpus = FormsFromTheWild;
    std::vector<fs::path> forms;
    for (const fs::directory_entry& entry : fs::directory_iterator(corpus))
        if (entry.path().extension() == ".dfm") forms.push_back(entry.path());
    std::sort(forms.begin(), forms.end());
    ASSERT_FALSE(forms.empty()) << "no .dfm file in " << corpus;
    for (const fs::path& form : forms) {
        SCOPED_TRACE(form.filename().string());
        std::vector<std::string> first = {form, In("first.bin")};
        // 056.dfm is the one form that needs --encoding cp1251. Without it the run fails, as
        // checked after the loop.
        if (form.filename() == "056.dfm") first.insert(first.begin(), {"--encoding", "cp1251"});
        const ToolRun to_binary = Formconv(first);
        ASSERT_EQ(to_binary.status, 0) << to_binary.err;
        const ToolRun to_text = Formconv({In("first.bin"), In("text.dfm")});
        ASSERT_EQ(to_text.status, 0) << to_text.err;
        const ToolRun again = Formconv({In("text.dfm"), In("second.bin")});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(ReadFile(In("second.bin")), ReadFile(In("first.bin")));
        if (form.filename() == "059.dfm") {
            // Both code units of the pair must show up next to each other in the written text.
            EXPECT_NE(ReadFile(In("text.dfm")).find("#55357#57237"), std::string::npos) << "the pair is kept";
        }
    }
    const ToolRun legacy = Formconv({corpus / "056.dfm", In("legacy.bin")});
    EXPECT_EQ(legacy.status, 1);
    EXPECT_EQ(legacy.err, (corpus / "056.dfm").string() +
                              ":4:14: error: not UTF-8; give the file's code page with --encoding (for example "
                              "--encoding cp1252)\n");
}

}  // namespace
