#pragma once

#include "vcl/win_control.h"

namespace vcl {

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum class TPanelBorderStyle { bsNone, bsSingle };

// A container with a bevelled edge and a centred caption.
class TPanel : public TWinControl {
    VCL_CLASS(TPanel)

public:
    explicit TPanel(TComponent* owner);

    TPanelBevel BevelOuter() const noexcept { return bevel_outer_; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const noexcept { return bevel_inner_; }
    void SetBevelInner(TPanelBevel bevel);
    int BevelWidth() const noexcept { return bevel_width_; }
    void SetBevelWidth(int width);
    // Whether the desktop's themed background shows through; kept, as panels here are always
    // filled with their Color.
    bool ParentBackground() const noexcept { return parent_background_; }
    void SetParentBackground(bool value) { parent_background_ = value; }
    int BorderWidth() const noexcept { return border_width_; }
    void SetBorderWidth(int width);

    // Where the caption shows inside the bevels, and whether it shows at all.
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TVerticalAlignment VerticalAlignment() const noexcept { return vertical_alignment_; }
    void SetVerticalAlignment(TVerticalAlignment alignment);
    bool ShowCaption() const noexcept { return show_caption_; }
    void SetShowCaption(bool show);
    // Kept (docs/properties.md): a panel keeps its stored size, draws no window border, and
    // always repaints what it must.
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size) { auto_size_ = auto_size; }
    TPanelBorderStyle BorderStyle() const noexcept { return border_style_; }
    void SetBorderStyle(TPanelBorderStyle style) { border_style_ = style; }
    bool FullRepaint() const noexcept { return full_repaint_; }
    void SetFullRepaint(bool full_repaint) { full_repaint_ = full_repaint; }
    // Whether an in-place object of a document may replace it: there are none here.
    bool Locked() const noexcept { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

protected:
    // Inside the bevels and the border.
    void AdjustClientRect(TRect& rect) const override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void EdgesChanged();

    TPanelBevel bevel_outer_ = TPanelBevel::bvRaised;
    TPanelBevel bevel_inner_ = TPanelBevel::bvNone;
    int bevel_width_ = 1;
    int border_width_ = 0;
    TAlignment alignment_ = TAlignment::taCenter;
    TVerticalAlignment vertical_alignment_ = TVerticalAlignment::taVerticalCenter;
    TPanelBorderStyle border_style_ = TPanelBorderStyle::bsNone;
    bool show_caption_ = true;
    bool auto_size_ = false;
    bool full_repaint_ = true;
    bool locked_ = false;
    bool parent_background_ = true;
};

}  // namespace vcl
