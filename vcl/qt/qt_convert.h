// The model's colours and fonts as Qt's.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

#include "vcl/graphics.h"

namespace vcl::qt {

// A system colour from the desktop palette; an RGB colour as it is; clNone transparent, so
// that what is drawn in it leaves no mark.
QColor ToQColor(TColor color, const QPalette& desktop);
QFont ToQFont(const TFont& font);
// A stored cursor as Qt's shape; a number of the program's own cursors is the arrow.
Qt::CursorShape ToQCursor(int cursor);
// Stored bounds as a widget's geometry: any int comes in, a rectangle Qt can compute with
// goes out (coordinates and sizes within Qt's largest widget size, sizes not negative).
QRect ToQRect(int left, int top, int width, int height);
// A stored inset (a bevel's or a border's width) inside `rect`: none or more, and at most half
// of the rectangle's shorter side, so that what lies inside it never turns inside out.
int ToQInset(int inset, const QRect& rect);
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Makes the design's fonts available where the system does not list them.
void RegisterDesignFonts();

}  // namespace vcl::qt
