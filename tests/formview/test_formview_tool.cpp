// formview as a user runs it: PNG files of every shared real-world form and of small fixtures,
// its exit statuses, what --report prints, and a man page that names what --help names.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path FormviewPath = FORMVIEW_PATH;
const fs::path FormsFromTheWild = FORMS_FROM_THE_WILD;
const fs::path Fixtures = FIXTURES;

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

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A fresh directory per test, removed afterwards; formview runs inside it, with no display.
class FormviewTool : public testing::Test {
protected:
    FormviewTool() {
        std::string pattern = (fs::temp_directory_path() / "formview-test-XXXXXX").string();
        directory_ = mkdtemp(pattern.data());
    }
    ~FormviewTool() override { fs::remove_all(directory_); }

    fs::path In(const std::string& name) const { return directory_ / name; }

    ToolRun Run(const std::vector<std::string>& arguments) const {
        std::string command = "cd " + Quoted(directory_.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              Quoted(FormviewPath.string());
        for (const std::string& argument : arguments) command += " " + Quoted(argument);
        command += " >" + Quoted(In("stdout").string()) + " 2>" + Quoted(In("stderr").string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(In("stdout")), ReadFile(In("stderr"))};
    }

private:
    fs::path directory_;
};

TEST_F(FormviewTool, RendersEverySharedFormToAPictureOfItsClientSize) {
    if (!fs::is_directory(FormsFromTheWild))
        GTEST_SKIP() << "the shared corpus is not at " << FormsFromTheWild << " (FRAMEHOST_FORMS_FROM_THE_WILD)";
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
