#include "vcl/resources.h"

#include <algorithm>

#include "vcl/exception.h"

namespace vcl {

namespace {

constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Resource names and types are ASCII identifiers; locale-dependent case folding would make
// a look-up depend on the user's settings.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToUpperAscii(x) == ToUpperAscii(y); });
}

}  // namespace

const TResourceEntry* FindResource(TResourceTable table, std::string_view type,
                                   std::string_view name) noexcept {
    const auto found = std::ranges::find_if(table, [&](const TResourceEntry& entry) {
        return EqualIgnoringAsciiCase(entry.Type, type) && EqualIgnoringAsciiCase(entry.Name, name);
    });
    return found == table.end() ? nullptr : &*found;
}

std::span<const std::uint8_t> LoadResource(std::string_view type, std::string_view name) {
    if (const TResourceEntry* entry = FindResource(ModuleResources, type, name)) return entry->Data;
    throw EResNotFound(Format(SResNotFound, {name}));
}

}  // namespace vcl
