// How the binding target reads its input: the bytes before the stream's signature steer the
// run, the stream itself follows. An input that starts with the signature is a plain stream
// (the committed descriptions are such), read as before and sent no events.
//
//   [mode] [event: action, target, detail]...  "TPF0" ...
//
// Bytes that do not make up a whole event are ignored, so a mutation inside the prefix never
// moves the stream.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

// How the description is read. A new mode goes at the end of the list, and the mode byte picks
// among them modulo their count.
enum class TBindingMode : std::uint8_t {
    Strict,   // the reader as the program runs it
    Lenient,  // as the viewer reads: stand-ins for unknown classes, nothing fatal
};
inline constexpr int BindingModeCount = 2;

// What the user does to the window once it has been painted.
enum class TUserAction : std::uint8_t {
    WheelNotch,     // the wheel over a widget (a notch, a fine step, several notches)
    Click,          // a left click at a point of a widget
    DoubleClick,
    Drag,           // a left-button press, a move and a release elsewhere
    Key,            // a key (with its modifiers) to the focused widget
    ScrollBarStep,  // a click on a shown scroll bar: an arrow, or the trough for a page
    WindowChange,   // the window manager resizes, maximises, minimises or restores the window
    Close,          // the window's close button
    ContextMenu,    // a right click, the Menu key or Shift+F10, then an item of the menu or none
    Paste,          // text on the clipboard (or what Ctrl+C copies), then Ctrl+V or Shift+Insert
    Drop,           // text dragged in from another program and dropped at a point of a widget
};
inline constexpr int UserActionCount = 11;

struct TUserEvent {
    TUserAction Action;
    std::uint8_t Target;  // which of the widgets the action fits, modulo their count
    std::uint8_t Detail;  // where, which key, how far: the action's own choice
};

// The most bytes an input has in the fuzz runs (their -max_len): libFuzzer cuts a longer seed
// short.
inline constexpr std::size_t MaxInputSize = 4096;

// Long inputs send at most this many, so that one input stays quick.
inline constexpr std::size_t MaxUserEvents = 64;

struct TBindingInput {
    TBindingMode Mode = TBindingMode::Strict;
    std::vector<TUserEvent> Events;
    std::span<const std::uint8_t> Stream;  // from the signature on; all of it without one
    std::size_t StreamOffset = 0;          // where Stream starts in the input
};

TBindingInput SplitBindingInput(std::span<const std::uint8_t> input);

// The prefix that SplitBindingInput reads back as `mode` and `events` (for seed makers).
std::vector<std::uint8_t> BindingPrefix(TBindingMode mode, std::span<const TUserEvent> events);

}  // namespace fuzz
