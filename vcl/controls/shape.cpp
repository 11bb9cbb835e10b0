/*
 * Describes TShape to the class table, with its Shape enum named through ShapeTypes and its Pen
 * and Brush as nested objects. It also builds a shape whose pen and brush report every change to
 * the peer as a Color notice. Setting Shape sends a notice only when the value really changes.
 */
#include "vcl/shape.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ShapeTypes[] = {
    {"stRectangle", static_cast<int>(TShapeType::stRectangle)},
    {"stSquare", static_cast<int>(TShapeType::stSquare)},
    {"stRoundRect", static_cast<int>(TShapeType::stRoundRect)},
    {"stRoundSquare", static_cast<int>(TShapeType::stRoundSquare)},
    {"stEllipse", static_cast<int>(TShapeType::stEllipse)},
    {"stCircle", static_cast<int>(TShapeType::stCircle)},
};

constexpr TPropertyInfo ShapeProperties[] = {
    EnumProperty<&TShape::SetShape>("Shape", ShapeTypes),
    ObjectProperty<&TShape::Pen>("Pen"),
    ObjectProperty<&TShape::Brush>("Brush"),
};

}  // namespace

constinit const TClassInfo TShape::ClassInfo{.Name = "TShape",
                                             .Parent = &TGraphicControl::ClassInfo,
                                             .Create = CreateInstance<TShape>,
                                             .Properties = ShapeProperties};

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
    // A new shape starts as a 65 by 65 square at its parent's origin.
    SetBounds(0, 0, 65, 65);
    pen_->OnChange = [this] { PeerChanged(TPeerChange::Color); };
    brush_->OnChange = [this] { PeerChanged(TPeerChange::Color); };
}

void TShape::SetShape(TShapeType shape) {
    // Returning early on an equal value keeps a repeated stored Shape from sending a second
    // notice.
    if (shape == shape_) return;
    shape_ = shape;
    PeerChanged(TPeerChange::Text);
}

}  // namespace vcl
