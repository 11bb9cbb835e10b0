// The symbolic names a LANGUAGE statement may use for its primary language and sublanguage.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rescomp {

std::optional<std::uint16_t> PrimaryLanguageByName(std::string_view name);
std::optional<std::uint16_t> SublanguageByName(std::string_view name);

}  // namespace rescomp
