/*
 * Describes TStatusBar and its TStatusPanel items for loading, and lays the panels out side by
 * side from the left. Replacing the panel list, switching SimplePanel or setting SimpleText each
 * reach the peer as an Items notice. PanelSpans turns the stored panel widths into pixel ranges.
 */
#include "vcl/status_bar.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry PanelBevels[] = {
    {"pbNone", static_cast<int>(TStatusPanelBevel::pbNone)},
    {"pbLowered", static_cast<int>(TStatusPanelBevel::pbLowered)},
    {"pbRaised", static_cast<int>(TStatusPanelBevel::pbRaised)},
};

constexpr TIdentEntry PanelStyles[] = {
    {"psText", static_cast<int>(TStatusPanelStyle::psText)},
    {"psOwnerDraw", static_cast<int>(TStatusPanelStyle::psOwnerDraw)},
};

constexpr TPropertyInfo StatusPanelProperties[] = {
    StringProperty<&TStatusPanel::SetText>("Text"),
    IntegerProperty<&TStatusPanel::SetWidth>("Width"),
    EnumProperty<&TStatusPanel::SetAlignment>("Alignment", TextAlignmentIdents),
    EnumProperty<&TStatusPanel::SetBevel>("Bevel", PanelBevels),
    EnumProperty<&TStatusPanel::SetStyle>("Style", PanelStyles),
};

constexpr TPropertyInfo StatusBarProperties[] = {
    CollectionProperty<&TStatusBar::SetPanels>("Panels"),
    BooleanProperty<&TStatusBar::SetSimplePanel>("SimplePanel"),
    StringProperty<&TStatusBar::SetSimpleText>("SimpleText"),
    BooleanProperty<&TStatusBar::SetSizeGrip>("SizeGrip"),
    BooleanProperty<&TStatusBar::SetUseSystemFont>("UseSystemFont"),
    BooleanProperty<&TStatusBar::SetAutoHint>("AutoHint"),
    EventProperty<&TStatusBar::SetOnDrawPanel>("OnDrawPanel"),
    EventProperty<&TStatusBar::SetOnHint>("OnHint"),
    EventProperty<&TStatusBar::SetOnClick>("OnClick"),
    KeptEventProperty<&TStatusBar::KeptEvents>("OnCreatePanelClass"),
};

}  // namespace

// TStatusPanel gives no Create function, unlike the controls in this file.
constinit const TClassInfo TStatusPanel::ClassInfo{
    .Name = "TStatusPanel", .Parent = &TPersistent::ClassInfo, .Properties = StatusPanelProperties};

constinit const TClassInfo TStatusBar::ClassInfo{.Name = "TStatusBar",
                                                 .Parent = &TWinControl::ClassInfo,
                                                 .Create = CreateInstance<TStatusBar>,
                                                 .Properties = StatusBarProperties};

// A status bar docks at the bottom of its parent unless its description says otherwise.
TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 0, 19);
    // The height of 19 stays as given, and the bar is docked to the bottom edge.
    SetAlign(TAlign::alBottom);
}

void TStatusBar::SetPanels(TPanels panels) {
    panels_ = std::move(panels);
    PeerChanged(TPeerChange::Items);
}

// Each panel starts at the previous panel's right edge and adds its own width, with a negative
// width counted as 0. The last panel instead runs to the bar's width, or stays zero wide if the
// others already reach past it. Example: widths 50, -5 and 80 in a 200-wide bar give (0,50),
// (50,50), (50,200). An empty panel list gives an empty result.
std::vector<std::pair<int, int>> TStatusBar::PanelSpans() const {
    std::vector<std::pair<int, int>> spans;
    spans.reserve(panels_.size());
    // The running edge is 64-bit so many wide panels cannot overflow before SaturateToInt narrows
    // each edge.
    std::int64_t left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i + 1 == panels_.size();
        const std::int64_t right =
            last ? std::max<std::int64_t>(left, Width()) : left + std::max(panels_[i]->Width(), 0);
        spans.emplace_back(SaturateToInt(left), SaturateToInt(right));
        left = right;
    }
    return spans;
}

void TStatusBar::SetSimplePanel(bool simple_panel) {
    // An unchanged SimplePanel sends no notice, while SimpleText sends one on every call.
    if (simple_panel == simple_panel_) return;
    simple_panel_ = simple_panel;
    PeerChanged(TPeerChange::Items);
}

void TStatusBar::SetSimpleText(std::string text) {
    simple_text_ = std::move(text);
    PeerChanged(TPeerChange::Items);
}

std::unique_ptr<TControlPeer> TStatusBar::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::StatusBar);
}

}  // namespace vcl
