// Where a button puts its glyph and caption: Layout's edge, Margin from it, Spacing between
// them, -1 centring what it stands for; the same for a bit button and a speed button.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "vcl/glyph_placement.h"

namespace vcl {
// Lets gtest print a TRect as its four edges in failure messages; it sits in namespace vcl so that
// gtest finds it by argument-dependent lookup.
void PrintTo(const TRect& rect, std::ostream* out) {
    *out << "{" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << "}";
}
}  // namespace vcl

namespace {

using vcl::TButtonLayout;
using vcl::TRect;

// One row of the table: the area, the glyph and caption sizes, layout, margin and spacing, and the
// two rectangles PlaceGlyph must return.
struct PlacementCase {
    const char* label;
    TRect area;
    int glyph_width, glyph_height, caption_width, caption_height;
    TButtonLayout layout;
    int margin, spacing;
    TRect glyph, caption;
};

TEST(GlyphPlacement, FollowsLayoutMarginAndSpacing) {
    const TRect wide{0, 0, 100, 30};
    const TRect square{0, 0, 60, 60};
    // First row worked: 16 + 4 + 40 = 60 across 100 leaves 40, and half of that, 20, goes before
    // the glyph. The caption then starts at 20 + 16 + 4 = 40. Vertically the glyph sits at (30 -
    // 16) / 2 = 7 and the caption at (30 - 14) / 2 = 8.
    const PlacementCase cases[] = {
        {"centred together, 4 apart", wide, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, -1, 4,
         {20, 7, 36, 23}, {40, 8, 80, 22}},
        {"held 3 from the left edge", wide, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, 3, 4,
         {3, 7, 19, 23}, {23, 8, 63, 22}},
        {"caption centred between glyph and far edge", wide, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, 3, -1,
         {3, 7, 19, 23}, {39, 8, 79, 22}},
        {"three equal gaps", wide, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, -1, -1,
         {14, 7, 30, 23}, {44, 8, 84, 22}},
        {"glyph on the right", wide, 16, 16, 40, 14, TButtonLayout::blGlyphRight, 3, 4,
         {81, 7, 97, 23}, {37, 8, 77, 22}},
        {"glyph above", square, 16, 16, 40, 14, TButtonLayout::blGlyphTop, 2, 2,
         {22, 2, 38, 18}, {10, 20, 50, 34}},
        {"glyph below", square, 16, 16, 40, 14, TButtonLayout::blGlyphBottom, 2, 2,
         {22, 42, 38, 58}, {10, 26, 50, 40}},
        {"no glyph: the caption alone is centred", wide, 0, 0, 40, 14, TButtonLayout::blGlyphLeft, -1, 4,
         {30, 15, 30, 15}, {30, 8, 70, 22}},
        {"no caption: the glyph alone is centred", wide, 16, 16, 0, 0, TButtonLayout::blGlyphLeft, -1, 4,
         {42, 7, 58, 23}, {58, 15, 58, 15}},
        {"the area's own origin", {10, 20, 110, 50}, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, 3, 4,
         {13, 27, 29, 43}, {33, 28, 73, 42}},
        {"stored extremes saturate", wide, 16, 16, 40, 14, TButtonLayout::blGlyphLeft, INT_MAX, INT_MAX,
         {INT_MAX, 7, INT_MAX, 23}, {INT_MAX, 8, INT_MAX, 22}},
    };
    // With both values at -1, the free 44 splits into three gaps of 14, rounded down. When one
    // part is empty, spacing is dropped and the empty part is a zero-size rectangle where it meets
    // the other part.
    for (const PlacementCase& row : cases) {
        const vcl::TGlyphPlacement placed =
            vcl::PlaceGlyph(row.area, row.glyph_width, row.glyph_height, row.caption_width, row.caption_height,
                            row.layout, row.margin, row.spacing);
        EXPECT_EQ(placed.Glyph, row.glyph) << row.label << ": the glyph";
        EXPECT_EQ(placed.Caption, row.caption) << row.label << ": the caption";
    }
}

}  // namespace
