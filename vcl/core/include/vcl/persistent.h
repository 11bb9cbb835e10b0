#pragma once

#include "vcl/class_info.h"

namespace vcl {

// Anything whose properties a form description can set.
class TPersistent : public TObject {
    VCL_CLASS(TPersistent)
};

}  // namespace vcl
