/*
 * Tests the program's main window as built from its description: three panels stacked down the
 * window, three selector buttons in Panel1, and the frames Frame1 to Frame3 placed in Panel3. The
 * fixture creates a fresh window under a throwaway application component for each test.
 * TMainFormInside reaches the window's frame list and its SelectFrame, ShowFrame and InitFrames
 * steps. A shown frame is checked two ways: as the only visible frame, and as the last control in
 * Panel3's list. Scrolling tests build windows under several scroll-bar extents. Lifecycle tests
 * build their own window and watch OnCreate and OnDestroy through probes and a free-notification
 * watcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "main_form_inside.h"
#include "probe_component.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "vcl/exception.h"

using vcl::TComponent;
using vcl::TFrame;
using vcl::TWinControl;

namespace {

struct MainFormTest : ::testing::Test {
    // application is declared before form, so it already exists when the form's initializer hands
    // it to CreateMainForm.
    std::unique_ptr<TComponent> application = std::make_unique<TComponent>(nullptr);
    TMainForm* form = test::CreateMainForm(application.get());

    // This order matches the frame list and selection codes 2, 3 and 4.
    std::vector<TFrame*> frames() const { return {Frame1, Frame2, Frame3}; }
    // The one visible frame, or nullptr if none or more than one is visible.
    TFrame* VisibleFrame() const {
        TFrame* visible = nullptr;
        for (TFrame* frame : frames()) {
            if (!frame->Visible()) continue;
            // A second visible frame makes the answer nullptr at once, so a non-null result proves
            // exactly one frame shows.
            if (visible) return nullptr;
            visible = frame;
        }
        return visible;
    }
    TFrame* FrontFrame() const {
        // The last control in Panel3's list is taken as the front one. dynamic_cast gives nullptr
        // if that control is not a frame.
        return dynamic_cast<TFrame*>(form->Panel3->Controls(form->Panel3->ControlCount() - 1));
    }
};

// What the stored values are is the .dfm's business (test_program_forms); here, what the
// window makes of them: its fields bound, the tree of parents, and the panels aligned.
TEST_F(MainFormTest, IsBuiltFromItsDescription) {
    EXPECT_EQ(form->Name(), "MainForm");
    EXPECT_FALSE(form->Visible()) << "nothing shows before the application runs";

    struct Expected {
        TWinControl* control;
        const char* name;
        TWinControl* parent;
        int tab_order;
    };
    // Tab orders count within each parent. Panel1, Panel2 and Panel3 are 0, 1 and 2 under the
    // form, and the buttons are 0, 1 and 2 under Panel1.
    const Expected expected[] = {
        {form->Panel1, "Panel1", form, 0},          {form->Button1, "Button1", form->Panel1, 0},
        {form->Button2, "Button2", form->Panel1, 1}, {form->Button3, "Button3", form->Panel1, 2},
        {form->Panel2, "Panel2", form, 1},          {form->Panel3, "Panel3", form, 2},
    };
    for (const Expected& e : expected) {
        ASSERT_NE(e.control, nullptr) << e.name;
        EXPECT_EQ(e.control, form->FindComponent(e.name)) << e.name;
        EXPECT_EQ(e.control->Owner(), form) << e.name;
        EXPECT_EQ(e.control->Parent(), e.parent) << e.name;
        EXPECT_EQ(e.control->TabOrder(), e.tab_order) << e.name;
        EXPECT_EQ(e.control->Font()->Name(), form->Font()->Name()) << e.name << " takes the window's font";
    }
}

TEST_F(MainFormTest, ThePanelsStackFromTheTopAndPanel3FillsTheRest) {
    const int width = form->ClientWidth();
    // With the panels 41 rows high, as the resize test shows, panel1_bottom is 41 and
    // panel2_bottom is 82.
    const int panel1_bottom = form->Panel1->Height();
    const int panel2_bottom = panel1_bottom + form->Panel2->Height();
    EXPECT_EQ(form->Panel1->BoundsRect(), (vcl::TRect{0, 0, width, panel1_bottom}));
    EXPECT_EQ(form->Panel2->BoundsRect(), (vcl::TRect{0, panel1_bottom, width, panel2_bottom}));
    EXPECT_EQ(form->Panel3->BoundsRect(), (vcl::TRect{0, panel2_bottom, width, form->ClientHeight()}));
    // ClientRect is in the panel's own coordinates, so it starts at (1, 1) and loses one pixel of
    // bevel on each side.
    EXPECT_EQ(form->Panel3->ClientRect(), (vcl::TRect{1, 1, width - 1, form->ClientHeight() - panel2_bottom - 1}))
        << "inside the 1-pixel bevel";
}

TEST_F(MainFormTest, EventsAreBoundToTheWindowsHandlers) {
    const std::pair<vcl::TButton*, vcl::TMethodCode> buttons[] = {
        {form->Button1, vcl::MethodCode<&TMainForm::Button1Click>()},
        {form->Button2, vcl::MethodCode<&TMainForm::Button2Click>()},
        {form->Button3, vcl::MethodCode<&TMainForm::Button3Click>()},
    };
    for (const auto& [button, code] : buttons) {
        // An event compares equal only when both the bound object and the method code match.
        EXPECT_EQ(button->OnClick(), (vcl::TNotifyEvent{form, code})) << button->Name();
    }
    EXPECT_EQ(form->OnCreate(), (vcl::TNotifyEvent{form, vcl::MethodCode<&TMainForm::FormCreate>()}));
    EXPECT_EQ(form->OnDestroy(), (vcl::TNotifyEvent{form, vcl::MethodCode<&TMainForm::FormDestroy>()}));
}

TEST_F(MainFormTest, AfterConstructionOnlyFrame1ShowsInFrontOfPanel3) {
    vcl::TComponentList* list = TMainFormInside::FrameList(*form);
    ASSERT_NE(list, nullptr);
    // The list does not own the frames. The form does, as each frame's Owner check below shows.
    EXPECT_FALSE(list->OwnsObjects());
    ASSERT_EQ(list->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        TFrame* frame = frames()[static_cast<std::size_t>(i)];
        EXPECT_EQ(list->Items(i), frame);
        EXPECT_EQ(frame->Parent(), form->Panel3);
        EXPECT_EQ(frame->Owner(), form);
        EXPECT_EQ(frame->TabOrder(), i) << "placed by code, each takes the next place";
    }
    EXPECT_EQ(VisibleFrame(), Frame1);
    EXPECT_EQ(FrontFrame(), Frame1);
    EXPECT_EQ(Frame1->BoundsRect(), form->Panel3->ClientRect()) << "the shown frame fills the panel";
}

struct SelectionCase {
    int code;
    int frame;  // 1..3, or 0 for "nothing changes"
};

TEST_F(MainFormTest, SelectionCodes) {
    // Codes 2, 3 and 4 select Frame1, Frame2 and Frame3. Any other code, here 0, 1, 5 or -1,
    // leaves the shown frame as it was.
    const SelectionCase cases[] = {{2, 1}, {3, 2}, {4, 3}, {0, 0}, {1, 0}, {5, 0}, {-1, 0}};
    for (const SelectionCase& c : cases) {
        TMainFormInside::SelectFrame(*form, 3);  // from Frame2, so a change to Frame1 shows too
        TMainFormInside::SelectFrame(*form, c.code);
        // A row with frame 0 expects Frame2, the frame selected just before. The row {2, 1} goes
        // from Frame2 to Frame1.
        TFrame* expected = c.frame ? frames()[static_cast<std::size_t>(c.frame - 1)] : Frame2;
        EXPECT_EQ(VisibleFrame(), expected) << "code " << c.code;
        EXPECT_EQ(FrontFrame(), expected) << "code " << c.code;
    }
}

TEST_F(MainFormTest, SelectorButtonsSwitchFramesAndRepeatingOneChangesNothing) {
    const std::pair<vcl::TButton*, TFrame*> clicks[] = {
        {form->Button2, Frame2}, {form->Button3, Frame3}, {form->Button1, Frame1}, {form->Button1, Frame1}};
    for (const auto& [button, frame] : clicks) {
        button->Click();
        EXPECT_EQ(VisibleFrame(), frame) << button->Name();
        EXPECT_EQ(FrontFrame(), frame) << button->Name();
        EXPECT_EQ(frame->BoundsRect(), form->Panel3->ClientRect());
    }
}

TEST_F(MainFormTest, ShowFrameWithNoFrameOrAnUnlistedOne) {
    TMainFormInside::ShowFrame(*form, nullptr);
    EXPECT_EQ(VisibleFrame(), Frame1);

    // The stranger is owned by the form but is not in the frame list. Showing it hides all three
    // listed frames, yet it is not given a parent.
    auto* stranger = new TFrame(form);
    TMainFormInside::ShowFrame(*form, stranger);
    for (TFrame* frame : frames()) EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(stranger->Parent(), nullptr) << "an unlisted frame is not touched";
}

TEST_F(MainFormTest, ASecondInitFramesKeepsThreeEntriesAndShowsFrame1) {
    // Button3 first shows Frame3, so InitFrames has to switch back to Frame1 visibly.
    form->Button3->Click();
    TMainFormInside::InitFrames(*form);
    EXPECT_EQ(TMainFormInside::FrameList(*form)->Count(), 3);
    EXPECT_EQ(VisibleFrame(), Frame1);
    // Panel3 still holds only three controls, so the second InitFrames did not place the frames a
    // second time.
    EXPECT_EQ(form->Panel3->ControlCount(), 3);
}

TEST_F(MainFormTest, AFrameDestroyedWhileTheWindowLivesLeavesTheList) {
    // The survivors are captured before the delete, since Frame2 is no longer valid after it.
    TFrame* survivors[] = {Frame1, Frame3};
    delete Frame2;
    vcl::TComponentList* list = TMainFormInside::FrameList(*form);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(0), survivors[0]);
    EXPECT_EQ(list->Items(1), survivors[1]);
    // Button3 still shows Frame3, even though Frame3 is now the list's second entry.
    form->Button3->Click();
    EXPECT_TRUE(survivors[1]->Visible());
    EXPECT_FALSE(survivors[0]->Visible());
    form->Button1->Click();
    EXPECT_TRUE(survivors[0]->Visible());
    EXPECT_FALSE(survivors[1]->Visible());
}

TEST_F(MainFormTest, ASecondFrame1UnderTheWindowIsRefused) {
    const int components = form->ComponentCount();
    try {
        new TFrame1(form);
        FAIL();
    } catch (const vcl::EComponentError& error) {
        // The exception comes from reading the second Frame1 into the form, where the name Frame1
        // is already taken.
        EXPECT_EQ(error.Message(), "TFrame1: offset 4: Error reading Frame1: A component named Frame1 already exists");
    }
    // An unchanged count shows that the failed frame did not stay among the form's components.
    EXPECT_EQ(form->ComponentCount(), components);
}

TEST_F(MainFormTest, TabCycleVisitsTheShownFrameBeforeItsControlsAndWraps) {
    // Forward tab order: Panel1's three buttons, then the shown frame itself, then its Button1 and
    // Memo1. The panels themselves are not stops.
    const std::vector<TWinControl*> forward{form->Button1, form->Button2, form->Button3,
                                           Frame1,        Frame1->Button1, Frame1->Memo1};
    TWinControl* current = nullptr;
    // Twice the cycle's length is walked, so wrapping from Memo1 back to Button1 is checked too.
    for (std::size_t step = 0; step < forward.size() * 2; ++step) {
        current = form->FindNextControl(current, true);
        EXPECT_EQ(current, forward[step % forward.size()]) << "forward step " << step;
    }
    current = nullptr;
    for (std::size_t step = 0; step < forward.size(); ++step) {
        // Backward from nullptr starts at the last stop, Frame1's Memo1, and goes back through the
        // list.
        current = form->FindNextControl(current, false);
        EXPECT_EQ(current, forward[forward.size() - 1 - step]) << "backward step " << step;
    }

    form->Button3->Click();
    std::vector<TWinControl*> cycle;
    current = nullptr;
    for (int step = 0; step < 6; ++step) cycle.push_back(current = form->FindNextControl(current, true));
    const std::vector<TWinControl*> expected{form->Button1, form->Button2, form->Button3,
                                            Frame3,        Frame3->Button1, Frame3->Memo1};
    EXPECT_EQ(cycle, expected) << "hidden frames and their controls are passed over";
}

// The farthest right and bottom edges of a container's visible controls, unscrolled: what
// its scroll ranges must cover.
std::pair<int, int> FarthestEdges(const TWinControl& container) {
    // Hidden controls are skipped. An empty container gives (0, 0).
    int right = 0, bottom = 0;
    for (int i = 0; i < container.ControlCount(); ++i) {
        const vcl::TControl* control = container.Controls(i);
        if (!control->Visible()) continue;
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    return {right, bottom};
}

// Frame by frame, alone in Panel3 at the window's first size: each is too tall for it and
// narrow enough, so it scrolls vertically only, whatever the width of the scroll bars.
TEST(MainFormScrolling, EachFrameScrollsVerticallyOnlyForEveryCommonScrollBarExtent) {
    // Each extent gets a new window, so the frames are laid out fresh under that extent.
    for (int extent = 14; extent <= 17; ++extent) {
        vcl::SetScrollBarExtent(extent);
        auto application = std::make_unique<TComponent>(nullptr);
        TMainForm* form = test::CreateMainForm(application.get());
        for (int code = 2; code <= 4; ++code) {
            TMainFormInside::SelectFrame(*form, code);
            // Code minus 2 turns a code of 2 to 4 into an index of 0 to 2.
            TFrame* frame = std::vector<TFrame*>{Frame1, Frame2, Frame3}[static_cast<std::size_t>(code - 2)];
            SCOPED_TRACE(frame->Name() + ", extent " + std::to_string(extent));
            const vcl::TRect panel = form->Panel3->ClientRect();
            EXPECT_EQ(frame->Width(), panel.Width()) << "aligned to the panel's client area";
            EXPECT_EQ(frame->Height(), panel.Height());
            const auto [right, bottom] = FarthestEdges(*frame);
            EXPECT_EQ(frame->HorzScrollBar().Range, right);
            EXPECT_EQ(frame->VertScrollBar().Range, bottom);
            EXPECT_TRUE(frame->VertScrollBar().Visible);
            EXPECT_FALSE(frame->HorzScrollBar().Visible);
            // Only the vertical bar shows, so the client width loses exactly one bar extent.
            EXPECT_EQ(frame->ClientWidth(), panel.Width() - extent);
            // The horizontal bar is hidden and the frame is as high as the panel, so the farthest
            // scroll is the content's bottom minus the panel's height.
            EXPECT_EQ(frame->VertScrollBar().MaxPosition(), bottom - panel.Height());
        }
    }
    // The extent is set back to 17 so later tests run with that value.
    vcl::SetScrollBarExtent(17);
}

TEST_F(MainFormTest, Frame3sMemoKeepsItsLeft46PixelsOutOfReach) {
    form->Button3->Click();
    // The range ends at the button's right edge, 355. The memo's left edge is at -46, left of the
    // origin.
    EXPECT_EQ(Frame3->HorzScrollBar().Range, 355) << "set by the button's right edge";
    for (int horizontal : {-100, 0, 46, 1000}) {
        Frame3->ScrollTo(horizontal, 0);
        // For any requested position the horizontal position clamps to 0, so the memo's left 46
        // pixels never come into view.
        EXPECT_EQ(Frame3->HorzScrollBar().Position, 0);
        EXPECT_EQ(Frame3->Memo1->Left(), -46);
    }
    // Narrow enough for a horizontal bar: still only the right-hand part can be reached.
    form->SetClientWidth(200);
    ASSERT_TRUE(Frame3->HorzScrollBar().Visible);
    Frame3->ScrollTo(-50, 0);
    EXPECT_EQ(Frame3->Memo1->Left(), -46);
    Frame3->ScrollTo(10000, 0);
    // Scrolling far right clamps at the range, 355, minus the client width.
    EXPECT_EQ(Frame3->HorzScrollBar().Position, 355 - Frame3->ClientWidth());
    EXPECT_EQ(Frame3->Button1->Left() + Frame3->Button1->Width(), Frame3->ClientWidth())
        << "the right-most edge lines up with the client area's";
}

TEST_F(MainFormTest, ResizingTheWindowRealignsThePanelsAndTheShownFrame) {
    // The window becomes 600 by 500. Panel1 and Panel2 are 41 rows each, so Panel3 spans rows 82
    // to 500, 418 rows. Inside its bevel that leaves Frame1 at 1 to 599 by 1 to 417.
    form->SetBounds(0, 0, 600, 500);
    EXPECT_EQ(form->Panel1->BoundsRect(), (vcl::TRect{0, 0, 600, 41}));
    EXPECT_EQ(form->Panel3->BoundsRect(), (vcl::TRect{0, 82, 600, 500}));
    EXPECT_EQ(Frame1->BoundsRect(), (vcl::TRect{1, 1, 599, 417}));
    EXPECT_FALSE(Frame1->VertScrollBar().Visible) << "416 rows hold content 400 high";
    form->Button2->Click();
    EXPECT_EQ(Frame2->BoundsRect(), (vcl::TRect{1, 1, 599, 417})) << "a frame shown later follows too";
}

}  // namespace

// OnCreate and OnDestroy, watched from outside: each lifecycle test builds its own window.
namespace {

// journal is declared before watcher, which holds it. Destroyed counts the "watcher told of"
// entries for one name.
struct Lifecycle {
    test::Journal journal;
    std::unique_ptr<test::ProbeComponent> watcher =
        std::make_unique<test::ProbeComponent>(nullptr, "watcher", journal);
    int Destroyed(const std::string& name) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "watcher told of " + name));
    }
};

TEST(MainFormLifecycle, OnCreateRunsAfterInitFrames) {
    TComponent application(nullptr);
    // A plain new is used here, not CreateMainForm, so OnCreate can be swapped before
    // AfterConstruction runs.
    auto* form = new TMainForm(&application);
    struct Probe : vcl::TObject {
        std::optional<bool> only_frame1_shown;
        // An empty optional means OnCreate was never raised. Once it is raised, the optional
        // records whether the frames were already set up.
        void Record(vcl::TObject*) { only_frame1_shown = Frame1->Visible() && !Frame2->Visible() && !Frame3->Visible(); }
    } probe;
    EXPECT_EQ(form->OnCreate().Code, vcl::MethodCode<&TMainForm::FormCreate>());
    form->SetOnCreate(vcl::Bind<&Probe::Record>(&probe));
    // The constructor alone does not raise OnCreate. AfterConstruction raises it, and only Frame1
    // shows by then.
    EXPECT_FALSE(probe.only_frame1_shown) << "not raised by the constructor";
    form->AfterConstruction();
    EXPECT_EQ(probe.only_frame1_shown, std::optional<bool>(true));
    delete form;
}

TEST(MainFormLifecycle, FormDestroyRunsWhileEveryFrameLivesAndEachFrameDiesOnce) {
    Lifecycle watch;
    // The window has no owner here, so it is deleted below.
    auto* form = test::CreateMainForm(nullptr);
    for (TFrame* frame : std::initializer_list<TFrame*>{Frame1, Frame2, Frame3})
        frame->FreeNotification(watch.watcher.get());

    struct Probe : vcl::TObject {
        Lifecycle* watch = nullptr;
        TMainForm* form = nullptr;
        vcl::TNotifyEvent form_destroy;
        int destroyed_before = -1;
        int destroyed_after = -1;
        bool list_gone = false;
        int Destroyed() const { return watch->Destroyed("Frame1") + watch->Destroyed("Frame2") + watch->Destroyed("Frame3"); }
        // Wraps the original FormDestroy and counts frame destruction notices before and after it.
        // It then checks whether the frame list is gone.
        void Record(vcl::TObject* sender) {
            destroyed_before = Destroyed();
            form_destroy(sender);
            destroyed_after = Destroyed();
            list_gone = TMainFormInside::FrameList(*form) == nullptr;
        }
    } probe;
    probe.watch = &watch;
    probe.form = form;
    probe.form_destroy = form->OnDestroy();
    form->SetOnDestroy(vcl::Bind<&Probe::Record>(&probe));

    delete form;
    // Zero both before and after FormDestroy means every frame is still alive while the handler
    // runs.
    EXPECT_EQ(probe.destroyed_before, 0);
    EXPECT_EQ(probe.destroyed_after, 0);
    EXPECT_TRUE(probe.list_gone) << "FormDestroy releases the list, and no frame with it";
    // After the window is gone, each frame has been reported destroyed exactly once.
    for (const char* name : {"Frame1", "Frame2", "Frame3"}) EXPECT_EQ(watch.Destroyed(name), 1) << name;
}

}  // namespace
