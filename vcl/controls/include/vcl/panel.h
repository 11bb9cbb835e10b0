#pragma once

#include "vcl/win_control.h"

namespace vcl {

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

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
    bool parent_background_ = true;
};

}  // namespace vcl
