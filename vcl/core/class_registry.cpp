/*
 * Looks classes up by name along a chain of registries joined by next_; the first SameText match
 * wins, so an earlier registry shadows a later one.
 */
#include "vcl/class_registry.h"

#include "vcl/exception.h"

namespace vcl {

const TClassInfo* TClassRegistry::Find(std::string_view name) const noexcept {
    for (const TClassRegistry* registry = this; registry; registry = registry->next_)
        for (const TClassInfo* info : registry->classes_)
            if (SameText(info->Name, name)) return info;
    return nullptr;
}

const TClassInfo& TClassRegistry::Get(std::string_view name) const {
    const TClassInfo* info = Find(name);
    // A class found without a Create function is refused like a missing one.
    if (!info || !info->Create) throw EClassNotFound(Format(SClassNotFound, {name}));
    return *info;
}

}  // namespace vcl
