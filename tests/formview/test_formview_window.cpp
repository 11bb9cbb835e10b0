// formview's window in-process: the reload that keeps the last good view and shows the error,
// and its picture of the program's main form against the program's own window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "harness.h"
#include "live_view.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "vcl/qt_platform.h"

namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "formview-window-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// As an editor saves: the new contents beside the file, renamed over it.
void Save(const fs::path& file, const std::string& content) {
    const fs::path temporary = file.string() + ".new";
    std::ofstream(temporary, std::ios::binary) << content;
    fs::rename(temporary, file);
}

std::string FormWithCaption(const std::string& caption) {
    return "object Form1: TForm1\n  Caption = '" + caption +
           "'\n  ClientHeight = 100\n  ClientWidth = 160\n  PixelsPerInch = 96\n"
           "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
           "    TabOrder = 0\n  end\nend\n";
}

QWidget* ShownWindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

QString StatusLineOf(QWidget* window) {
    const auto* line = window ? window->findChild<QLabel*>("status line", Qt::FindDirectChildrenOnly) : nullptr;
    return line && line->isVisible() ? line->text() : QString();
}

std::string TitlesOfShownWindows() {
    std::string titles;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) titles += "'" + window->windowTitle().toStdString() + "' ";
    return titles.empty() ? "none" : titles;
}

TEST(FormviewWindow, AChangeThatDoesNotReadKeepsTheLastViewAndShowsTheErrorUntilOneReads) {
    const TemporaryFolder folder;
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("First"));
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application(*platform, "formview");
    formview::LiveView view(*platform, application, {file.string(), {}, nullptr},
                            formview::LoadChain(file.string(), {}, nullptr));
    QWidget* first = nullptr;
    ASSERT_TRUE(app_test::WaitUntil([&] { return (first = ShownWindowTitled("First")) != nullptr; }))
        << "waited for the window 'First'; shown: " << TitlesOfShownWindows();

    Save(file, "object Form1: TForm1\n  Caption = \nend\n");
    ASSERT_TRUE(app_test::WaitUntil([&] { return StatusLineOf(first).contains("form.dfm:4:"); }))
        << "waited for the status line to locate the error; it says '" << StatusLineOf(first).toStdString() << "'";
    EXPECT_EQ(ShownWindowTitled("First"), first) << "the last good view stays";
    EXPECT_NE(first->findChild<QWidget*>("Button1"), nullptr) << "with its controls";

    Save(file, FormWithCaption("Second"));
    QWidget* second = nullptr;
    ASSERT_TRUE(app_test::WaitUntil([&] { return (second = ShownWindowTitled("Second")) != nullptr; }))
        << "waited for the window 'Second'; shown: " << TitlesOfShownWindows();
    EXPECT_EQ(StatusLineOf(second), QString()) << "a view that reads has no error to show";
    EXPECT_EQ(ShownWindowTitled("First"), nullptr) << "the old view is gone";
}

TEST(FormviewWindow, PictureOfTheMainFormIsTheProgramsWindowWithItsFramesHidden) {
    const TemporaryFolder folder;
    const fs::path picture_file = folder / "main.png";
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + FORMVIEW_PATH + "' --png '" +
                                picture_file.string() + "' '" + MAIN_FORM_DESCRIPTION + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const QImage picture = QImage(QString::fromStdString(picture_file.string())).convertToFormat(QImage::Format_RGB32);

    app_test::ProgramRun run;
    QImage window;
    run.WinMain([&] {
        for (vcl::TFrame* frame : {static_cast<vcl::TFrame*>(Frame1), static_cast<vcl::TFrame*>(Frame2),
                                   static_cast<vcl::TFrame*>(Frame3)})
            frame->Hide();
        ASSERT_TRUE(app_test::WaitUntil([] { return !app_test::WidgetAt("MainForm/Panel3/Frame1").isVisible(); }))
            << "waited for Frame1 to hide; it still shows";
        window = app_test::WidgetAt("MainForm").grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    ASSERT_EQ(picture.size(), window.size());
    int differing = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) differing += picture.pixel(x, y) != window.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ between formview's picture and the program's window";
}

}  // namespace

namespace {

// The window's title names the ancestor's file applied, or says why none was.
TEST(FormviewWindow, TitleNamesTheAncestorApplied) {
    const fs::path forms = fs::path(ANCESTOR_FIXTURES) / "forms";
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application(*platform, "formview");
    const std::string child = (forms / "child.dfm").string();
    const std::string few = (forms / "few.dfm").string();
    formview::LiveView over_base(*platform, application, {child, {}, nullptr}, formview::LoadChain(child, {}, nullptr));
    formview::LiveView alone(*platform, application, {few, {}, nullptr}, formview::LoadChain(few, {}, nullptr));
    const QString over = QString::fromStdString("Child (over " + (forms / ".." / "base.dfm").lexically_normal().string() + ")");
    EXPECT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled(over) != nullptr; }))
        << "waited for a window titled '" << over.toStdString() << "'; shown: " << TitlesOfShownWindows();
    // The nearest folder's candidates first.
    const QString none = "FewForm (the ancestor of TFewForm not found: 2 descriptions hold its inherited components (" +
                         QString::fromStdString((forms / "dialog.dfm").string() + ", " +
                                                (forms / ".." / "base.dfm").lexically_normal().string()) + "))";
    EXPECT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled(none) != nullptr; }))
        << "waited for a window titled '" << none.toStdString() << "'; shown: " << TitlesOfShownWindows();
}

}  // namespace
