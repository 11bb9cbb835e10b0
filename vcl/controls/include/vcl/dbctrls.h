// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/data_controls.h"
#include "vcl/db_grid.h"
#include "vcl/label.h"
