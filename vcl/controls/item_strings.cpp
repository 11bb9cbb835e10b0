/*
 * Reports each edit the base string list makes through these overrides to OnChange; replacing the
 * whole list reports a single change once it is done, not one per step.
 */
#include "vcl/item_strings.h"

#include "vcl/scoped_value.h"

namespace vcl {

void TItemStrings::Put(int index, std::string_view line) {
    TStringList::Put(index, line);
    Changed();
}

void TItemStrings::Insert(int index, std::string_view line) {
    TStringList::Insert(index, line);
    Changed();
}

void TItemStrings::Delete(int index) {
    TStringList::Delete(index);
    Changed();
}

void TItemStrings::Clear() {
    TStringList::Clear();
    Changed();
}

void TItemStrings::SetStrings(const std::vector<std::string>& lines) {
    {
        // While replacing_ is above zero, Changed stays silent.
        const TScopedCount replacing(replacing_);
        TStringList::SetStrings(lines);
    }
    Changed();
}

void TItemStrings::Changed() {
    if (replacing_ == 0 && OnChange) OnChange();
}

}  // namespace vcl
