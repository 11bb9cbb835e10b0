// formview as a user runs it: PNG files of every shared real-world form and of small fixtures,
// its exit statuses, standard streams and the input limit, what --report prints, and a man page that names what --help names.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "temporary_folder.h"
#include "tool_run.h"
#include "wild_forms.h"

namespace {

namespace fs = std::filesystem;

const fs::path FormviewPath = FORMVIEW_PATH;
const fs::path FormsFromTheWild = FORMS_FROM_THE_WILD;
const fs::path Fixtures = FIXTURES;

using test_support::ReadFile;
using test_support::ToolRun;

// `text` as one word of a shell command line.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A fresh folder per test, removed afterwards; formview runs inside it, with no display.
class FormviewTool : public testing::Test {
protected:
    fs::path In(const std::string& name) const { return folder_ / name; }

    ToolRun Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), FormviewPath.string());
        test_support::ToolRunOptions options;
        options.working_folder = folder_.Path();
        options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
        return test_support::RunTool(arguments, options);
    }

    // Runs `before` in the directory first, then formview with `input` as its standard input.
    ToolRun RunShell(const std::string& before, const std::vector<std::string>& arguments,
                     const std::string& input) const {
        std::string command = "cd " + Quoted(folder_.Path().string()) + " && " + (before.empty() ? "" : before + " && ") +
                              "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(FormviewPath.string());
        for (const std::string& argument : arguments) command += " " + Quoted(argument);
        command += " " + input + " >" + Quoted(In("stdout").string()) + " 2>" + Quoted(In("stderr").string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(In("stdout")), ReadFile(In("stderr"))};
    }

private:
    test_support::TemporaryFolder folder_{"formview-test"};
};

TEST_F(FormviewTool, RendersEverySharedFormToAPictureOfItsClientSize) {
    if (const auto missing = test_support::MissingWildForms(FormsFromTheWild)) GTEST_SKIP() << *missing;
    int rendered = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FormsFromTheWild)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dfm") continue;
        SCOPED_TRACE(entry.path().string());
        const ToolRun run = Run({"--png", "out.png", entry.path().string()});
        EXPECT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(In("out.png").string()));
        EXPECT_FALSE(picture.isNull()) << "no PNG was written";
        fs::remove(In("out.png"));
        ++rendered;
    }
    EXPECT_GT(rendered, 0) << "no .dfm file in " << FormsFromTheWild;
}

struct PictureCase {
    std::vector<std::string> arguments;  // before --png out.png
    int width;
    int height;
};

TEST_F(FormviewTool, PictureSizeIsTheClientSizeOrTheSizeAsked) {
    const std::string form = (Fixtures / "unknowns.dfm").string();
    const std::string frame = (Fixtures / "frame.dfm").string();
    const std::vector<PictureCase> cases = {
        {{form}, 200, 120},
        {{"--size", "320x240", form}, 320, 240},
        {{"--size=64x48", form}, 64, 48},
        // A frame's root shows inside a form of its stored size.
        {{frame}, 150, 90},
    };
    for (const PictureCase& c : cases) {
        std::vector<std::string> arguments = {"--png", "out.png"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ToolRun run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(In("out.png").string()));
        EXPECT_EQ(picture.size(), QSize(c.width, c.height));
    }
}

struct FailureCase {
    std::string content;                 // of in.dfm, when not empty
    std::vector<std::string> arguments;  // "in.dfm" names it
    int status;
    std::string message;  // a part of stderr
};

TEST_F(FormviewTool, FailsWithAStatusAndAMessageAndWritesNoPicture) {
    const std::vector<FailureCase> cases = {
        {"this is no form\n", {"--png", "out.png", "in.dfm"}, 1, "in.dfm:1:"},
        {"object A: TForm\n  Left = \n", {"--png", "out.png", "in.dfm"}, 1, "in.dfm:3:"},
        {"TPF0\x05TForm", {"--png", "out.png", "in.dfm"}, 1, "in.dfm: offset"},
        {"", {"--png", "out.png", "missing.dfm"}, 1, "cannot read 'missing.dfm'"},
        {"caf\xE9\n", {"--report", "--encoding", "utf-8", "in.dfm"}, 1, "in.dfm:1:4:"},
        {"", {}, 2, "expected a FILE"},
        {"", {"--png"}, 2, "--png needs an OUT file"},
        {"", {"--frobnicate", "in.dfm"}, 2, "unknown option '--frobnicate'"},
        {"", {"--size", "10x10", "in.dfm"}, 2, "--size is for --png"},
        {"", {"--png", "out.png", "--size", "0x10", "in.dfm"}, 2, "--size wants WxH"},
        {"", {"--png", "out.png", "--size", "10", "in.dfm"}, 2, "--size wants WxH"},
        {"", {"--encoding", "no-such-code-page", "in.dfm"}, 2, "no-such-code-page"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        fs::remove(In("in.dfm"));
        if (!c.content.empty()) std::ofstream(In("in.dfm"), std::ios::binary) << c.content;
        const ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(In("out.png")));
        if (c.status == 2) {
            EXPECT_NE(run.err.find("usage: formview"), std::string::npos) << run.err;
        }
    }
}

TEST_F(FormviewTool, ReportsStandInsLeftOutComponentsAndWhatTheLayerRefused) {
    const std::string form = (Fixtures / "unknowns.dfm").string();
    const ToolRun run = Run({"--report", form});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], "stood in: TLabel x2");
    EXPECT_EQ(lines[1], "left out: TDataSource x1");
    EXPECT_TRUE(lines[2].starts_with(form + ":7: refused value of Form1.Color (")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with(form + ":9: unknown property Form1.Position (")) << lines[3];
}

struct AncestorCase {
    std::string label;
    std::vector<std::string> files;  // FILE, then ANCESTOR...
    std::string left_out;            // the report's line for the components left out, "" for none
    std::string err;                 // a part of stderr, "" for an empty one
    int width;
    int height;
};

// Without a unit source, an inherited form's ancestor is the description whose tree holds every
// component it marks inherited, at the same nesting. The decoy beside it holds the same names
// but one, nested deeper, and the sibling (made from the same ancestor) holds them all, both with
// fewer components than the ancestor, so a search that looked at names alone, or took the
// smallest, would choose one of them. Each leaves out one non-visual component of its own
// class, which names the one applied.
TEST_F(FormviewTool, InheritedFormWithoutUnitSourceTakesTheAncestorThatHoldsItsInheritedComponents) {
    const fs::path folder = Fixtures / "inherited";
    fs::copy_file(folder / "child.dfm", In("child.dfm"));
    const std::vector<AncestorCase> cases = {
        {"found in its folder", {(folder / "child.dfm").string()}, "left out: TDataSource x1", "", 160, 100},
        {"a file given that does not fit is passed over",
         {(folder / "child.dfm").string(), (folder / "decoy.dfm").string()}, "left out: TDataSource x1", "", 160, 100},
        {"given, from another folder", {"child.dfm", (folder / "base.dfm").string()}, "left out: TDataSource x1", "",
         160, 100},
        {"none in its folder", {"child.dfm"}, "", "the ancestor of TChildForm not found", 320, 240},
    };
    for (const AncestorCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> arguments = {"--report", "--png", "out.png"};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const ToolRun run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const bool left_out = run.out.find("left out:") != std::string::npos;
        if (c.left_out.empty()) {
            EXPECT_FALSE(left_out) << run.out;
        } else {
            EXPECT_NE(run.out.find(c.left_out + "\n"), std::string::npos) << run.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        }
        const QImage picture(QString::fromStdString(In("out.png").string()));
        EXPECT_EQ(picture.size(), QSize(c.width, c.height));
        fs::remove(In("out.png"));
    }
}

// What Run writes: a shell command's standard input and a step before formview starts.
struct StreamCase {
    std::string label;
    std::string before;                  // a shell command run first, "" for none
    std::vector<std::string> arguments;  // "form.dfm" is a small form beside them
    std::string input;                   // standard input, as a shell redirection
    int status;
    std::string message;  // a part of stderr, "" for an empty one
};

// "-" is standard input as FILE and standard output as OUT; a description is read no further
// than 64 MiB, whatever it is, and refused beyond that with its name.
TEST_F(FormviewTool, ReadsStandardStreamsAndDevicesUpToTheLimit) {
    std::ofstream(In("form.dfm"), std::ios::binary)
        << "object Form1: TForm1\n  ClientHeight = 30\n  ClientWidth = 40\n  PixelsPerInch = 96\nend\n";
    const std::string beyond = "cannot read '%s': it holds more than the 64 MiB a form description may have";
    const auto refused = [&](const std::string& name) { return std::regex_replace(beyond, std::regex("%s"), name); };
    const std::vector<StreamCase> cases = {
        {"standard input as FILE", "", {"--png", "out.png", "-"}, "< form.dfm", 0, ""},
        {"a FIFO", "mkfifo fifo && (cat form.dfm > fifo &)", {"--png", "out.png", "fifo"}, "", 0, ""},
        {"a file beyond the limit", "truncate -s 67108865 big.dfm", {"--png", "out.png", "big.dfm"}, "", 1,
         refused("big.dfm")},
        {"a file at the limit is read", "truncate -s 67108864 big.dfm", {"--report", "big.dfm"}, "", 1, "big.dfm:"},
        {"a device without end", "", {"--png", "out.png", "/dev/zero"}, "", 1, refused("/dev/zero")},
        {"standard input without end", "", {"--report", "-"}, "< /dev/zero", 1, refused("<stdin>")},
        {"a FIFO beyond the limit", "mkfifo fifo && (head -c 67108865 /dev/zero > fifo 2>/dev/null &)",
         {"--report", "fifo"}, "", 1, refused("fifo")},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(In("fifo"));
        fs::remove(In("big.dfm"));
        const ToolRun run = RunShell(c.before, c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.message.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        }
        EXPECT_EQ(QImage(QString::fromStdString(In("out.png").string())).size(),
                  c.status == 0 ? QSize(40, 30) : QSize(0, 0)) << "the picture written";
        fs::remove(In("out.png"));
    }
}

TEST_F(FormviewTool, PictureToStandardOutput) {
    std::ofstream(In("form.dfm"), std::ios::binary)
        << "object Form1: TForm1\n  ClientHeight = 30\n  ClientWidth = 40\n  PixelsPerInch = 96\nend\n";
    const ToolRun run = Run({"--png", "-", "form.dfm"});
    ASSERT_EQ(run.status, 0) << run.err;
    QImage picture;
    EXPECT_TRUE(picture.loadFromData(QByteArray::fromStdString(run.out), "PNG")) << "standard output is no PNG";
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_FALSE(fs::exists(In("-"))) << "a file named '-' was written";
}

struct WidePictureCase {
    int client_width;                    // stored
    std::vector<std::string> arguments;  // before FILE
    QSize size;                          // of the picture
    std::string message;                 // a part of stderr, "" for an empty one
};

// The picture is laid out at the form's own size, which no screen holds: the panel aligned to
// the right edge is drawn at the picture's right edge, however wide.
TEST_F(FormviewTool, PictureIsLaidOutAtTheFormsSizeUpToTheLimit) {
    const std::vector<WidePictureCase> cases = {
        {1000, {}, {1000, 300}, ""},
        {1000, {"--size", "1200x400"}, {1200, 400}, ""},
        {20000, {}, {16384, 300}, "is cut to at most 16384 each way"},
    };
    for (const WidePictureCase& c : cases) {
        SCOPED_TRACE(c.client_width);
        std::ofstream(In("wide.dfm"), std::ios::binary)
            << "object Form1: TForm1\n  ClientHeight = 300\n  ClientWidth = " << c.client_width
            << "\n  PixelsPerInch = 96\n  object Panel1: TPanel\n    Left = " << c.client_width - 100
            << "\n    Top = 0\n    Width = 100\n    Height = 300\n    Align = alRight\n    BevelOuter = bvNone\n"
               "    Color = clRed\n    ParentBackground = False\n    TabOrder = 0\n  end\nend\n";
        std::vector<std::string> arguments = {"--png", "out.png"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back("wide.dfm");
        const ToolRun run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        if (c.message.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        }
        const QImage picture = QImage(QString::fromStdString(In("out.png").string())).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), c.size);
        const int middle = c.size.height() / 2;
        EXPECT_EQ(QColor(picture.pixel(c.size.width() - 1, middle)), QColor(Qt::red)) << "the panel's right edge";
        EXPECT_EQ(QColor(picture.pixel(c.size.width() - 100, middle)), QColor(Qt::red)) << "the panel's left edge";
        EXPECT_NE(QColor(picture.pixel(c.size.width() - 101, middle)), QColor(Qt::red)) << "the form, left of it";
        fs::remove(In("out.png"));
    }
}

// Text no installed font shows is drawn as boxes: the report names it, at its place. No font
// has a glyph for an unassigned code point (U+0378), and every font has one for ASCII.
TEST_F(FormviewTool, ReportNotesTextTheInstalledFontsCannotShow) {
    std::ofstream(In("text.dfm"), std::ios::binary)
        << "object Form1: TForm1\n  Caption = 'Plain'\n  ClientHeight = 30\n  ClientWidth = 40\n"
           "  Font.Name = '\xCD\xB8 font'\n  PixelsPerInch = 96\n"
           "  object Memo1: TMemo\n    Left = 0\n    Top = 0\n    Width = 40\n    Height = 30\n"
           "    Lines.Strings = (\n      'caf\xC3\xA9'\n      'x\xCD\xB8y\xCD\xB8')\n    TabOrder = 0\n  end\nend\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--report", "text.dfm"}, {"--report", "--png", "out.png", "text.dfm"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ToolRun run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "text.dfm:12: Form1.Memo1.Lines.Strings (TMemo): no installed font shows \xCD\xB8\n");
    }
}

TEST_F(FormviewTool, ManPageNamesEveryOptionOfTheHelpAndNoOther) {
    const ToolRun help = Run({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    const std::string page = ReadFile(fs::path(FORMVIEW_SOURCE_DIR) / "formview.1");
    const auto options = [](const std::string& text, const std::regex& pattern) {
        std::set<std::string> found;
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            found.insert((*it)[1].str());
        return found;
    };
    const std::set<std::string> in_help = options(help.out, std::regex(R"(--([a-z]+))"));
    const std::set<std::string> in_page = options(page, std::regex(R"(\\-\\-([a-z]+))"));
    EXPECT_EQ(in_help, in_page);
    EXPECT_NE(help.out.find("usage: formview [--encoding NAME] [--png OUT [--size WxH]] [--report] FILE [ANCESTOR...]"),
              std::string::npos);
}

}  // namespace
