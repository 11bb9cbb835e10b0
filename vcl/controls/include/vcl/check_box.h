// Check boxes and radio buttons: TCheckBox (and, in dbctrls, TDBCheckBox) with a third,
// grayed state, and TRadioButton, of which one at most is checked among a parent's.
#pragma once

#include "vcl/edit.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum class TLeftRight { taLeftJustify, taRightJustify };

// What check boxes and radio buttons share: the caption beside the box, on its left or right.
class TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl)

public:
    explicit TButtonControl(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    // The caption on the right of the box (taRightJustify, the default) or on its left.
    TLeftRight Alignment() const noexcept { return alignment_; }
    void SetAlignment(TLeftRight alignment);
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap);

private:
    TLeftRight alignment_ = TLeftRight::taRightJustify;
    bool word_wrap_ = false;
};

class TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox)

public:
    explicit TCustomCheckBox(TComponent* owner);

    TCheckBoxState State() const noexcept { return state_; }
    // Runs OnClick when the state changes, except while the description is read.
    void SetState(TCheckBoxState state);
    bool Checked() const noexcept { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked);
    bool AllowGrayed() const noexcept { return allow_grayed_; }
    void SetAllowGrayed(bool allow_grayed) { allow_grayed_ = allow_grayed; }
    // What a click on the box does: unchecked, checked and, with AllowGrayed, grayed, in turn.
    void Toggle();

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    bool allow_grayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox)

public:
    using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton)

public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const noexcept { return checked_; }
    // Checking one unchecks the other radio buttons of the same parent, and runs OnClick.
    void SetChecked(bool checked);

protected:
    void Loaded() override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void UncheckSiblings();

    bool checked_ = false;
};

}  // namespace vcl
