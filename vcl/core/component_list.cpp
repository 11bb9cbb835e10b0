#include "vcl/component_list.h"

#include <algorithm>

#include "vcl/exception.h"

namespace vcl {

constinit const TClassInfo TComponentList::ClassInfo{.Name = "TComponentList", .Parent = &TObject::ClassInfo};

// The list is no component itself; this one stands in for it in free notifications.
class TComponentList::TNexus final : public TComponent {
public:
    explicit TNexus(TComponentList& list) : TComponent(nullptr), list_(list) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        if (operation == TOperation::opRemove) list_.Forget(component);
        TComponent::Notification(component, operation);
    }

private:
    TComponentList& list_;
};

TComponentList::TComponentList() : nexus_(std::make_unique<TNexus>(*this)) {}

TComponentList::~TComponentList() { TComponentList::Clear(); }

TComponent* TComponentList::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {std::to_string(index)}));
    return items_[static_cast<std::size_t>(index)];
}

int TComponentList::IndexOf(const TComponent* component) const noexcept {
    auto found = std::find(items_.begin(), items_.end(), component);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TComponentList::Add(TComponent* component) {
    items_.push_back(component);
    if (component) component->FreeNotification(nexus_.get());
    return Count() - 1;
}

int TComponentList::Remove(TComponent* component) {
    const int index = IndexOf(component);
    if (index >= 0) Delete(index);
    return index;
}

void TComponentList::Delete(int index) {
    TComponent* component = Items(index);
    items_.erase(items_.begin() + index);
    Unwatch(component);
    Dispose(component);
}

TComponent* TComponentList::Extract(TComponent* component) {
    const int index = IndexOf(component);
    if (index < 0) return nullptr;
    items_.erase(items_.begin() + index);
    Unwatch(component);
    return component;
}

void TComponentList::Clear() {
    // One at a time, last first, while the rest are still watched: destroying one entry may
    // destroy others (the components it owns), which then leave the list by themselves.
    while (!items_.empty()) Delete(Count() - 1);
}

void TComponentList::Forget(TComponent* component) noexcept { std::erase(items_, component); }

void TComponentList::Unwatch(TComponent* component) {
    // The same component may stand in the list more than once; keep watching while it does.
    if (component && IndexOf(component) < 0) component->RemoveFreeNotification(nexus_.get());
}

void TComponentList::Dispose(TComponent* component) {
    if (owns_objects_ && component && !(component->ComponentState() & csDestroying)) delete component;
}

}  // namespace vcl
