// formview's window while a reload reads: the reading runs off the message loop, so a close
// during it ends the run at once and no view of what it read shows afterwards, and a save
// that lands while it reads is read once it is done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "harness.h"
#include "live_view.h"
#include "temporary_folder.h"
#include "vcl/qt_platform.h"

namespace {

namespace fs = std::filesystem;

using test_support::TemporaryFolder;

std::string FormWithCaption(const std::string& caption, int buttons = 1) {
    std::string text = "object Form1: TForm1\n  Caption = '" + caption +
                       "'\n  ClientHeight = 100\n  ClientWidth = 160\n  PixelsPerInch = 96\n";
    for (int i = 1; i <= buttons; ++i)
        text += "  object Button" + std::to_string(i) + ": TButton\n    Left = " + std::to_string(i % 97) +
                "\n    Top = " + std::to_string(i % 89) + "\n    Width = 75\n    Height = 25\n    Caption = 'Button " +
                std::to_string(i) + "'\n    TabOrder = " + std::to_string(i - 1) + "\n  end\n";
    return text + "end\n";
}

// As an editor saves: the new contents beside the file, renamed over it.
void Save(const fs::path& file, const std::string& content) {
    const fs::path temporary = file.string() + ".new";
    std::ofstream(temporary, std::ios::binary) << content;
    fs::rename(temporary, file);
}

QWidget* WindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title) return window;
    return nullptr;
}

std::string TitlesOfShownWindows() {
    std::string titles;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) titles += "'" + window->windowTitle().toStdString() + "' ";
    return titles.empty() ? "none" : titles;
}

// A fact one thread waits for and another makes true; the wait lasts until the run's deadline.
class Signal {
public:
    void Raise() {
        {
            const std::lock_guard lock(mutex_);
            raised_ = true;
        }
        raised_changed_.notify_all();
    }
    [[nodiscard]] bool Wait() {
        std::unique_lock lock(mutex_);
        return raised_changed_.wait_until(lock, app_test::RunDeadline(), [this] { return raised_; });
    }
    bool Raised() {
        const std::lock_guard lock(mutex_);
        return raised_;
    }

private:
    std::mutex mutex_;
    std::condition_variable raised_changed_;
    bool raised_ = false;
};

// The application object and the platform, as formview runs them: a form's close reaches the
// view through the application object.
struct Viewer {
    Viewer() { vcl::Application = &application; }
    ~Viewer() { vcl::Application = nullptr; }
    std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("formview");
    vcl::TApplication application{*platform, "formview"};
};

TEST(FormviewReading, ACloseWhileAReloadReadsEndsTheRunAtOnceAndNothingItReadShows) {
    const TemporaryFolder folder("formview-reading");
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("Before"));
    Viewer viewer;
    QWidget* before = nullptr;
    std::atomic<int> readings{0};
    Signal loop_ended;
    bool saw_the_loop_end = false;  // the reader's, read once it has returned
    // The reading requests the close, as the user's close box does, and goes on only once the
    // message loop has ended: a loop that waits for the reading never ends, and the wait ends
    // at the deadline instead.
    const formview::ChainReader reader = [&](const formview::ChainInput& input) {
        if (readings++ == 0) {
            QMetaObject::invokeMethod(before, [&] { before->close(); }, Qt::QueuedConnection);
            saw_the_loop_end = loop_ended.Wait();
        }
        return formview::ReadChain(input);
    };
    {
        formview::LiveView view(*viewer.platform, viewer.application, {file.string(), {}, nullptr},
                                formview::LoadChain(file.string(), {}, nullptr), reader);
        ASSERT_TRUE(app_test::WaitUntil([&] { return (before = WindowTitled("Before")) && before->isVisible(); }))
            << "waited for the window 'Before'; shown: " << TitlesOfShownWindows();
        // 5,000 buttons (600 kB): more than most real forms hold, a reading of some length.
        Save(file, FormWithCaption("Large", 5000));
        // Should the view never take the change, the deadline ends the loop, and the test fails.
        bool deadline_passed = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            deadline_passed = true;
            viewer.application.Terminate();
        });
        deadline.start(app_test::MillisecondsLeft());
        view.Run();
        loop_ended.Raise();
        ASSERT_FALSE(deadline_passed) << "the loop ran to the run's deadline; readings: " << readings
                                      << "; shown: " << TitlesOfShownWindows();
        EXPECT_EQ(readings, 1) << "the save's reload had started when the loop ended";
        EXPECT_TRUE(viewer.application.Terminated()) << "the close ended the run";

        // What the reading hands back once it is done is dropped: the run is over.
        ASSERT_TRUE(app_test::WaitUntil([&] { return !view.Reading(); })) << "waited for the reading to be done";
        EXPECT_EQ(WindowTitled("Large"), nullptr) << "no view of the reading after the close; shown: "
                                                  << TitlesOfShownWindows();
    }
    EXPECT_TRUE(saw_the_loop_end) << "the message loop ended only after the reading had waited to the deadline";
}

TEST(FormviewReading, ASaveWhileAReloadReadsIsReadOnceThatOneIsDone) {
    const TemporaryFolder folder("formview-reading");
    const fs::path file = folder / "form.dfm";
    Save(file, FormWithCaption("Saved 0"));
    Viewer viewer;
    std::atomic<int> readings{0};
    Signal first_reading;
    Signal second_save;
    bool saw_the_second_save = true;
    // The first reading takes the first save's bytes, then holds until the second save is on
    // disk, so that the second lands while it reads.
    const formview::ChainReader reader = [&](const formview::ChainInput& input) {
        formview::DescriptionChain chain = formview::ReadChain(input);
        if (readings++ == 0) {
            first_reading.Raise();
            saw_the_second_save = second_save.Wait();
        }
        return chain;
    };
    formview::LiveView view(*viewer.platform, viewer.application, {file.string(), {}, nullptr},
                            formview::LoadChain(file.string(), {}, nullptr), reader);
    ASSERT_TRUE(app_test::WaitUntil([] { return WindowTitled("Saved 0") != nullptr; }))
        << "waited for the window 'Saved 0'; shown: " << TitlesOfShownWindows();
    Save(file, FormWithCaption("Saved 1"));
    ASSERT_TRUE(app_test::WaitUntil([&] { return first_reading.Raised(); }))
        << "waited for the first save's reading; readings: " << readings;
    Save(file, FormWithCaption("Saved 2"));
    ASSERT_TRUE(app_test::WaitUntil([&] { return view.ChangeWaiting(); }))
        << "waited for the view to see the second save while the first one read";
    second_save.Raise();
    ASSERT_TRUE(app_test::WaitUntil([] { return WindowTitled("Saved 2") && WindowTitled("Saved 2")->isVisible(); }))
        << "waited for the window 'Saved 2'; readings: " << readings << "; shown: " << TitlesOfShownWindows();
    EXPECT_TRUE(saw_the_second_save) << "the first reading waited for the second save to the deadline";
    EXPECT_EQ(readings, 2) << "one reading a save";
}

}  // namespace
