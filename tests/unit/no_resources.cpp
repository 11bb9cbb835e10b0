/*
 * Defines an empty, constant-initialised module resource table for the test program.
 */
#include "vcl/resources.h"

namespace vcl {
constinit const TResourceTable ModuleResources{};
}
