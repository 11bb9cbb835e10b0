/*
 * Describes TSpeedButton's properties for loading and implements its toggle behaviour. Buttons
 * that share a nonzero GroupIndex under one parent act as a radio group, and a button with
 * GroupIndex zero cannot stay down once loading ends. A mouse press sets a transient pressed flag,
 * and a release inside the button clicks it. A click changes Down through SetDown, which releases
 * the other buttons of the group. Every visible change, glyph changes included, goes through
 * Changed.
 */
#include "vcl/speed_button.h"

#include <climits>

#include "vcl/class_table_builders.h"
#include "vcl/win_control.h"

namespace vcl {

namespace {

constexpr TPropertyInfo SpeedButtonProperties[] = {
    BooleanProperty<&TSpeedButton::SetAllowAllUp>("AllowAllUp"),
    BooleanProperty<&TSpeedButton::SetDown>("Down"),
    BooleanProperty<&TSpeedButton::SetFlat>("Flat"),
    IntegerProperty<&TSpeedButton::SetGroupIndex>("GroupIndex"),
    EnumProperty<&TSpeedButton::SetLayout>("Layout", ButtonLayoutIdents),
    IntegerProperty<&TSpeedButton::SetMargin>("Margin", {}, {-1, INT_MAX}),
    IntegerProperty<&TSpeedButton::SetSpacing>("Spacing", {}, {-1, INT_MAX}),
    // The platform's own range: one to four states.
    IntegerProperty<&TSpeedButton::SetNumGlyphs>("NumGlyphs", {}, {1, 4}),
    EventProperty<&TSpeedButton::SetOnClick>("OnClick"),
    ObjectProperty<&TSpeedButton::Glyph>("Glyph"),
    BooleanProperty<&TSpeedButton::SetTransparent>("Transparent"),
    ReferenceProperty<&TSpeedButton::SetImages>("Images"),
    ReferenceProperty<&TSpeedButton::SetDisabledImages>("DisabledImages"),
    IntegerProperty<&TSpeedButton::SetImageIndex>("ImageIndex"),
    StringProperty<&TSpeedButton::SetImageName>("ImageName"),
    IntegerProperty<&TSpeedButton::SetDisabledImageIndex>("DisabledImageIndex"),
    StringProperty<&TSpeedButton::SetDisabledImageName>("DisabledImageName"),
    IntegerProperty<&TSpeedButton::SetHotImageIndex>("HotImageIndex"),
    StringProperty<&TSpeedButton::SetHotImageName>("HotImageName"),
    IntegerProperty<&TSpeedButton::SetPressedImageIndex>("PressedImageIndex"),
    StringProperty<&TSpeedButton::SetPressedImageName>("PressedImageName"),
    IntegerProperty<&TSpeedButton::SetSelectedImageIndex>("SelectedImageIndex"),
    StringProperty<&TSpeedButton::SetSelectedImageName>("SelectedImageName"),
};

}  // namespace

constinit const TClassInfo TSpeedButton::ClassInfo{.Name = "TSpeedButton",
                                                   .Parent = &TGraphicControl::ClassInfo,
                                                   .Create = CreateInstance<TSpeedButton>,
                                                   .Properties = SpeedButtonProperties};

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
    // A new button is 23 by 22 pixels, and any change to its glyph bitmap repaints it through
    // Changed.
    SetBounds(0, 0, 23, 22);
    glyph_->OnChange = [this] { Changed(); };
}

void TSpeedButton::SetDown(bool down) {
    // Out of a group a button cannot stay down; while loading the group may come later.
    if (group_index_ == 0 && !(ComponentState() & csLoading)) down = false;
    if (down == down_) return;
    down_ = down;
    // Only a button going down clears its siblings. Each other TSpeedButton of the same parent
    // with the same nonzero group that is down gets released and repainted, so within this parent
    // at most one button of the group stays down.
    if (down_ && group_index_ != 0 && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
            if (other && other != this && other->group_index_ == group_index_ && other->down_) {
                other->down_ = false;
                other->Changed();
            }
        }
    }
    Changed();
}

void TSpeedButton::SetFlat(bool flat) {
    if (flat == flat_) return;
    flat_ = flat;
    Changed();
}

void TSpeedButton::SetGroupIndex(int group_index) {
    group_index_ = group_index;
    // Leaving a group releases the button, except during loading, when Down may have been read
    // before GroupIndex.
    if (group_index_ == 0 && !(ComponentState() & csLoading)) SetDown(false);
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    Changed();
}

void TSpeedButton::SetMargin(int margin) {
    margin_ = margin;
    Changed();
}

void TSpeedButton::SetSpacing(int spacing) {
    spacing_ = spacing;
    Changed();
}

void TSpeedButton::SetNumGlyphs(int num_glyphs) {
    // Clamps into the same 1 to 4 range the property table declares: 0 becomes 1 and 7 becomes 4.
    num_glyphs_ = num_glyphs < 1 ? 1 : (num_glyphs > 4 ? 4 : num_glyphs);
    Changed();
}

void TSpeedButton::MouseDown() {
    pressed_ = true;
    Changed();
}

void TSpeedButton::MouseUp(bool inside) {
    pressed_ = false;
    Changed();
    // pressed_ is cleared on every release, but the click fires only when the release happens
    // inside the button.
    if (inside) Click();
}

void TSpeedButton::Click() {
    // In a group, Down becomes !down_ || !allow_all_up_. An up button goes down, and a down one
    // comes up only when AllowAllUp is set, otherwise it stays down. Buttons with GroupIndex 0
    // never change Down here.
    if (group_index_ != 0) SetDown(!down_ || !allow_all_up_);
    TGraphicControl::Click();
}

// Every state change of the button reaches the peer as a Text notice.
void TSpeedButton::Changed() { PeerChanged(TPeerChange::Text); }

}  // namespace vcl
