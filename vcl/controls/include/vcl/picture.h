// Pictures as descriptions store them. A TPicture's Data is the class name of its graphic,
// then that graphic's own stream: a bitmap's size and BMP file, a PNG or GIF file as it is, a
// JPEG's size and file, an icon's .ico file. A TBitmap's Data (a glyph) is a bitmap's stream
// alone, a TIcon's (a form's icon) the .ico file. Each decodes where it is read, through the
// display's image readers and the layer's own icon decoder; one that does not decode is a read
// error naming the property.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vcl/class_info.h"
#include "vcl/icon.h"
#include "vcl/persistent.h"

namespace vcl {

// A decoded picture: ARGB pixels, rows top to bottom.
using TPictureImage = TIconImage;

// What a stored graphic holds; the pixels once decoded, and the bytes as stored.
class TGraphicData {
public:
    const std::string& ClassName() const noexcept { return class_name_; }
    const std::string& Stored() const noexcept { return stored_; }
    // nullptr when empty, or when no display is bound to decode it.
    const TPictureImage* Image() const noexcept { return image_ ? &*image_ : nullptr; }
    bool Empty() const noexcept { return stored_.empty(); }

    // Takes a graphic of `class_name` from its own stream; raises EReadError if it is of a
    // kind the layer does not show, or does not decode.
    void Load(std::string_view class_name, std::string_view stream, std::string stored);

private:
    std::string class_name_;
    std::string stored_;
    std::optional<TPictureImage> image_;
};

// What a picture, a bitmap and an icon share: the graphic they hold, and who hears of a change.
class TGraphicHolder : public TPersistent {
public:
    const TGraphicData& Graphic() const noexcept { return graphic_; }
    std::function<void()> OnChange;

protected:
    TGraphicData graphic_;
};

class TPicture : public TGraphicHolder {
    VCL_CLASS(TPicture)

public:
    void SetData(std::string_view data);
};

// A bitmap on its own: a button's glyph.
class TBitmap : public TGraphicHolder {
    VCL_CLASS(TBitmap)

public:
    void SetData(std::string_view data);
};

// An icon on its own: a form's.
class TIcon : public TGraphicHolder {
    VCL_CLASS(TIcon)

public:
    void SetData(std::string_view data);
};

}  // namespace vcl
