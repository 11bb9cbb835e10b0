/*
 * Finds class descriptors, their published properties, fields and methods by case-insensitive
 * name, walking the Parent chain. It also turns each kind of stored form value into the value a
 * property setter takes. Every conversion rejects a wrong type or an out-of-range value by
 * throwing EReadError through InvalidPropertyValue. ApplyItemProperties ties these together: it
 * resolves dotted property names through sub-objects and calls the property's setter with the
 * stored value.
 */
#include "vcl/class_info.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "vcl/persistent.h"

namespace vcl {

constinit const TClassInfo TPersistent::ClassInfo{.Name = "TPersistent", .Parent = &TObject::ClassInfo};

bool SameText(std::string_view a, std::string_view b) noexcept { return SameTextAscii(a, b); }

// This function always throws, which is why the conversions below can end in it without a return.
void InvalidPropertyValue() { throw EReadError("Invalid property value"); }

const TIdentEntry* TPropertyInfo::FindIdentifier(std::string_view name) const noexcept {
    for (const TIdentEntry& entry : Identifiers)
        if (SameText(entry.Name, name)) return &entry;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const noexcept {
    for (const TClassInfo* info = this; info; info = info->Parent)
        if (info == &ancestor) return true;
    return false;
}

namespace {
template <typename Entry>
const Entry* FindIn(const TClassInfo* info, std::span<const Entry> TClassInfo::*table, std::string_view name) {
    // Fields and methods are found in the nearest class that declares the name. Unlike
    // FindProperty, this ignores Unpublished and OwnOnly.
    for (; info; info = info->Parent)
        for (const Entry& entry : info->*table)
            if (SameText(entry.Name, name)) return &entry;
    return nullptr;
}
}  // namespace

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const noexcept {
    for (const TClassInfo* info = this; info; info = info->Parent) {
        // The class's own properties are searched before its Unpublished list. An Unpublished name
        // therefore hides only the ancestors' properties of that name, and the search stops there
        // with null.
        for (const TPropertyInfo& entry : info->Properties)
            if (SameText(entry.Name, name)) return &entry;
        for (std::string_view hidden : info->Unpublished)
            if (SameText(hidden, name)) return nullptr;
        // A class marked OwnOnly exposes none of its ancestors' properties.
        if (info->PropertyLookup == TPropertyLookup::OwnOnly) break;
    }
    return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const noexcept {
    return FindIn(this, &TClassInfo::Fields, name);
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const noexcept {
    return FindIn(this, &TClassInfo::Methods, name);
}

namespace detail {

std::int64_t IntegerValue(const TPropertyInfo& property, const FormValue& value) {
    if (value.IsInteger()) {
        // A plain integer must lie in the property's Range. An identifier gives the value from the
        // property's table without that range check.
        if (!property.Range.Contains(value.Integer)) InvalidPropertyValue();
        return value.Integer;
    }
    if (value.Type == TValueType::vaIdent) {
        if (const TIdentEntry* entry = property.FindIdentifier(value.Text)) return entry->Value;
    }
    InvalidPropertyValue();
}

int IdentifierValue(const TPropertyInfo& property, const FormValue& value) {
    if (value.Type == TValueType::vaIdent) {
        if (const TIdentEntry* entry = property.FindIdentifier(value.Text)) return entry->Value;
    }
    InvalidPropertyValue();
}

unsigned SetValue(const TPropertyInfo& property, const FormValue& value) {
    if (value.Type != TValueType::vaSet) InvalidPropertyValue();
    unsigned bits = 0;
    for (const std::string& element : value.Elements) {
        const TIdentEntry* entry = property.FindIdentifier(element);
        if (!entry || !property.Range.Contains(entry->Value)) InvalidPropertyValue();
        // Each identifier sets the bit at its value, so values 0 and 2 give 5. A repeated element
        // sets the same bit again, and an empty set gives 0.
        bits |= 1u << entry->Value;
    }
    return bits;
}

bool BooleanValue(const TPropertyInfo&, const FormValue& value) {
    if (value.Type == TValueType::vaTrue) return true;
    if (value.Type == TValueType::vaFalse) return false;
    InvalidPropertyValue();
}

std::string StringValue(const TPropertyInfo&, const FormValue& value) {
    if (!value.IsString()) InvalidPropertyValue();
    return value.Text;
}

std::vector<std::string> StringListValue(const TPropertyInfo& property, const FormValue& value) {
    if (value.Type != TValueType::vaList) InvalidPropertyValue();
    std::vector<std::string> lines;
    lines.reserve(value.List.size());
    for (const FormValue& item : value.List) lines.push_back(StringValue(property, item));
    return lines;
}

std::string ReferenceValue(const TPropertyInfo&, const FormValue& value) {
    // nil stands for no reference and becomes the empty string.
    if (value.Type == TValueType::vaNil) return {};
    if (value.Type != TValueType::vaIdent) InvalidPropertyValue();
    return value.Text;
}

double FloatValue(const TPropertyInfo&, const FormValue& value) {
    long double number = 0;
    if (value.IsFloat() || value.Type == TValueType::vaDate)
        number = value.Number;
    else if (value.IsInteger())
        number = static_cast<long double>(value.Integer);
    else
        InvalidPropertyValue();
    // A stored extended may lie beyond a double, or be no number at all.
    if (!(std::fabs(number) <= std::numeric_limits<double>::max())) InvalidPropertyValue();
    return static_cast<double>(number);
}

std::vector<int> IntegerListValue(const TPropertyInfo&, const FormValue& value) {
    if (value.Type != TValueType::vaList) InvalidPropertyValue();
    std::vector<int> numbers;
    numbers.reserve(value.List.size());
    for (const FormValue& item : value.List) {
        // Each element must be an integer within int, or the whole list is rejected.
        if (!item.IsInteger() || item.Integer < std::numeric_limits<int>::min() ||
            item.Integer > std::numeric_limits<int>::max())
            InvalidPropertyValue();
        numbers.push_back(static_cast<int>(item.Integer));
    }
    return numbers;
}

void ApplyItemProperties(TPersistent& item, const std::vector<FormProperty>& properties, const TReadContext& context) {
    for (const FormProperty& property : properties) {
        TPersistent* target = &item;
        std::string_view path = property.Name;
        const TPropertyInfo* info = nullptr;
        for (;;) {
            // For "Font.Name", Font is found on the item and must be an Object property. Its
            // sub-object becomes the target, and Name is then looked up on that sub-object.
            const std::size_t dot = path.find('.');
            info = target->ClassType().FindProperty(path.substr(0, dot));
            if (!info || dot == std::string_view::npos) break;
            // A dotted path through a property that is not an object is reported as a missing
            // property.
            if (info->Kind != TPropertyKind::Object) {
                info = nullptr;
                break;
            }
            target = info->SubObject(*target);
            path.remove_prefix(dot + 1);
        }
        if (!info) throw EReadError(Format("Property %s does not exist", {property.Name}));
        // An object property cannot take a value directly; only its own properties can be set,
        // through a dotted name.
        if (info->Kind == TPropertyKind::Object) InvalidPropertyValue();
        info->Set(*target, *info, property.Value, context);
    }
}

}  // namespace detail
}  // namespace vcl
