// formview as a user runs it: PNG files of every shared real-world form and of small fixtures,
// its exit statuses, standard streams and the input limit, what --report prints, and a man page that names what --help names.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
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

    // `command` through the shell, in the directory, with no display.
    ToolRun RunShell(const std::string& shell_command) const {
        std::string command = "cd " + Quoted(folder_.Path().string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY sh -c " +
                              Quoted(shell_command);
        command += " >" + Quoted(In("stdout").string()) + " 2>" + Quoted(In("stderr").string());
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
    EXPECT_EQ(lines[0], "stood in: TBadge x2");
    EXPECT_EQ(lines[1], "left out: TDataSource x1");
    EXPECT_TRUE(lines[2].starts_with(form + ":7: refused value of Form1.Color (")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with(form + ":9: unknown property Form1.Floating (")) << lines[3];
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

struct AncestorPlaceCase {
    std::string file;      // under data/ancestors
    std::string ancestor;  // the report's "ancestor:" line's file under data/ancestors, "" for none
    std::string err;       // a part of stderr, "" for an empty one
};

// The ancestor is looked for up to the repository's root (here the folder of project.dpr), by
// the class a unit source names or by the components marked inherited; a form whose marked
// components more than one description holds (OkButton: the base and an unrelated dialog) is
// shown alone rather than over a stranger, as is one that marks none.
TEST_F(FormviewTool, AncestorIsTheOneDescriptionThatFitsUpToTheRepositorysRoot) {
    const fs::path root = Fixtures / "ancestors";
    const std::vector<AncestorPlaceCase> cases = {
        {"forms/child.dfm", "base.dfm", ""},
        {"forms/declared.dfm", "base.dfm", ""},
        {"forms/few.dfm", "", "the ancestor of TFewForm not found: 2 descriptions hold its inherited components ("},
        {"forms/bare.dfm", "", "the ancestor of TBareForm not found (it marks no component inherited); shown alone"},
    };
    for (const AncestorPlaceCase& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = Run({"--report", (root / c.file).string()});
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> ancestors;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);)
            if (line.starts_with("ancestor: ")) ancestors.push_back(line.substr(10));
        if (c.ancestor.empty()) {
            EXPECT_TRUE(ancestors.empty()) << run.out;
        } else {
            EXPECT_EQ(ancestors, std::vector<std::string>{(root / c.ancestor).string()}) << run.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        }
    }
}

// Two revisions of one form; a case's NEW is OLD with one kind of change.
const std::string OldForm = R"(object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Old'
  ClientHeight = 120
  ClientWidth = 200
  PixelsPerInch = 96
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
  end
  object Panel1: TPanel
    Left = 8
    Top = 50
    Width = 60
    Height = 40
  end
end
)";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string AddedPanel = "  object Panel3: TPanel\n    Left = 100\n    Top = 60\n    Width = 50\n    Height = 30\n  end\nend\n";
const std::string RemovedPanel = "  object Panel1: TPanel\n    Left = 8\n    Top = 50\n    Width = 60\n    Height = 40\n  end\n";

struct DiffCase {
    std::string label;
    std::string old_text;
    std::string new_text;
    std::vector<std::string> report;
    int status;
};

TEST_F(FormviewTool, DiffReportListsEachChangeOnALineWithDiffsExitStatus) {
    const std::string base = R"(object BaseForm: TBaseForm
  ClientHeight = 100
  ClientWidth = 160
  PixelsPerInch = 96
  object OkButton: TButton
    Left = 8
    Top = 60
    Width = 75
    Height = 25
  end
end
)";
    const std::string inherited_old = "inherited ChildForm: TChildForm\n  inherited OkButton: TButton\n  end\nend\n";
    const std::string inherited_new =
        "inherited ChildForm: TChildForm\n  inherited OkButton: TButton\n    Left = 16\n  end\nend\n";
    const std::vector<DiffCase> cases = {
        {"moved", OldForm, Replaced(OldForm, "Left = 8\n    Top = 8", "Left = 16\n    Top = 8"),
         {"Button1: Left 8 -> 16"}, 1},
        {"resized", OldForm, Replaced(OldForm, "Width = 75\n    Height = 25", "Width = 100\n    Height = 30"),
         {"Button1: Width 75 -> 100", "Button1: Height 25 -> 30"}, 1},
        {"added", OldForm, Replaced(OldForm, "  end\nend\n", "  end\n" + AddedPanel), {"+ Panel3: TPanel"}, 1},
        {"removed", OldForm, Replaced(OldForm, RemovedPanel, ""), {"- Panel1: TPanel"}, 1},
        {"properties changed, one of them newly stored", OldForm,
         Replaced(OldForm, "Caption = 'OK'", "Caption = 'Fine'\n    Hint = 'Tip'"),
         {"Button1: Caption 'OK' -> 'Fine'", "Button1: Hint (default) -> 'Tip'"}, 1},
        {"put into another parent", OldForm,
         Replaced(Replaced(OldForm, "    Height = 40\n  end\n", "    Height = 40\n" + std::string(
                                                                  "    object Button1: TButton\n      Left = 8\n"
                                                                  "      Top = 8\n      Width = 75\n      Height = 25\n"
                                                                  "      Caption = 'OK'\n    end\n  end\n")),
                  "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                  "    Caption = 'OK'\n  end\n",
                  ""),
         {"Button1: parent Form1 -> Panel1"}, 1},
        {"equal but for the case of names and the layout of the text", OldForm,
         Replaced(Replaced(OldForm, "object Button1: TButton", "object BUTTON1: TButton"), "  Caption = 'Old'",
                  "    Caption   =   'Old'"),
         {}, 0},
        // Left is the ancestor's 8 in OLD, not a value newly stored.
        {"inherited, compared over the ancestor", inherited_old, inherited_new, {"OkButton: Left 8 -> 16"}, 1},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::ofstream(In("base.dfm"), std::ios::binary) << base;
        std::ofstream(In("old.dfm"), std::ios::binary) << c.old_text;
        std::ofstream(In("new.dfm"), std::ios::binary) << c.new_text;
        const ToolRun run = Run({"--diff", "--report", "old.dfm", "new.dfm"});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(Lines(run.out), c.report) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(FormviewTool, DiffFailsWithStatusTwo) {
    std::ofstream(In("old.dfm"), std::ios::binary) << OldForm;
    std::ofstream(In("bad.dfm"), std::ios::binary) << "this is no form\n";
    const std::vector<FailureCase> cases = {
        {"", {"--diff", "--report", "old.dfm", "bad.dfm"}, 2, "bad.dfm:1:"},
        {"", {"--diff", "--report", "missing.dfm", "old.dfm"}, 2, "cannot read 'missing.dfm'"},
        {"", {"--diff", "--png", "out.png", "old.dfm", "bad.dfm"}, 2, "bad.dfm:1:"},
        {"", {"--diff", "old.dfm"}, 2, "--diff expects OLD and NEW"},
        {"", {"--diff", "--png", "out.png", "--size", "10x10", "old.dfm", "old.dfm"}, 2, "--size is not for --diff"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(In("out.png")));
    }
}

struct MarkCase {
    std::string label;
    int x;
    int y;
    QColor colour;
};

// OLD left, NEW right of an 8-pixel gap, each at its client size; a mark is a 2-pixel outline
// inside the component's bounds.
TEST_F(FormviewTool, DiffPictureShowsBothRevisionsWithTheChangesOutlined) {
    std::string changed = Replaced(OldForm, "Left = 8\n    Top = 8", "Left = 16\n    Top = 8");
    changed = Replaced(changed, RemovedPanel, "");
    changed = Replaced(changed, "  end\nend\n", "  end\n" + AddedPanel);
    changed = Replaced(changed, "ClientWidth = 200", "ClientWidth = 240");
    std::ofstream(In("old.dfm"), std::ios::binary) << OldForm;
    std::ofstream(In("new.dfm"), std::ios::binary) << changed;
    const ToolRun run = Run({"--diff", "--png", "out.png", "old.dfm", "new.dfm"});
    ASSERT_EQ(run.status, 1) << run.err;
    const QImage picture(QString::fromStdString(In("out.png").string()));
    ASSERT_EQ(picture.size(), QSize(200 + 8 + 240, 120));
    const QColor blue(0x00, 0x60, 0xE0), red(0xD0, 0x00, 0x00), green(0x00, 0xA0, 0x00), grey(0x80, 0x80, 0x80);
    const int right = 208;
    const std::vector<MarkCase> cases = {
        {"moved, where it was", 8, 20, blue},
        {"moved, where it is", right + 16, 20, blue},
        {"moved, the outline's right edge", right + 16 + 74, 20, blue},
        {"removed", 9, 70, red},
        {"added", right + 100, 75, green},
        {"added, the outline's foot", right + 120, 60 + 29, green},
        {"the gap", 203, 5, grey},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(picture.pixelColor(c.x, c.y), c.colour) << picture.pixelColor(c.x, c.y).name().toStdString();
    }
    // Inside the outlines, the controls themselves show.
    EXPECT_NE(picture.pixelColor(right + 40, 20), blue);
    EXPECT_NE(picture.pixelColor(30, 70), red);
}

// As README says to set them up: `git diff` shows binary forms as text through formconv, and
// `git difftool` compares two revisions through formview. The repository's git reads no
// configuration of the user's or the system's.
TEST_F(FormviewTool, GitDiffsBinaryFormsThroughFormconvAndFormview) {
    std::ofstream(In("repository.sh")) << R"(set -e
export HOME="$PWD/home" XDG_CONFIG_HOME="$PWD/home/.config" GIT_CONFIG_NOSYSTEM=1
mkdir -p home
git init -q repo
cd repo
git config user.name Tester
git config user.email tester@example.invalid
echo '*.dfm diff=dfm' >.gitattributes
git config diff.dfm.textconv "\"$FORMCONV\" --to-text"
git config difftool.formview.cmd "\"$FORMVIEW\" --diff --report \"\$LOCAL\" \"\$REMOTE\""
"$FORMCONV" --to-binary ../old.txt form.dfm
git add .gitattributes form.dfm
git commit -q -m old
"$FORMCONV" --to-binary ../new.txt form.dfm
)";
    const std::string setup = "FORMCONV=" + Quoted(FORMCONV_PATH) + " FORMVIEW=" + Quoted(FormviewPath.string()) +
                              " && export FORMCONV FORMVIEW && . ./repository.sh";
    std::ofstream(In("old.txt"), std::ios::binary) << OldForm;
    std::ofstream(In("new.txt"), std::ios::binary) << Replaced(OldForm, "Caption = 'OK'", "Caption = 'Fine'");
    const ToolRun diff = RunShell(setup + " && git --no-pager diff");
    ASSERT_EQ(diff.status, 0) << diff.err;
    EXPECT_NE(diff.out.find("\n-    Caption = 'OK'\n+    Caption = 'Fine'\n"), std::string::npos) << diff.out;
    EXPECT_EQ(diff.out.find("Binary files"), std::string::npos) << diff.out;

    fs::remove_all(In("repo"));
    const ToolRun difftool = RunShell(setup + " && git difftool --no-prompt --tool=formview");
    ASSERT_EQ(difftool.status, 0) << difftool.err;
    EXPECT_EQ(difftool.out, "Button1: Caption 'OK' -> 'Fine'\n") << difftool.err;
}

// Many files in one run: each picture as --png makes it, a file that fails named with its place
// while the others go on, and the progress only where standard error is a terminal.
TEST_F(FormviewTool, PngDirRendersEachFileAndGoesOnAfterOneThatFails) {
    fs::create_directories(In("pictures"));
    std::ofstream(In("bad.dfm"), std::ios::binary) << "this is no form\n";
    const std::string form = (Fixtures / "unknowns.dfm").string();
    const std::string frame = (Fixtures / "frame.dfm").string();
    const ToolRun run = Run({"--png-dir", "pictures", form, "bad.dfm", frame});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("bad.dfm:1:")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(QImage(QString::fromStdString(In("pictures/unknowns.png").string())).size(), QSize(200, 120));
    EXPECT_EQ(QImage(QString::fromStdString(In("pictures/frame.png").string())).size(), QSize(150, 90));
    EXPECT_FALSE(fs::exists(In("pictures/bad.png")));

    const ToolRun sized = Run({"--png-dir=pictures", "--size", "64x48", form});
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(sized.err, "");
    EXPECT_EQ(QImage(QString::fromStdString(In("pictures/unknowns.png").string())).size(), QSize(64, 48));

    // script(1) gives the run a terminal for its standard streams.
    const ToolRun on_terminal = RunShell("script -qec " + Quoted(Quoted(FormviewPath.string()) + " --png-dir pictures " + form + " " + frame) + " /dev/null");
    EXPECT_EQ(on_terminal.status, 0) << on_terminal.err;
    EXPECT_NE(on_terminal.out.find("[2/2] " + frame), std::string::npos) << on_terminal.out;

    const ToolRun usage = Run({"--png-dir", "pictures", "--report", form});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("--png-dir takes neither --png, --diff nor --report"), std::string::npos) << usage.err;
}

// The desktop's view of form descriptions, from the files the tools install: the type, known by
// name and by the binary stream's first bytes (bare, or in the designer's resource entry); the
// desktop entry that opens it; and the thumbnailer, its Exec line run as a file manager runs it.
TEST_F(FormviewTool, TheDesktopKnowsFormDescriptionsAndShowsThumbnailsOfThem) {
    const fs::path desktop = fs::path(FORMVIEW_SOURCE_DIR) / "desktop";
    const ToolRun entry = RunShell("desktop-file-validate " + Quoted((desktop / "org.framehost.formview.desktop").string()));
    EXPECT_EQ(entry.status, 0) << entry.out << entry.err;
    EXPECT_EQ(entry.out + entry.err, "");
    const std::string desktop_entry = ReadFile(desktop / "org.framehost.formview.desktop");
    EXPECT_NE(desktop_entry.find("\nMimeType=application/x-form-description;\n"), std::string::npos) << desktop_entry;

    fs::create_directories(In("share/mime/packages"));
    fs::copy_file(desktop / "framehost-form-description.xml", In("share/mime/packages/framehost-tools.xml"));
    const std::string data_dirs = "XDG_DATA_HOME=\"$PWD/share\" XDG_DATA_DIRS=\"$PWD/share:/usr/share\" ";
    const ToolRun database = RunShell(data_dirs + "update-mime-database share/mime");
    ASSERT_EQ(database.status, 0) << database.err;
    EXPECT_EQ(database.out + database.err, "");
    std::ofstream(In("text.dfm"), std::ios::binary) << ReadFile(Fixtures / "unknowns.dfm");
    std::ofstream(In("bare.bin"), std::ios::binary) << std::string("TPF0\x05TForm\x00\x00", 12);
    std::ofstream(In("entry.bin"), std::ios::binary)
        << std::string("\xFF\x0A\x00\xFF\x07\x00\x30\x10\x0C\x00\x00\x00TPF0\x05TForm\x00\x00", 24);
    std::ofstream(In("other.bin"), std::ios::binary) << std::string("TPF1\x05TForm\x00\x00", 12);
    const ToolRun types = RunShell(data_dirs + "gio info -a standard::content-type text.dfm bare.bin entry.bin other.bin"
                                               " | sed -n 's/^ *standard::content-type: //p'");
    ASSERT_EQ(types.status, 0) << types.err;
    EXPECT_EQ(Lines(types.out), (std::vector<std::string>{"application/x-form-description", "application/x-form-description",
                                                          "application/x-form-description", "application/octet-stream"}));

    // %s the size, %i the input's path, %u its URI, %o the output; formview is found on PATH.
    const std::string thumbnailer = ReadFile(desktop / "org.framehost.formview.thumbnailer");
    std::smatch exec;
    ASSERT_TRUE(std::regex_search(thumbnailer, exec, std::regex("\nExec=([^\n]*)\n"))) << thumbnailer;
    struct ThumbnailCase {
        int size;
        QSize picture;
    };
    for (const ThumbnailCase& c : {ThumbnailCase{64, {64, 38}}, ThumbnailCase{128, {128, 76}},
                                   ThumbnailCase{256, {200, 120}}}) {
        SCOPED_TRACE(c.size);
        std::string command = exec[1].str();
        command = std::regex_replace(command, std::regex("%s"), std::to_string(c.size));
        command = std::regex_replace(command, std::regex("%i"), Quoted(In("text.dfm").string()));
        command = std::regex_replace(command, std::regex("%u"), Quoted("file://" + In("text.dfm").string()));
        command = std::regex_replace(command, std::regex("%o"), Quoted(In("thumbnail.png").string()));
        const ToolRun run = RunShell("PATH=" + Quoted(FormviewPath.parent_path().string()) + ":\"$PATH\" " + command);
        ASSERT_EQ(run.status, 0) << command << '\n' << run.err;
        EXPECT_EQ(QImage(QString::fromStdString(In("thumbnail.png").string())).size(), c.picture);
        fs::remove(In("thumbnail.png"));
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
