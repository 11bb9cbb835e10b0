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

    // What a click gives the form it closes when shown modally (mrNone: nothing); Default
    // and Cancel mark the buttons that Enter and Escape stand for.
    int ModalResult() const noexcept { return modal_result_; }
    void SetModalResult(int result) { modal_result_ = result; }
    bool Default() const noexcept { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    int modal_result_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

// The platform's modal results, as buttons store them.
inline constexpr TIdentEntry ModalResultIdents[] = {
    {"mrNone", 0}, {"mrOk", 1},  {"mrCancel", 2}, {"mrAbort", 3},    {"mrRetry", 4},    {"mrIgnore", 5},
    {"mrYes", 6},  {"mrNo", 7},  {"mrAll", 8},    {"mrNoToAll", 9},  {"mrYesToAll", 10}, {"mrClose", 11},
};

}  // namespace vcl
