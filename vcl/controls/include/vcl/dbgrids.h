// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/db_grid.h"
