// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/panel.h"
#include "vcl/combo_box.h"
#include "vcl/edit.h"
#include "vcl/group_box.h"
#include "vcl/splitter.h"
