#include "qt_convert.h"

#include <QFile>
#include <QFontDatabase>

namespace vcl::qt {

QColor ToQColor(TColor color, const QPalette& desktop) {
    if (!IsSystemColor(color)) {
        const auto rgb = static_cast<std::uint32_t>(color);
        return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>((rgb >> 16) & 0xFF));
    }
    switch (SystemColorIndex(color)) {
    case 5: return desktop.color(QPalette::Base);               // clWindow
    case 8: return desktop.color(QPalette::Text);               // clWindowText
    case 13: return desktop.color(QPalette::Highlight);         // clHighlight
    case 14: return desktop.color(QPalette::HighlightedText);   // clHighlightText
    case 16: return desktop.color(QPalette::Dark);              // clBtnShadow
    case 17: return desktop.color(QPalette::Disabled, QPalette::Text);  // clGrayText
    case 18: return desktop.color(QPalette::ButtonText);        // clBtnText
    case 20: return desktop.color(QPalette::Light);             // clBtnHighlight
    case 21: return desktop.color(QPalette::Shadow);            // cl3DDkShadow
    case 22: return desktop.color(QPalette::Midlight);          // cl3DLight
    case 23: return desktop.color(QPalette::ToolTipText);       // clInfoText
    case 24: return desktop.color(QPalette::ToolTipBase);       // clInfoBk
    case 7: case 9: case 19: return desktop.color(QPalette::WindowText);
    default: return desktop.color(QPalette::Button);            // clBtnFace and the rest
    }
}

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(font.Name()));
    // A negative height is the character height in pixels, as Qt's pixel size is; a positive
    // one includes the internal leading, roughly a fifth of it.
    const int height = font.Height();
    result.setPixelSize(height < 0 ? -height : std::max(1, height * 4 / 5));
    const TFontStyles style = font.Style();
    result.setBold(style & (1u << fsBold));
    result.setItalic(style & (1u << fsItalic));
    result.setUnderline(style & (1u << fsUnderline));
    result.setStrikeOut(style & (1u << fsStrikeOut));
    return result;
}

void RegisterDesignFonts() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) return;
    // Debian's fonts-wine carries a freely licensed Tahoma outside fontconfig's paths.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

}  // namespace vcl::qt
