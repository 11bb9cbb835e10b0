#pragma once

#include <memory>

#include "vcl/button.h"
#include "vcl/graphic_control.h"
#include "vcl/picture.h"

namespace vcl {

// A flat or raised button painted in its parent, that takes no focus. Buttons of one parent
// with the same GroupIndex (not 0) stay down when clicked, one at a time; AllowAllUp lets a
// click raise the one that is down.
class TSpeedButton : public TGraphicControl {
    VCL_CLASS(TSpeedButton)

public:
    explicit TSpeedButton(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::SpeedButton; }

    bool AllowAllUp() const noexcept { return allow_all_up_; }
    void SetAllowAllUp(bool allow_all_up) { allow_all_up_ = allow_all_up; }
    // Down only within a group: a button of no group springs back when released.
    bool Down() const noexcept { return down_; }
    void SetDown(bool down);
    bool Flat() const noexcept { return flat_; }
    void SetFlat(bool flat);
    int GroupIndex() const noexcept { return group_index_; }
    void SetGroupIndex(int group_index);
    TButtonLayout Layout() const noexcept { return layout_; }
    void SetLayout(TButtonLayout layout);
    // Pixels between the glyph and the edge (-1: centred together with the caption) and
    // between the glyph and the caption.
    int Margin() const noexcept { return margin_; }
    void SetMargin(int margin);
    int Spacing() const noexcept { return spacing_; }
    void SetSpacing(int spacing);
    // How many states the glyph holds side by side: up, disabled, pressed, down.
    int NumGlyphs() const noexcept { return num_glyphs_; }
    // Its states side by side; the bottom-left pixel's colour is transparent.
    TBitmap* Glyph() const noexcept { return glyph_.get(); }
    void SetNumGlyphs(int num_glyphs);
    // Kept: a flat button here always shows its parent around its face.
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Image lists are left out, so the image of each state is kept as stored and the glyph shows.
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

    // While the left button is held on it, it shows pressed.
    bool Pressed() const noexcept { return pressed_; }
    void MouseDown() override;
    void MouseUp(bool inside) override;
    void Click() override;

private:
    void Changed();

    bool allow_all_up_ = false;
    bool down_ = false;
    bool flat_ = false;
    bool pressed_ = false;
    bool transparent_ = true;
    TButtonImages images_;
    int group_index_ = 0;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    int num_glyphs_ = 1;
    std::unique_ptr<TBitmap> glyph_;
};

}  // namespace vcl
