// A component's description, found among the program's resources by its class name.
#pragma once

#include "vcl/scoped_hook.h"

namespace vcl {

class TComponent;
struct TClassInfo;

// Reads the description named after `info` (an RCDATA resource) into `root`, with the layer's
// standard classes; EResNotFound "Resource <class name> not found" when there is none.
void ReadDescription(TComponent& root, const TClassInfo& info);

// Where ReadDescription finds descriptions instead of the module's resources: the build's
// check of a program's description files, which reads them with the program's classes.
class TDescriptionSource {
public:
    virtual void ReadDescription(TComponent& root, const TClassInfo& info) = 0;

protected:
    ~TDescriptionSource() = default;
};
template <>
TDescriptionSource*& THookSlot<TDescriptionSource*>::Installed() noexcept;
// ReadDescription asks `source` for as long as this lives.
using TScopedDescriptionSource = TScopedHook<TDescriptionSource*>;

}  // namespace vcl
