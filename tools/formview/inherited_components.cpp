/*
 * Checks an inherited description's components against a candidate ancestor tree. Each walk visits
 * only children marked inherited and matches them by name, case-insensitively. No walk descends
 * into an inline frame, since a frame's children come from its own description.
 */
#include "inherited_components.h"

#include <algorithm>

#include "vcl/name_rules.h"

namespace formview {

namespace {

bool IsInherited(const vcl::FormObject& object) { return (object.Flags & vcl::ffInherited) != 0; }
bool IsInline(const vcl::FormObject& object) { return (object.Flags & vcl::ffInline) != 0; }

// A child not marked inherited is skipped together with everything below it.
void CollectInheritedNames(const vcl::FormObject& parent, std::vector<std::string>& names) {
    for (const vcl::FormObject& child : parent.Children) {
        if (!IsInherited(child)) continue;
        names.push_back(child.Name);
        if (!IsInline(child)) CollectInheritedNames(child, names);
    }
}

}  // namespace

std::vector<std::string> InheritedNames(const vcl::FormObject& root) {
    std::vector<std::string> names;
    CollectInheritedNames(root, names);
    return names;
}

bool HoldsEveryInherited(const vcl::FormObject& root, const vcl::FormObject& candidate) {
    return std::ranges::all_of(root.Children, [&](const vcl::FormObject& child) {
        if (!IsInherited(child)) return true;
        const auto match = std::ranges::find_if(candidate.Children, [&](const vcl::FormObject& held) {
            return vcl::SameTextAscii(held.Name, child.Name);
        });
        // A missing name fails the whole check; an inline frame only needs to be present.
        return match != candidate.Children.end() && (IsInline(child) || HoldsEveryInherited(child, *match));
    });
}

bool IntroducesAnInherited(const vcl::FormObject& root, const vcl::FormObject& candidate) {
    // A candidate root that is not itself inherited brings in every component it holds.
    if (!IsInherited(candidate)) return true;
    return std::ranges::any_of(root.Children, [&](const vcl::FormObject& child) {
        if (!IsInherited(child)) return false;
        const auto match = std::ranges::find_if(candidate.Children, [&](const vcl::FormObject& held) {
            return vcl::SameTextAscii(held.Name, child.Name);
        });
        if (match == candidate.Children.end()) return false;
        // True where the candidate owns the match outright or, below a non-inline match, owns
        // something deeper.
        return !IsInherited(*match) || (!IsInline(child) && IntroducesAnInherited(child, *match));
    });
}

std::size_t ComponentCount(const vcl::FormObject& root) {
    std::size_t count = 0;
    // Each child counts itself plus everything below it.
    for (const vcl::FormObject& child : root.Children) count += 1 + ComponentCount(child);
    return count;
}

}  // namespace formview
