/*
 * Registers the frame classes for stored descriptions, where a frame adds only a stored OnClick
 * event to what its scrolling parent reads, and gives each new frame its starting size, colour and
 * tab stop.
 */
#include "vcl/frame.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TPropertyInfo FrameProperties[] = {
    EventProperty<&TControl::SetOnClick>("OnClick"),
};

}  // namespace

constinit const TClassInfo TCustomFrame::ClassInfo{
    .Name = "TCustomFrame", .Parent = &TScrollingWinControl::ClassInfo, .Properties = FrameProperties};
constinit const TClassInfo TFrame::ClassInfo{.Name = "TFrame", .Parent = &TCustomFrame::ClassInfo};

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
    SetBounds(0, 0, 320, 240);
    SetColorDefault(clBtnFace, true);
    SetTabStop(true);
}

}  // namespace vcl
