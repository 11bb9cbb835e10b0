// formview's window in-process: the reload that keeps the last good view and shows the error,
// and its picture of the program's main form against the program's own window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "live_view.h"
#include "temporary_folder.h"
#include "tool_run.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "vcl/qt_platform.h"

namespace {

namespace fs = std::filesystem;

using test_support::TemporaryFolder;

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
    const TemporaryFolder folder("formview-window");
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

// Each save that reads replaces the view, the second as the first: nothing of the first
// reload's view may be left for the second to trip over.
TEST(FormviewWindow, TwoGoodReloadsInARowEachShowTheNewView) {
    const TemporaryFolder folder("formview-window");
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("First"));
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application(*platform, "formview");
    formview::LiveView view(*platform, application, {file.string(), {}, nullptr},
                            formview::LoadChain(file.string(), {}, nullptr));
    ASSERT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled("First") != nullptr; }))
        << "waited for the window 'First'; shown: " << TitlesOfShownWindows();
    for (const char* caption : {"Second", "Third"}) {
        SCOPED_TRACE(caption);
        Save(file, FormWithCaption(caption));
        QWidget* shown = nullptr;
        ASSERT_TRUE(app_test::WaitUntil([&] { return (shown = ShownWindowTitled(caption)) != nullptr; }))
            << "waited for the window '" << caption << "'; shown: " << TitlesOfShownWindows();
        EXPECT_NE(shown->findChild<QWidget*>("Button1"), nullptr) << "with its controls";
        EXPECT_EQ(StatusLineOf(shown), QString());
    }
    EXPECT_EQ(TitlesOfShownWindows(), "'Third' ") << "the earlier views are gone";
}

TEST(FormviewWindow, PictureOfTheMainFormIsTheProgramsWindowWithItsFramesHidden) {
    const TemporaryFolder folder("formview-window");
    const fs::path picture_file = folder / "main.png";
    test_support::ToolRunOptions without_display;
    without_display.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
    const test_support::ToolRun formview =
        test_support::RunTool({FORMVIEW_PATH, "--png", picture_file.string(), MAIN_FORM_DESCRIPTION}, without_display);
    ASSERT_EQ(formview.status, 0) << formview.err;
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
