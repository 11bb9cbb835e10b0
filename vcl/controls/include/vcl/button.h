#pragma once

#include "vcl/win_control.h"

namespace vcl {

// A push button; a click runs Click(), and so OnClick.
class TButton : public TWinControl {
    VCL_CLASS(TButton)

public:
    explicit TButton(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }
    // A focused push button is the window's default button: Enter clicks it.
    bool HandleDialogKey(TDialogKey key) override;

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
};

}  // namespace vcl
