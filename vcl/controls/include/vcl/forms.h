// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/custom_form.h"
#include "vcl/design_loader.h"
#include "vcl/frame.h"
#include "vcl/scroll_box.h"
