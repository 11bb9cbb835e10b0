/*
 * Runs the whole program once without a driver and checks the outcome that every start-up failure
 * test shares: status 0, no main form, no shown window, and one critical error box with a single
 * OK button. The box must open before any message loop, and its text must be the expected message
 * or end with it.
 */
#include "startup_failure.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "uMainForm.h"

namespace app_test {

void ExpectStartupFailureReported(std::string_view message) {
    ProgramRun run;
    const int status = run.WinMain();

    EXPECT_EQ(status, 0) << "a reported failure is a normal end";
    EXPECT_EQ(MainForm, nullptr) << "the reference is emptied when the constructor raises";
    EXPECT_EQ(vcl::Application->MainForm(), nullptr);
    EXPECT_TRUE(run.ShownWindows().empty()) << "no window besides the error box";
    // ASSERT stops the check when the count is wrong, so front() below never reads from an empty
    // list.
    ASSERT_EQ(run.ErrorBoxes().size(), 1u);
    const ErrorBoxReport& box = run.ErrorBoxes().front();
    EXPECT_EQ(box.caption, "framehost") << "the application's title";
    // The platform's own words, with the reader's location in front where it has one.
    EXPECT_TRUE(box.text == message || box.text.ends_with(": " + std::string(message))) << box.text;
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.button_count, 1);
    EXPECT_EQ(box.loop_level, 0) << "the box opens before any message loop ran";
}

}  // namespace app_test
