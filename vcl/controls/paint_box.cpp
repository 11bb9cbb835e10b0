/*
 * Registers the paint box class in the class table, so that a description can set its OnPaint and
 * OnClick events. New instances are 105 by 105 at the origin.
 */
#include "vcl/paint_box.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
constexpr TPropertyInfo PaintBoxProperties[] = {
    EventProperty<&TPaintBox::SetOnPaint>("OnPaint"),
    EventProperty<&TPaintBox::SetOnClick>("OnClick"),
};
}  // namespace

constinit const TClassInfo TPaintBox::ClassInfo{.Name = "TPaintBox",
                                                .Parent = &TGraphicControl::ClassInfo,
                                                .Create = CreateInstance<TPaintBox>,
                                                .Properties = PaintBoxProperties};

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

}  // namespace vcl
