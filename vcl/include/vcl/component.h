// TComponent: ownership, names and free notification.
//
// An owner keeps its components in insertion order and destroys them, last first, when it is
// destroyed. A component's name is empty or an identifier unique among its owner's components
// (compared without regard to case). A component that asked to be told of another's destruction
// receives Notification(other, opRemove) before the other is gone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/persistent.h"

namespace vcl {

enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag : std::uint8_t {
    csLoading = 1,       // its description is being read; Loaded() clears it
    csReading = 2,       // its own properties are being read
    csDestroying = 4,    // BeforeDestruction has run
    csFreeNotification = 8,
};
using TComponentState = std::uint8_t;

class TFormReader;

class TComponent : public TPersistent {
    VCL_CLASS(TComponent)

public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const noexcept { return owner_; }
    int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
    // Raises EListError for an index outside 0..ComponentCount()-1.
    TComponent* Components(int index) const;
    int ComponentIndex() const noexcept;  // place in the owner's list, -1 without owner
    TComponent* FindComponent(std::string_view name) const noexcept;

    const std::string& Name() const noexcept { return name_; }
    // Raises EComponentError for a name that is no identifier or already used in the owner.
    virtual void SetName(std::string_view name);

    TComponentState ComponentState() const noexcept { return state_; }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // `component` is told, by Notification(this, opRemove), when this one is destroyed, and the
    // other way round: a link is never left dangling on either side.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    void BeforeDestruction() override;

    // Where the form reader places a component it creates inside another one; components that
    // are displayed inside others (controls) override it.
    virtual void SetParentComponent(TComponent* parent);

protected:
    // Told of every component inserted into or removed from the owner chain, and of the
    // destruction of every component linked by FreeNotification. Overrides call the inherited one.
    virtual void Notification(TComponent* component, TOperation operation);
    // Runs once the whole description that created this component has been read.
    virtual void Loaded();

private:
    friend class TFormReader;

    void ValidateRename(const TComponent* component, std::string_view new_name) const;
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void Unlink(TComponent* component) noexcept;

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> free_notifies_;
    std::string name_;
    TComponentState state_ = 0;
};

bool IsValidIdent(std::string_view name) noexcept;

}  // namespace vcl
