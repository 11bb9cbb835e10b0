/*
 * Registers TImage with its stored properties and links it to the picture it owns. Every change to
 * the picture refits the control to the image when AutoSize is on and then tells the peer. Each
 * display setter stores its flag and reports it through Changed as a Text change.
 */
#include "vcl/image.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
constexpr TPropertyInfo ImageProperties[] = {
    BooleanProperty<&TImage::SetAutoSize>("AutoSize"),
    BooleanProperty<&TImage::SetCenter>("Center"),
    // Drawn at once here: a picture is decoded whole before it shows.
    BooleanProperty<&TImage::SetIncrementalDisplay>("IncrementalDisplay"),
    BooleanProperty<&TImage::SetProportional>("Proportional"),
    BooleanProperty<&TImage::SetStretch>("Stretch"),
    BooleanProperty<&TImage::SetTransparent>("Transparent"),
    EventProperty<&TImage::SetOnClick>("OnClick"),
    ObjectProperty<&TImage::Picture>("Picture"),
    EventProperty<&TImage::SetOnProgress>("OnProgress"),
    EventProperty<&TImage::SetOnFindGraphicClass>("OnFindGraphicClass"),
};
}  // namespace

constinit const TClassInfo TImage::ClassInfo{.Name = "TImage",
                                             .Parent = &TGraphicControl::ClassInfo,
                                             .Create = CreateInstance<TImage>,
                                             .Properties = ImageProperties};

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
    SetBounds(0, 0, 105, 105);
    // Refitting comes before Changed, so the peer learns of the new picture with the bounds
    // already adjusted.
    picture_->OnChange = [this] {
        FitToPicture();
        Changed();
    };
}

// Acts only when AutoSize is on and the graphic has an image, resizing to the image's size while
// keeping Left and Top.
void TImage::FitToPicture() {
    const TPictureImage* image = picture_->Graphic().Image();
    if (auto_size_ && image) SetBounds(Left(), Top(), image->Width, image->Height);
}

void TImage::SetCenter(bool center) {
    center_ = center;
    Changed();
}

void TImage::SetProportional(bool proportional) {
    proportional_ = proportional;
    Changed();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    Changed();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Changed();
}

// Turning AutoSize on refits at once; turning it off leaves the current size, and neither calls
// Changed.
void TImage::SetAutoSize(bool auto_size) {
    auto_size_ = auto_size;
    FitToPicture();
}

// Every display change, whatever it is, reaches the peer as TPeerChange::Text.
void TImage::Changed() { PeerChanged(TPeerChange::Text); }

}  // namespace vcl
