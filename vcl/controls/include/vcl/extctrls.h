// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/bevel.h"
#include "vcl/image.h"
#include "vcl/paint_box.h"
#include "vcl/panel.h"
#include "vcl/combo_box.h"
#include "vcl/edit.h"
#include "vcl/group_box.h"
#include "vcl/shape.h"
#include "vcl/splitter.h"
