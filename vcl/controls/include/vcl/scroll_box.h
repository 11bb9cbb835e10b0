// TScrollBox: a bordered area that scrolls the controls it holds.
#pragma once

#include "vcl/scrolling_win_control.h"

namespace vcl {

enum class TScrollBoxBorderStyle { bsNone, bsSingle };

class TScrollBox : public TScrollingWinControl {
    VCL_CLASS(TScrollBox)

public:
    explicit TScrollBox(TComponent* owner);

    TScrollBoxBorderStyle BorderStyle() const noexcept { return border_style_; }
    // Kept and written back; the binding draws no border, and the client area is the whole box.
    void SetBorderStyle(TScrollBoxBorderStyle border_style) { border_style_ = border_style; }

private:
    TScrollBoxBorderStyle border_style_ = TScrollBoxBorderStyle::bsSingle;
};

}  // namespace vcl
