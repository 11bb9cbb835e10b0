// Where a button with a glyph puts the glyph and its caption: Layout names the edge the glyph
// keeps to, Margin its distance from that edge, Spacing the gap before the caption; -1 in
// either centres what it spaces. A bit button and a speed button place them alike.
#pragma once

#include "vcl/control.h"

namespace vcl {

struct TGlyphPlacement {
    TRect Glyph;
    TRect Caption;
};

// `glyph_width`/`glyph_height` of one state, 0 for none; the caption's measured size, 0 for
// none. Both are centred across the layout's axis within `area`.
TGlyphPlacement PlaceGlyph(const TRect& area, int glyph_width, int glyph_height, int caption_width, int caption_height,
                           TButtonLayout layout, int margin, int spacing) noexcept;

}  // namespace vcl
