// vcl_core refers to the module's resource table; this tool carries no resources.
#include "vcl/resources.h"

namespace vcl {
constinit const TResourceTable ModuleResources{};
}
