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
};
}  // namespace

constinit const TClassInfo TImage::ClassInfo{.Name = "TImage",
                                             .Parent = &TGraphicControl::ClassInfo,
                                             .Create = CreateInstance<TImage>,
                                             .Properties = ImageProperties};

TImage::TImage(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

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

void TImage::SetAutoSize(bool auto_size) { auto_size_ = auto_size; }

void TImage::Changed() { PeerChanged(TPeerChange::Text); }

}  // namespace vcl
