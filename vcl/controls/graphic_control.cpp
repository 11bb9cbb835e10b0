#include "vcl/graphic_control.h"

#include "vcl/win_control.h"

namespace vcl {

constinit const TClassInfo TGraphicControl::ClassInfo{.Name = "TGraphicControl", .Parent = &TControl::ClassInfo};

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

// Leaves its parent while it is still a graphic control: the parent's display forgets it then,
// and holds nothing of it once it is gone.
TGraphicControl::~TGraphicControl() {
    if (Parent()) Parent()->RemoveControl(this);
}

void TGraphicControl::MouseUp(bool inside) {
    if (inside) Click();
}

void TGraphicControl::PeerChanged(TPeerChange) {
    // Whatever changed, it shows only where the parent paints it.
    if (const TWinControl* parent = Parent(); parent && parent->Peer()) parent->Peer()->GraphicChanged(*this);
}

}  // namespace vcl
