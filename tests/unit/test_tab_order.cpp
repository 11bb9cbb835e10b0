/*
 * Tests how controls inside a TWinControl are ordered for tabbing and how focus walks them.
 * TabOrder places stay numbered from 0 with no gaps as controls are added, moved, taken out and
 * put back, and FindNextControl and a form's SelectNext pass over whatever cannot take the focus.
 * The fixture makes every control with one owner; Add creates, names and parents a control, and
 * Cycle records the names FindNextControl returns step by step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

using vcl::TButton;
using vcl::TComponent;
using vcl::TWinControl;

namespace {

struct TabTest : ::testing::Test {
    // The window and every control that Add makes are created with this owner.
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TWinControl* window = new TWinControl(owner.get());

    template <typename Control = TButton>
    Control* Add(TWinControl* parent, const char* name) {
        // The control template argument defaults to TButton, so Add(parent, name) makes a button,
        // while Add<TWinControl> or Add<TPanel> makes a container.
        auto* control = new Control(owner.get());
        control->SetName(name);
        control->SetParent(parent);
        return control;
    }
    std::vector<std::string> Cycle(bool forward, int steps) {
        std::vector<std::string> names;
        // A null start asks FindNextControl for the first stop in that direction; each result is
        // the start of the next step, and "-" marks a step that found none.
        TWinControl* current = nullptr;
        for (int i = 0; i < steps; ++i) {
            current = window->FindNextControl(current, forward);
            names.push_back(current ? current->Name() : "-");
        }
        return names;
    }
};

TEST_F(TabTest, PlacesStayDenseAndANewControlTakesTheNextOne) {
    auto* a = Add(window, "A");
    auto* b = Add(window, "B");
    auto* c = Add(window, "C");
    EXPECT_EQ(c->TabOrder(), 2);
    c->SetTabOrder(0);
    // Moving C from place 2 to 0 pushes A and B one place on: 0, 1, 2 become 1, 2, 0.
    EXPECT_EQ((std::vector<int>{a->TabOrder(), b->TabOrder(), c->TabOrder()}), (std::vector<int>{1, 2, 0}));
    a->SetTabOrder(99);
    EXPECT_EQ(a->TabOrder(), 2) << "clamped to the last place";
    b->SetParent(nullptr);
    // Taking B out of the window closes the gap it leaves, so C and A keep places 0 and 1.
    EXPECT_EQ((std::vector<int>{c->TabOrder(), a->TabOrder()}), (std::vector<int>{0, 1}));
    b->SetParent(window);
    // Put back, B takes the next free place after the two others, 2.
    EXPECT_EQ(b->TabOrder(), 2);
}

TEST_F(TabTest, TheCycleVisitsAContainerBeforeItsControlsAndWrapsBothWays) {
    Add(window, "A");
    auto* box = Add<TWinControl>(window, "Box");
    box->SetTabStop(true);
    Add(box, "Inner1");
    Add(box, "Inner2");
    Add(window, "Z");
    // Forward, Box comes before its own controls and Z wraps round to A; backward, the same stops
    // come in reverse and A wraps round to Z.
    EXPECT_EQ(Cycle(true, 6), (std::vector<std::string>{"A", "Box", "Inner1", "Inner2", "Z", "A"}));
    EXPECT_EQ(Cycle(false, 6), (std::vector<std::string>{"Z", "Inner2", "Inner1", "Box", "A", "Z"}));
}

TEST_F(TabTest, TheCyclePassesOverWhatCannotTakeTheFocus) {
    Add(window, "A");
    Add(window, "Hidden")->Hide();
    Add(window, "Disabled")->SetEnabled(false);
    Add(window, "NoStop")->SetTabStop(false);
    auto* hidden_box = Add<TWinControl>(window, "HiddenBox");
    Add(hidden_box, "InHiddenBox");
    hidden_box->Hide();
    auto* disabled_box = Add<vcl::TPanel>(window, "DisabledBox");
    Add(disabled_box, "InDisabledBox");
    disabled_box->SetEnabled(false);
    auto* plain_box = Add<vcl::TPanel>(window, "PlainBox");
    Add(plain_box, "InPlainBox");
    Add(window, "Z");
    // A hidden, disabled or non-stop control is skipped, and so is everything inside a hidden or
    // disabled container.
    EXPECT_EQ(Cycle(true, 4), (std::vector<std::string>{"A", "InPlainBox", "Z", "A"}))
        << "a panel is no stop itself, but its controls are";
}

TEST_F(TabTest, AWindowWithNothingToFocusHasNoNextControl) {
    Add(window, "Hidden")->Hide();
    // The hidden control is the only candidate, so there is no stop at all and the result is null.
    EXPECT_EQ(window->FindNextControl(nullptr, true), nullptr);
}

TEST_F(TabTest, FocusMovesAlongTheCycleAndLeavesADestroyedControl) {
    auto* form = new vcl::TForm(owner.get(), 0);
    auto* a = Add(form, "A1");
    auto* b = Add(form, "B1");
    // With no active control, the first SelectNext lands on A1 and focuses it, and the second
    // moves on to B1.
    form->SelectNext(true);
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_TRUE(a->Focused());
    form->SelectNext(true);
    EXPECT_EQ(form->ActiveControl(), b);
    // Deleting the active control leaves the form with no active control.
    delete b;
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

}  // namespace
