#include "vcl/component.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <utility>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "vcl/scoped_value.h"

namespace vcl {

namespace {

constexpr TPropertyInfo ComponentProperties[] = {
    IntegerProperty<&TComponent::SetTag>("Tag"),
};

}  // namespace

constinit const TClassInfo TComponent::ClassInfo{.Name = "TComponent",
                                                 .Parent = &TPersistent::ClassInfo,
                                                 .Create = CreateInstance<TComponent>,
                                                 .Properties = ComponentProperties};

bool IsValidIdent(std::string_view name) noexcept { return IsIdentifier(name); }

namespace {

constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

template <typename Links>
void MakeRoomForLink(Links& links) {
    if (links.size() == links.capacity()) links.reserve(std::max<std::size_t>(4, 2 * links.size()));
}

// Hashes and compares names as SameText does: ASCII letters without regard to case.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        std::size_t hash = 14695981039346656037u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(AsciiToUpper(c))) * 1099511628211u;
        return hash;
    }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return SameTextAscii(a, b); }
};

}  // namespace

struct TComponent::TNameIndex {
    std::unordered_map<std::string, TComponent*, NameHash, NameEqual> Components;
};

TComponent::TComponent(TComponent* owner) {
    if (!owner) return;
    try {
        owner->InsertComponent(this);
    } catch (...) {
        // No destructor runs for a component whose constructor raised, so its end happens
        // here: whoever linked to it while it was being inserted hears of it, and whatever a
        // handler gave it meanwhile is destroyed, not left with an owner that is gone.
        state_ |= csDestroying;
        NotifyLinksOfEnd();
        DestroyComponents();
        throw;
    }
}

TComponent::~TComponent() {
    state_ |= csDestroying;
    NotifyLinksOfEnd();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

// Everyone linked to this component hears of its end while it is still a TComponent. The link
// goes first, so a handler that destroys other linked components finds it gone.
void TComponent::NotifyLinksOfEnd() noexcept {
    while (link_count_ > 0) {
        const std::size_t slot = links_.size() - 1;  // TidyLinks keeps the last slot live
        TComponent* other = links_[slot].other;
        Unlink(slot);
        other->Notification(this, TOperation::opRemove);
    }
}

void TComponent::BeforeDestruction() { state_ |= csDestroying; }

void TComponent::SetParentComponent(TComponent*) {}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(Format(SListIndexError, {std::to_string(index)}));
    const auto wanted = static_cast<std::size_t>(index);
    if (slots_.size() - first_slot_ == component_count_) return slots_[first_slot_ + wanted];
    if (walks_ == 0) {
        PackComponents();
        return slots_[wanted];
    }
    // Inside a notification the slots may not move: count the live ones.
    std::size_t seen = 0;
    for (std::size_t slot = first_slot_;; ++slot)
        if (slots_[slot] && seen++ == wanted) return slots_[slot];
}

int TComponent::ComponentIndex() const noexcept {
    if (!owner_) return -1;
    if (owner_->walks_ == 0) {
        owner_->TidyComponents();
        if (owner_->slots_.size() - owner_->first_slot_ != owner_->component_count_) owner_->PackComponents();
    } else {
        int index = 0;
        for (std::size_t slot = owner_->first_slot_; slot < owner_slot_; ++slot) index += owner_->slots_[slot] != nullptr;
        return index;
    }
    return static_cast<int>(owner_slot_ - owner_->first_slot_);
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept {
    if (name.empty() || !names_) return nullptr;
    const auto found = names_->Components.find(name);
    return found == names_->Components.end() ? nullptr : found->second;
}

void TComponent::SetName(std::string_view name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format(SInvalidName, {name}));
    if (owner_) {
        owner_->ValidateRename(this, name);
        owner_->Rename(this, name);
    } else {
        name_ = name;
    }
}

// Files the component under its new name before the old one is given up, so that a failure
// leaves both the name and the index as they were.
void TComponent::Rename(TComponent* component, std::string_view new_name) {
    if (new_name.empty()) {
        names_->Components.erase(component->name_);
        component->name_.clear();
        return;
    }
    if (!names_) names_ = std::make_unique<TNameIndex>();
    std::string name(new_name);
    if (SameTextAscii(new_name, component->name_)) {
        // Only the case changes: the entry stays, with the new spelling.
        std::string key(new_name);
        auto node = names_->Components.extract(component->name_);
        node.key().swap(key);
        component->name_.swap(name);
        names_->Components.insert(std::move(node));
        return;
    }
    [[maybe_unused]] const bool added = names_->Components.emplace(new_name, component).second;
    assert(added);
    if (!component->name_.empty()) names_->Components.erase(component->name_);
    component->name_.swap(name);
}

void TComponent::ValidateRename(const TComponent* component, std::string_view new_name) const {
    const TComponent* existing = FindComponent(new_name);
    if (existing && existing != component)
        throw EComponentError(Format(SDuplicateName, {new_name}));
}

void TComponent::InsertComponent(TComponent* component) {
    assert(component && component->owner_ == nullptr);
    ValidateRename(component, component->name_);
    Insert(component);
    try {
        Notification(component, TOperation::opInsert);
    } catch (...) {
        // Undone as a removal, so that whoever was told of the insertion hears of its end.
        Remove(component);
        NotifyRemovalUndone(component);
        throw;
    }
}

// A removal is never refused: it runs in destructors, and here, on the way out of a failed
// insertion, where a second exception would lose the first.
void TComponent::NotifyRemovalUndone(TComponent* component) noexcept {
    Notification(component, TOperation::opRemove);
}

void TComponent::RemoveComponent(TComponent* component) {
    assert(component && component->owner_ == this);
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    // Room first: whatever fails here fails before anything changed, and the classification
    // of newcomers and their promotion later on cannot fail.
    MakeRoomForLink(newcomers_);
    MakeRoomForListener();
    if (owner_) owner_->MakeRoomForListener();
    if (!component->name_.empty()) {
        if (!names_) names_ = std::make_unique<TNameIndex>();
        [[maybe_unused]] const bool filed = names_->Components.emplace(component->name_, component).second;
        assert(filed);
    }
    component->owner_slot_ = slots_.size();
    try {
        slots_.push_back(component);
    } catch (...) {
        if (!component->name_.empty()) names_->Components.erase(component->name_);
        throw;
    }
    ++component_count_;
    component->owner_ = this;
    component->hearing_ = THearing::Unknown;
    component->hearing_slot_ = newcomers_.size();
    newcomers_.push_back(component);
    MayHear();  // an owner passes on what it hears to what it owns
}

void TComponent::Remove(TComponent* component) {
    assert(slots_[component->owner_slot_] == component);
    slots_[component->owner_slot_] = nullptr;
    if (!component->name_.empty()) names_->Components.erase(component->name_);
    switch (component->hearing_) {
    case THearing::Unknown:
        newcomers_[component->hearing_slot_] = nullptr;
        while (!newcomers_.empty() && !newcomers_.back()) newcomers_.pop_back();
        break;
    case THearing::Listens:
        listeners_[component->hearing_slot_] = nullptr;
        --listener_count_;
        break;
    case THearing::Quiet: break;
    }
    component->hearing_ = THearing::Unknown;
    --component_count_;
    component->owner_ = nullptr;
    if (walks_ == 0) {
        TidyComponents();
        TidyListeners();
    }
}

// Enough room in listeners_ for every newcomer and one promotion more.
void TComponent::MakeRoomForListener() {
    const std::size_t wanted = listeners_.size() + newcomers_.size() + 1;
    if (listeners_.capacity() < wanted) listeners_.reserve(std::max<std::size_t>(4, 2 * wanted));
}

void TComponent::Listen(TComponent* component) noexcept {
    assert(listeners_.size() < listeners_.capacity());
    component->hearing_ = THearing::Listens;
    component->hearing_slot_ = listeners_.size();
    listeners_.push_back(component);
    ++listener_count_;
}

// This component got what makes it act on its owner's notifications: a link, or a component.
void TComponent::MayHear() noexcept {
    if (owner_ && hearing_ == THearing::Quiet) owner_->Listen(this);
}

// Each newcomer is classified at the first notification after it came, once its constructor
// has run; `kept` is the one the notification is about, which may still be in construction.
void TComponent::ClassifyNewcomers(const TComponent* kept) noexcept {
    TComponent* still_new = nullptr;
    for (TComponent* component : newcomers_) {
        if (!component) continue;
        if (component == kept) {
            still_new = component;
        } else if (component->HearsOwnerNotifications() || component->link_count_ > 0 ||
                   component->component_count_ > 0) {
            Listen(component);
        } else {
            component->hearing_ = THearing::Quiet;
        }
    }
    newcomers_.clear();
    if (still_new) {
        still_new->hearing_slot_ = 0;
        newcomers_.push_back(still_new);  // into the capacity just emptied
    }
}

// As TidyComponents, for the listeners.
void TComponent::TidyListeners() noexcept {
    assert(walks_ == 0);
    while (!listeners_.empty() && !listeners_.back()) listeners_.pop_back();
    if (listeners_.size() - listener_count_ <= listener_count_) return;
    std::size_t next = 0;
    for (TComponent* component : listeners_) {
        if (!component) continue;
        component->hearing_slot_ = next;
        listeners_[next++] = component;
    }
    listeners_.resize(next);
}

TComponent* TComponent::LastComponent() const noexcept {
    for (std::size_t slot = slots_.size(); slot > first_slot_; --slot)
        if (slots_[slot - 1]) return slots_[slot - 1];
    return nullptr;
}

// Drops empty slots at both ends, and packs once the empty slots outnumber the live ones:
// each removal pays for at most one slot moved later, so removal is O(1) amortised.
void TComponent::TidyComponents() const {
    assert(walks_ == 0);
    while (!slots_.empty() && !slots_.back()) slots_.pop_back();
    while (first_slot_ < slots_.size() && !slots_[first_slot_]) ++first_slot_;
    if (slots_.size() - component_count_ > component_count_) PackComponents();
}

void TComponent::PackComponents() const {
    assert(walks_ == 0);
    std::size_t next = 0;
    for (std::size_t slot = first_slot_; slot < slots_.size(); ++slot) {
        if (TComponent* component = slots_[slot]) {
            component->owner_slot_ = next;
            slots_[next++] = component;
        }
    }
    slots_.resize(next);
    first_slot_ = 0;
}

void TComponent::DestroyComponents() {
    while (TComponent* component = LastComponent()) {
        // Detach first: a component destroyed by its owner must not call back into a
        // half-destroyed owner to remove itself.
        RemoveComponent(component);
        delete component;
    }
}

void TComponent::FreeNotification(TComponent* component) {
    assert(component && component != this);
    if (FindLink(component) != NoSlot) return;
    // Both sides or neither: the room is made first, and pushing into it cannot fail.
    MakeRoomForLink(links_);
    MakeRoomForLink(component->links_);
    if (owner_) owner_->MakeRoomForListener();
    if (component->owner_) component->owner_->MakeRoomForListener();
    links_.push_back({component, component->links_.size()});
    component->links_.push_back({this, links_.size() - 1});
    ++link_count_;
    ++component->link_count_;
    // Linked, each may hear of the other's removal from a common owner.
    MayHear();
    component->MayHear();
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    if (const std::size_t slot = FindLink(component); slot != NoSlot) Unlink(slot);
}

// The slot of the link with `other` in this component's list. Links are mutual, so the
// shorter of the two lists is searched: a list watching thousands finds each in O(1).
std::size_t TComponent::FindLink(const TComponent* other) const noexcept {
    if (links_.size() <= other->links_.size()) {
        for (std::size_t slot = 0; slot < links_.size(); ++slot)
            if (links_[slot].other == other) return slot;
    } else {
        for (const TLink& link : other->links_)
            if (link.other == this) return link.other_slot;
    }
    return NoSlot;
}

void TComponent::Unlink(std::size_t slot) noexcept {
    const TLink link = links_[slot];
    links_[slot] = {};
    --link_count_;
    link.other->links_[link.other_slot] = {};
    --link.other->link_count_;
    TidyLinks();
    link.other->TidyLinks();
}

// As for the owned components; moving a link tells its counterpart the link's new slot.
void TComponent::TidyLinks() noexcept {
    while (!links_.empty() && !links_.back().other) links_.pop_back();
    if (links_.size() - link_count_ <= link_count_) return;
    std::size_t next = 0;
    for (const TLink& link : links_) {
        if (!link.other) continue;
        link.other->links_[link.other_slot].other_slot = next;
        links_[next++] = link;
    }
    links_.resize(next);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Owned components hear of everything their owner hears of, as in the platform; those
    // that would do nothing with it are passed over. The walk is in place: one removed
    // meanwhile leaves an empty slot, one added meanwhile lands past `end` and is not told.
    ClassifyNewcomers(component);
    {
        const TScopedCount walk(walks_);
        const std::size_t end = listeners_.size();
        for (std::size_t slot = 0; slot < end; ++slot)
            if (TComponent* child = listeners_[slot]; child && child != component) child->Notification(component, operation);
    }
    if (walks_ == 0) {
        TidyComponents();
        TidyListeners();
    }
}

void TComponent::Loaded() { state_ &= static_cast<TComponentState>(~csLoading); }

}  // namespace vcl
