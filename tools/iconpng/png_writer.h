// A minimal PNG encoder: one 8-bit RGBA image, unfiltered rows, compressed with zlib.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/icon.h"

namespace iconpng {

// The PNG file of `image`, alpha included.
std::vector<std::uint8_t> EncodePng(const vcl::TIconImage& image);

}  // namespace iconpng
