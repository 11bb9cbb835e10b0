// Reading any form description the way a viewer does: what the layer does not have is stood in
// for, left out or passed over, and listed, rather than fatal. The program's own descriptions
// are read strictly (read_description.h); this is for descriptions from elsewhere.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "vcl/form_reader.h"
#include "vcl/form_stream.h"

namespace vcl {

class TComponent;

// One description applied by a lenient read: an ancestor's, or the file's own.
struct TDescriptionLayer {
    const FormObject* Tree = nullptr;
    TFormSource Kind = TFormSource::Text;
    std::string Source;  // the file's name, as places name it
};

// What a lenient read did instead of failing, one note each, in the order met.
struct TLenientNote {
    // StoodIn (shown as a stand-in), LeftOut (stored without bounds: not created),
    // UnknownProperty (kept, not applied), RefusedValue (the property keeps its default), Problem.
    using TKind = TReadNoteKind;
    TKind Kind = TKind::Problem;
    std::string ClassName;     // the stored class of the object concerned
    std::string Path;          // from the root: "Form1.Panel1.Label1"
    std::string Property;      // UnknownProperty, RefusedValue: the stored (dotted) name
    std::string Source;        // the file
    TFormSource SourceKind = TFormSource::Text;
    std::size_t Position = 0;  // line (text) or byte offset (binary)
    std::size_t Column = 0;    // text only
    std::string Message;       // the reader's words, for RefusedValue and Problem
    FormValue Value;           // UnknownProperty, RefusedValue: the value as stored, kept
};

// Reads `layers` (ancestors first, the file's own last) into `root`, a form or frame made
// without a description (e.g. TForm created with CreateNew, or a TFrame), the viewer's way:
// the layer's classes as themselves, every other class as a TStandIn when the object is a
// control (it stores its bounds, is held by a control of the layer, or is a page holding
// controls), left out (with what it holds) when it is not (a data source, which stores only
// its design-time Left and Top; an image list, whose design-time Left and Top follow its own
// Width and Height; a grid's levels and columns, a chart's series, a bar's items, which store
// no bounds); never raises for what the descriptions say. The root's stored class is not checked
// (it stands in, as TReadOptions::RootStandsIn does) and events are not bound.
std::vector<TLenientNote> ReadLeniently(TComponent& root, std::span<const TDescriptionLayer> layers);

}  // namespace vcl
