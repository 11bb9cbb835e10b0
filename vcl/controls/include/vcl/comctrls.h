// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/date_time_picker.h"
#include "vcl/list_view.h"
#include "vcl/page_control.h"
#include "vcl/progress_bar.h"
#include "vcl/rich_edit.h"
#include "vcl/status_bar.h"
#include "vcl/tool_bar.h"
#include "vcl/up_down.h"
