// The layer's classes grouped as a ported program includes them.
#pragma once

#include "vcl/component.h"
#include "vcl/strings.h"
#include "vcl/notify_event.h"
