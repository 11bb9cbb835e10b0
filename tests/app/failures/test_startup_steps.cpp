// The entry routine's steps besides the main form's creation failing before the loop runs:
// the start-up hook that Initialize runs, and the main window's showing at the start of Run.
// Either way one error box shows before any message loop, and WinMain returns 0.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "harness.h"
#include "injected_fault.h"
#include "uMainForm.h"
#include "vcl/application.h"

namespace {

enum class Step { Initialize, Run };

struct StepFailureCase {
    const char* name;
    Step step;
    // What the step raises.
    void (*raise)();
    // The error box's text.
    std::string shown;
};

void PrintTo(const StepFailureCase& row, std::ostream* out) { *out << row.name; }

// The start-up hook is a plain function; it raises what the running case says.
void (*raise_at_startup)() = nullptr;
void StartupHook() { raise_at_startup(); }

const StepFailureCase StepFailureCases[] = {
    {"InitializeRaisesAnException", Step::Initialize, [] { throw vcl::Exception("no start-up today"); },
     "no start-up today"},
    {"InitializeRaisesAnythingElse", Step::Initialize, [] { throw 42; }, ""},
    {"RunRaisesAnException", Step::Run, [] { throw vcl::Exception("The window cannot be shown"); },
     "The window cannot be shown"},
    {"RunRaisesAnythingElse", Step::Run, [] { throw std::bad_alloc(); }, ""},
};

class StepFailure : public ::testing::TestWithParam<StepFailureCase> {};

TEST_P(StepFailure, ShowsOneErrorBoxBeforeAnyLoopAndEndsNormally) {
    const StepFailureCase& row = GetParam();
    app_test::ProgramRun run;
    int raised = 0;
    std::optional<vcl::TScopedStartupHook> startup_hook;
    std::optional<vcl::TScopedFaultHook> fault_hook;
    if (row.step == Step::Initialize) {
        raise_at_startup = row.raise;
        startup_hook.emplace(StartupHook);
    } else {
        // Showing the main form is the first thing Run does.
        fault_hook.emplace([&](vcl::TFaultPoint point, const vcl::TObject& subject) {
            if (point == vcl::TFaultPoint::Show && &subject == MainForm && MainForm) {
                ++raised;
                row.raise();
            }
        });
    }

    const int status = run.WinMain();

    EXPECT_EQ(status, 0);
    ASSERT_EQ(run.ErrorBoxes().size(), 1u);
    const app_test::ErrorBoxReport& box = run.ErrorBoxes().front();
    EXPECT_EQ(box.text, row.shown);
    EXPECT_EQ(box.caption, "framehost") << "the application's title";
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.button_count, 1);
    EXPECT_EQ(box.loop_level, 0) << "the box opens before any message loop ran";
    EXPECT_TRUE(run.ShownWindows().empty()) << "no main window was shown";
    if (row.step == Step::Initialize) {
        EXPECT_EQ(MainForm, nullptr) << "the main form was never made";
    } else {
        EXPECT_EQ(raised, 1);
        ASSERT_NE(MainForm, nullptr) << "the main form was made before Run failed";
        EXPECT_FALSE(MainForm->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(BeforeTheLoop, StepFailure, ::testing::ValuesIn(StepFailureCases),
                         [](const ::testing::TestParamInfo<StepFailureCase>& info) { return info.param.name; });

}  // namespace
