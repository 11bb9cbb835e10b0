// The layout: the 8-byte signature, then IHDR, IDAT and IEND chunks, each a big-endian length,
// a type, the data and a CRC-32 over type and data. The image data is zlib-compressed rows,
// each led by its filter type (0, none).
#include "png_writer.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace iconpng {

namespace {

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the image");
    compressed.resize(size);
    return compressed;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const vcl::TIconImage& image) {
    constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> png(signature.begin(), signature.end());

    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.Width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);

    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(image.Height) * (1 + 4 * static_cast<std::size_t>(image.Width)));
    for (int y = 0; y < image.Height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.Width; ++x) {
            const std::uint32_t argb = image.Pixels[static_cast<std::size_t>(y) * image.Width + x];
            rows.insert(rows.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
        }
    }
    AppendChunk(png, "IDAT", Compress(rows));
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace iconpng
