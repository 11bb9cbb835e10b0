#pragma once

#include "vcl/class_registry.h"

namespace vcl {

// The controls every description may create by class name: TPanel, TButton, TMemo, TFrame.
const TClassRegistry& StandardClasses() noexcept;

}  // namespace vcl
