#include "vcl/component.h"

#include <algorithm>
#include <cassert>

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

}  // namespace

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
    if (name.empty()) return nullptr;
    for (std::size_t slot = first_slot_; slot < slots_.size(); ++slot)
        if (TComponent* component = slots_[slot]; component && SameText(component->name_, name)) return component;
    return nullptr;
}

void TComponent::SetName(std::string_view name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format(SInvalidName, {name}));
    if (owner_) owner_->ValidateRename(this, name);
    name_ = name;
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
    component->owner_slot_ = slots_.size();
    slots_.push_back(component);
    ++component_count_;
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    assert(slots_[component->owner_slot_] == component);
    slots_[component->owner_slot_] = nullptr;
    --component_count_;
    component->owner_ = nullptr;
    if (walks_ == 0) TidyComponents();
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
    links_.push_back({component, component->links_.size()});
    component->links_.push_back({this, links_.size() - 1});
    ++link_count_;
    ++component->link_count_;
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
    // Owned components hear of everything their owner hears of, as in the platform. The walk
    // is in place: one removed meanwhile leaves an empty slot, one added meanwhile lands past
    // `end` and is not told.
    {
        const TScopedCount walk(walks_);
        const std::size_t end = slots_.size();
        for (std::size_t slot = first_slot_; slot < end; ++slot)
            if (TComponent* child = slots_[slot]; child && child != component) child->Notification(component, operation);
    }
    if (walks_ == 0) TidyComponents();
}

void TComponent::Loaded() { state_ &= static_cast<TComponentState>(~csLoading); }

}  // namespace vcl
