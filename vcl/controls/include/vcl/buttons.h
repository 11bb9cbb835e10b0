// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/bit_btn.h"
#include "vcl/speed_button.h"
