// The model's colours and fonts as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string_view>

#include "vcl/graphics.h"

namespace vcl::qt {

// A system colour from the desktop palette; an RGB colour as it is.
QColor ToQColor(TColor color, const QPalette& desktop);
QFont ToQFont(const TFont& font);
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Makes the design's fonts available where the system does not list them.
void RegisterDesignFonts();

}  // namespace vcl::qt
