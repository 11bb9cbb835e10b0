// Events a class publishes that the layer never raises (a list view's OnData, a tree's
// OnExpanding): the stored handler is resolved like any other, so a misspelt method still
// fails the strict reading, and kept under its property's name for code that asks for it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "vcl/class_table_builders.h"
#include "vcl/notify_event.h"

namespace vcl {

class TKeptEvents {
public:
    // The handler stored for `name`; an empty one when none was.
    TNotifyEvent Find(std::string_view name) const noexcept {
        for (const auto& [event_name, event] : events_)
            if (SameText(event_name, name)) return event;
        return {};
    }
    // `name` must outlive the set: it is a class table's property name.
    void Set(std::string_view name, TNotifyEvent event) {
        for (auto& [event_name, kept] : events_)
            if (SameText(event_name, name)) {
                kept = event;
                return;
            }
        events_.emplace_back(name, event);
    }

private:
    std::vector<std::pair<std::string_view, TNotifyEvent>> events_;
};

namespace detail {
template <typename Member> struct KeptEventsOwner;
template <typename Class> struct KeptEventsOwner<TKeptEvents& (Class::*)() noexcept> {
    using Type = Class;
};
}  // namespace detail

// An event property kept in the TKeptEvents that `Events`, a member function
// `TKeptEvents& KeptEvents() noexcept`, gives.
template <auto Events>
constexpr TPropertyInfo KeptEventProperty(std::string_view name) {
    return {name, TPropertyKind::Event,
            [](TPersistent& instance, const TPropertyInfo& property, const FormValue& value,
               const TReadContext& context) {
                TNotifyEvent event;
                if (value.Type == TValueType::vaIdent)
                    event = context.ResolveMethod(value.Text);
                else if (value.Type != TValueType::vaNil)
                    InvalidPropertyValue();
                using Class = typename detail::KeptEventsOwner<decltype(Events)>::Type;
                (static_cast<Class&>(instance).*Events)().Set(property.Name, event);
            }};
}

}  // namespace vcl
