// TGraphicControl: a control without a window of its own. Its parent's peer paints it, in the
// parent's client area and so under every windowed sibling, and hands it the mouse presses that
// land on it; it never takes the focus.
#pragma once

#include "vcl/control.h"

namespace vcl {

// The kinds of graphic control a display binding paints, each with a painter of its own.
enum class TGraphicKind { Label, Bevel, Shape, Image, PaintBox, SpeedButton };

class TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl)

public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    virtual TGraphicKind Kind() const noexcept = 0;

    // The left button went down on the control, and came up inside it or elsewhere; a click
    // is a press and a release inside.
    virtual void MouseDown() {}
    virtual void MouseUp(bool inside);

protected:
    void PeerChanged(TPeerChange change) override;
};

}  // namespace vcl
