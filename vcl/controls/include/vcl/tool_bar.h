// TToolBar and TToolButton: a row of buttons along the top of a window, laid out by the bar.
#pragma once

#include <string>

#include "vcl/kept_events.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton };

class TToolButton : public TWinControl {
    VCL_CLASS(TToolButton)

public:
    explicit TToolButton(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    TToolButtonStyle Style() const noexcept { return style_; }
    void SetStyle(TToolButtonStyle style);
    bool IsSeparator() const noexcept {
        return style_ == TToolButtonStyle::tbsSeparator || style_ == TToolButtonStyle::tbsDivider;
    }
    // Image lists are left out, so a button shows its caption in place of its image.
    int ImageIndex() const noexcept { return image_index_; }
    void SetImageIndex(int image_index) { image_index_ = image_index; }
    bool Down() const noexcept { return down_; }
    // A check button of a group: the others of the group come up.
    void SetDown(bool down);
    bool Grouped() const noexcept { return grouped_; }
    void SetGrouped(bool grouped) { grouped_ = grouped; }
    bool AllowAllUp() const noexcept { return allow_all_up_; }
    void SetAllowAllUp(bool allow_all_up) { allow_all_up_ = allow_all_up; }
    bool Wrap() const noexcept { return wrap_; }
    void SetWrap(bool wrap);
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size) { auto_size_ = auto_size; }
    void SetActionName(std::string name) { action_name_ = std::move(name); }
    void SetDropdownMenuName(std::string name) { dropdown_menu_name_ = std::move(name); }
    void SetImageName(std::string name) { image_name_ = std::move(name); }
    void SetEnableDropdown(bool enable) { enable_dropdown_ = enable; }

    // A click turns a check button over (within its group), then OnClick runs.
    void Click() override;

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    friend class TToolBar;
    TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
    int image_index_ = -1;
    bool down_ = false;
    bool grouped_ = false;
    bool allow_all_up_ = false;
    bool wrap_ = false;
    bool auto_size_ = false;
    bool enable_dropdown_ = false;
    std::string action_name_;
    std::string dropdown_menu_name_;
    std::string image_name_;
};

class TToolBar : public TWinControl {
    VCL_CLASS(TToolBar)

public:
    explicit TToolBar(TComponent* owner);

    int ButtonWidth() const noexcept { return button_width_; }
    void SetButtonWidth(int width);
    int ButtonHeight() const noexcept { return button_height_; }
    void SetButtonHeight(int height);
    bool ShowCaptions() const noexcept { return show_captions_; }
    void SetShowCaptions(bool show_captions);
    bool Wrapable() const noexcept { return wrapable_; }
    void SetWrapable(bool wrapable);
    int Indent() const noexcept { return indent_; }
    void SetIndent(int indent);
    bool Flat() const noexcept { return flat_; }
    void SetFlat(bool flat);
    bool List() const noexcept { return list_; }
    void SetList(bool list) { list_ = list; }
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size);
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    void SetImagesName(std::string name) { images_name_ = std::move(name); }
    void SetAllowTextButtons(bool allow) { allow_text_buttons_ = allow; }
    // The bar's edges are the desktop's; kept as stored (a set of ebLeft, ebTop, ebRight, ebBottom).
    void SetEdgeBorders(unsigned edges) { edge_borders_ = edges; }
    void SetEdgeInner(int edge) { edge_inner_ = edge; }
    void SetEdgeOuter(int edge) { edge_outer_ = edge; }
    // Kept: the bar is drawn in the desktop's style, without a gradient or custom drawing,
    // and its buttons cannot be rearranged by the user.
    void SetDrawingStyle(int style) { drawing_style_ = style; }
    void SetGradientStartColor(TColor color) { gradient_start_color_ = color; }
    void SetGradientEndColor(TColor color) { gradient_end_color_ = color; }
    void SetGradientDirection(int direction) { gradient_direction_ = direction; }
    void SetGradientDrawingOptions(unsigned options) { gradient_drawing_options_ = options; }
    void SetHotTrackColor(TColor color) { hot_track_color_ = color; }
    void SetHideClippedButtons(bool hide) { hide_clipped_buttons_ = hide; }
    void SetCustomizable(bool customizable) { customizable_ = customizable; }
    void SetDisabledImagesName(std::string name) { disabled_images_name_ = std::move(name); }
    void SetHotImagesName(std::string name) { hot_images_name_ = std::move(name); }
    void SetMenuName(std::string name) { menu_name_ = std::move(name); }
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

protected:
    // The buttons in the order of their stored places, left to right, each as wide and tall as
    // the bar says (a separator as wide as itself), in a new row where one does not fit.
    void AlignControls(TRect rect) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void ButtonsChanged();

    int button_width_ = 23;
    int button_height_ = 22;
    int indent_ = 0;
    bool show_captions_ = false;
    bool wrapable_ = true;
    bool flat_ = false;
    bool list_ = false;
    bool auto_size_ = false;
    bool transparent_ = false;
    bool allow_text_buttons_ = false;
    unsigned edge_borders_ = 1u << 1;
    int edge_inner_ = 0;
    int edge_outer_ = 0;
    std::string images_name_;
    int drawing_style_ = 0;
    int gradient_direction_ = 1;           // gdVertical
    unsigned gradient_drawing_options_ = 3;  // [gdoHotTrack, gdoGradient]
    TColor gradient_start_color_ = clWindow;
    TColor gradient_end_color_ = clBtnFace;
    TColor hot_track_color_ = 0x00EFD3C6;
    bool hide_clipped_buttons_ = false;
    bool customizable_ = false;
    std::string disabled_images_name_;
    std::string hot_images_name_;
    std::string menu_name_;
    TKeptEvents kept_events_;
};

}  // namespace vcl
