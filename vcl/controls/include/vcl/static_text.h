// TStaticText: a windowed label. Its caption's accelerator focuses FocusControl.
#pragma once

#include <string>

#include "vcl/edit.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
    VCL_CLASS(TStaticText)

public:
    explicit TStaticText(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    TTextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TTextAlignment alignment);
    TStaticBorderStyle BorderStyle() const noexcept { return border_style_; }
    void SetBorderStyle(TStaticBorderStyle border_style);
    bool ShowAccelChar() const noexcept { return show_accel_char_; }
    void SetShowAccelChar(bool show);
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size) { auto_size_ = auto_size; }
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent);
    // The name of the control its accelerator focuses, found among its owner's components.
    const std::string& FocusControlName() const noexcept { return focus_control_; }
    void SetFocusControlName(std::string_view name) { focus_control_ = name; }
    TWinControl* FocusControl() const;
    // The caption's accelerator was pressed: focuses FocusControl, if it can take the focus.
    void Accelerate();

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    std::string focus_control_;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    TStaticBorderStyle border_style_ = TStaticBorderStyle::sbsNone;
    bool show_accel_char_ = true;
    bool auto_size_ = true;
    bool transparent_ = true;
};

}  // namespace vcl
