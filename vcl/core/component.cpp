#include "vcl/component.h"

#include <algorithm>
#include <cassert>

#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace vcl {

constinit const TClassInfo TComponent::ClassInfo{
    .Name = "TComponent", .Parent = &TPersistent::ClassInfo, .Create = CreateInstance<TComponent>};

bool IsValidIdent(std::string_view name) noexcept { return IsIdentifier(name); }

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    state_ |= csDestroying;
    // Everyone linked to this component hears of its end while it is still a TComponent.
    while (!free_notifies_.empty()) {
        TComponent* other = free_notifies_.back();
        free_notifies_.pop_back();
        other->Unlink(this);
        other->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction() { state_ |= csDestroying; }

void TComponent::SetParentComponent(TComponent*) {}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(Format(SListIndexError, {std::to_string(index)}));
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const noexcept {
    if (!owner_) return -1;
    auto& siblings = owner_->components_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept {
    if (name.empty()) return nullptr;
    for (TComponent* component : components_)
        if (SameText(component->name_, name)) return component;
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
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    assert(component && component->owner_ == this);
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    std::erase(components_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* component = components_.back();
        // Detach first: a component destroyed by its owner must not call back into a
        // half-destroyed owner to remove itself.
        RemoveComponent(component);
        delete component;
    }
}

void TComponent::FreeNotification(TComponent* component) {
    assert(component && component != this);
    if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
        free_notifies_.push_back(component);
        component->free_notifies_.push_back(this);
    }
    state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    Unlink(component);
    if (component) component->Unlink(this);
}

void TComponent::Unlink(TComponent* component) noexcept { std::erase(free_notifies_, component); }

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Owned components hear of everything their owner hears of, as in the platform; the list
    // is copied because a handler may remove components.
    const std::vector<TComponent*> owned = components_;
    for (TComponent* child : owned)
        if (child != component && std::find(components_.begin(), components_.end(), child) != components_.end())
            child->Notification(component, operation);
}

void TComponent::Loaded() { state_ &= static_cast<TComponentState>(~csLoading); }

}  // namespace vcl
