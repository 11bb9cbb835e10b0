// Decoding of .ico files into plain pixels. The layer decodes icons itself: a 32-bit image
// whose alpha bytes are all zero is transparent only where its AND mask says so, and a
// reader that trusts the alpha channel alone shows such an icon as nothing at all.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vcl/exception.h"

namespace vcl {

// A file or resource that does not hold a picture the layer can decode.
class EInvalidGraphic : public Exception { using Exception::Exception; };

struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, not premultiplied, rows top to bottom
};

// Decodes the image of `ico` whose size is closest to `preferred_size` (at equal distance the
// larger, then the one with more colours). Uncompressed images of 1, 4, 8, 24 and 32 bits per
// pixel; raises EInvalidGraphic on anything else and on a malformed file.
TIconImage DecodeIcon(std::span<const std::uint8_t> ico, int preferred_size = 32);

}  // namespace vcl
