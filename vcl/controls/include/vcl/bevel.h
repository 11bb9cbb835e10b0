#pragma once

#include "vcl/graphic_control.h"

namespace vcl {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

// A sunken or raised box, frame or line, drawn in its parent's shadow and highlight colours.
class TBevel : public TGraphicControl {
    VCL_CLASS(TBevel)

public:
    explicit TBevel(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::Bevel; }
    TBevelShape Shape() const noexcept { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const noexcept { return style_; }
    void SetStyle(TBevelStyle style);

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace vcl
