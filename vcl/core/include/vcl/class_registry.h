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

private:
    std::span<const TClassInfo* const> classes_;
    const TClassRegistry* next_;
};

}  // namespace vcl
