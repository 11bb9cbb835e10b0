// A test seam, and nothing else: the layer calls the installed hook first thing in each
// operation below, so that a test can make that operation raise where, on a working machine,
// it cannot. The program installs none; without a hook each call is one branch.
//
// Only operations that a test cannot make fail another way have a point here. Each one below
// is taken by the program's own code on objects the program makes itself (its frame list,
// its frames, the panels of its description), so a test can neither hand it a subclass nor
// a handler of its own; a test of the layer that can, subclasses instead.
#pragma once

#include <functional>

#include "vcl/scoped_hook.h"

namespace vcl {

class TObject;

enum class TFaultPoint {
    CreateComponentList,  // TComponentList's constructor; the subject is the new list
    ComponentListAdd,     // TComponentList::Add; the subject is the component (or the list for nullptr)
    SetParent,            // TControl::SetParent; the subject is the control
    Show,                 // Visible set to true (Show, or the property); the subject is the control
    Hide,                 // Visible set to false (Hide, or the property)
    BringToFront,         // TControl::BringToFront
};

// May raise anything; the exception leaves the operation before it has changed anything.
using TFaultHook = std::function<void(TFaultPoint point, const TObject& subject)>;

template <>
TFaultHook& THookSlot<TFaultHook>::Installed() noexcept;
// Installs a hook (an empty one: none) for as long as it lives.
using TScopedFaultHook = TScopedHook<TFaultHook>;

// Called by the layer's operations.
void RunFaultHook(TFaultPoint point, const TObject& subject);

}  // namespace vcl
