// The module's resource table of a program that carries no resources (the tools, most tests):
// vcl_core refers to one, and each program links exactly one.
#include "vcl/resources.h"

namespace vcl {
constinit const TResourceTable ModuleResources{};
}
