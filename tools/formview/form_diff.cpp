/*
 * Turns description chains into single trees and lists how two such trees differ. AppliedTree lays
 * each description over the ones before it with ApplyLayer. CompareForms flattens both trees with
 * Components into keyed entries and pairs them by upper-cased key. It emits Added, Class, Parent
 * and Property changes in the new tree's order, then Removed ones in the old tree's order.
 * Property values are compared as the text ValueText writes, so two values differ exactly when
 * their written text does.
 */
#include "form_diff.h"

#include <algorithm>
#include <map>
#include <optional>

#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace formview {

namespace {

bool IsInherited(const vcl::FormObject& object) { return (object.Flags & vcl::ffInherited) != 0; }
bool IsInline(const vcl::FormObject& object) { return (object.Flags & vcl::ffInline) != 0; }

// Merges one layer into the tree built so far. The class name always follows the layer, the name
// only when the layer gives one. A property already held (matched case-insensitively) takes the
// layer's value in place, keeping the ancestor's order, and new properties go last.
void ApplyLayer(vcl::FormObject& applied, const vcl::FormObject& layer) {
    applied.ClassName = layer.ClassName;
    if (!layer.Name.empty()) applied.Name = layer.Name;
    for (const vcl::FormProperty& property : layer.Properties) {
        const auto same = std::ranges::find_if(applied.Properties, [&](const vcl::FormProperty& held) {
            return vcl::SameTextAscii(held.Name, property.Name);
        });
        if (same != applied.Properties.end()) {
            same->Value = property.Value;
        } else {
            applied.Properties.push_back(property);
        }
    }
    // Only a child marked inherited is matched by name and merged recursively. Every other child
    // is appended, even when one of that name is already there, so new children follow the
    // inherited ones.
    for (const vcl::FormObject& child : layer.Children) {
        const auto same = IsInherited(child) ? std::ranges::find_if(applied.Children,
                                                                      [&](const vcl::FormObject& held) {
                                                                          return vcl::SameTextAscii(held.Name, child.Name);
                                                                      })
                                             : applied.Children.end();
        if (same != applied.Children.end()) {
            ApplyLayer(*same, child);
        } else {
            applied.Children.push_back(child);
        }
    }
}

// The value as the text form writes it, on one line: a list or collection's lines joined.
std::string ValueText(const vcl::FormValue& value) {
    // Writes a throwaway object holding just this value, then keeps the text after its " = " and
    // before the closing "\nend".
    vcl::FormObject holder;
    holder.ClassName = "T";
    holder.Name = "A";
    holder.Properties.push_back({"P", value, 0, 0});
    std::string text;
    try {
        text = vcl::WriteTextForm(holder);
    } catch (const vcl::Exception&) {
        return "(a value the text cannot hold)";
    }
    const std::size_t start = text.find(" = ");
    const std::size_t end = text.rfind("\nend");
    // If those markers are not where expected, the whole written text is returned instead.
    if (start == std::string::npos || end == std::string::npos || end < start) return text;
    std::string joined;
    bool at_line_start = false;
    // Line breaks and the indentation after them are dropped, and each later line joins with one
    // space; spaces within a line stay. For example, "(\n  'a'\n  'b')" becomes "( 'a' 'b')".
    for (const char c : std::string_view(text).substr(start + 3, end - start - 3)) {
        if (c == '\n' || c == '\r') {
            at_line_start = true;
        } else if (at_line_start && c == ' ') {
            continue;
        } else {
            if (at_line_start && !joined.empty()) joined += ' ';
            at_line_start = false;
            joined += c;
        }
    }
    return joined;
}

std::string Upper(std::string text) {
    for (char& c : text) c = vcl::AsciiToUpper(c);
    return text;
}

// One component of a flattened tree, with the key it is paired by.
struct Located {
    const vcl::FormObject* Object;
    std::string Key;     // upper case: names compare regardless of case
    std::string Name;    // as the report names it
    std::string Parent;  // the parent's name as the report names it
};

// Every object below `object`, depth first. A component is named by its owner's name space:
// the root's, or an inline frame's for the frame's own children. A component without a name
// is its parent's child by class and place among the unnamed.
void Collect(const vcl::FormObject& object, const std::string& name, const std::string& space,
             std::vector<Located>& found) {
    // Counts unnamed children per upper-cased class, within this parent only.
    std::map<std::string, int> unnamed;
    for (const vcl::FormObject& child : object.Children) {
        // Under Panel1, two unnamed TLabels become "Panel1/TLabel#1" and "Panel1/TLabel#2". A
        // named child is its name space plus its name, so Button1 keeps one key under any parent
        // and a move shows as a Parent change, while a moved unnamed child shows as removed and
        // added.
        std::string child_name = child.Name.empty()
                                     ? name + "/" + child.ClassName + "#" + std::to_string(++unnamed[Upper(child.ClassName)])
                                     : space + child.Name;
        found.push_back({&child, Upper(child_name), child_name, name});
        // Inside an inline frame Frame1, descendants are keyed "Frame1.Name"; elsewhere the name
        // space passes down unchanged.
        Collect(child, child_name, IsInline(child) ? child_name + "." : space, found);
    }
}

std::vector<Located> Components(const vcl::FormObject& root) {
    const std::string root_name = root.Name.empty() ? root.ClassName : root.Name;
    // The root's key is empty, so the two roots always pair whatever their names; an unnamed root
    // is reported by its class name.
    std::vector<Located> found{{&root, {}, root_name, {}}};
    Collect(root, root_name, "", found);
    return found;
}

void CompareProperties(const Located& before, const Located& after, std::vector<ComponentChange>& changes) {
    const auto find = [](const vcl::FormObject& object, const std::string& name) -> const vcl::FormProperty* {
        const auto same = std::ranges::find_if(object.Properties, [&](const vcl::FormProperty& held) {
            return vcl::SameTextAscii(held.Name, name);
        });
        return same == object.Properties.end() ? nullptr : &*same;
    };
    // Takes the union of names: the old object's in stored order, then those only the new one has.
    // A property absent on one side compares as "(default)".
    std::vector<std::string> names;
    for (const vcl::FormProperty& property : before.Object->Properties) names.push_back(property.Name);
    for (const vcl::FormProperty& property : after.Object->Properties)
        if (!find(*before.Object, property.Name)) names.push_back(property.Name);
    for (const std::string& name : names) {
        const vcl::FormProperty* old_value = find(*before.Object, name);
        const vcl::FormProperty* new_value = find(*after.Object, name);
        const std::string old_text = old_value ? ValueText(old_value->Value) : "(default)";
        const std::string new_text = new_value ? ValueText(new_value->Value) : "(default)";
        if (old_text != new_text)
            changes.push_back({ComponentChange::TKind::Property, after.Name, {}, name, old_text, new_text});
    }
}

}  // namespace

vcl::FormObject AppliedTree(const DescriptionChain& chain) {
    vcl::FormObject applied;
    for (const DescriptionFile& layer : chain.Layers) ApplyLayer(applied, layer.Description.Tree);
    return applied;
}

std::vector<ComponentChange> CompareForms(const vcl::FormObject& before, const vcl::FormObject& after) {
    const std::vector<Located> old_components = Components(before);
    const std::vector<Located> new_components = Components(after);
    std::map<std::string, const Located*> old_by_key;
    // try_emplace keeps the first component of each key; later ones with that key are never
    // compared on their own.
    for (const Located& component : old_components) old_by_key.try_emplace(component.Key, &component);
    std::map<std::string, const Located*> new_by_key;
    for (const Located& component : new_components) new_by_key.try_emplace(component.Key, &component);
    std::vector<ComponentChange> changes;
    for (const Located& component : new_components) {
        if (new_by_key[component.Key] != &component) continue;  // a second of one name compares as the first
        const auto old_component = old_by_key.find(component.Key);
        if (old_component == old_by_key.end()) {
            changes.push_back({ComponentChange::TKind::Added, component.Name, component.Object->ClassName, {}, {}, {}});
            continue;
        }
        const Located& old = *old_component->second;
        // A class change does not stop the parent and property comparison below.
        if (!vcl::SameTextAscii(old.Object->ClassName, component.Object->ClassName))
            changes.push_back({ComponentChange::TKind::Class, component.Name, {}, {}, old.Object->ClassName,
                               component.Object->ClassName});
        if (!vcl::SameTextAscii(old.Parent, component.Parent))
            changes.push_back({ComponentChange::TKind::Parent, component.Name, {}, {}, old.Parent, component.Parent});
        CompareProperties(old, component, changes);
    }
    // Removed covers each old component that is first of its key, where the new tree lacks that
    // key.
    for (const Located& component : old_components)
        if (old_by_key[component.Key] == &component && !new_by_key.contains(component.Key))
            changes.push_back({ComponentChange::TKind::Removed, component.Name, component.Object->ClassName, {}, {}, {}});
    return changes;
}

std::string DescribeChange(const ComponentChange& change) {
    switch (change.Kind) {
    case ComponentChange::TKind::Added: return "+ " + change.Component + ": " + change.ClassName;
    case ComponentChange::TKind::Removed: return "- " + change.Component + ": " + change.ClassName;
    case ComponentChange::TKind::Class:
        return change.Component + ": class " + change.Before + " -> " + change.After;
    case ComponentChange::TKind::Parent:
        return change.Component + ": parent " + change.Before + " -> " + change.After;
    case ComponentChange::TKind::Property:
        return change.Component + ": " + change.Property + " " + change.Before + " -> " + change.After;
    }
    return {};
}

// Matched case-insensitively, so "left" counts too.
bool IsBoundsProperty(std::string_view property) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"Left", "Top", "Width", "Height", "ClientWidth",
                                                                        "ClientHeight", "Align"},
                               [&](std::string_view bounds) { return vcl::SameTextAscii(property, bounds); });
}

}  // namespace formview
