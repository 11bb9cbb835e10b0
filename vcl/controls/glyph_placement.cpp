#include "vcl/glyph_placement.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

namespace {

// One axis: the offsets of the glyph and the caption from the start of `extent`, the glyph
// first (the caller mirrors them for a glyph on the far edge).
struct TAxisPlacement {
    std::int64_t Glyph;
    std::int64_t Caption;
};

TAxisPlacement PlaceAlong(std::int64_t extent, std::int64_t glyph, std::int64_t caption, std::int64_t margin,
                          std::int64_t spacing) {
    // Without one of the two there is no gap between them, and what is there is centred
    // unless a margin holds it to the edge.
    if (glyph == 0 || caption == 0) spacing = 0;
    const std::int64_t free_space = extent - glyph - caption;
    if (margin < 0 && spacing < 0) {
        // Edge, glyph, caption, edge: three equal gaps.
        margin = spacing = free_space / 3;
    } else if (margin < 0) {
        margin = (free_space - spacing) / 2;
    } else if (spacing < 0) {
        // The caption centred between the glyph and the far edge.
        spacing = (free_space - margin) / 2;
    }
    return {margin, margin + glyph + spacing};
}

}  // namespace

TGlyphPlacement PlaceGlyph(const TRect& area, int glyph_width, int glyph_height, int caption_width, int caption_height,
                           TButtonLayout layout, int margin, int spacing) noexcept {
    const bool horizontal = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    const bool far_edge = layout == TButtonLayout::blGlyphRight || layout == TButtonLayout::blGlyphBottom;
    const std::int64_t along = horizontal ? area.Width() : area.Height();
    const std::int64_t across = horizontal ? area.Height() : area.Width();
    const std::int64_t glyph_along = std::max(0, horizontal ? glyph_width : glyph_height);
    const std::int64_t glyph_across = std::max(0, horizontal ? glyph_height : glyph_width);
    const std::int64_t caption_along = std::max(0, horizontal ? caption_width : caption_height);
    const std::int64_t caption_across = std::max(0, horizontal ? caption_height : caption_width);
    TAxisPlacement placed = PlaceAlong(along, glyph_along, caption_along, margin, spacing);
    if (far_edge) {
        placed.Glyph = along - placed.Glyph - glyph_along;
        placed.Caption = along - placed.Caption - caption_along;
    }
    // An odd pixel left over goes after the glyph or caption.
    const std::int64_t glyph_cross = (across - glyph_across) / 2;
    const std::int64_t caption_cross = (across - caption_across) / 2;
    auto rect = [&](std::int64_t along_offset, std::int64_t across_offset, std::int64_t along_size,
                    std::int64_t across_size) {
        const std::int64_t left = area.Left + (horizontal ? along_offset : across_offset);
        const std::int64_t top = area.Top + (horizontal ? across_offset : along_offset);
        const std::int64_t width = horizontal ? along_size : across_size;
        const std::int64_t height = horizontal ? across_size : along_size;
        return TRect{SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + width), SaturateToInt(top + height)};
    };
    return {rect(placed.Glyph, glyph_cross, glyph_along, glyph_across),
            rect(placed.Caption, caption_cross, caption_along, caption_across)};
}

}  // namespace vcl
