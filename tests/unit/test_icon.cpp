// The icon decoder: on the program's own icon (as the generated table of app/framehost.rc
// carries it), on small icons of each pixel format, and on malformed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vcl/icon.h"
#include "vcl/resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian value. Only the top byte is cast, because a byte promoted to int and
// shifted by 24 can pass int's range, while shifts by 8 and 16 cannot.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The icon's bytes, as stored under RT_ICON and MAINICON in the module's resources.
std::span<const std::uint8_t> ProgramIcon() { return vcl::LoadResource(vcl::RT_ICON, "MAINICON"); }

// --- The program's icon ---------------------------------------------------------------------

TEST(ProgramIcon, IsKoreanInTheTableOfTheProgramsScript) {
    // The resource entry, not its bytes, carries the language checked here.
    const vcl::TResourceEntry* entry = vcl::FindResource(vcl::ModuleResources, vcl::RT_ICON, "MAINICON");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Language, vcl::MakeLangId(18, 1));
}

TEST(ProgramIcon, IsOne32By32ImageOf32BitsWithEveryAlphaByteZero) {
    const std::span<const std::uint8_t> ico = ProgramIcon();
    // 22 bytes of file header and one directory entry, then the 40-byte bitmap header, all of
    // which are read below.
    ASSERT_GE(ico.size(), 22u + 40u);
    // Directory fields: the image count at 4, the entry's width and height at 6 and 7, its bit
    // count at 12 and the image offset at 18.
    EXPECT_EQ(ico[4] | ico[5] << 8, 1) << "image count";
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[12] | ico[13] << 8, 32) << "directory bit count";

    const std::size_t image = ReadU32(ico, 18);
    const std::span<const std::uint8_t> dib = ico.subspan(image);
    EXPECT_EQ(ReadU32(dib, 0), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(ReadU32(dib, 4), 32u);
    // The height field covers both colour rows and mask rows, so 32 rows read as 64.
    EXPECT_EQ(ReadU32(dib, 8), 64u) << "colour rows and mask rows";
    EXPECT_EQ(dib[14] | dib[15] << 8, 32);
    EXPECT_EQ(ReadU32(dib, 16), 0u) << "uncompressed";
    // A 40-byte header, 32 x 32 pixels of 4 bytes each, and a mask of 32 rows of 4 bytes: 4264
    // bytes.
    ASSERT_EQ(dib.size(), 40u + 32 * 32 * 4 + 32 * 4);
    // Byte 3 of each 4-byte pixel is its alpha, and all of them being zero is the case in which
    // the mask decides transparency.
    for (std::size_t pixel = 0; pixel < 32 * 32; ++pixel) ASSERT_EQ(dib[40 + 4 * pixel + 3], 0) << pixel;
}

TEST(ProgramIcon, DecodesToTheDrawingWithTheMaskAsItsOnlyTransparency) {
    const std::span<const std::uint8_t> ico = ProgramIcon();
    const vcl::TIconImage image = vcl::DecodeIcon(ico);
    ASSERT_EQ(image.Width, 32);
    ASSERT_EQ(image.Height, 32);
    ASSERT_EQ(image.Pixels.size(), 32u * 32u);

    // The mask follows the header and the 4096 colour bytes.
    const std::span<const std::uint8_t> mask = ico.subspan(ReadU32(ico, 18) + 40 + 32 * 32 * 4);
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Rows are stored bottom-up, so image row y is mask row 31 - y. Pixel x is bit 0x80 >>
            // (x % 8) of byte x / 8, so pixel 9 is bit 0x40 of byte 1.
            const bool masked = mask[(31 - y) * 4 + x / 8] & (0x80 >> (x % 8));
            // Decoded pixels keep their alpha in the top byte.
            const std::uint32_t alpha = image.Pixels[y * 32 + x] >> 24;
            if (masked) {
                // A masked pixel decodes to 0 as a whole, not just to a zero alpha.
                EXPECT_EQ(image.Pixels[y * 32 + x], 0u) << x << "," << y;
                ++transparent;
            } else {
                EXPECT_EQ(alpha, 0xffu) << x << "," << y;
            }
        }
    }
    // Some pixels are transparent, but fewer than a quarter of them (256).
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, 32 * 32 / 4);

    struct Spot {
        int X, Y;
        std::uint32_t Colour;
    };
    const Spot spots[] = {
        {0, 0, 0x00000000},    // outside the window
        {1, 2, 0x00000000},    // a rounded-off corner
        {2, 2, 0xff2e3a4f},    // the frame
        {16, 4, 0xff2f6fb5},   // the title bar
        {6, 11, 0xfff2a23a},   // the selected tab
        {15, 11, 0xffb9c3d0},  // a tab not selected
        {15, 25, 0xffffffff},  // the pane
        {30, 29, 0x00000000},  // the bottom right corner
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(image.Pixels[spot.Y * 32 + spot.X], spot.Colour) << spot.X << "," << spot.Y;
}

// --- Small icons of every format ------------------------------------------------------------

struct TestImage {
    int Width;
    int Height;
    int BitCount;
    std::vector<std::uint32_t> Palette;  // written as its count in the header; empty: none
    std::vector<Bytes> ColourRows;       // top row first, without the padding
    std::vector<std::string> MaskRows;   // top row first, 'X' for a set (transparent) bit
};

void AppendU16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(value & 0xff);
    bytes.push_back(value >> 8 & 0xff);
}

void AppendU32(Bytes& bytes, std::uint32_t value) {
    AppendU16(bytes, value & 0xffff);
    AppendU16(bytes, value >> 16);
}

// Writes the 40-byte bitmap header, then the palette, the colour rows and the mask, in that order.
Bytes EncodeDib(const TestImage& image) {
    Bytes dib;
    // Header size, width and the height field doubled for the mask rows, followed by planes and
    // bit count.
    for (std::uint32_t value : {40u, static_cast<std::uint32_t>(image.Width), 2u * image.Height}) AppendU32(dib, value);
    AppendU16(dib, 1);
    AppendU16(dib, image.BitCount);
    // Compression, image size and both resolutions are 0; colours used is the palette's count, and
    // important colours is 0.
    for (std::uint32_t value : {0u, 0u, 0u, 0u, static_cast<std::uint32_t>(image.Palette.size()), 0u})
        AppendU32(dib, value);
    for (std::uint32_t colour : image.Palette) AppendU32(dib, colour);

    const auto append_padded = [&dib](Bytes row) {
        // Each row is padded to a multiple of 4 bytes: a 3-pixel, 24-bit row of 9 bytes becomes
        // 12.
        row.resize((row.size() + 3) / 4 * 4);
        dib.insert(dib.end(), row.begin(), row.end());
    };
    // Rows are written in reverse, because a bitmap stores its bottom row first.
    for (auto row = image.ColourRows.rbegin(); row != image.ColourRows.rend(); ++row) append_padded(*row);
    for (auto row = image.MaskRows.rbegin(); row != image.MaskRows.rend(); ++row) {
        // One bit per pixel with the leftmost pixel in the high bit, so ".........X" sets bit 0x40
        // of the second byte.
        Bytes bits((row->size() + 7) / 8);
        for (std::size_t x = 0; x < row->size(); ++x)
            if ((*row)[x] == 'X') bits[x / 8] |= 0x80 >> (x % 8);
        append_padded(bits);
    }
    return dib;
}

// Builds an icon file: a 6-byte header, a 16-byte directory entry for each image, then the images
// in order.
Bytes EncodeIco(const std::vector<TestImage>& images) {
    Bytes ico;
    // A reserved 0 and a type of 1; the malformed cases patch these two fields.
    AppendU16(ico, 0);
    AppendU16(ico, 1);
    AppendU16(ico, images.size());
    std::vector<Bytes> dibs;
    // The first image starts after the header and all entries, and each later image starts after
    // the one before it.
    std::size_t offset = 6 + 16 * images.size();
    for (const TestImage& image : images) {
        dibs.push_back(EncodeDib(image));
        // Width and height take one byte each, so 256 is written as 0.
        ico.push_back(image.Width % 256);
        ico.push_back(image.Height % 256);
        // The colour count and the reserved byte are left at 0.
        ico.push_back(0);
        ico.push_back(0);
        AppendU16(ico, 1);
        AppendU16(ico, image.BitCount);
        AppendU32(ico, dibs.back().size());
        AppendU32(ico, offset);
        offset += dibs.back().size();
    }
    for (const Bytes& dib : dibs) ico.insert(ico.end(), dib.begin(), dib.end());
    return ico;
}

TEST(DecodeIcon, DecodesEachPixelFormatWithItsMask) {
    struct Case {
        const char* What;
        TestImage Image;
        std::vector<std::uint32_t> Expected;  // top row first
    };
    // In the first case the bytes 0x40, 0x50, 0x60 (blue, green, red) become 0xff605040, with
    // alpha 0xff because that pixel's mask bit is clear.
    const Case cases[] = {
        {"32 bits, alpha all zero: the mask decides",
         {2, 2, 32, {}, {{0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0}, {1, 2, 3, 0, 4, 5, 6, 0}}, {"X.", ".."}},
         {0x00000000, 0xff605040, 0xff030201, 0xff060504}},
        {"32 bits with alpha: alpha decides, the mask is ignored",
         {2, 2, 32, {}, {{0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xff}, {1, 2, 3, 0, 4, 5, 6, 1}}, {"X.", ".X"}},
         {0x80302010, 0xff605040, 0x00030201, 0x01060504}},
        {"24 bits, rows padded",
         {3, 2, 24, {}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}}, {"..X", "X.."}},
         {0xff030201, 0xff060504, 0x00000000, 0x00000000, 0xff0f0e0d, 0xff121110}},
        {"8 bits with a short palette",
         {2, 2, 8, {0x112233, 0x445566, 0x778899}, {{2, 0}, {1, 1}}, {"..", ".X"}},
         {0xff778899, 0xff112233, 0xff445566, 0x00000000}},
        {"4 bits, the high nibble first",
         {3, 1, 4, {0x000000, 0x0000ff, 0x00ff00, 0xff0000}, {{0x12, 0x30}}, {"..."}},
         {0xff0000ff, 0xff00ff00, 0xffff0000}},
        {"1 bit, the high bit first, wider than a byte",
         {10, 1, 1, {0xffffff, 0x000080}, {{0xa0, 0x40}}, {".........X"}},
         {0xff000080, 0xffffffff, 0xff000080, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff,
          0xffffffff, 0x00000000}},
    };
    // In the 1-bit case, 0xa0 and 0x40 give indices 1,0,1,0,0,0,0,0 and then 0,1. The tenth pixel
    // is masked, so it decodes to 0 whatever its index.
    for (const Case& c : cases) {
        const vcl::TIconImage image = vcl::DecodeIcon(EncodeIco({c.Image}));
        EXPECT_EQ(image.Width, c.Image.Width) << c.What;
        EXPECT_EQ(image.Height, c.Image.Height) << c.What;
        EXPECT_EQ(image.Pixels, c.Expected) << c.What;
    }
}

// Uses bit_count / 8 bytes per pixel, so it suits only 24 or 32 bits: the first (blue) byte is
// set, the other bytes are 0, and no mask bit is set.
TestImage Solid(int size, int bit_count, std::uint8_t blue) {
    TestImage image{size, size, bit_count, {}, {}, {}};
    const std::size_t bytes_per_pixel = bit_count / 8;
    for (int y = 0; y < size; ++y) {
        Bytes row(size * bytes_per_pixel);
        for (int x = 0; x < size; ++x) row[x * bytes_per_pixel] = blue;
        image.ColourRows.push_back(row);
        image.MaskRows.push_back(std::string(size, '.'));
    }
    return image;
}

TEST(DecodeIcon, PicksTheImageClosestToThePreferredSize) {
    // Each image tells itself by its blue; the two 32-pixel ones differ in bit count.
    const Bytes ico = EncodeIco({Solid(16, 24, 1), Solid(32, 24, 2), Solid(48, 24, 3), Solid(32, 32, 4)});
    struct Case {
        int Preferred;
        int ExpectedSize;
        std::uint32_t ExpectedBlue;
    };
    // Distances worked: 23 is 7 from 16 and 9 from 32, so 16 wins. 25 is 9 from 16 and 7 from 32,
    // so 32 wins. 40 is 8 from both 32 and 48.
    const Case cases[] = {
        {32, 32, 4},  // at equal size the one with more bits
        {16, 16, 1}, {1, 16, 1}, {23, 16, 1}, {25, 32, 4},
        {40, 48, 3},  // as close to 32 as to 48: the larger
        {256, 48, 3},
    };
    for (const Case& c : cases) {
        const vcl::TIconImage image = vcl::DecodeIcon(ico, c.Preferred);
        EXPECT_EQ(image.Width, c.ExpectedSize) << c.Preferred;
        ASSERT_FALSE(image.Pixels.empty());
        // A pixel's low byte is its blue, which identifies the image that was chosen.
        EXPECT_EQ(image.Pixels[0] & 0xff, c.ExpectedBlue) << c.Preferred;
    }
}

// --- Malformed files ------------------------------------------------------------------------

Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value, int size = 4) {
    // Writes value little-endian over size bytes; at() throws if the patch runs past the end.
    for (int i = 0; i < size; ++i) bytes.at(at + i) = value >> (8 * i) & 0xff;
    return bytes;
}

Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(DecodeIcon, RejectsMalformedFilesSayingWhatIsWrong) {
    // 6 header bytes, one 16-byte entry, then at 22 the bitmap header: its width at 26, height
    // at 30, planes at 34, bit count at 36, compression at 38, colours used at 54.
    const Bytes valid = EncodeIco({Solid(2, 32, 1)});
    // A 2 x 1, 8-bit image with a table of 2 colours, whose second pixel uses index 5, past the
    // end of that table.
    const Bytes paletted = EncodeIco({{2, 1, 8, {0x000000, 0xffffff}, {{1, 5}}, {".."}}});
    // The entry's image-size and offset fields, and the start of the bitmap header.
    constexpr std::size_t entry_size_at = 14, entry_offset_at = 18, dib = 22;
    // 22 bytes, plus the 40-byte header, plus 2 rows of 2 x 4 colour bytes, plus 2 mask rows
    // padded to 4 bytes each, gives 86.
    ASSERT_EQ(valid.size(), 22u + 40 + 2 * 8 + 2 * 4);

    struct Case {
        const char* What;
        Bytes Ico;
        std::string Message;  // a part of it, after "Invalid icon: "
    };
    // Worked sizes: 200 entries need 6 + 16 x 200 = 3206 bytes. The mask case gives 63 of the 40 +
    // 16 + 8 = 64 bytes needed, and 87 asks one byte more than the 86-byte file holds.
    const Case cases[] = {
        {"empty", {}, "the file of 0 bytes is shorter than the 6-byte header"},
        {"cut in the header", Truncated(valid, 4), "shorter than the 6-byte header"},
        {"cut in the directory", Truncated(valid, 10), "the directory of 1 images needs 22 bytes, the file has 10"},
        {"cut in the bitmap header", Truncated(valid, dib + 20), "run past the end of the file of 42 bytes"},
        {"cut in the mask", Truncated(valid, valid.size() - 1), "64 bytes at offset 22 run past the end"},
        {"a cursor", Patched(valid, 2, 2, 2), "not an icon file"},
        {"reserved field set", Patched(valid, 0, 1, 2), "not an icon file"},
        {"no images", Patched(valid, 4, 0, 2), "the directory lists no images"},
        {"more images than entries", Patched(valid, 4, 200, 2), "the directory of 200 images needs 3206 bytes"},
        {"image beyond the end", Patched(valid, entry_offset_at, 1000), "at offset 1000 run past the end"},
        {"offset overflowing", Patched(valid, entry_offset_at, 0xfffffff0), "run past the end"},
        {"size beyond the end", Patched(valid, entry_size_at, 87), "87 bytes at offset 22 run past the end"},
        {"image inside the directory", Patched(valid, entry_offset_at, 10), "starts at offset 10, inside the directory"},
        {"empty image", Patched(valid, entry_size_at, 0), "image 0 (directory entry at offset 6) is empty"},
        {"image too small for its header", Patched(valid, entry_size_at, 30),
         "image 0 at offset 22: 30 bytes are too few for the 40-byte bitmap header"},
        {"image too small for its mask", Patched(valid, entry_size_at, 63),
         "63 bytes are too few for a 2x2, 32-bit image with its colour table and mask (64 needed)"},
        {"a core header", Patched(valid, dib, 12), "bitmap header size 12 is invalid"},
        {"header larger than the image", Patched(valid, dib, 1000), "bitmap header size 1000 is invalid"},
        {"zero width", Patched(valid, dib + 4, 0), "width 0 is out of range (1 to 256)"},
        {"negative width", Patched(valid, dib + 4, 0xffffffff), "width -1 is out of range"},
        {"huge width", Patched(valid, dib + 4, 0x7fffffff), "width 2147483647 is out of range"},
        {"odd height", Patched(valid, dib + 8, 3), "height field 3 is not twice a height from 1 to 256"},
        {"top-down height", Patched(valid, dib + 8, 0xfffffffc), "height field -4 is not twice"},
        {"huge height", Patched(valid, dib + 8, 1024), "height field 1024 is not twice"},
        {"two planes", Patched(valid, dib + 12, 2, 2), "2 colour planes (expected 1)"},
        {"bit fields", Patched(valid, dib + 16, 3), "compression 3 is not supported"},
        {"16 bits", Patched(valid, dib + 14, 16, 2), "16 bits per pixel are not supported"},
        {"PNG image", Patched(valid, dib, 0x474e5089), "image 0 at offset 22 is PNG-compressed, which is not supported"},
        {"palette too large", Patched(paletted, dib + 32, 257), "a colour table of 257 entries is too large for 8 bits"},
        {"huge palette", Patched(paletted, dib + 32, 0xffffffff), "a colour table of 4294967295 entries is too large"},
        {"colour beyond the palette", paletted, "pixel (1, 0) uses colour 5 of a table of 2"},
    };
    for (const Case& c : cases) {
        try {
            vcl::DecodeIcon(c.Ico);
            // Reached only when DecodeIcon returned without throwing.
            ADD_FAILURE() << "no exception for " << c.What;
        } catch (const vcl::EInvalidGraphic& error) {
            const std::string& message = error.Message();
            // Each message must start with the shared prefix and contain the case's own text
            // somewhere after it.
            EXPECT_TRUE(message.starts_with("Invalid icon: ")) << c.What << ": " << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << c.What << ": " << message;
        }
    }
}

}  // namespace
