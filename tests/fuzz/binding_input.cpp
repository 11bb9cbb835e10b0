/*
 * Splits a fuzz input at the first "TPF0" into a steering prefix and the stream that follows. The
 * prefix's first byte picks the mode, and each following whole triple becomes an event, up to
 * MaxUserEvents. BindingPrefix writes such a prefix back.
 */
#include "binding_input.h"

#include <algorithm>
#include <string_view>

namespace fuzz {

namespace {
constexpr std::string_view Signature = "TPF0";
}  // namespace

TBindingInput SplitBindingInput(std::span<const std::uint8_t> input) {
    TBindingInput result;
    // The first match wins, so "TPF0" bytes inside the prefix would start the stream early.
    const auto signature = std::search(input.begin(), input.end(), Signature.begin(), Signature.end());
    if (signature == input.end()) {
        // No stream to find: the reader sees everything and says what is wrong with it.
        result.Stream = input;
        return result;
    }
    result.StreamOffset = static_cast<std::size_t>(signature - input.begin());
    result.Stream = input.subspan(result.StreamOffset);
    const std::span<const std::uint8_t> prefix = input.first(result.StreamOffset);
    if (prefix.empty()) return result;
    // For example, a mode byte of 5 gives 5 % 2 = 1, Lenient.
    result.Mode = static_cast<TBindingMode>(prefix[0] % BindingModeCount);
    // With a 6-byte prefix, one event is read from bytes 1 to 3; at = 4 fails since 7 > 6, so the
    // last two bytes are dropped.
    for (std::size_t at = 1; at + 3 <= prefix.size() && result.Events.size() < MaxUserEvents; at += 3)
        result.Events.push_back({static_cast<TUserAction>(prefix[at] % UserActionCount), prefix[at + 1], prefix[at + 2]});
    return result;
}

std::vector<std::uint8_t> BindingPrefix(TBindingMode mode, std::span<const TUserEvent> events) {
    std::vector<std::uint8_t> prefix{static_cast<std::uint8_t>(mode)};
    for (const TUserEvent& event : events)
        prefix.insert(prefix.end(), {static_cast<std::uint8_t>(event.Action), event.Target, event.Detail});
    return prefix;
}

}  // namespace fuzz
