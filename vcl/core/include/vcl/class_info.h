// Run-time class facts: one constant table per class with its name, its parent, its virtual
// constructor and its published fields, methods and properties. The form reader works from
// these tables alone; nothing else keeps class facts.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vcl/form_stream.h"
#include "vcl/notify_event.h"
#include "vcl/object.h"

namespace vcl {

class TComponent;
class TPersistent;
struct TPropertyInfo;

// What a property setter may ask of the reader that applies it.
class TReadContext {
public:
    // The root's published method of that name, bound to the root; raises EReadError if missing.
    virtual TNotifyEvent ResolveMethod(std::string_view name) const = 0;

protected:
    ~TReadContext() = default;
};

// A stored identifier and the value it stands for (`alClient`, `clBtnFace`, `fsBold`).
struct TIdentEntry {
    std::string_view Name;
    int Value;
};

enum class TPropertyKind : unsigned char {
    Integer,      // an integer, or one of the property's identifiers
    Boolean,
    String,
    Enumeration,  // one of the property's identifiers
    Set,          // a set of the property's identifiers, as bits 1 << Value
    Event,        // the name of a published method of the root
    Object,       // a persistent sub-object, set through dotted names ("Font.Name")
    StringList,   // a list of strings ("Lines.Strings")
};

// The stored integers a property takes: every value of its setter's parameter type unless the
// table narrows it (the platform's own subrange types, a divisor that must not be 0).
struct TValueRange {
    std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr bool Contains(std::int64_t value) const noexcept { return value >= Min && value <= Max; }
};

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

using TPropertySetter = void (*)(TPersistent& instance, const TPropertyInfo& property,
                                 const FormValue& value, const TReadContext& context);
using TSubObjectGetter = TPersistent* (*)(TPersistent& instance);

struct TPropertyInfo {
    std::string_view Name;
    TPropertyKind Kind;
    TPropertySetter Set = nullptr;            // every kind but Object
    TSubObjectGetter SubObject = nullptr;     // Object only
    std::span<const TIdentEntry> Identifiers = {};
    TValueRange Range = {};                    // Integer, Enumeration; for a Set, its bit numbers

    const TIdentEntry* FindIdentifier(std::string_view name) const noexcept;
};

// A published field: receives the component of its name while the owner's description is read.
struct TFieldInfo {
    std::string_view Name;
    // Stores `component` into the field of `root`; false if the component's class does not fit.
    bool (*Assign)(TComponent& root, TComponent* component);
    // What the field of `root` holds, and where it lies inside `root`: after a read, the
    // designed class's loader checks that each field was there to receive its component.
    TComponent* (*Held)(TComponent& root);
    const void* (*Address)(TComponent& root);
};

struct TMethodInfo {
    std::string_view Name;
    TMethodCode Code;
};

struct TClassInfo {
    std::string_view Name;
    const TClassInfo* Parent = nullptr;
    // The virtual constructor; nullptr for classes that are not created by name.
    TComponent* (*Create)(TComponent* owner) = nullptr;
    std::span<const TPropertyInfo> Properties = {};
    std::span<const TFieldInfo> Fields = {};
    std::span<const TMethodInfo> Methods = {};

    bool InheritsFrom(const TClassInfo& ancestor) const noexcept;
    // Searched from this class up to TObject; names compare without regard to case.
    const TPropertyInfo* FindProperty(std::string_view name) const noexcept;
    const TFieldInfo* FindField(std::string_view name) const noexcept;
    const TMethodInfo* FindMethod(std::string_view name) const noexcept;
};

// Every class of the layer, and every class of a program that its descriptions name, says
// VCL_CLASS(TName) at the top of its body and defines `TName::ClassInfo` as constant data.
#define VCL_CLASS(ClassName)                                                            \
public:                                                                                 \
    static const ::vcl::TClassInfo ClassInfo;                                          \
    const ::vcl::TClassInfo& ClassType() const override { return ClassName::ClassInfo; }

// Names compare without regard to ASCII case, as the platform compares them (name_rules.h).
bool SameText(std::string_view a, std::string_view b) noexcept;

// The value is of the wrong kind for the property: raises EReadError "Invalid property value".
[[noreturn]] void InvalidPropertyValue();

// --- Building the tables -------------------------------------------------------------------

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

template <typename Class>
TComponent* CreateInstance(TComponent* owner) {
    return new Class(owner);
}

}  // namespace vcl
