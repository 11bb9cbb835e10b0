#pragma once

#include <memory>
#include <string>

#include "vcl/persistent.h"
#include "vcl/win_control.h"

namespace vcl {

// A push button's look on the platform's newer desktops: a plain button, a command link (a
// caption with a hint under it), or a button with a drop-down arrow on its side.
enum class TPushButtonStyle { bsPushButton, bsCommandLink, bsSplitButton };
enum class TImageAlignment { iaLeft, iaRight, iaTop, iaBottom, iaCenter };

// Which image of an image list a button shows in each of its states, by index or by name.
// Image lists are left out, so these are kept as stored (docs/properties.md).
struct TButtonImages {
    std::string Images;  // the image list's name
    std::string DisabledImages;
    int ImageIndex = -1;
    std::string ImageName;
    int DisabledImageIndex = -1;
    std::string DisabledImageName;
    int HotImageIndex = -1;
    std::string HotImageName;
    int PressedImageIndex = -1;
    std::string PressedImageName;
    int SelectedImageIndex = -1;
    std::string SelectedImageName;
    int StylusHotImageIndex = -1;
    std::string StylusHotImageName;
};

// The space kept around a button's image.
class TImageMargins : public TPersistent {
    VCL_CLASS(TImageMargins)

public:
    int Left() const noexcept { return left_; }
    void SetLeft(int left) { left_ = left; }
    int Top() const noexcept { return top_; }
    void SetTop(int top) { top_ = top; }
    int Right() const noexcept { return right_; }
    void SetRight(int right) { right_ = right; }
    int Bottom() const noexcept { return bottom_; }
    void SetBottom(int bottom) { bottom_ = bottom; }

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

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

    const TButtonImages& ImageIndexes() const noexcept { return images_; }
    void SetImages(std::string name) { images_.Images = std::move(name); }
    void SetDisabledImages(std::string name) { images_.DisabledImages = std::move(name); }
    void SetImageIndex(int index) { images_.ImageIndex = index; }
    void SetImageName(std::string name) { images_.ImageName = std::move(name); }
    void SetDisabledImageIndex(int index) { images_.DisabledImageIndex = index; }
    void SetDisabledImageName(std::string name) { images_.DisabledImageName = std::move(name); }
    void SetHotImageIndex(int index) { images_.HotImageIndex = index; }
    void SetHotImageName(std::string name) { images_.HotImageName = std::move(name); }
    void SetPressedImageIndex(int index) { images_.PressedImageIndex = index; }
    void SetPressedImageName(std::string name) { images_.PressedImageName = std::move(name); }
    void SetSelectedImageIndex(int index) { images_.SelectedImageIndex = index; }
    void SetSelectedImageName(std::string name) { images_.SelectedImageName = std::move(name); }
    void SetStylusHotImageIndex(int index) { images_.StylusHotImageIndex = index; }
    void SetStylusHotImageName(std::string name) { images_.StylusHotImageName = std::move(name); }
    TImageAlignment ImageAlignment() const noexcept { return image_alignment_; }
    void SetImageAlignment(TImageAlignment alignment) { image_alignment_ = alignment; }
    TImageMargins* ImageMargins() const noexcept { return image_margins_.get(); }

    // Kept: the binding draws every style as a push button; a split button's arrow is not
    // drawn, so its DropDownMenu and OnDropDownClick are never reached.
    TPushButtonStyle Style() const noexcept { return style_; }
    void SetStyle(TPushButtonStyle style) { style_ = style; }
    const std::string& CommandLinkHint() const noexcept { return command_link_hint_; }
    void SetCommandLinkHint(std::string hint) { command_link_hint_ = std::move(hint); }
    const std::string& DropDownMenuName() const noexcept { return drop_down_menu_; }
    void SetDropDownMenuName(std::string name) { drop_down_menu_ = std::move(name); }
    void SetOnDropDownClick(TNotifyEvent event) { on_drop_down_click_ = event; }
    // The shield of a command that asks for an administrator: there is none to show here.
    bool ElevationRequired() const noexcept { return elevation_required_; }
    void SetElevationRequired(bool required) { elevation_required_ = required; }
    // Kept: the binding's push button draws its caption on one line.
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap) { word_wrap_ = word_wrap; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    int modal_result_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    bool elevation_required_ = false;
    bool word_wrap_ = false;
    TPushButtonStyle style_ = TPushButtonStyle::bsPushButton;
    TImageAlignment image_alignment_ = TImageAlignment::iaLeft;
    TButtonImages images_;
    std::unique_ptr<TImageMargins> image_margins_ = std::make_unique<TImageMargins>();
    std::string command_link_hint_;
    std::string drop_down_menu_;
    TNotifyEvent on_drop_down_click_;
};

// The platform's modal results, as buttons store them.
inline constexpr TIdentEntry ModalResultIdents[] = {
    {"mrNone", 0}, {"mrOk", 1},  {"mrCancel", 2}, {"mrAbort", 3},    {"mrRetry", 4},    {"mrIgnore", 5},
    {"mrYes", 6},  {"mrNo", 7},  {"mrAll", 8},    {"mrNoToAll", 9},  {"mrYesToAll", 10}, {"mrClose", 11},
};

}  // namespace vcl
