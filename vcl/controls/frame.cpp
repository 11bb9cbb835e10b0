#include "vcl/frame.h"

namespace vcl {

constinit const TClassInfo TCustomFrame::ClassInfo{.Name = "TCustomFrame", .Parent = &TScrollingWinControl::ClassInfo};
constinit const TClassInfo TFrame::ClassInfo{.Name = "TFrame", .Parent = &TCustomFrame::ClassInfo};

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
    SetBounds(0, 0, 320, 240);
    SetColorDefault(clBtnFace, true);
    SetTabStop(true);
}

}  // namespace vcl
