/*
 * Maps stored names to values, so a description can write a charset, colour, pitch, quality,
 * style, pen style or brush style by name, and binds each font, pen and brush property to its
 * setter. Each TFont, TPen and TBrush setter stores its value and calls Changed only when the
 * stored value actually differs, so OnChange fires once per real change. A font's point size is
 * not stored: it is derived from the pixel height and pixels_per_inch_ both ways. TFont::Assign
 * and operator== cover the same five fields.
 */
#include "vcl/graphics.h"

#include <cmath>

#include "vcl/class_table_builders.h"
#include "vcl/saturate.h"

namespace vcl {

namespace {

// Every charset the platform names. A font takes its Name and Height from the description;
// the charset is kept, as fontconfig chooses the faces by the text itself.
constexpr TIdentEntry Charsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},     {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", 2},              {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},          {"HANGEUL_CHARSET", 129},
    {"HANGUL_CHARSET", 129},            {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},            {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},             {"TURKISH_CHARSET", 162},
    {"VIETNAMESE_CHARSET", 163},        {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},            {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},           {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},        {"OEM_CHARSET", 255},
};

constexpr TIdentEntry FontPitches[] = {
    {"fpDefault", static_cast<int>(TFontPitch::fpDefault)},
    {"fpVariable", static_cast<int>(TFontPitch::fpVariable)},
    {"fpFixed", static_cast<int>(TFontPitch::fpFixed)},
};

constexpr TIdentEntry FontQualities[] = {
    {"fqDefault", static_cast<int>(TFontQuality::fqDefault)},
    {"fqDraft", static_cast<int>(TFontQuality::fqDraft)},
    {"fqProof", static_cast<int>(TFontQuality::fqProof)},
    {"fqNonAntialiased", static_cast<int>(TFontQuality::fqNonAntialiased)},
    {"fqAntialiased", static_cast<int>(TFontQuality::fqAntialiased)},
    {"fqClearType", static_cast<int>(TFontQuality::fqClearType)},
    {"fqClearTypeNatural", static_cast<int>(TFontQuality::fqClearTypeNatural)},
};

constexpr TIdentEntry FontStyles[] = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};

// Each entry binds a stored property name to its setter; an ident table lets the description give
// a name where a number is stored.
constexpr TPropertyInfo FontProperties[] = {
    IntegerProperty<&TFont::SetCharset>("Charset", Charsets),
    IntegerProperty<&TFont::SetColor>("Color", ColorIdents),
    IntegerProperty<&TFont::SetHeight>("Height"),
    StringProperty<&TFont::SetName>("Name"),
    SetProperty<&TFont::SetStyle>("Style", FontStyles),
    IntegerProperty<&TFont::SetSize>("Size"),
    EnumProperty<&TFont::SetPitch>("Pitch", FontPitches),
    EnumProperty<&TFont::SetQuality>("Quality", FontQualities),
    // Tenths of a degree; drawn level here.
    IntegerProperty<&TFont::SetOrientation>("Orientation"),
};

}  // namespace

constinit const TClassInfo TFont::ClassInfo{
    .Name = "TFont", .Parent = &TPersistent::ClassInfo, .Properties = FontProperties};

TFont::TFont() = default;

// Points from the pixel height, where a negative height is the glyph height without leading:
// height -16 at 96 pixels per inch gives round(16 * 72 / 96) = 12 points, while a positive height
// gives a negative size.
int TFont::Size() const {
    return SaturateToInt(std::llround(-static_cast<double>(height_) * 72.0 / pixels_per_inch_));
}

void TFont::SetCharset(std::uint8_t charset) {
    if (charset_ == charset) return;
    charset_ = charset;
    Changed();
}

// clDefault is mapped before the comparison, so setting clDefault on a font already coloured
// clWindowText fires no OnChange.
void TFont::SetColor(TColor color) {
    if (color == clDefault) color = clWindowText;  // a font's own colour
    if (color_ == color) return;
    color_ = color;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height_ == height) return;
    height_ = height;
    Changed();
}

void TFont::SetName(std::string_view name) {
    if (name_ == name) return;
    name_ = name;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style_ == style) return;
    style_ = style;
    Changed();
}

// The inverse of Size, rounded to whole pixels and routed through SetHeight so an unchanged height
// fires nothing: 11 points at 96 pixels per inch give -round(14.67) = -15, and Size then reads
// back round(11.25) = 11.
void TFont::SetSize(int points) {
    SetHeight(SaturateToInt(-std::llround(static_cast<double>(points) * pixels_per_inch_ / 72.0)));
}

// Copies exactly the five fields operator== compares and fires OnChange once rather than once per
// field; assigning an equal font fires nothing.
void TFont::Assign(const TFont& source) {
    if (*this == source) return;
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    style_ = source.style_;
    charset_ = source.charset_;
    Changed();
}

// Fonts that differ only in pixels_per_inch_ compare equal, since only these five fields are
// checked.
bool TFont::operator==(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
           style_ == other.style_ && charset_ == other.charset_;
}

// OnChange is optional; without a handler a change is only stored.
void TFont::Changed() {
    if (OnChange) OnChange();
}

namespace {

constexpr TIdentEntry PenStyles[] = {
    {"psSolid", static_cast<int>(TPenStyle::psSolid)},
    {"psDash", static_cast<int>(TPenStyle::psDash)},
    {"psDot", static_cast<int>(TPenStyle::psDot)},
    {"psDashDot", static_cast<int>(TPenStyle::psDashDot)},
    {"psDashDotDot", static_cast<int>(TPenStyle::psDashDotDot)},
    {"psClear", static_cast<int>(TPenStyle::psClear)},
    {"psInsideFrame", static_cast<int>(TPenStyle::psInsideFrame)},
};

constexpr TIdentEntry BrushStyles[] = {
    {"bsSolid", static_cast<int>(TBrushStyle::bsSolid)},
    {"bsClear", static_cast<int>(TBrushStyle::bsClear)},
    {"bsHorizontal", static_cast<int>(TBrushStyle::bsHorizontal)},
    {"bsVertical", static_cast<int>(TBrushStyle::bsVertical)},
    {"bsFDiagonal", static_cast<int>(TBrushStyle::bsFDiagonal)},
    {"bsBDiagonal", static_cast<int>(TBrushStyle::bsBDiagonal)},
    {"bsCross", static_cast<int>(TBrushStyle::bsCross)},
    {"bsDiagCross", static_cast<int>(TBrushStyle::bsDiagCross)},
};

// Width is read as a plain integer; SetWidth raises anything below 1.
constexpr TPropertyInfo PenProperties[] = {
    IntegerProperty<&TPen::SetColor>("Color", ColorIdents),
    IntegerProperty<&TPen::SetWidth>("Width"),
    EnumProperty<&TPen::SetStyle>("Style", PenStyles),
};

constexpr TPropertyInfo BrushProperties[] = {
    IntegerProperty<&TBrush::SetColor>("Color", ColorIdents),
    EnumProperty<&TBrush::SetStyle>("Style", BrushStyles),
};

}  // namespace

constinit const TClassInfo TPen::ClassInfo{.Name = "TPen", .Parent = &TPersistent::ClassInfo, .Properties = PenProperties};
constinit const TClassInfo TBrush::ClassInfo{
    .Name = "TBrush", .Parent = &TPersistent::ClassInfo, .Properties = BrushProperties};

void TPen::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

// Widths below 1, zero and negatives included, become 1 before the comparison, so SetWidth(0) on a
// pen of width 1 fires no OnChange.
void TPen::SetWidth(int width) {
    width = width < 1 ? 1 : width;
    if (width == width_) return;
    width_ = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TPen::Changed() {
    if (OnChange) OnChange();
}

void TBrush::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TBrush::Changed() {
    if (OnChange) OnChange();
}

}  // namespace vcl
