// The .ico layout: a 6-byte header (reserved 0, type 1, image count), one 16-byte directory
// entry per image, then the images. An image is a DIB: its info header, a colour table, the
// colour rows, then the 1-bit AND-mask rows; both kinds of rows bottom first, padded to 32 bits.
#include "vcl/icon.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <string>

namespace vcl {

namespace {

// Sizes of the fixed parts of the layout. Directory offsets come from these, so entry i starts at
// 6 + 16 * i; entry 2, for example, lies at offset 38.
constexpr std::size_t file_header_size = 6;
constexpr std::size_t directory_entry_size = 16;
constexpr std::size_t info_header_size = 40;
// Both the directory and the bitmap header must stay within this many pixels per side. A directory
// byte of 0 stands for this value.
constexpr std::int64_t largest_side = 256;
constexpr std::array<std::uint8_t, 4> png_signature = {0x89, 'P', 'N', 'G'};

// Every problem found while decoding leaves through here as EInvalidGraphic, so callers catch one
// exception type for any malformed file.
[[noreturn]] void Fail(const std::string& message) { throw EInvalidGraphic("Invalid icon: " + message); }

std::string Decimal(std::uint64_t value) { return std::to_string(value); }

// Callers check the bounds first; these only assemble little-endian values.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    assert(at + 2 <= bytes.size());
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    assert(at + 4 <= bytes.size());
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bits are reinterpreted as two's complement, so a stored 0xFFFFFFE0 reads as -32 and then
    // fails the range checks below instead of passing as a huge value.
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

struct DirectoryEntry {
    int Index;
    // Because this keeps only the larger side, a 16x32 image is chosen as a 32 in ChooseEntry.
    int Size;  // the larger side; a stored 0 means 256
    int BitCount;
    std::span<const std::uint8_t> Image;
    std::size_t Offset;
};

std::vector<DirectoryEntry> ReadDirectory(std::span<const std::uint8_t> ico) {
    if (ico.size() < file_header_size)
        Fail("the file of " + Decimal(ico.size()) + " bytes is shorter than the 6-byte header");
    const std::uint16_t reserved = ReadU16(ico, 0);
    const std::uint16_t type = ReadU16(ico, 2);
    const std::uint16_t count = ReadU16(ico, 4);
    if (reserved != 0 || type != 1)
        Fail("not an icon file (header fields " + Decimal(reserved) + " and " + Decimal(type) +
             " at offset 0, expected 0 and 1)");
    if (count == 0) Fail("the directory lists no images");
    // A count of at most 65535 keeps this product well within std::size_t, so the comparison below
    // is exact.
    const std::size_t directory_end = file_header_size + count * directory_entry_size;
    if (directory_end > ico.size())
        Fail("the directory of " + Decimal(count) + " images needs " + Decimal(directory_end) +
             " bytes, the file has " + Decimal(ico.size()));

    std::vector<DirectoryEntry> entries;
    for (int index = 0; index < count; ++index) {
        const std::size_t at = file_header_size + index * directory_entry_size;
        // A single byte can only hold 0 to 255, so the format stores 256 as 0.
        const int width = ico[at] == 0 ? 256 : ico[at];
        const int height = ico[at + 1] == 0 ? 256 : ico[at + 1];
        const std::uint32_t size = ReadU32(ico, at + 8);
        const std::uint32_t offset = ReadU32(ico, at + 12);
        const std::string where = "image " + Decimal(index) + " (directory entry at offset " + Decimal(at) + ")";
        if (size == 0) Fail(where + " is empty");
        if (offset < directory_end) Fail(where + " starts at offset " + Decimal(offset) + ", inside the directory");
        // The test is written as size > ico.size() - offset, never offset + size > ico.size().
        // After the first test the subtraction cannot wrap, and the sum could overflow for values
        // near 2^32.
        if (offset > ico.size() || size > ico.size() - offset)
            Fail(where + ": " + Decimal(size) + " bytes at offset " + Decimal(offset) +
                 " run past the end of the file of " + Decimal(ico.size()) + " bytes");
        // The subspan is in bounds by the checks above, so DecodeImage only has to keep its own
        // reads inside Image.
        entries.push_back({index, std::max(width, height), ReadU16(ico, at + 6), ico.subspan(offset, size), offset});
    }
    return entries;
}

// Requires a non-empty list, which ReadDirectory guarantees by refusing a count of 0.
const DirectoryEntry& ChooseEntry(const std::vector<DirectoryEntry>& entries, int preferred_size) {
    const auto better = [preferred_size](const DirectoryEntry& a, const DirectoryEntry& b) {
        const int distance_a = std::abs(a.Size - preferred_size);
        const int distance_b = std::abs(b.Size - preferred_size);
        // Example: with a preferred size of 24, entries of 16 and 32 are both 8 away. The size
        // test then picks 32.
        if (distance_a != distance_b) return distance_a < distance_b;
        if (a.Size != b.Size) return a.Size > b.Size;  // scaling down looks better than scaling up
        return a.BitCount > b.BitCount;
    };
    const DirectoryEntry* best = &entries.front();
    // Only a strictly better entry replaces the current best, so among complete ties the earliest
    // directory entry wins.
    for (const DirectoryEntry& entry : entries)
        if (better(entry, *best)) best = &entry;
    return *best;
}

// Reads one pixel's colour (0x00RRGGBB, or with alpha for 32 bits) from a colour row.
class ColourRowReader {
public:
    // where_ is kept by reference. The string passed in must outlive the reader, as DecodeImage's
    // local `where` does.
    ColourRowReader(int bit_count, std::span<const std::uint32_t> palette, const std::string& where)
        : bit_count_(bit_count), palette_(palette), where_(where) {}

    std::uint32_t Read(const std::uint8_t* row, int x, int y) const {
        switch (bit_count_) {
            case 32: {
                const std::uint8_t* p = row + 4 * x;
                // The stored bytes are blue, green, red, alpha. The result is 0xAARRGGBB, with
                // alpha taken as stored.
                return static_cast<std::uint32_t>(p[3]) << 24 | Rgb(p);
            }
            case 24: return Rgb(row + 3 * x);
            case 8: return Lookup(row[x], x, y);
            // Two pixels share a byte, the even x in the high nibble. Example: byte 0x3A gives
            // index 3 at x = 0 and 10 at x = 1.
            case 4: return Lookup((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0f, x, y);
            // Reached only for 1 bit, since DecodeImage admits just 1, 4, 8, 24 and 32. The
            // leftmost pixel is the most significant bit.
            default: return Lookup((row[x / 8] >> (7 - x % 8)) & 0x01, x, y);
        }
    }

private:
    static std::uint32_t Rgb(const std::uint8_t* blue_green_red) {
        return static_cast<std::uint32_t>(blue_green_red[2]) << 16 |
               static_cast<std::uint32_t>(blue_green_red[1]) << 8 | blue_green_red[0];
    }

    std::uint32_t Lookup(std::size_t index, int x, int y) const {
        // The table may hold fewer entries than the bit depth can address when the header's colour
        // count is smaller. An index past it is an error, not a black pixel.
        if (index >= palette_.size())
            Fail(where_ + ": pixel (" + Decimal(x) + ", " + Decimal(y) + ") uses colour " + Decimal(index) +
                 " of a table of " + Decimal(palette_.size()));
        return palette_[index];
    }

    int bit_count_;
    std::span<const std::uint32_t> palette_;
    const std::string& where_;
};

TIconImage DecodeImage(const DirectoryEntry& entry) {
    const std::span<const std::uint8_t> image = entry.Image;
    const std::string where = "image " + Decimal(entry.Index) + " at offset " + Decimal(entry.Offset);

    // The first four bytes of a PNG signature mark an image stored as PNG, which is not a DIB.
    if (image.size() >= png_signature.size() && std::equal(png_signature.begin(), png_signature.end(), image.begin()))
        Fail(where + " is PNG-compressed, which is not supported");
    if (image.size() < info_header_size)
        Fail(where + ": " + Decimal(image.size()) + " bytes are too few for the 40-byte bitmap header");

    const std::uint32_t header_size = ReadU32(image, 0);
    const std::int32_t width = ReadI32(image, 4);
    const std::int32_t height_field = ReadI32(image, 8);  // the colour rows and the mask rows
    const std::uint16_t planes = ReadU16(image, 12);
    const std::uint16_t bit_count = ReadU16(image, 14);
    const std::uint32_t compression = ReadU32(image, 16);
    const std::uint32_t colours_used = ReadU32(image, 32);

    if (header_size < info_header_size || header_size > image.size())
        Fail(where + ": bitmap header size " + Decimal(header_size) + " is invalid");
    if (width < 1 || width > largest_side)
        Fail(where + ": width " + std::to_string(width) + " is out of range (1 to 256)");
    // The field counts the colour rows and the mask rows together. A 32-pixel-high image stores
    // 64, and odd, negative or top-down values are refused.
    if (height_field < 2 || height_field % 2 != 0 || height_field / 2 > largest_side)
        Fail(where + ": height field " + std::to_string(height_field) +
             " is not twice a height from 1 to 256 (colour rows and mask rows)");
    if (planes != 1) Fail(where + ": " + Decimal(planes) + " colour planes (expected 1)");
    if (compression != 0) Fail(where + ": compression " + Decimal(compression) + " is not supported");
    if (bit_count != 1 && bit_count != 4 && bit_count != 8 && bit_count != 24 && bit_count != 32)
        Fail(where + ": " + Decimal(bit_count) + " bits per pixel are not supported");
    // 2^bit_count entries for palette images, for example 16 at 4 bits. The value is 0 for 24 and
    // 32 bits, where the check below does not apply.
    const std::uint64_t full_palette = bit_count <= 8 ? std::uint64_t{1} << bit_count : 0;
    if (bit_count <= 8 && colours_used > full_palette)
        Fail(where + ": a colour table of " + Decimal(colours_used) + " entries is too large for " +
             Decimal(bit_count) + " bits per pixel");

    const int height = height_field / 2;
    // A table beside a true-colour image is only a display hint, but it still takes its place.
    const std::uint64_t palette_entries = colours_used != 0 ? colours_used : full_palette;
    // Each row is padded to a whole number of 32-bit words. Example: width 20 at 4 bits is 80
    // bits, (80 + 31) / 32 * 4 = 12 bytes, and the 1-bit mask row is (20 + 31) / 32 * 4 = 4 bytes.
    const std::uint64_t colour_stride = (static_cast<std::uint64_t>(width) * bit_count + 31) / 32 * 4;
    const std::uint64_t mask_stride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    const std::uint64_t colour_offset = header_size + 4 * palette_entries;
    const std::uint64_t mask_offset = colour_offset + colour_stride * height;
    // Example: a 32x32 8-bit image with a 40-byte header gives colours at 40 + 1024 = 1064, the
    // mask at 1064 + 32 * 32 = 2088, and needs 2088 + 4 * 32 = 2216 bytes. 64-bit sums keep even a
    // header colour count near 2^32 from wrapping.
    const std::uint64_t needed = mask_offset + mask_stride * height;
    if (needed > image.size())
        Fail(where + ": " + Decimal(image.size()) + " bytes are too few for a " + Decimal(width) + "x" +
             Decimal(height) + ", " + Decimal(bit_count) + "-bit image with its colour table and mask (" +
             Decimal(needed) + " needed)");

    std::vector<std::uint32_t> palette;
    if (bit_count <= 8)
        for (std::uint64_t i = 0; i < palette_entries; ++i)
            palette.push_back(ReadU32(image, header_size + 4 * i) & 0x00ffffff);
    const ColourRowReader colours(bit_count, palette, where);

    // Rows are stored bottom first, so y = 0, the top row, is the last colour row stored.
    const auto colour_row = [&](int y) { return image.data() + colour_offset + (height - 1 - y) * colour_stride; };
    const auto masked = [&](int x, int y) {
        const std::uint8_t* row = image.data() + mask_offset + (height - 1 - y) * mask_stride;
        // The leftmost pixel of each byte is bit 0x80. A set bit marks the pixel transparent.
        return (row[x / 8] & (0x80 >> (x % 8))) != 0;
    };

    // Icons from before alpha channels have 32-bit pixels with all alpha bytes zero: the mask
    // alone decides, as it does for every image of fewer bits.
    bool uses_alpha = false;
    // A single non-zero alpha byte anywhere switches the whole image to its alpha channel, and the
    // loops stop at the first one found.
    if (bit_count == 32)
        for (int y = 0; y < height && !uses_alpha; ++y)
            for (int x = 0; x < width && !uses_alpha; ++x) uses_alpha = colour_row(y)[4 * x + 3] != 0;

    // Pixels are row-major, top row first, width * height entries.
    TIconImage result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = colours.Read(colour_row(y), x, y);
            std::uint32_t& pixel = result.Pixels[static_cast<std::size_t>(y) * width + x];
            if (uses_alpha)
                pixel = colour;
            else
                pixel = masked(x, y) ? 0 : 0xff000000 | (colour & 0x00ffffff);
        }
    }
    return result;
}

}  // namespace

TIconImage DecodeIcon(std::span<const std::uint8_t> ico, int preferred_size) {
    assert(preferred_size > 0);
    // ReadDirectory validates only the directory. DecodeImage then checks the chosen image alone,
    // so a damaged entry that is not chosen never raises an error.
    const std::vector<DirectoryEntry> entries = ReadDirectory(ico);
    return DecodeImage(ChooseEntry(entries, preferred_size));
}

}  // namespace vcl
