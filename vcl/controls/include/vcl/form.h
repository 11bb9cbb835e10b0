// The form classes with everything they work with: the windows, the hooks to the application
// object, and reading a designed class's description. Each concept has its own header; this
// one gathers them for code that wants them all.
#pragma once

#include "vcl/application_hooks.h"
#include "vcl/custom_form.h"
#include "vcl/design_loader.h"
#include "vcl/read_description.h"
