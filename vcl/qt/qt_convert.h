// The model's colours and fonts as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

#include "vcl/graphics.h"

namespace vcl::qt {

// A system colour from the desktop palette; an RGB colour as it is.
QColor ToQColor(TColor color, const QPalette& desktop);
QFont ToQFont(const TFont& font);
// Stored bounds as a widget's geometry: any int comes in, a rectangle Qt can compute with
// goes out (coordinates and sizes within Qt's largest widget size, sizes not negative).
QRect ToQRect(int left, int top, int width, int height);
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Makes the design's fonts available where the system does not list them.
void RegisterDesignFonts();

}  // namespace vcl::qt
