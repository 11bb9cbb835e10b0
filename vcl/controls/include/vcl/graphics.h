// Colours and fonts, as the form descriptions store them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "vcl/persistent.h"

namespace vcl {

// An RGB colour (0x00BBGGRR) or, with the top bit set, one of the desktop's system colours.
using TColor = std::int32_t;

// Ors the top bit onto the index, so SystemColor(5) is 0x80000005. Read as the signed 32-bit
// TColor, that is negative, which is what IsSystemColor tests.
inline constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }
// The desktop's system colours, each at its index. The display binding maps every one of them
// to a colour of the desktop's palette.
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
// (25 is no system colour.)
inline constexpr TColor clHotLight = SystemColor(26);
inline constexpr TColor clGradientActiveCaption = SystemColor(27);
inline constexpr TColor clGradientInactiveCaption = SystemColor(28);
inline constexpr TColor clMenuHighlight = SystemColor(29);
inline constexpr TColor clMenuBar = SystemColor(30);
// Plain colours use the 0x00BBGGRR layout with red in the low byte, so clRed in ColorIdents is
// 0x0000FF and clBlue is 0xFF0000.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
// The top bit is clear, so IsSystemColor reports false for clNone and clDefault. Both lie above
// 0xFFFFFF, so neither matches an RGB colour.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// True exactly when the top bit is set, because TColor is a signed 32-bit integer. Every
// SystemColor result passes; clNone, clDefault and every RGB value fail.
constexpr bool IsSystemColor(TColor color) { return color < 0; }
// Keeps only the low byte of the colour, so SystemColorIndex(clMenuBar) gives back 30. The round
// trip through SystemColor holds for indices 0 to 255.
constexpr int SystemColorIndex(TColor color) { return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFF); }

// The colour identifiers a description may store.
inline constexpr TIdentEntry ColorIdents[] = {
    {"clBlack", clBlack},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", clWhite},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

// Charset numbers as a description stores them; a new TFont starts with DEFAULT_CHARSET.
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;

// Bit numbers, like TBorderIcon: bold with italic is stored as (1 << fsBold) | (1 << fsItalic) =
// 3, and the default style 0 is plain.
enum TFontStyle : unsigned { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = unsigned;  // bits 1 << TFontStyle

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
enum class TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType, fqClearTypeNatural };

class TFont : public TPersistent {
    VCL_CLASS(TFont)

public:
    TFont();

    std::uint8_t Charset() const noexcept { return charset_; }
    TColor Color() const noexcept { return color_; }
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const noexcept { return height_; }
    const std::string& Name() const noexcept { return name_; }
    TFontStyles Style() const noexcept { return style_; }
    int PixelsPerInch() const noexcept { return pixels_per_inch_; }
    int Size() const;  // in points, from Height at PixelsPerInch

    void SetCharset(std::uint8_t charset);
    void SetColor(TColor color);
    void SetHeight(int height);
    void SetName(std::string_view name);
    void SetStyle(TFontStyles style);
    void SetSize(int points);
    // Assigns the field directly with no call to Changed, so OnChange does not run. The same holds
    // for the pitch, quality and orientation setters below.
    void SetPixelsPerInch(int pixels_per_inch) { pixels_per_inch_ = pixels_per_inch; }
    // Kept as stored: the desktop's font configuration decides how a face is drawn.
    TFontPitch Pitch() const noexcept { return pitch_; }
    void SetPitch(TFontPitch pitch) { pitch_ = pitch; }
    TFontQuality Quality() const noexcept { return quality_; }
    void SetQuality(TFontQuality quality) { quality_ = quality; }
    int Orientation() const noexcept { return orientation_; }
    void SetOrientation(int orientation) { orientation_ = orientation; }

    void Assign(const TFont& source);
    bool operator==(const TFont& other) const;

    std::function<void()> OnChange;  // after every change of a value

private:
    void Changed();

    // The defaults describe an 11-pixel Tahoma at 96 pixels per inch in the window text colour.
    std::string name_ = "Tahoma";
    // Negative, so under Height's rule this is a character height of 11 pixels rather than a cell
    // height.
    int height_ = -11;
    // A system colour, not RGB: IsSystemColor is true for it, and the display binding maps it to
    // the desktop's palette.
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    // This is 1, matching the DEFAULT_CHARSET constant above rather than ANSI_CHARSET's 0.
    std::uint8_t charset_ = DEFAULT_CHARSET;
    int pixels_per_inch_ = 96;
    TFontPitch pitch_ = TFontPitch::fpDefault;
    TFontQuality quality_ = TFontQuality::fqDefault;
    int orientation_ = 0;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// What outlines a shape.
class TPen : public TPersistent {
    VCL_CLASS(TPen)

public:
    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    int Width() const noexcept { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const noexcept { return style_; }
    void SetStyle(TPenStyle style);

    // Unlike TFont's, this callback and TBrush's have no comment here; it is a std::function, so
    // it may be empty.
    std::function<void()> OnChange;

private:
    void Changed();

    // A new pen is a solid black line one pixel wide.
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = TPenStyle::psSolid;
};

// What fills a shape.
class TBrush : public TPersistent {
    VCL_CLASS(TBrush)

public:
    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const noexcept { return style_; }
    void SetStyle(TBrushStyle style);

    std::function<void()> OnChange;

private:
    void Changed();

    // A new brush fills solid white; bsClear in TBrushStyle is the value that leaves a shape
    // unfilled.
    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::bsSolid;
};

}  // namespace vcl
