#pragma once

#include <memory>

#include "vcl/graphic_control.h"

namespace vcl {

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A rectangle, square, rounded one, ellipse or circle, outlined with its Pen and filled with
// its Brush; the square and round kinds are the largest that fit, centred.
class TShape : public TGraphicControl {
    VCL_CLASS(TShape)

public:
    explicit TShape(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::Shape; }
    TShapeType Shape() const noexcept { return shape_; }
    void SetShape(TShapeType shape);
    TPen* Pen() const noexcept { return pen_.get(); }
    TBrush* Brush() const noexcept { return brush_.get(); }

private:
    TShapeType shape_ = TShapeType::stRectangle;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
};

}  // namespace vcl
