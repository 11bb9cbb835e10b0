#pragma once

#include <memory>

#include "vcl/graphic_control.h"
#include "vcl/picture.h"

namespace vcl {

// A picture painted in its parent: at its own size from the top left corner, centred, or
// stretched to the bounds (keeping its proportions, when asked).
class TImage : public TGraphicControl {
    VCL_CLASS(TImage)

public:
    explicit TImage(TComponent* owner);

    TGraphicKind Kind() const noexcept override { return TGraphicKind::Image; }
    bool Center() const noexcept { return center_; }
    void SetCenter(bool center);
    bool Proportional() const noexcept { return proportional_; }
    void SetProportional(bool proportional);
    bool Stretch() const noexcept { return stretch_; }
    void SetStretch(bool stretch);
    // A bitmap's transparent colour (its bottom-left pixel) shows the parent.
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size);
    void SetIncrementalDisplay(bool) {}
    TPicture* Picture() const noexcept { return picture_.get(); }
    // Kept: a picture is decoded whole, by the layer's own readers.
    void SetOnProgress(TNotifyEvent event) { on_progress_ = event; }
    void SetOnFindGraphicClass(TNotifyEvent event) { on_find_graphic_class_ = event; }

private:
    void Changed();

    bool center_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool auto_size_ = false;
    std::unique_ptr<TPicture> picture_;
    TNotifyEvent on_progress_;
    TNotifyEvent on_find_graphic_class_;
    void FitToPicture();
};

}  // namespace vcl
