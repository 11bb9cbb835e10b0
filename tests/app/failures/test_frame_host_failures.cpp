// The frame host swallows what fails inside it. A step of InitFrames that raises while the
// window is made leaves the window to open all the same, with what the steps before it did;
// a step of ShowFrame that raises ends that one switch. No box shows either way, the selector
// buttons keep working as far as the host's state lets them, and WinMain returns 0.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "injected_fault.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

using app_test::FaultRepeat;
using app_test::InjectedFault;
using vcl::TFaultPoint;
using Frames = std::vector<std::string>;

namespace {

// The frames the user sees in Panel3.
Frames ShownFrames() {
    Frames shown;
    for (const char* frame : {"Frame1", "Frame2", "Frame3"})
        if (QWidget* widget = app_test::FindWidget(std::string("MainForm/Panel3/") + frame); widget && widget->isVisible())
            shown.push_back(frame);
    return shown;
}

// The frames that InitFrames placed into Panel3.
Frames PlacedFrames() {
    Frames placed;
    for (vcl::TFrame* frame : {static_cast<vcl::TFrame*>(Frame1), static_cast<vcl::TFrame*>(Frame2),
                               static_cast<vcl::TFrame*>(Frame3)})
        if (frame->Parent() == MainForm->Panel3) placed.push_back(frame->Name());
    return placed;
}

struct InitFramesFaultCase {
    const char* name;
    TFaultPoint point;
    const char* subject;
    FaultRepeat repeat;
    Frames placed;
    Frames shown_at_start;
    // What shows after a click on Button1, Button2 and Button3, in this order.
    Frames after_button[3];
};

void PrintTo(const InitFramesFaultCase& row, std::ostream* out) { *out << row.name; }

const InitFramesFaultCase InitFramesFaultCases[] = {
    // No list: the frames stay where their constructors left them, and no click selects any.
    {"CreatingTheList", TFaultPoint::CreateComponentList, "TComponentList", FaultRepeat::Once,
     {}, {}, {{}, {}, {}}},
    // Listed up to Frame1, then the walk never ran: the host lists a frame it never placed.
    {"AddingFrame2", TFaultPoint::ComponentListAdd, "Frame2", FaultRepeat::Once,
     {}, {}, {{}, {}, {}}},
    // Frame1 placed and hidden; Frame2 and Frame3 listed, never placed, so they show nowhere.
    {"PlacingFrame2", TFaultPoint::SetParent, "Frame2", FaultRepeat::Once,
     {"Frame1"}, {}, {{"Frame1"}, {}, {}}},
    // All placed, Frame3 never hidden and Frame1 never selected: Frame3 shows until a click.
    {"HidingFrame3", TFaultPoint::Hide, "Frame3", FaultRepeat::Once,
     {"Frame1", "Frame2", "Frame3"}, {"Frame3"}, {{"Frame1"}, {"Frame2"}, {"Frame3"}}},
    // The selection fails inside ShowFrame, which swallows it: nothing shows until a click.
    {"ShowingFrame1", TFaultPoint::Show, "Frame1", FaultRepeat::Once,
     {"Frame1", "Frame2", "Frame3"}, {}, {{"Frame1"}, {"Frame2"}, {"Frame3"}}},
    {"BringingFrame1ToFront", TFaultPoint::BringToFront, "Frame1", FaultRepeat::Once,
     {"Frame1", "Frame2", "Frame3"}, {}, {{"Frame1"}, {"Frame2"}, {"Frame3"}}},
};

class InitFramesFault : public ::testing::TestWithParam<InitFramesFaultCase> {};

TEST_P(InitFramesFault, TheWindowOpensWithWhatTheStepsBeforeDid) {
    const InitFramesFaultCase& row = GetParam();
    app_test::ProgramRun run;
    std::optional<InjectedFault> fault;
    fault.emplace(row.point, row.subject, row.repeat);
    const int status = run.WinMain([&] {
        EXPECT_GE(fault->Raised(), 1) << "the step failed while the window was made";
        fault.reset();
        EXPECT_EQ(PlacedFrames(), row.placed);
        EXPECT_EQ(ShownFrames(), row.shown_at_start);
        for (int button = 0; button < 3; ++button) {
            const std::string path = "MainForm/Panel1/Button" + std::to_string(button + 1);
            app_test::Click(path);
            EXPECT_EQ(ShownFrames(), row.after_button[button]) << "after a click on " << path;
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty()) << "the host reports nothing";
    EXPECT_EQ(run.ShownWindows(), (std::vector<std::string>{"MainForm"})) << "the window opened all the same";
}

INSTANTIATE_TEST_SUITE_P(WhileTheWindowIsMade, InitFramesFault, ::testing::ValuesIn(InitFramesFaultCases),
                         [](const ::testing::TestParamInfo<InitFramesFaultCase>& info) { return info.param.name; });

struct ShowFrameFaultCase {
    const char* name;
    const char* shown_before;  // the selector clicked first
    const char* clicked;       // the selector whose switch fails
    TFaultPoint point;
    const char* subject;
    // The walk takes Frame1, Frame2, Frame3 in turn and stops at the one that raised.
    Frames shown_after_fault;
};

void PrintTo(const ShowFrameFaultCase& row, std::ostream* out) { *out << row.name; }

const ShowFrameFaultCase ShowFrameFaultCases[] = {
    // Frame1 hidden and Frame2 shown before the walk stopped: two frames show.
    {"HidingTheLastFrame", "Button3", "Button2", TFaultPoint::Hide, "Frame3", {"Frame2", "Frame3"}},
    // Frame1 hidden, Frame2 not shown, Frame3 never visited.
    {"ShowingTheChosenFrame", "Button3", "Button2", TFaultPoint::Show, "Frame2", {"Frame3"}},
    {"BringingTheChosenFrameToFront", "Button3", "Button2", TFaultPoint::BringToFront, "Frame2", {"Frame3"}},
    // The first entry raises: nothing changes.
    {"HidingTheFirstFrame", "Button1", "Button3", TFaultPoint::Hide, "Frame1", {"Frame1"}},
};

class ShowFrameFault : public ::testing::TestWithParam<ShowFrameFaultCase> {};

TEST_P(ShowFrameFault, EndsThatSwitchAndTheNextOneWorks) {
    const ShowFrameFaultCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        const std::string selectors = "MainForm/Panel1/";
        app_test::Click(selectors + row.shown_before);
        {
            InjectedFault fault(row.point, row.subject);
            app_test::Click(selectors + row.clicked);
            EXPECT_EQ(fault.Raised(), 1);
        }
        EXPECT_EQ(ShownFrames(), row.shown_after_fault);
        app_test::Click(selectors + row.clicked);
        EXPECT_EQ(ShownFrames(), Frames{std::string("Frame") + row.clicked[6]}) << "the same click again works";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty()) << "the host reports nothing";
}

INSTANTIATE_TEST_SUITE_P(WhileSwitching, ShowFrameFault, ::testing::ValuesIn(ShowFrameFaultCases),
                         [](const ::testing::TestParamInfo<ShowFrameFaultCase>& info) { return info.param.name; });

}  // namespace
