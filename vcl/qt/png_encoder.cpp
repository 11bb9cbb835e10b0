#include "png_encoder.h"

#include "vcl/exception.h"

#include <png.h>

#include <array>
#include <cassert>
#include <csetjmp>
#include <memory>
#include <new>

namespace vcl::qt {

namespace {

constexpr int CompressionLevel = 3;  // near level 6's size, at half its cost

void Append(png_structp png, png_bytep data, png_size_t length) {
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");  // no C++ exception may pass through libpng
    }
}

void Flush(png_structp) {}

struct WriteStruct {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~WriteStruct() { png_destroy_write_struct(&Png, Info ? &Info : nullptr); }
};

// libpng reports a failure by a long jump back here. Everything that lives across it is made
// before the jump point and reached through pointers that do not change after it.
bool Write(const QImage& image, png_colorp palette, png_structp png, png_infop info, std::string* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, Append, Flush);
    const bool indexed = image.format() == QImage::Format_Indexed8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) png_set_PLTE(png, info, palette, static_cast<int>(image.colorCount()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, CompressionLevel);
    png_write_info(png, info);
    if (!indexed) {
        // RGB32 is 0xffRRGGBB in the machine's order: blue, green, red and the unused byte in memory.
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string EncodePng(const QImage& image) {
    assert((image.format() == QImage::Format_Indexed8 && image.colorCount() <= 256) ||
           (image.format() == QImage::Format_RGB32 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN));
    std::array<png_color, 256> palette{};
    for (int i = 0; i < image.colorCount(); ++i) {
        const QRgb colour = image.color(i);
        palette[static_cast<std::size_t>(i)] = {static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                                                static_cast<png_byte>(qBlue(colour))};
    }
    WriteStruct write;
    write.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!write.Png) throw Exception("libpng could not start a PNG file");
    write.Info = png_create_info_struct(write.Png);
    if (!write.Info) throw Exception("libpng could not start a PNG file");
    const auto out = std::make_unique<std::string>();
    if (!Write(image, palette.data(), write.Png, write.Info, out.get()))
        throw Exception("libpng could not write the picture");
    return std::move(*out);
}

}  // namespace vcl::qt
