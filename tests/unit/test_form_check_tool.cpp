// formconv --check and the program's own check, as the build runs them: one line per problem
// with its file and line (or offset), and the exit status the build goes by.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "temporary_folder.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

using test_support::ToolRun;

// A command line as words; the tests' paths hold no spaces.
ToolRun Execute(const std::string& command) {
    std::istringstream words(command);
    std::vector<std::string> arguments{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    test_support::ToolRunOptions options;
    options.error_stream = test_support::ErrorStream::IntoOutput;
    return test_support::RunTool(arguments, options);
}

class CheckTool : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) const {
        return folder_.Write(name, content).string();
    }
    static ToolRun Check(const std::string& arguments) { return Execute(std::string(FORMCONV_PATH) + " --check " + arguments); }

    test_support::TemporaryFolder folder_{"formcheck-test"};
};

struct ProblemCase {
    const char* what;
    const char* body;      // inside "object F: TForm ... end", from line 2
    const char* expected;  // after "FILE:", the whole line or its start
};

TEST_F(CheckTool, EachProblemIsOneLineWithItsLineAndColumn) {
    const ProblemCase cases[] = {
        {"misspelt property", "  Captoin = 'x'\n",
         "2:3: error: Error reading F.Captoin of class TForm: Property does not exist\n"},
        {"misspelt class", "  object B: TButon\n  end\n", "2:3: error: Error reading F.B: Class TButon not found\n"},
        {"misspelt identifier", "  Color = clBtnFase\n",
         "2:3: error: Error reading F.Color of class TForm: Invalid property value\n"},
        {"out of range", "  object M: TMemo\n    Font.Charset = 256\n  end\n",
         "3:5: error: Error reading F.M.Font.Charset of class TMemo: Invalid property value\n"},
        {"duplicate name", "  object B: TButton\n  end\n  object b: TButton\n  end\n",
         "4:3: error: Error reading F.b: A component named b already exists\n"},
        {"a control where none may go", "  object B: TButton\n    object P: TPanel\n    end\n  end\n",
         "3:5: error: Error reading F.B.P: A TButton cannot contain a TPanel\n"},
        {"a fault of the text itself", "  Left = ]\n", "2:10: error: "},  // the parser's own words follow
    };
    for (const ProblemCase& c : cases) {
        const std::string file = Write("form.dfm", std::string("object F: TForm\n") + c.body + "end\n");
        const ToolRun run = Check(file);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_TRUE(run.out.starts_with(file + ":" + c.expected)) << c.what << ": " << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.what << ": " << run.out;
    }
}

TEST_F(CheckTool, AllProblemsOfAllFilesAreListedAndCleanFilesPass) {
    const std::string clean = Write("clean.dfm", "object F: TForm\n  Caption = 'ok'\nend\n");
    const std::string broken =
        Write("broken.dfm", "object F: TForm\n  Colour = 1\n  Left = 'l'\n  object X: TGadget\n  end\nend\n");
    EXPECT_EQ(Check(clean).status, 0);
    EXPECT_EQ(Check(clean).out, "");
    const ToolRun run = Check(clean + " " + broken);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, broken + ":2:3: error: Error reading F.Colour of class TForm: Property does not exist\n" +
                           broken + ":3:3: error: Error reading F.Left of class TForm: Invalid property value\n" +
                           broken + ":4:3: error: Error reading F.X: Class TGadget not found\n");
}

TEST_F(CheckTool, ABinaryStreamIsLocatedByOffset) {
    // TPF0, class "TForm", name "F", property "Colour" = int8 1, end of properties, end of children.
    const std::string stream = std::string("TPF0\x05TForm\x01" "F\x06" "Colour\x02\x01\x00\x00", 23);
    const std::string file = Write("form.bin", stream);
    const ToolRun run = Check(file);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, file + ": offset 12: error: Error reading F.Colour of class TForm: Property does not exist\n");
}

TEST_F(CheckTool, AnUnknownRootStandsForAFormOrTheFrameItIsSaidToBe) {
    const std::string frame = Write("frame.dfm",
                                    "object Frame1: TFrame1\n  AutoScroll = True\n  OldCreateOrder = False\nend\n");
    EXPECT_EQ(Check(frame).status, 0) << "checked as a form, which has OldCreateOrder";
    const ToolRun run = Check("--root TFrame1=TFrame " + frame);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, frame + ":3:3: error: Error reading Frame1.OldCreateOrder of class TFrame: Property does not exist\n");
    const std::string events = Write("main.dfm", "object MainForm: TMainForm\n  OnCreate = FormCreate\n  OnDestroy = 7\nend\n");
    EXPECT_EQ(Check(events).out,
              events + ":3:3: error: Error reading MainForm.OnDestroy of class TForm: Invalid property value\n")
        << "handler names need only be identifiers";
}

// A root of a class the layer knows is checked as that class: a registered control is made
// from its registry entry, a form or frame class (or an ancestor of one) from that base.
TEST_F(CheckTool, ALayerRootIsCheckedAsItsOwnClass) {
    const struct {
        const char* root;
        const char* arguments;  // before the file
        const char* expected;   // the one line for "  OldCreateOrder = False", or "" when clean
    } cases[] = {
        {"TPanel", "", "Error reading P.OldCreateOrder of class TPanel: Property does not exist"},
        {"TMemo", "", "Error reading P.OldCreateOrder of class TMemo: Property does not exist"},
        {"tframe", "", "Error reading P.OldCreateOrder of class TFrame: Property does not exist"},
        {"TCustomFrame", "", "Error reading P.OldCreateOrder of class TFrame: Property does not exist"},
        {"TForm", "", ""},
        {"TCustomForm", "", ""},
        // A mapping is for a program's classes; a layer class is still checked as itself.
        {"TForm", "--root TForm=TFrame ", ""},
        {"TPanel", "--root TPanel=TForm ", "Error reading P.OldCreateOrder of class TPanel: Property does not exist"},
    };
    for (const auto& c : cases) {
        const std::string file = Write("root.dfm", std::string("object P: ") + c.root + "\n  OldCreateOrder = False\nend\n");
        const ToolRun run = Check(c.arguments + file);
        if (*c.expected == '\0') {
            EXPECT_EQ(run.status, 0) << c.root << ": " << run.out;
        } else {
            EXPECT_EQ(run.status, 1) << c.root;
            EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.root << ": " << run.out;
        }
    }
    // An event of a layer class's root must name a method of that class, as the reader says.
    const std::string events = Write("events.dfm", "object F: TForm\n  OnCreate = FormCreate\nend\n");
    const ToolRun run = Check(events);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Method FormCreate not found in TForm"), std::string::npos) << run.out;
}

TEST_F(CheckTool, UsageErrorsExitWithTwo) {
    const char* const usages[] = {"", "--root", "--root TFrame1=TPanel x.dfm", "--fast x.dfm"};
    for (const char* arguments : usages) EXPECT_EQ(Check(arguments).status, 2) << arguments;
    EXPECT_EQ(Check(Write("x.dfm", "") + "/missing").status, 1) << "an unreadable file is a problem, not a usage error";
}

TEST_F(CheckTool, TheProgramsCheckReadsThroughItsOwnClasses) {
    const fs::path app = fs::path(SOURCE_DIR) / "app";
    std::ifstream source(app / "uMainForm.dfm");
    std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    const std::string arguments = " TFRAME1=" + (app / "uFrame1.dfm").string() + " TFRAME2=" +
                                  (app / "uFrame2.dfm").string() + " TFRAME3=" + (app / "uFrame3.dfm").string();
    const std::string good = Write("good.dfm", text);
    EXPECT_EQ(Execute(std::string(CHECK_FORMS_PATH) + " TMAINFORM=" + good + arguments).status, 0);
    const std::size_t handler = text.find("Button2Click");
    ASSERT_NE(handler, std::string::npos);
    text.replace(handler, 12, "Buton2Click");
    const std::string bad = Write("bad.dfm", text);
    const ToolRun run = Execute(std::string(CHECK_FORMS_PATH) + " TMAINFORM=" + bad + arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, bad + ":42:7: error: Error reading MainForm.Panel1.Button2.OnClick of class TButton: Method "
                             "Buton2Click not found in TMainForm\n");
    EXPECT_EQ(Execute(std::string(CHECK_FORMS_PATH) + " TMAINFORM=" + good).status, 1)
        << "a frame without its description";
}

}  // namespace
