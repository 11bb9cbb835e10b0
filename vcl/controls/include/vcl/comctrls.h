// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/page_control.h"
#include "vcl/progress_bar.h"
#include "vcl/status_bar.h"
