// The module's resources: a constant table compiled into the program by rescomp.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vcl {

inline constexpr std::string_view RT_RCDATA = "RCDATA";
inline constexpr std::string_view RT_ICON = "ICON";  // a whole .ico file: its directory and images

constexpr std::uint16_t MakeLangId(std::uint16_t primary, std::uint16_t sublanguage) {
    return static_cast<std::uint16_t>((sublanguage << 10) | primary);
}

struct TResourceEntry {
    std::string_view Type;
    std::string_view Name;  // compared without regard to case
    std::uint16_t Language;
    std::span<const std::uint8_t> Data;
};

using TResourceTable = std::span<const TResourceEntry>;

// Every program links exactly one generated table; test programs link their own.
extern const TResourceTable ModuleResources;

// The first entry of `type` named `name` (any language); nullptr when there is none.
const TResourceEntry* FindResource(TResourceTable table, std::string_view type,
                                   std::string_view name) noexcept;

// The bytes of a resource of the module; raises EResNotFound "Resource <name> not found".
std::span<const std::uint8_t> LoadResource(std::string_view type, std::string_view name);

}  // namespace vcl
