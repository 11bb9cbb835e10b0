// TLabel: a caption painted in its parent, which can size itself to its text and hand the
// focus, through its '&' accelerator, to the control it labels. TDBText: the same, showing a
// data field's value; without data it shows nothing.
#pragma once

#include <string>
#include <string_view>

#include "vcl/graphic_control.h"

namespace vcl {

enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };

class TCustomLabel : public TGraphicControl {
    VCL_CLASS(TCustomLabel)
    using TLinkNotified = TCustomLabel;  // its Notification looks after its links only

public:
    explicit TCustomLabel(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::Label; }
    // What it writes: a label its caption, a data control its field's value.
    virtual const std::string& DisplayText() const noexcept { return Caption(); }

    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // Sized to its text (its height only, when it wraps) whenever the text or the font changes.
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size);
    TTextLayout Layout() const noexcept { return layout_; }
    void SetLayout(TTextLayout layout);
    // Whether the parent shows through, or the label fills its bounds with its Color.
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent);
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap);
    // '&' marks the accelerator (and "&&" writes '&'), or every '&' is written as it is.
    bool ShowAccelChar() const noexcept { return show_accel_char_; }
    void SetShowAccelChar(bool show_accel_char);

    // Where a caption too long for a label without WordWrap is cut short with "...".
    TEllipsisPosition EllipsisPosition() const noexcept { return ellipsis_position_; }
    void SetEllipsisPosition(TEllipsisPosition position);
    // Kept: the glow behind a caption on glass, which the desktop here does not have.
    int GlowSize() const noexcept { return glow_size_; }
    void SetGlowSize(int size) { glow_size_ = size; }

    // The control that the accelerator focuses.
    TWinControl* FocusControl() const noexcept { return focus_control_; }
    void SetFocusControl(TWinControl* control);
    // As stored: the name of a component of the same owner, resolved once loading is done.
    void SetFocusControlName(std::string_view name);
    // The accelerator was typed: focuses FocusControl where it can take the focus.
    void AcceleratorPressed();

    // Sizes the label to its text now, as AutoSize asks.
    void AdjustBounds();

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void PeerChanged(TPeerChange change) override;

private:
    void Changed();

    TWinControl* focus_control_ = nullptr;
    std::string focus_control_name_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool auto_size_ = true;
    bool transparent_ = false;
    bool word_wrap_ = false;
    bool show_accel_char_ = true;
    bool adjusting_ = false;
    TEllipsisPosition ellipsis_position_ = TEllipsisPosition::epNone;
    int glow_size_ = 0;
};

class TLabel : public TCustomLabel {
    VCL_CLASS(TLabel)

public:
    explicit TLabel(TComponent* owner);
};

// A data-aware label: what it would show comes from a data source, which the layer does not
// have, so it keeps the names it was given and shows nothing.
class TDBText : public TCustomLabel {
    VCL_CLASS(TDBText)

public:
    explicit TDBText(TComponent* owner);

    const std::string& DisplayText() const noexcept override { return empty_; }
    const std::string& DataField() const noexcept { return data_field_; }
    void SetDataField(std::string_view field) { data_field_ = field; }
    const std::string& DataSource() const noexcept { return data_source_; }
    void SetDataSource(std::string_view source) { data_source_ = source; }

private:
    std::string data_field_;
    std::string data_source_;
    std::string empty_;
};

}  // namespace vcl
