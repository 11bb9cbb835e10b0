// How gtest prints Qt's value types, for every test file that compares them. It must be one
// header: a file that compares rectangles without it makes gtest's printer for them print
// bytes, and the linker keeps one printer for the whole program.
#pragma once

#include <QRect>
#include <QSize>

#include <ostream>

// gtest finds these by the argument's namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
QT_END_NAMESPACE
