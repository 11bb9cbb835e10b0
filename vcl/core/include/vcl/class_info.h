// Run-time class facts: one constant table per class with its name, its parent, its virtual
// constructor and its published fields, methods and properties. The form reader works from
// these tables alone; nothing else keeps class facts. The tables are written with the builders
// of class_table_builders.h.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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
    Reference,    // another component of the description, by name ("ActivePage = TabSheet2"), or nil
    Collection,   // a list of items, each with properties of its own ("Panels = <item ... end>")
    Float,        // a floating-point number (a date picker's Date and Time)
    IntegerList,  // a list of integers ("ColWidths = (64 30 64)")
};

// The stored integers a property takes: every value of its setter's parameter type unless the
// table narrows it (the platform's own subrange types, a divisor that must not be 0).
struct TValueRange {
    std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr bool Contains(std::int64_t value) const noexcept { return value >= Min && value <= Max; }
};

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

// Where a class's property lookup goes: on to its ancestors' tables, or its own table alone
// (a class that stands for another one and publishes only what it takes of it).
enum class TPropertyLookup : unsigned char { WithAncestors, OwnOnly };

struct TClassInfo {
    std::string_view Name;
    const TClassInfo* Parent = nullptr;
    // The virtual constructor; nullptr for classes that are not created by name.
    TComponent* (*Create)(TComponent* owner) = nullptr;
    std::span<const TPropertyInfo> Properties = {};
    TPropertyLookup PropertyLookup = TPropertyLookup::WithAncestors;
    std::span<const TFieldInfo> Fields = {};
    std::span<const TMethodInfo> Methods = {};
    // Properties of its ancestors that this class does not publish (a bevel takes none of the
    // mouse events every control stores): unknown on it and on its descendants.
    std::span<const std::string_view> Unpublished = {};

    bool InheritsFrom(const TClassInfo& ancestor) const noexcept;
    // Searched from this class up to TObject (properties: up to a class whose lookup is its
    // own table alone); names compare without regard to case.
    const TPropertyInfo* FindProperty(std::string_view name) const noexcept;
    const TFieldInfo* FindField(std::string_view name) const noexcept;
    const TMethodInfo* FindMethod(std::string_view name) const noexcept;
};

template <typename Member>
struct TMemberClass;
template <typename Class, typename Result, typename... Arguments>
struct TMemberClass<Result (Class::*)(Arguments...)> {
    using Type = Class;
};

// Whether a component of exactly class T may act on what its owner is told (see
// TComponent::HearsOwnerNotifications): unless the Notification it has is one that looks
// after nothing but the components it is linked to, which its class says with
// `using TLinkNotified = TheClass;`. An object of a class derived from T without a VCL_CLASS
// of its own may override Notification unseen, and so hears.
template <typename T>
struct TOwnerNotificationProbe {
    static bool Hears(const T& object) {
        if constexpr (!std::is_base_of_v<TComponent, T>) {
            return true;
        } else {
            if (typeid(object) != typeid(T)) return true;
            using Overrider = typename TMemberClass<decltype(&T::Notification)>::Type;
            return !std::is_same_v<typename Overrider::TLinkNotified, Overrider>;
        }
    }
};

// Every class of the layer, and every class of a program that its descriptions name, says
// VCL_CLASS(TName) at the top of its body and defines `TName::ClassInfo` as constant data.
#define VCL_CLASS(ClassName)                                                                \
public:                                                                                     \
    static const ::vcl::TClassInfo ClassInfo;                                              \
    const ::vcl::TClassInfo& ClassType() const override { return ClassName::ClassInfo; }  \
    bool HearsOwnerNotifications() const override {                                       \
        return ::vcl::TOwnerNotificationProbe<ClassName>::Hears(*this);                    \
    }                                                                                       \
    friend struct ::vcl::TOwnerNotificationProbe<ClassName>;

// Names compare without regard to ASCII case, as the platform compares them (name_rules.h).
bool SameText(std::string_view a, std::string_view b) noexcept;

// The value is of the wrong kind for the property: raises EReadError "Invalid property value".
[[noreturn]] void InvalidPropertyValue();

}  // namespace vcl
