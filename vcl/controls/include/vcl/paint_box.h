#pragma once

#include "vcl/graphic_control.h"

namespace vcl {

// A place a program paints in from its OnPaint. The layer has no canvas to hand the program,
// so the handler is kept and the box shows its parent.
class TPaintBox : public TGraphicControl {
    VCL_CLASS(TPaintBox)

public:
    explicit TPaintBox(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::PaintBox; }
    TNotifyEvent OnPaint() const noexcept { return on_paint_; }
    void SetOnPaint(TNotifyEvent event) { on_paint_ = event; }

private:
    TNotifyEvent on_paint_;
};

}  // namespace vcl
