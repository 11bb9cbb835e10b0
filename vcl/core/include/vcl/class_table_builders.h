// Building a class's constant tables (class_info.h): one function per kind of property, the
// published fields and methods, and VCL_PUBLISHED, which names an entry by its member. Each
// builder checks at compile time what it can (a range beyond its setter's type does not build).
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vcl/class_info.h"

namespace vcl {

template <typename Value>
constexpr TValueRange RangeOf() {
    if constexpr (std::is_enum_v<Value>) {
        return RangeOf<std::underlying_type_t<Value>>();
    } else {
        static_assert(std::is_integral_v<Value> && sizeof(Value) <= sizeof(std::int32_t),
                      "stored integers are 32-bit at most");
        return {std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()};
    }
}

namespace detail {
template <typename Member> struct SetterTraits;
template <typename Class, typename Argument> struct SetterTraits<void (Class::*)(Argument)> {
    using Type = Class;
    using Value = std::remove_cvref_t<Argument>;
};
template <typename Class, typename Argument>
struct SetterTraits<void (Class::*)(Argument) noexcept> : SetterTraits<void (Class::*)(Argument)> {};
template <typename Member> struct GetterTraits;
template <typename Class, typename Result> struct GetterTraits<Result* (Class::*)() const> {
    using Type = Class;
};
template <typename Class, typename Result>
struct GetterTraits<Result* (Class::*)() const noexcept> : GetterTraits<Result* (Class::*)() const> {};
template <typename Member> struct FieldTraits;
template <typename Class, typename Component> struct FieldTraits<Component* Class::*> {
    using Type = Class;
    using Value = Component;
};

template <auto Setter>
typename SetterTraits<decltype(Setter)>::Type& Target(TPersistent& instance) {
    return static_cast<typename SetterTraits<decltype(Setter)>::Type&>(instance);
}

// The stored value as a property of each kind takes it; each raises EReadError for a value of
// the wrong kind.
std::int64_t IntegerValue(const TPropertyInfo& property, const FormValue& value);
int IdentifierValue(const TPropertyInfo& property, const FormValue& value);
unsigned SetValue(const TPropertyInfo& property, const FormValue& value);
bool BooleanValue(const TPropertyInfo& property, const FormValue& value);
std::string StringValue(const TPropertyInfo& property, const FormValue& value);
std::vector<std::string> StringListValue(const TPropertyInfo& property, const FormValue& value);
// The name a reference stores; "" for nil.
std::string ReferenceValue(const TPropertyInfo& property, const FormValue& value);
double FloatValue(const TPropertyInfo& property, const FormValue& value);
std::vector<int> IntegerListValue(const TPropertyInfo& property, const FormValue& value);
// Sets each stored property of a collection's item through the item's own class table;
// raises EReadError for one the item does not have.
void ApplyItemProperties(TPersistent& item, const std::vector<FormProperty>& properties, const TReadContext& context);

// The setter of a property: converts the stored value, then passes it to `Setter`. The
// conversions keep to the property's Range, which lies within the parameter type, so the
// cast is exact.
template <auto Setter, auto Convert>
constexpr TPropertySetter ConvertingSetter() {
    return [](TPersistent& instance, const TPropertyInfo& property, const FormValue& value, const TReadContext&) {
        using Value = typename SetterTraits<decltype(Setter)>::Value;
        (Target<Setter>(instance).*Setter)(static_cast<Value>(Convert(property, value)));
    };
}
}  // namespace detail

namespace detail {
template <auto Setter>
using SetterValue = typename SetterTraits<decltype(Setter)>::Value;

// A range narrower than the setter's type, checked where the table is built: a table that
// asks for more than its setter takes does not compile.
template <auto Setter>
constexpr TValueRange CheckedRange(std::span<const TIdentEntry> identifiers, TValueRange range) {
    const TValueRange type = RangeOf<SetterValue<Setter>>();
    if (range.Min < type.Min || range.Max > type.Max || range.Min > range.Max)
        throw "the property's range exceeds its setter's type";
    for (const TIdentEntry& entry : identifiers)
        if (!range.Contains(entry.Value)) throw "an identifier's value lies outside the property's range";
    return range;
}
}  // namespace detail

template <auto Setter>
constexpr TPropertyInfo IntegerProperty(std::string_view name, std::span<const TIdentEntry> identifiers = {},
                                        TValueRange range = RangeOf<detail::SetterValue<Setter>>()) {
    return {name,        TPropertyKind::Integer, detail::ConvertingSetter<Setter, detail::IntegerValue>(), nullptr,
            identifiers, detail::CheckedRange<Setter>(identifiers, range)};
}

template <auto Setter>
constexpr TPropertyInfo BooleanProperty(std::string_view name) {
    return {name, TPropertyKind::Boolean, detail::ConvertingSetter<Setter, detail::BooleanValue>()};
}

template <auto Setter>
constexpr TPropertyInfo StringProperty(std::string_view name) {
    return {name, TPropertyKind::String, detail::ConvertingSetter<Setter, detail::StringValue>()};
}

template <auto Setter>
constexpr TPropertyInfo EnumProperty(std::string_view name, std::span<const TIdentEntry> identifiers) {
    const TValueRange range = RangeOf<detail::SetterValue<Setter>>();
    return {name,        TPropertyKind::Enumeration, detail::ConvertingSetter<Setter, detail::IdentifierValue>(),
            nullptr,     identifiers, detail::CheckedRange<Setter>(identifiers, range)};
}

template <auto Setter>
constexpr TPropertyInfo SetProperty(std::string_view name, std::span<const TIdentEntry> identifiers) {
    // Bit numbers that fit the setter's type; an element beyond it would shift past its width.
    constexpr TValueRange bits{0, std::numeric_limits<detail::SetterValue<Setter>>::digits - 1};
    return {name,        TPropertyKind::Set, detail::ConvertingSetter<Setter, detail::SetValue>(), nullptr,
            identifiers, detail::CheckedRange<Setter>(identifiers, bits)};
}

template <auto Setter>
constexpr TPropertyInfo StringListProperty(std::string_view name) {
    return {name, TPropertyKind::StringList, detail::ConvertingSetter<Setter, detail::StringListValue>()};
}

template <auto Setter>
constexpr TPropertyInfo EventProperty(std::string_view name) {
    return {name, TPropertyKind::Event,
            [](TPersistent& instance, const TPropertyInfo&, const FormValue& value,
               const TReadContext& context) {
                TNotifyEvent event;
                if (value.Type == TValueType::vaIdent)
                    event = context.ResolveMethod(value.Text);
                else if (value.Type != TValueType::vaNil)
                    InvalidPropertyValue();
                (detail::Target<Setter>(instance).*Setter)(event);
            }};
}

template <auto Getter>
constexpr TPropertyInfo ObjectProperty(std::string_view name) {
    return {name, TPropertyKind::Object, nullptr, [](TPersistent& instance) -> TPersistent* {
                using Class = typename detail::GetterTraits<decltype(Getter)>::Type;
                return (static_cast<Class&>(instance).*Getter)();
            }};
}

template <auto Field>
constexpr TFieldInfo PublishedField(std::string_view name) {
    using Class = typename detail::FieldTraits<decltype(Field)>::Type;
    using Value = typename detail::FieldTraits<decltype(Field)>::Value;
    return {name,
            [](TComponent& root, TComponent* component) {
                auto* typed = dynamic_cast<Value*>(component);
                if (component && !typed) return false;
                static_cast<Class&>(root).*Field = typed;
                return true;
            },
            [](TComponent& root) -> TComponent* { return static_cast<Class&>(root).*Field; },
            [](TComponent& root) -> const void* { return &(static_cast<Class&>(root).*Field); }};
}

template <auto Method>
constexpr TMethodInfo PublishedMethod(std::string_view name) {
    return {name, MethodCode<Method>()};
}

// A published field or method under the name it is declared with.
template <auto Member>
constexpr auto Published(std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>)
        return PublishedMethod<Member>(name);
    else
        return PublishedField<Member>(name);
}

// One entry of a class's published table, named by the member itself: VCL_PUBLISHED(TMainForm,
// Button1) stands for Published<&TMainForm::Button1>("Button1"), so the two cannot disagree.
#define VCL_PUBLISHED(ClassName, Member) ::vcl::Published<&ClassName::Member>(#Member)

// A reference to another component: the setter takes its name, and the class finds the
// component once loading is done, since it may be stored further down.
template <auto Setter>
constexpr TPropertyInfo ReferenceProperty(std::string_view name) {
    return {name, TPropertyKind::Reference, detail::ConvertingSetter<Setter, detail::ReferenceValue>()};
}

template <auto Setter>
constexpr TPropertyInfo FloatProperty(std::string_view name) {
    return {name, TPropertyKind::Float, detail::ConvertingSetter<Setter, detail::FloatValue>()};
}

// A list of 32-bit integers; the setter takes std::vector<int>.
template <auto Setter>
constexpr TPropertyInfo IntegerListProperty(std::string_view name) {
    return {name, TPropertyKind::IntegerList, detail::ConvertingSetter<Setter, detail::IntegerListValue>()};
}

// A collection of `Item`s, which the setter takes as std::vector<std::unique_ptr<Item>>: each
// stored item is read into a new Item through Item's table, and the setter takes them all at once, so a refused item leaves the collection as it was.
template <auto Setter>
constexpr TPropertyInfo CollectionProperty(std::string_view name) {
    return {name, TPropertyKind::Collection,
            [](TPersistent& instance, const TPropertyInfo&, const FormValue& value, const TReadContext& context) {
                using Items = detail::SetterValue<Setter>;
                if (value.Type != TValueType::vaCollection) InvalidPropertyValue();
                using Item = typename Items::value_type::element_type;
                Items items;
                items.reserve(value.Items.size());
                for (const FormCollectionItem& stored : value.Items)
                    detail::ApplyItemProperties(*items.emplace_back(std::make_unique<Item>()), stored.Properties,
                                                context);
                (detail::Target<Setter>(instance).*Setter)(std::move(items));
            }};
}

template <typename Class>
TComponent* CreateInstance(TComponent* owner) {
    return new Class(owner);
}

}  // namespace vcl
