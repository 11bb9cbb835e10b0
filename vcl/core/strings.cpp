/*
 * Keeps an ordered list of text lines. TStrings builds Add, IndexOf, Text and the whole-list
 * accessors on Count, Get and Insert, and TStringList supplies those over a vector, checking each
 * index. The class table publishes the lines as the property Strings, written through SetStrings,
 * so a stored list replaces the current lines. Text and SetText convert between the list and one
 * block of text, which SplitLines breaks up.
 */
#include "vcl/strings.h"

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"

namespace vcl {

namespace {
constexpr TPropertyInfo StringsProperties[] = {
    StringListProperty<&TStrings::SetStrings>("Strings"),
};
}  // namespace

constinit const TClassInfo TStrings::ClassInfo{
    .Name = "TStrings", .Parent = &TPersistent::ClassInfo, .Properties = StringsProperties};
constinit const TClassInfo TStringList::ClassInfo{.Name = "TStringList", .Parent = &TStrings::ClassInfo};

// Splits at CR, LF or a CR LF pair and keeps a last line that has no terminator: "a\r\nb\n" gives
// {"a","b"}, "a\n\nb" gives {"a","","b"}, and empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void TStrings::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit) throw EListError(Format(SListIndexError, {std::to_string(index)}));
}

int TStrings::Add(std::string_view line) {
    const int index = Count();
    Insert(index, line);
    return index;
}

// Compares with SameText, without regard to case, and returns the first match.
int TStrings::IndexOf(std::string_view line) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), line)) return i;
    return -1;
}

// Ends every line with LF, the last one too, so SplitLines(Text()) gives back the same lines; a
// list holding one empty line becomes "\n".
std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += '\n';
    }
    return text;
}

void TStrings::SetText(std::string_view text) { SetStrings(SplitLines(text)); }

std::vector<std::string> TStrings::Strings() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) lines.push_back(Get(i));
    return lines;
}

// Clears first, then adds each line through the virtual Insert.
void TStrings::SetStrings(const std::vector<std::string>& lines) {
    Clear();
    for (const std::string& line : lines) Add(line);
}

std::string TStringList::Get(int index) const {
    CheckIndex(index, Count());
    return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, std::string_view line) {
    CheckIndex(index, Count());
    lines_[static_cast<std::size_t>(index)] = line;
}

void TStringList::Insert(int index, std::string_view line) {
    // The limit is Count()+1 so that index Count() appends, which Add relies on.
    CheckIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, std::string(line));
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    lines_.erase(lines_.begin() + index);
}

}  // namespace vcl
