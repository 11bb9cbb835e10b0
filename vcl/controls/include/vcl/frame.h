// TCustomFrame and TFrame: containers built from their own descriptions, placed into any
// parent by code.
#pragma once

#include "vcl/scrolling_win_control.h"

namespace vcl {

class TCustomFrame : public TScrollingWinControl {
    VCL_CLASS(TCustomFrame)

public:
    // Without a parent and visible; a designed frame class reads its own description
    // (VCL_DESIGNED_CLASS). The base frame classes have none.
    explicit TCustomFrame(TComponent* owner);
};

class TFrame : public TCustomFrame {
    VCL_CLASS(TFrame)

public:
    using TCustomFrame::TCustomFrame;
};

}  // namespace vcl
