// The classes a form description may name, found by name when a reader creates a component.
#pragma once

#include <span>
#include <string_view>

#include "vcl/class_info.h"

namespace vcl {

class TClassRegistry {
public:
    // A constant list of classes, optionally in front of another registry.
    constexpr TClassRegistry(std::span<const TClassInfo* const> classes, const TClassRegistry* next = nullptr)
        : classes_(classes), next_(next) {}

    const TClassInfo* Find(std::string_view name) const noexcept;
    // Raises EClassNotFound "Class <name> not found".
    const TClassInfo& Get(std::string_view name) const;
    // Calls `visit` with each class it lists, then with those of the registries behind it.
    template <typename Visit>
    void ForEachClass(Visit&& visit) const {
        for (const TClassRegistry* registry = this; registry; registry = registry->next_)
            for (const TClassInfo* info : registry->classes_) visit(*info);
    }

private:
    std::span<const TClassInfo* const> classes_;
    const TClassRegistry* next_;
};

}  // namespace vcl
