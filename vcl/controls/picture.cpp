/*
 * Turns stored picture data into an image. TPicture data begins with a length-prefixed graphic
 * class name, while TBitmap and TIcon data are the graphic alone; all three pass their bytes to
 * TGraphicData::Load. Load picks the file bytes by class name and strips a 4-byte size prefix for
 * bitmaps and JPEGs. It decodes icons itself and other images through the peer factory when that
 * factory decodes images. It throws EReadError on anything it cannot take, and each setter then
 * fires OnChange.
 */
#include "vcl/picture.h"

#include <cstdint>
#include <span>

#include "vcl/binary_property.h"
#include "vcl/class_table_builders.h"
#include "vcl/control_peer.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace vcl {

namespace {

[[noreturn]] void Undecodable(std::string_view what) {
    throw EReadError(std::string(what));
}

// Reads the first four bytes as an unsigned little-endian value, so the caller must already have
// checked that four bytes exist. For example, bytes 10 00 00 00 give 16.
std::uint32_t LittleEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

// A stream that starts with its file's size, then the file: the file, checked against it.
std::string_view SizedFile(std::string_view stream, std::string_view class_name) {
    // The size is compared with the bytes left after the prefix rather than added to 4, so a huge
    // size cannot overflow. A 20-byte stream may claim at most 16.
    if (stream.size() < 4 || LittleEndian32(stream) > stream.size() - 4)
        Undecodable("The " + std::string(class_name) + " picture's size runs past its data");
    return stream.substr(4, LittleEndian32(stream));
}

constexpr TPropertyInfo PictureProperties[] = {BinaryProperty<&TPicture::SetData>("Data")};
constexpr TPropertyInfo BitmapProperties[] = {BinaryProperty<&TBitmap::SetData>("Data")};
constexpr TPropertyInfo IconProperties[] = {BinaryProperty<&TIcon::SetData>("Data")};

}  // namespace

constinit const TClassInfo TPicture::ClassInfo{
    .Name = "TPicture", .Parent = &TPersistent::ClassInfo, .Properties = PictureProperties};
constinit const TClassInfo TBitmap::ClassInfo{
    .Name = "TBitmap", .Parent = &TPersistent::ClassInfo, .Properties = BitmapProperties};
constinit const TClassInfo TIcon::ClassInfo{.Name = "TIcon", .Parent = &TPersistent::ClassInfo, .Properties = IconProperties};

void TGraphicData::Load(std::string_view class_name, std::string_view stream, std::string stored) {
    std::string_view file;
    bool icon = false;
    // Bitmaps and JPEG images carry the 4-byte size before the file, while the PNG and GIF class
    // names take the stream as it is.
    if (SameText(class_name, "TBitmap")) {
        file = SizedFile(stream, class_name);
    } else if (SameText(class_name, "TJPEGImage")) {
        file = SizedFile(stream, class_name);
    } else if (SameText(class_name, "TPngImage") || SameText(class_name, "TPNGObject") ||
               SameText(class_name, "TPNGGraphic") || SameText(class_name, "TGIFImage")) {
        file = stream;
    } else if (SameText(class_name, "TIcon")) {
        file = stream;
        icon = true;
    } else if (SameText(class_name, "TMetafile")) {
        Undecodable("Metafile pictures cannot be shown here");
    } else {
        Undecodable("Unknown picture class " + std::string(class_name));
    }
    std::optional<TPictureImage> image;
    if (icon) {
        try {
            // DecodeIcon's EInvalidGraphic is rethrown as EReadError, so callers of Load see a
            // single error type for undecodable data.
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
            image = DecodeIcon(std::span<const std::uint8_t>(bytes, file.size()));
        } catch (const EInvalidGraphic& error) {
            Undecodable("The icon does not decode: " + error.Message());
        }
    } else if (const TPeerFactory* display = PeerFactory(); display && display->DecodesImages()) {
        image = display->DecodeImage(file);
        if (!image) Undecodable("The " + std::string(class_name) + " picture does not decode");
    }
    // The fields are assigned only after every check and decode has passed, so a thrown EReadError
    // leaves the earlier graphic untouched.
    class_name_ = class_name;
    stored_ = std::move(stored);
    image_ = std::move(image);
}

void TPicture::SetData(std::string_view data) {
    if (data.empty()) {
        // Empty data clears the graphic and still fires OnChange.
        graphic_ = {};
    } else {
        // The first byte is the class name's length, from 0 to 255. For example, a first byte of 7
        // needs at least 8 bytes, and the graphic stream then starts at byte 8.
        const auto length = static_cast<unsigned char>(data[0]);
        if (data.size() < 1u + length) Undecodable("The picture's class name runs past its data");
        // The whole data, including the prefix, is kept as the stored form.
        graphic_.Load(data.substr(1, length), data.substr(1u + length), std::string(data));
    }
    if (OnChange) OnChange();
}

void TBitmap::SetData(std::string_view data) {
    if (data.empty())
        graphic_ = {};
    else
        graphic_.Load("TBitmap", data, std::string(data));
    if (OnChange) OnChange();
}

void TIcon::SetData(std::string_view data) {
    if (data.empty())
        graphic_ = {};
    else
        graphic_.Load("TIcon", data, std::string(data));
    if (OnChange) OnChange();
}

}  // namespace vcl
