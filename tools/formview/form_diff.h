// What changed between two revisions of a form: each description chain is first made one tree
// (its ancestors applied), then the components are paired by name and compared.
#pragma once

#include <string>
#include <vector>

#include "description_layers.h"
#include "vcl/form_stream.h"

namespace formview {

// The chain's descriptions as one tree, as the reader applies them: an inherited object's
// stored properties over its ancestor's, its new children after the inherited ones.
vcl::FormObject AppliedTree(const DescriptionChain& chain);

struct ComponentChange {
    enum class TKind { Added, Removed, Class, Parent, Property };
    TKind Kind;
    std::string Component;  // its name; a component inside an inline frame as FRAME.NAME
    std::string ClassName;  // for Added and Removed, the component's class
    std::string Property;   // for Property
    std::string Before;     // for Class, Parent and Property: as the description would write it
    std::string After;
};

// The changes from `before` to `after`, in a stable order: the components as `after` holds
// them (its root first, depth first), each with its class, parent and properties in stored
// order, then the components only `before` has, as it held them.
std::vector<ComponentChange> CompareForms(const vcl::FormObject& before, const vcl::FormObject& after);

// One line: "+ Label3: TLabel", "- Label3: TLabel", "Button1: Left 8 -> 16",
// "Button1: Hint (default) -> 'Tip'", "Button1: class TButton -> TBitBtn",
// "Button1: parent Panel1 -> Panel2".
std::string DescribeChange(const ComponentChange& change);

// Whether a property places or sizes its component.
bool IsBoundsProperty(std::string_view property);

}  // namespace formview
