// Reads a binary form description into an existing root component.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vcl/class_registry.h"
#include "vcl/component.h"

namespace vcl {

class TFormReader {
public:
    // `source` names the description in error messages (the resource name).
    TFormReader(std::span<const std::uint8_t> stream, std::string_view source, const TClassRegistry& classes);

    // Takes the stored name, applies the root's properties in stored order, creates each child
    // (owned by the root, placed inside the object it is nested in, bound to the root's
    // published field of its name), binds events to the root's published methods, then
    // completes loading of every component it touched. Raises EReadError, EClassNotFound or
    // EComponentError; the components created so far stay owned by the root.
    void ReadRoot(TComponent& root);

private:
    class TState;
    std::span<const std::uint8_t> stream_;
    std::string_view source_;
    const TClassRegistry& classes_;
};

}  // namespace vcl
