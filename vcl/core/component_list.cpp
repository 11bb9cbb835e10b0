#include "vcl/component_list.h"

#include <algorithm>
#include <functional>

#include "vcl/exception.h"
#include "vcl/fault_hook.h"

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

TComponentList::TComponentList() : nexus_(std::make_unique<TNexus>(*this)) {
    RunFaultHook(TFaultPoint::CreateComponentList, *this);
}

TComponentList::~TComponentList() { TComponentList::Clear(); }

TComponent* TComponentList::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {std::to_string(index)}));
    Purge();
    return items_[static_cast<std::size_t>(index)];
}

int TComponentList::IndexOf(const TComponent* component) const noexcept {
    if (component && !listed_.contains(component)) return -1;
    Purge();
    auto found = std::find(items_.begin(), items_.end(), component);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TComponentList::Add(TComponent* component) {
    RunFaultHook(TFaultPoint::ComponentListAdd, component ? static_cast<const TObject&>(*component) : *this);
    Purge();
    items_.push_back(component);
    // Listed and watched, or not listed at all: an entry nobody watches would outlive its component.
    try {
        if (component) Watch(component);
    } catch (...) {
        items_.pop_back();
        throw;
    }
    ++count_;
    return Count() - 1;
}

void TComponentList::Watch(TComponent* component) {
    const auto [listed, first] = listed_.try_emplace(component, 0);
    if (first) {
        try {
            component->FreeNotification(nexus_.get());
        } catch (...) {
            listed_.erase(listed);
            throw;
        }
    }
    ++listed->second;
}

int TComponentList::Remove(TComponent* component) {
    const int index = IndexOf(component);
    if (index >= 0) Delete(index);
    return index;
}

void TComponentList::Delete(int index) {
    TComponent* component = Items(index);
    items_.erase(items_.begin() + index);
    --count_;
    Unwatch(component);
    Dispose(component);
}

TComponent* TComponentList::Extract(TComponent* component) {
    const int index = IndexOf(component);
    if (index < 0) return nullptr;
    items_.erase(items_.begin() + index);
    --count_;
    Unwatch(component);
    return component;
}

void TComponentList::Clear() {
    // One at a time, last first, while the rest are still watched: destroying one entry may
    // destroy others (the components it owns), which then leave the list by themselves.
    while (Count() > 0) Delete(Count() - 1);
}

void TComponentList::Forget(TComponent* component) noexcept {
    const auto listed = listed_.find(component);
    if (listed == listed_.end()) return;
    count_ -= listed->second;
    listed_.erase(listed);
    // Dropped from items_ later, all in one pass. Its address may come back for a new component
    // only through Add, which purges first.
    forgotten_.push_back(component);
}

void TComponentList::Purge() const {
    if (forgotten_.empty()) return;
    if (forgotten_.size() == 1) {
        std::erase(items_, forgotten_.front());
    } else {
        std::sort(forgotten_.begin(), forgotten_.end(), std::less<>());
        std::erase_if(items_, [this](const TComponent* item) {
            return item && std::binary_search(forgotten_.begin(), forgotten_.end(), item, std::less<>());
        });
    }
    forgotten_.clear();
}

void TComponentList::Unwatch(TComponent* component) {
    // The same component may stand in the list more than once; keep watching while it does.
    if (!component) return;
    const auto listed = listed_.find(component);
    if (listed == listed_.end() || --listed->second > 0) return;
    listed_.erase(listed);
    component->RemoveFreeNotification(nexus_.get());
}

void TComponentList::Dispose(TComponent* component) {
    if (owns_objects_ && component && !(component->ComponentState() & csDestroying)) delete component;
}

}  // namespace vcl
