// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/button.h"
#include "vcl/label.h"
#include "vcl/memo.h"
#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/edit.h"
#include "vcl/group_box.h"
#include "vcl/list_box.h"
#include "vcl/scroll_bar.h"
#include "vcl/static_text.h"
