/*
 * Tests how windowed controls are laid out inside a 300 x 200 host. The tests cover the order in
 * which edges are taken, stacking by stored position, realignment after changes, panel bevels,
 * z-order, the destruction of children, and Show walking up the parent chain. Every control comes
 * from the fixture's Make, which gives it one shared owner, fixed bounds and an alignment, and
 * then parents it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

using vcl::TAlign;
using vcl::TComponent;
using vcl::TControl;
using vcl::TPanel;
using vcl::TRect;
using vcl::TWinControl;

namespace {

// The owner is declared before the host, and members are initialised in declaration order, so
// owner.get() is valid when the host is made. The owner also owns the host, so destroying the
// fixture destroys everything.
struct AlignTest : ::testing::Test {
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    // The host has no parent, so its 300 x 200 bounds stay as given.
    TWinControl* host = Make<TWinControl>(nullptr, {0, 0, 300, 200});

    template <typename Control>
    Control* Make(TWinControl* parent, TRect bounds, TAlign align = TAlign::alNone) {
        auto* control = new Control(owner.get());
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetAlign(align);
        control->SetParent(parent);
        return control;
    }
};

// Trace: top takes 50 of the 200 rows (0..50) and bottom takes 40 (160..200). Left and right share
// the band 50..160, at 0..20 and 270..300. Client gets what remains, 20..270 by 50..160.
TEST_F(AlignTest, EdgesAreTakenTopBottomLeftRightThenClient) {
    // Inserted in an order other than the platform's, to show the order is the platform's.
    auto* client = Make<TWinControl>(host, {0, 0, 10, 10}, TAlign::alClient);
    auto* right = Make<TWinControl>(host, {0, 0, 30, 10}, TAlign::alRight);
    auto* left = Make<TWinControl>(host, {0, 0, 20, 10}, TAlign::alLeft);
    auto* bottom = Make<TWinControl>(host, {0, 0, 10, 40}, TAlign::alBottom);
    auto* top = Make<TWinControl>(host, {0, 0, 10, 50}, TAlign::alTop);
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 300, 50}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 160, 300, 200}));
    EXPECT_EQ(left->BoundsRect(), (TRect{0, 50, 20, 160}));
    EXPECT_EQ(right->BoundsRect(), (TRect{270, 50, 300, 160}));
    EXPECT_EQ(client->BoundsRect(), (TRect{20, 50, 270, 160}));
}

// With alignment held off, both controls keep their stored tops. Second is zero rows tall at Top
// 41, so when alignment resumes it stacks below first (height 41), even though it was inserted
// earlier.
TEST_F(AlignTest, ControlsOfOneAlignmentStackInTheOrderOfTheirPositions) {
    // As a description places them: all of them first, aligned together afterwards.
    host->DisableAlign();
    auto* second = Make<TWinControl>(host, {0, 41, 10, 41}, TAlign::alTop);
    auto* first = Make<TWinControl>(host, {0, 0, 10, 41}, TAlign::alTop);
    host->EnableAlign();
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), 41);
}

// Each step changes the layout: the resize to 400 x 300 moves client to top 50, hiding top frees
// that space, a height of 70 pushes client to 70, alNone takes top out of the edges, and losing
// its parent leaves only client in the host.
TEST_F(AlignTest, RealignsOnResizeVisibilityAndAlignmentChanges) {
    auto* top = Make<TWinControl>(host, {0, 0, 10, 50}, TAlign::alTop);
    auto* client = Make<TWinControl>(host, {0, 0, 10, 10}, TAlign::alClient);
    host->SetBounds(0, 0, 400, 300);
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 50, 400, 300}));
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 400, 300})) << "a hidden control takes no space";
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 400, 50})) << "and keeps its bounds";
    top->Show();
    top->SetHeight(70);
    EXPECT_EQ(client->Top(), 70);
    top->SetAlign(TAlign::alNone);
    EXPECT_EQ(client->Top(), 0);
    top->SetParent(nullptr);
    EXPECT_EQ(host->ControlCount(), 1);
}

// By default a panel's client area is inset by 1 on every side. A lowered inner bevel plus a
// border of 2 insets it by 1 + 2 + 1 = 4, giving 4..96 by 4..76. With both bevels off and no
// border, the child fills the panel.
TEST_F(AlignTest, APanelsChildrenAlignInsideItsBevels) {
    auto* panel = Make<TPanel>(host, {0, 0, 100, 80});
    auto* inside = Make<TWinControl>(panel, {0, 0, 5, 5}, TAlign::alClient);
    EXPECT_EQ(panel->ClientRect(), (TRect{1, 1, 99, 79}));
    EXPECT_EQ(inside->BoundsRect(), (TRect{1, 1, 99, 79}));
    panel->SetBevelInner(vcl::TPanelBevel::bvLowered);
    panel->SetBorderWidth(2);
    EXPECT_EQ(inside->BoundsRect(), (TRect{4, 4, 96, 76}));
    panel->SetBevelOuter(vcl::TPanelBevel::bvNone);
    panel->SetBevelInner(vcl::TPanelBevel::bvNone);
    panel->SetBorderWidth(0);
    EXPECT_EQ(inside->BoundsRect(), (TRect{0, 0, 100, 80}));
}

// Controls(0) is the bottom of the z-order and the last index is the top. BringToFront moves a
// control to the end; SendToBack moves it to index 0.
TEST_F(AlignTest, ZOrderAndBringToFront) {
    auto* a = Make<TWinControl>(host, {});
    auto* b = Make<TWinControl>(host, {});
    auto* c = Make<TWinControl>(host, {});
    EXPECT_EQ(host->Controls(2), c) << "a new child goes on top";
    a->BringToFront();
    EXPECT_EQ(host->Controls(0), b);
    EXPECT_EQ(host->Controls(2), a);
    a->SendToBack();
    EXPECT_EQ(host->Controls(0), a);
}

// The button belongs to other_owner but is parented to host. Deleting host still destroys it, and
// every destroyed child removes itself from its owner's list, so both owners end up empty.
TEST_F(AlignTest, AContainerDestroysItsChildrenWhoeverOwnsThem) {
    auto* child = Make<TWinControl>(host, {});
    TComponent* other_owner = new TComponent(nullptr);
    auto* foreign = new vcl::TButton(other_owner);
    foreign->SetParent(host);
    delete host;
    EXPECT_EQ(owner->ComponentCount(), 0) << "the child left its owner as it went";
    EXPECT_EQ(other_owner->ComponentCount(), 0);
    (void)child;
    delete other_owner;
}

// The subclass records each request to show a child. Showing leaf makes page ask pages to show it,
// and the recorded list shows pages was asked exactly once, for page. The hidden host stays
// hidden, because the chain only asks and does not make ancestors visible.
TEST_F(AlignTest, ShowAsksTheParentChainButNeverShowsAForm) {
    struct OneAtATime : TWinControl {
        using TWinControl::TWinControl;
        std::vector<TControl*> asked;
        void ShowControl(TControl* control) override {
            asked.push_back(control);
            TWinControl::ShowControl(control);
        }
    };
    auto* pages = Make<OneAtATime>(host, {});
    auto* page = Make<TWinControl>(pages, {});
    auto* leaf = Make<TWinControl>(page, {});
    leaf->Hide();
    host->Hide();
    leaf->Show();
    EXPECT_TRUE(leaf->Visible());
    EXPECT_EQ(pages->asked, std::vector<TControl*>{page});
    EXPECT_FALSE(host->Visible()) << "the chain asks; it does not show the top";
}

}  // namespace
