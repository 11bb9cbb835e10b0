/*
 * Gives the root class its class facts and its destroying delete: BeforeDestruction runs on the
 * whole object first, then the destructor chain, then the memory is freed.
 */
#include "vcl/object.h"

#include "vcl/class_info.h"

namespace vcl {

constinit const TClassInfo TObject::ClassInfo{.Name = "TObject"};

const TClassInfo& TObject::ClassType() const { return ClassInfo; }

std::string_view TObject::ClassName() const { return ClassType().Name; }

bool TObject::InheritsFrom(const TClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }

void TObject::operator delete(TObject* object, std::destroying_delete_t) {
    object->BeforeDestruction();
    // The most derived object's address: what operator new returned.
    void* memory = dynamic_cast<void*>(object);
    // Virtual, so every derived destructor runs.
    object->~TObject();
    TObject::operator delete(memory);
}

}  // namespace vcl
