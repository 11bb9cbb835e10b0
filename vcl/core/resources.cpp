/*
 * Finds resources by a linear scan that matches type and name with ASCII case ignored and language
 * not looked at, so the first matching entry in table order wins.
 */
#include "vcl/resources.h"

#include <algorithm>

#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace vcl {

const TResourceEntry* FindResource(TResourceTable table, std::string_view type,
                                   std::string_view name) noexcept {
    const auto found = std::ranges::find_if(table, [&](const TResourceEntry& entry) {
        return SameTextAscii(entry.Type, type) && SameTextAscii(entry.Name, name);
    });
    return found == table.end() ? nullptr : &*found;
}

std::span<const std::uint8_t> LoadResource(std::string_view type, std::string_view name) {
    if (const TResourceEntry* entry = FindResource(ModuleResources, type, name)) return entry->Data;
    // The message names only the resource, not its type.
    throw EResNotFound(Format(SResNotFound, {name}));
}

}  // namespace vcl
