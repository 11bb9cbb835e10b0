// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/bevel.h"
#include "vcl/image.h"
#include "vcl/paint_box.h"
#include "vcl/panel.h"
#include "vcl/shape.h"
