// A form or frame class with a description of its own: VCL_DESIGNED_CLASS declares its class
// table and the loader that fills its published fields from the description.
#pragma once

#include "vcl/class_table_builders.h"

namespace vcl {

class TComponent;

// The last member of a designed class: reads the class's description once the published
// fields declared before it exist, and before the constructor body runs. A published field
// that names a component of the description but was declared after the loader would be
// emptied by its own initialiser; the loader raises EReadError naming it instead.
class TDesignLoader {
public:
    TDesignLoader(TComponent* root, const TClassInfo& info);
    TDesignLoader(const TDesignLoader&) = delete;
    TDesignLoader& operator=(const TDesignLoader&) = delete;

private:
    void CheckFieldsBound(TComponent& root, const TClassInfo& info) const;
};

}  // namespace vcl

// Placed last in the body of a designed class, after its published fields. It leaves the
// access as it found it; in the public part, ClassInfo is reachable by the class's users.
#define VCL_DESIGNED_CLASS(ClassName)                                                    \
    static const ::vcl::TClassInfo ClassInfo;                                            \
    const ::vcl::TClassInfo& ClassType() const override { return ClassName::ClassInfo; } \
    ::vcl::TDesignLoader design_loader_{this, ClassName::ClassInfo};
