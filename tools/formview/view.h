// One view of a description chain: the form that shows it, and what the reading noted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "description_layers.h"
#include "vcl/lenient_reading.h"
#include "vcl/forms.h"

namespace formview {

// What the reading stood in for, left out or could not take, and where.
using ViewNote = vcl::TLenientNote;

// How a root is shown. A root that stores TabOrder, or stores none of ClientWidth,
// ClientHeight and PixelsPerInch (what a form's description always has), is a frame's.
enum class RootKind { Form, Frame };
RootKind KindOfRoot(const DescriptionChain& chain);

struct View {
    std::unique_ptr<vcl::TForm> Form;  // a frame's root is its only child, at its stored size
    std::vector<ViewNote> Notes;
};

// Reads the chain into a new form (or frame inside a form), without showing it.
View MakeView(const DescriptionChain& chain);

}  // namespace formview
