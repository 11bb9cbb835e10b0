// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/button.h"
#include "vcl/label.h"
#include "vcl/memo.h"
