// The picture of a form as RenderToPng takes it, for the pictures made from it (a comparison's,
// a thumbnail): one way of taking it, whatever RenderToPng does to size and encode it.
#pragma once

#include <QImage>

#include <string>

namespace vcl {

class TCustomForm;

QImage PictureOf(TCustomForm& form);
std::string EncodePng(const QImage& image);

}  // namespace vcl
