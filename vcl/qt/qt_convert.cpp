/*
 * Turns the model's stored values into Qt's: colours (plain RGB, or system colours looked up in
 * the desktop palette), fonts, cursor numbers, and rectangles and insets clamped to what Qt
 * computes with. It also registers font files for the design's font when the system lacks it. A
 * table maps each system colour to a palette group and role, and a compile-time check ties that
 * table to ColorIdents. Apart from the font registration, every function is a pure conversion.
 */
#include "qt_convert.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace vcl::qt {

namespace {

// Where each system colour comes from in the desktop's palette.
struct SystemColorSource {
    // The system colour this row answers for; only its SystemColorIndex is compared.
    TColor Color;
    // Current takes the palette's present state; Disabled gives greyed text.
    QPalette::ColorGroup Group;
    // The palette role read for this colour.
    QPalette::ColorRole Role;
};

// Row order does not matter; a lookup scans all rows and takes the first whose index matches.
constexpr SystemColorSource SystemColorSources[] = {
    {clScrollBar, QPalette::Current, QPalette::Button},
    {clBackground, QPalette::Current, QPalette::Button},
    {clActiveCaption, QPalette::Current, QPalette::Button},
    {clInactiveCaption, QPalette::Current, QPalette::Button},
    {clMenu, QPalette::Current, QPalette::Button},
    {clWindow, QPalette::Current, QPalette::Base},
    {clWindowFrame, QPalette::Current, QPalette::Button},
    {clMenuText, QPalette::Current, QPalette::WindowText},
    {clWindowText, QPalette::Current, QPalette::Text},
    {clCaptionText, QPalette::Current, QPalette::WindowText},
    {clActiveBorder, QPalette::Current, QPalette::Button},
    {clInactiveBorder, QPalette::Current, QPalette::Button},
    {clAppWorkSpace, QPalette::Current, QPalette::Button},
    {clHighlight, QPalette::Current, QPalette::Highlight},
    {clHighlightText, QPalette::Current, QPalette::HighlightedText},
    {clBtnFace, QPalette::Current, QPalette::Button},
    {clBtnShadow, QPalette::Current, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Current, QPalette::ButtonText},
    {clInactiveCaptionText, QPalette::Current, QPalette::WindowText},
    {clBtnHighlight, QPalette::Current, QPalette::Light},
    {cl3DDkShadow, QPalette::Current, QPalette::Shadow},
    {cl3DLight, QPalette::Current, QPalette::Midlight},
    {clInfoText, QPalette::Current, QPalette::ToolTipText},
    {clInfoBk, QPalette::Current, QPalette::ToolTipBase},
    {clHotLight, QPalette::Current, QPalette::Link},
    {clGradientActiveCaption, QPalette::Current, QPalette::Button},
    {clGradientInactiveCaption, QPalette::Current, QPalette::Button},
    {clMenuHighlight, QPalette::Current, QPalette::Highlight},
    {clMenuBar, QPalette::Current, QPalette::Button},
};

// Compares by SystemColorIndex, so any two colour values sharing an index find the same row. It is
// constexpr so that the static_assert below can run it.
constexpr const SystemColorSource* FindSystemColorSource(TColor color) {
    for (const SystemColorSource& source : SystemColorSources)
        if (SystemColorIndex(source.Color) == SystemColorIndex(color)) return &source;
    return nullptr;
}

// False as soon as one system colour named in ColorIdents has no row in the table.
constexpr bool EverySystemColorHasASource() {
    for (const TIdentEntry& entry : ColorIdents)
        if (IsSystemColor(entry.Value) && !FindSystemColorSource(entry.Value)) return false;
    return true;
}
// Adding a system colour to ColorIdents without a table row stops the build here, rather than
// showing the wrong colour at run time.
static_assert(EverySystemColorHasASource(), "a system colour that a description may store has no palette colour");

// Beyond any screen; a larger glyph would only cost the font engine memory.
constexpr std::int64_t MaxFontPixelSize = 32767;
}  // namespace

// clNone is checked first, so it becomes transparent whatever IsSystemColor would say about it.
QColor ToQColor(TColor color, const QPalette& desktop) {
    if (color == clNone) return QColor(Qt::transparent);
    if (!IsSystemColor(color)) {
        // The low byte is red, then green, then blue. For example, 0x00336699 gives red 0x99,
        // green 0x66 and blue 0x33.
        const auto rgb = static_cast<std::uint32_t>(color);
        return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>((rgb >> 16) & 0xFF));
    }
    // An index that no system colour has (a stored value from elsewhere) shows as a button face.
    const SystemColorSource* source = FindSystemColorSource(color);
    // clBtnFace has a row in the table, so this fallback never leaves source null.
    if (!source) source = FindSystemColorSource(clBtnFace);
    return desktop.color(source->Group, source->Role);
}

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(font.Name()));
    // A negative height is the character height in pixels, as Qt's pixel size is; a positive
    // one includes the internal leading, roughly a fifth of it.
    const std::int64_t height = font.Height();
    // Height -13 gives 13 pixels; height 15 gives 15*4/5 = 12. The 64-bit math lets the lowest int
    // be negated without overflow before the clamp.
    const std::int64_t pixels = height < 0 ? -height : height * 4 / 5;
    // A result of 0 (height 0, or 1 truncated: 1*4/5 = 0) becomes 1 pixel, and anything over 32767
    // becomes 32767.
    result.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(pixels, 1, MaxFontPixelSize)));
    const TFontStyles style = font.Style();
    // Style is a bit set indexed by the fs values; any set bit becomes true.
    result.setBold(style & (1u << fsBold));
    result.setItalic(style & (1u << fsItalic));
    result.setUnderline(style & (1u << fsUnderline));
    result.setStrikeOut(style & (1u << fsStrikeOut));
    return result;
}

// Only the numbers listed map to a shape. Every other value, including 0 and any positive number,
// gives the arrow, and some pairs share one shape.
Qt::CursorShape ToQCursor(int cursor) {
    switch (cursor) {
    case -1: return Qt::BlankCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -11: return Qt::WaitCursor;
    case -12:
    case -16: return Qt::DragMoveCursor;
    case -13:
    case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -17:
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// For example, width -5 becomes 0, and a left of INT_MIN becomes -QWIDGETSIZE_MAX.
QRect ToQRect(int left, int top, int width, int height) {
    const auto coordinate = [](int value) { return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    const auto extent = [](int value) { return std::clamp(value, 0, QWIDGETSIZE_MAX); };
    return {coordinate(left), coordinate(top), extent(width), extent(height)};
}

int ToQInset(int inset, const QRect& rect) {
    // A rectangle of 30 by 8 allows at most 4. An empty or negative rectangle allows 0.
    const int shorter = std::max(0, std::min(rect.width(), rect.height()));
    return std::clamp(inset, 0, shorter / 2);
}

// A Tahoma the font database already lists, in any letter case, is kept, and nothing is added.
// Only files that exist are registered.
void RegisterDesignFonts() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) return;
    // Debian's fonts-wine carries a freely licensed Tahoma outside fontconfig's paths.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

}  // namespace vcl::qt
