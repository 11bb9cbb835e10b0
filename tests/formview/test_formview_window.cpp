// formview's window in-process: the reload that keeps the last good view and shows the error,
// one reload for each save whichever way the file is saved, and its picture of the program's
// main form against the program's own window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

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
    // The new contents go under the same name plus ".new" in the same folder, so the rename that
    // follows replaces the watched file in one step; std::filesystem::rename replaces an existing
    // target on POSIX.
    const fs::path temporary = file.string() + ".new";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes it
    // before the rename runs.
    std::ofstream(temporary, std::ios::binary) << content;
    fs::rename(temporary, file);
}

// The caption goes between single quotes exactly as given; every form built here has one button
// named Button1, which the tests look for to tell that a view came with its controls.
std::string FormWithCaption(const std::string& caption) {
    return "object Form1: TForm1\n  Caption = '" + caption +
           "'\n  ClientHeight = 100\n  ClientWidth = 160\n  PixelsPerInch = 96\n"
           "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
           "    TabOrder = 0\n  end\nend\n";
}

// The caption alone, or followed by the ancestor's file the view was read over.
QWidget* ShownWindowTitled(const QString& title) {
    // Only visible top-level windows count, so a view that was replaced and hidden no longer
    // matches; "Child" matches both "Child" and "Child (over /some/base.dfm)".
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString shown = window->windowTitle();
        if (window->isVisible() && (shown == title || shown.startsWith(title + " (over "))) return window;
    }
    // The waiting loops keep polling while this is null.
    return nullptr;
}

QString StatusLineOf(QWidget* window) {
    // Only a direct child named "status line" counts, and a null window gives no label, so the
    // result is an empty string.
    const auto* line = window ? window->findChild<QLabel*>("status line", Qt::FindDirectChildrenOnly) : nullptr;
    // A hidden label reads as empty, so a view with nothing to report compares equal to QString().
    return line && line->isVisible() ? line->text() : QString();
}

// This builds text for failure messages only, each visible title quoted and followed by a space,
// for example "'Third' ".
std::string TitlesOfShownWindows() {
    std::string titles;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) titles += "'" + window->windowTitle().toStdString() + "' ";
    // With no window visible this returns "none" instead of an empty string.
    return titles.empty() ? "none" : titles;
}

// One view lives for the whole test: a good save, then one that does not read, then a good one
// again.
TEST(FormviewWindow, AChangeThatDoesNotReadKeepsTheLastViewAndShowsTheErrorUntilOneReads) {
    const TemporaryFolder folder("formview-window");
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("First"));
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application(*platform, "formview");
    formview::LiveView view(*platform, application, {file.string(), {}, nullptr},
                            formview::LoadChain(file.string(), {}, nullptr));
    QWidget* first = nullptr;
    // The assignment inside the predicate keeps the window found, so the later checks can compare
    // pointers against it.
    ASSERT_TRUE(app_test::WaitUntil([&] { return (first = ShownWindowTitled("First")) != nullptr; }))
        << "waited for the window 'First'; shown: " << TitlesOfShownWindows();

    Save(file, "object Form1: TForm1\n  Caption = \nend\n");
    ASSERT_TRUE(app_test::WaitUntil([&] { return StatusLineOf(first).contains("form.dfm:4:"); }))
        << "waited for the status line to locate the error; it says '" << StatusLineOf(first).toStdString() << "'";
    // The same pointer means the failed reload neither rebuilt nor hid the window.
    EXPECT_EQ(ShownWindowTitled("First"), first) << "the last good view stays";
    EXPECT_NE(first->findChild<QWidget*>("Button1"), nullptr) << "with its controls";

    Save(file, FormWithCaption("Second"));
    QWidget* second = nullptr;
    ASSERT_TRUE(app_test::WaitUntil([&] { return (second = ShownWindowTitled("Second")) != nullptr; }))
        << "waited for the window 'Second'; shown: " << TitlesOfShownWindows();
    // The new window has no status line, or has one hidden.
    EXPECT_EQ(StatusLineOf(second), QString()) << "a view that reads has no error to show";
    // Nothing visible still carries the old caption.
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
    // SCOPED_TRACE tags any failure inside the loop with the caption of the save being checked.
    for (const char* caption : {"Second", "Third"}) {
        SCOPED_TRACE(caption);
        Save(file, FormWithCaption(caption));
        QWidget* shown = nullptr;
        ASSERT_TRUE(app_test::WaitUntil([&] { return (shown = ShownWindowTitled(caption)) != nullptr; }))
            << "waited for the window '" << caption << "'; shown: " << TitlesOfShownWindows();
        EXPECT_NE(shown->findChild<QWidget*>("Button1"), nullptr) << "with its controls";
        EXPECT_EQ(StatusLineOf(shown), QString());
    }
    // Exactly one window is visible after both reloads, with nothing else before or after it.
    EXPECT_EQ(TitlesOfShownWindows(), "'Third' ") << "the earlier views are gone";
}

TEST(FormviewWindow, PictureOfTheMainFormIsTheProgramsWindowWithItsFramesHidden) {
    const TemporaryFolder folder("formview-window");
    const fs::path picture_file = folder / "main.png";
    test_support::ToolRunOptions without_display;
    // Both display variables are removed from the tool's environment, so formview has to draw the
    // picture without a display server.
    without_display.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
    const test_support::ToolRun formview =
        test_support::RunTool({FORMVIEW_PATH, "--png", picture_file.string(), MAIN_FORM_DESCRIPTION}, without_display);
    // A nonzero exit stops the test and prints what the tool wrote to stderr.
    ASSERT_EQ(formview.status, 0) << formview.err;
    // Both images are brought to RGB32 so the pixel comparison does not depend on the format each
    // source produced.
    const QImage picture = QImage(QString::fromStdString(picture_file.string())).convertToFormat(QImage::Format_RGB32);

    app_test::ProgramRun run;
    QImage window;
    run.WinMain([&] {
        // All three frames are hidden before the grab, because the picture is compared with the
        // program's window without its frames.
        for (vcl::TFrame* frame : {static_cast<vcl::TFrame*>(Frame1), static_cast<vcl::TFrame*>(Frame2),
                                   static_cast<vcl::TFrame*>(Frame3)})
            frame->Hide();
        // The hide is waited for rather than assumed, so the grab cannot catch a frame that is
        // still showing.
        ASSERT_TRUE(app_test::WaitUntil([] { return !app_test::WidgetAt("MainForm/Panel3/Frame1").isVisible(); }))
            << "waited for Frame1 to hide; it still shows";
        // The grab runs inside the callback, while the program's main form exists; only the image
        // leaves the callback.
        window = app_test::WidgetAt("MainForm").grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    // The sizes must match before the loop, which reads the same coordinates from both images.
    ASSERT_EQ(picture.size(), window.size());
    int differing = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) differing += picture.pixel(x, y) != window.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ between formview's picture and the program's window";
}

// The ways editors and tools save: each leaves `content` in `file`.
using SaveStyle = void (*)(const fs::path& file, const std::string& content);

// The file is truncated and rewritten under the same name, so the file itself stays in place and
// only its contents change.
void WriteInPlace(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

void RenameKeepingABackup(const fs::path& file, const std::string& content) {
    // The old file moves to "~", and a new file is created at the watched path.
    fs::rename(file, file.string() + "~");
    std::ofstream(file, std::ios::binary) << content;
}

void DeleteThenCreate(const fs::path& file, const std::string& content) {
    // Between the remove and the create, the watched path does not exist.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
}

void WriteThenTouch(const fs::path& file, const std::string& content) {
    WriteInPlace(file, content);
    // Null times set both the access and the modification time to now, and AT_FDCWD resolves a
    // relative path from the working folder; on failure the ASSERT returns from this function.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), nullptr, 0), 0) << "touch " << file;
}

// The viewer sees the half-written save, and shows its error over the last good view.
void BrieflyInvalid(const fs::path& file, const std::string& content) {
    // The final "end" is left out so that the first write cannot read.
    WriteInPlace(file, "object Form1: TForm1\n  Caption = \n");
    // The good contents are written only after some visible window shows an error. EXPECT rather
    // than ASSERT lets the write below happen even when the wait times out.
    EXPECT_TRUE(app_test::WaitUntil([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* shown) { return shown->isVisible() && !StatusLineOf(shown).isEmpty(); });
    })) << "waited for the half-written save's error; shown: " << TitlesOfShownWindows();
    WriteInPlace(file, content);
}

// The test expects exactly one new view per call, so the "Between" contents written just before
// must not get a view of their own.
void TwiceWithin50Milliseconds(const fs::path& file, const std::string& content) {
    Save(file, FormWithCaption("Between"));
    Save(file, content);
}

// The edit goes to the file under another name, and the watched path comes back only with the last
// rename.
void MovedAwayEditedAndBack(const fs::path& file, const std::string& content) {
    const fs::path away = file.string() + ".away";
    fs::rename(file, away);
    WriteInPlace(away, content);
    fs::rename(away, file);
}

// Counts each window the first time it shows: one per view.
class ViewCounter final : public QObject {
public:
    // A filter on the application object sees the events of every object, and the destructor
    // removes it, so counting lasts only as long as this counter.
    ViewCounter() { QApplication::instance()->installEventFilter(this); }
    ~ViewCounter() override { QApplication::instance()->removeEventFilter(this); }
    int Views() const { return views_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only Show events on top-level windows count, and the "counted" property marks each
        // window so that later shows of it add nothing; a newly made window has no such property.
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow() &&
            !object->property("counted").toBool()) {
            object->setProperty("counted", true);
            ++views_;
        }
        // Returning false lets every event go on to its object.
        return false;
    }

private:
    int views_ = 0;
};

// One row pairs a way of saving with the file formview is opened on and the file each save
// rewrites.
struct SaveCase {
    const char* Style;
    SaveStyle Save;
    const char* Shown;   // the file formview shows
    const char* Edited;  // the file each save writes: the shown one, or its ancestor
};

// The last two rows open child.dfm and rewrite its ancestor form.dfm, so a change to the ancestor
// alone must also reload the view.
const SaveCase SaveCases[] = {
    {"written in place", WriteInPlace, "form.dfm", "form.dfm"},
    {"written beside and renamed over", Save, "form.dfm", "form.dfm"},
    {"renamed to a backup, written anew", RenameKeepingABackup, "form.dfm", "form.dfm"},
    {"deleted, then created", DeleteThenCreate, "form.dfm", "form.dfm"},
    {"written in place, then touched", WriteThenTouch, "form.dfm", "form.dfm"},
    {"briefly invalid", BrieflyInvalid, "form.dfm", "form.dfm"},
    {"saved twice within 50 ms", TwiceWithin50Milliseconds, "form.dfm", "form.dfm"},
    {"moved away, edited, moved back", MovedAwayEditedAndBack, "form.dfm", "form.dfm"},
    {"its ancestor renamed over", Save, "child.dfm", "form.dfm"},
    {"its ancestor written in place", WriteInPlace, "child.dfm", "form.dfm"},
};

// The platform and application are shared by every case, while each case gets its own folder,
// counter and view.
TEST(FormviewWindow, EverySaveStyleReloadsOncePerSaveAndKeepsWatching) {
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application(*platform, "formview");
    for (const SaveCase& save : SaveCases) {
        SCOPED_TRACE(std::string(save.Style) + ": " + save.Shown);
        const TemporaryFolder folder;
        const fs::path shown = folder / save.Shown;
        const fs::path edited = folder / save.Edited;
        // The file that the saves will rewrite starts with the caption "Saved 0".
        std::ofstream(edited, std::ios::binary) << FormWithCaption("Saved 0");
        if (shown != edited) {
            // Its unit names the ancestor, and the ancestor gives the caption.
            std::ofstream(shown, std::ios::binary) << "inherited Child: TChild\n  inherited Button1: TButton\n"
                                                      "    Left = 16\n  end\nend\n";
            std::ofstream(folder / "child.pas", std::ios::binary) << "type TChild = class(TForm1)\n";
        }
        // The counter is made before the view, so it counts the first window too; views_before
        // leaves that window out of each save's count.
        const ViewCounter counter;
        formview::LiveView view(*platform, application, {shown.string(), {}, nullptr},
                                formview::LoadChain(shown.string(), {}, nullptr));
        ASSERT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled("Saved 0") != nullptr; }))
            << "waited for the window 'Saved 0'; shown: " << TitlesOfShownWindows();
        // Three saves per style check that watching goes on after each kind of replacement, not
        // only the first.
        for (int number = 1; number <= 3; ++number) {
            const QString caption = QStringLiteral("Saved %1").arg(number);
            const int views_before = counter.Views();
            save.Save(edited, FormWithCaption(caption.toStdString()));
            QWidget* window = nullptr;
            ASSERT_TRUE(app_test::WaitUntil([&] { return (window = ShownWindowTitled(caption)) != nullptr; }))
                << "save " << number << ": waited for the window '" << caption.toStdString()
                << "'; shown: " << TitlesOfShownWindows();
            // What the kernel reported for this save is all queued by now: let every watch see it.
            for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
            // Exactly one window shown for the first time per save: none would mean the reload was
            // missed, two would mean the save was reloaded twice.
            EXPECT_EQ(counter.Views() - views_before, 1) << "save " << number << ": views made";
            const auto shown = QApplication::topLevelWidgets();
            // This `shown` is the window list and hides the path of the same name. Exactly one
            // window may be visible.
            EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](QWidget* w) { return w->isVisible(); }), 1)
                << "save " << number << ": one window, the new view's; shown: " << TitlesOfShownWindows();
            EXPECT_NE(window->findChild<QWidget*>("Button1"), nullptr) << "save " << number << ": its button";
            EXPECT_EQ(StatusLineOf(window), QString()) << "save " << number << ": a view that reads shows no error";
        }
    }
}

struct CloseKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

TEST(FormviewWindow, AViewersKeysCloseItAndEndTheRun) {
    const TemporaryFolder folder;
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("Keys"));
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    // Ctrl+W, Ctrl+Q and Alt+F4 are each tried on a fresh application and view.
    for (const CloseKey& close : {CloseKey{Qt::Key_W, Qt::ControlModifier}, CloseKey{Qt::Key_Q, Qt::ControlModifier},
                                  CloseKey{Qt::Key_F4, Qt::AltModifier}}) {
        SCOPED_TRACE(QKeySequence(close.Key | close.Modifiers).toString().toStdString());
        // A new application for each key, since each key is expected to end the run of the one
        // before.
        vcl::TApplication application(*platform, "formview");
        // As formview runs it: a form's close reaches the view through the application object.
        vcl::Application = &application;
        // Declared after the application and before the view, this guard resets vcl::Application
        // once the view is gone and before the application is destroyed, even when an ASSERT
        // leaves the loop body early.
        const struct Uninstall {
            ~Uninstall() { vcl::Application = nullptr; }
        } uninstall;
        formview::LiveView view(*platform, application, {file.string(), {}, nullptr},
                                formview::LoadChain(file.string(), {}, nullptr));
        QWidget* window = nullptr;
        // The key is sent only once the window is both shown and active.
        ASSERT_TRUE(app_test::WaitUntil([&] {
            window = ShownWindowTitled("Keys");
            return window && QApplication::activeWindow() == window;
        })) << "waited for the window 'Keys' to be active; shown: " << TitlesOfShownWindows();
        QTest::keyClick(window, close.Key, close.Modifiers);
        // Success is the application reporting that it has terminated.
        EXPECT_TRUE(app_test::WaitUntil([&] { return application.Terminated(); }))
            << "waited for the run to end; shown: " << TitlesOfShownWindows();
    }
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
    // Two views run side by side on the same application, and each must show its own title.
    formview::LiveView over_base(*platform, application, {child, {}, nullptr}, formview::LoadChain(child, {}, nullptr));
    formview::LiveView alone(*platform, application, {few, {}, nullptr}, formview::LoadChain(few, {}, nullptr));
    // base.dfm sits one folder above forms; lexically_normal removes the ".." so the text matches
    // the path in the title.
    const QString over = QString::fromStdString("Child (over " + (forms / ".." / "base.dfm").lexically_normal().string() + ")");
    EXPECT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled(over) != nullptr; }))
        << "waited for a window titled '" << over.toStdString() << "'; shown: " << TitlesOfShownWindows();
    // The nearest folder's candidates first.
    const QString none = "FewForm (the ancestor of TFewForm not found: 2 descriptions hold its inherited components (" +
                         QString::fromStdString((forms / "dialog.dfm").string() + ", " +
                                                (forms / ".." / "base.dfm").lexically_normal().string()) + "))";
    // The title gives the count of descriptions and both of their paths, inside the parentheses
    // after the form's caption.
    EXPECT_TRUE(app_test::WaitUntil([&] { return ShownWindowTitled(none) != nullptr; }))
        << "waited for a window titled '" << none.toStdString() << "'; shown: " << TitlesOfShownWindows();
}

}  // namespace
