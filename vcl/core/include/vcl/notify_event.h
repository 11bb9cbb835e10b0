// TNotifyEvent: an event handler bound to the object whose method it runs.
#pragma once

#include "vcl/object.h"

namespace vcl {

namespace detail {
template <typename Method> struct MethodClass;
template <typename Class> struct MethodClass<void (Class::*)(TObject*)> { using Type = Class; };
template <typename Class> struct MethodClass<void (Class::*)(TObject*) noexcept> { using Type = Class; };
}  // namespace detail

using TMethodCode = void (*)(TObject* instance, TObject* sender);

// A method pointer in the platform's sense: code and the instance it runs on.
struct TNotifyEvent {
    TObject* Instance = nullptr;
    TMethodCode Code = nullptr;

    explicit operator bool() const noexcept { return Code != nullptr; }
    void operator()(TObject* sender) const { Code(Instance, sender); }
    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) = default;
};

// The plain function that runs `Method` on an instance of its class.
template <auto Method>
constexpr TMethodCode MethodCode() {
    using Class = typename detail::MethodClass<decltype(Method)>::Type;
    return [](TObject* instance, TObject* sender) { (static_cast<Class*>(instance)->*Method)(sender); };
}

// `Button->SetOnClick(Bind<&TMainForm::Button1Click>(this))`
template <auto Method>
TNotifyEvent Bind(typename detail::MethodClass<decltype(Method)>::Type* instance) {
    return TNotifyEvent{instance, MethodCode<Method>()};
}

}  // namespace vcl
