/*
 * Registers TBevel's class info with its two enum properties and the inherited events it does not
 * publish, and implements its setters. Each setter stores the value and tells the peer only when
 * it changes.
 */
#include "vcl/bevel.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

// Maps each identifier a description may use to its TBevelShape value for EnumProperty.
constexpr TIdentEntry BevelShapes[] = {
    {"bsBox", static_cast<int>(TBevelShape::bsBox)},
    {"bsFrame", static_cast<int>(TBevelShape::bsFrame)},
    {"bsTopLine", static_cast<int>(TBevelShape::bsTopLine)},
    {"bsBottomLine", static_cast<int>(TBevelShape::bsBottomLine)},
    {"bsLeftLine", static_cast<int>(TBevelShape::bsLeftLine)},
    {"bsRightLine", static_cast<int>(TBevelShape::bsRightLine)},
    {"bsSpacer", static_cast<int>(TBevelShape::bsSpacer)},
};

constexpr TIdentEntry BevelStyles[] = {
    {"bsLowered", static_cast<int>(TBevelStyle::bsLowered)},
    {"bsRaised", static_cast<int>(TBevelStyle::bsRaised)},
};

constexpr TPropertyInfo BevelProperties[] = {
    EnumProperty<&TBevel::SetShape>("Shape", BevelShapes),
    EnumProperty<&TBevel::SetStyle>("Style", BevelStyles),
};

// A bevel publishes OnGesture alone of the events every control stores.
constexpr std::string_view BevelUnpublished[] = {
    "OnDblClick",
    "OnMouseDown",
    "OnMouseUp",
    "OnMouseMove",
    "OnMouseEnter",
    "OnMouseLeave",
    "OnMouseActivate",
    "OnMouseWheel",
    "OnMouseWheelDown",
    "OnMouseWheelUp",
    "OnContextPopup",
    "OnDragDrop",
    "OnDragOver",
    "OnStartDrag",
    "OnEndDrag",
    "OnStartDock",
    "OnEndDock",
    "OnResize",
    "OnCanResize",
    "OnConstrainedResize",
};

}  // namespace

// Unpublished names the inherited events that this class keeps out of its published set.
constinit const TClassInfo TBevel::ClassInfo{.Name = "TBevel",
                                             .Parent = &TGraphicControl::ClassInfo,
                                             .Create = CreateInstance<TBevel>,
                                             .Properties = BevelProperties,
                                             .Unpublished = BevelUnpublished};

// Default bounds: 50 by 50 at the origin.
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetShape(TBevelShape shape) {
    // Setting the current shape again sends no peer notification.
    if (shape == shape_) return;
    shape_ = shape;
    // Shape and style changes both reach the peer as a Text change.
    PeerChanged(TPeerChange::Text);
}

void TBevel::SetStyle(TBevelStyle style) {
    if (style == style_) return;
    style_ = style;
    PeerChanged(TPeerChange::Text);
}

}  // namespace vcl
