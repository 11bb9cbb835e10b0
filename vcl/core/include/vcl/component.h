// TComponent: ownership, names and free notification.
//
// An owner keeps its components in insertion order and destroys them, last first, when it is
// destroyed. A component's name is empty or an identifier unique among its owner's components
// (compared without regard to case). A component that asked to be told of another's destruction
// receives Notification(other, opRemove) before the other is gone.
//
// Adding a component to its owner and removing it cost O(1) amortised: each component knows
// its slot in the owner's list, and a removed one leaves its slot empty until the list is
// packed (when empty slots outnumber the others, or an index is asked for). Finding an owned
// component by name, and so naming one, costs O(1) on average: the owner files its named
// components under their names.
//
// An owner passes each notification on to those of its components that may act on it: the
// ones whose class's Notification is not only its ancestors' or a link-driven one (see
// HearsOwnerNotifications), the ones linked to others, the ones that own components. The rest
// would do nothing with it, so a thousand buttons in one form cost no walk over them all for
// each one more. A notification walks that list in place; slots do not move while a walk is
// on, so components may be destroyed or added from inside a notification.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
};
using TComponentState = std::uint8_t;

class TFormReader;

class TComponent : public TPersistent {
    VCL_CLASS(TComponent)

public:
    // Joins `owner` (when given) through InsertComponent; if that raises, it never joined.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const noexcept { return owner_; }
    int ComponentCount() const noexcept { return static_cast<int>(component_count_); }
    // Raises EListError for an index outside 0..ComponentCount()-1.
    TComponent* Components(int index) const;
    int ComponentIndex() const noexcept;  // place in the owner's list, -1 without owner
    TComponent* FindComponent(std::string_view name) const noexcept;

    const std::string& Name() const noexcept { return name_; }
    // Raises EComponentError for a name that is no identifier or already used in the owner.
    virtual void SetName(std::string_view name);

    TComponentState ComponentState() const noexcept { return state_; }

    // A number of the program's own, stored with the component; the layer never reads it.
    int Tag() const noexcept { return tag_; }
    void SetTag(int tag) noexcept { tag_ = tag; }

    // Raises EComponentError for a name already used here. When a Notification(opInsert)
    // raises, the insertion is undone (those told hear of it as a removal) and the exception
    // goes on: the owner is as it was before.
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

    // A class whose Notification looks after nothing but the components it is linked to with
    // FreeNotification, and calls its ancestor's, says `using TLinkNotified = TheClass;`: its
    // components are then told of what their owner hears only when linked or owning.
    using TLinkNotified = TComponent;

protected:
    // Told of every component inserted into or removed from the owner chain, and of the
    // destruction of every component linked by FreeNotification. Overrides call the inherited one.
    virtual void Notification(TComponent* component, TOperation operation);
    // Runs once the whole description that created this component has been read.
    virtual void Loaded();

private:
    friend class TFormReader;

    // A free-notification link, kept on both sides; each side knows the other's slot of it.
    struct TLink {
        TComponent* other = nullptr;  // nullptr: the link was removed
        std::size_t other_slot = 0;
    };

    void NotifyLinksOfEnd() noexcept;
    void NotifyRemovalUndone(TComponent* component) noexcept;
    void ValidateRename(const TComponent* component, std::string_view new_name) const;
    void Rename(TComponent* component, std::string_view new_name);
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    TComponent* LastComponent() const noexcept;
    void TidyComponents() const;
    void PackComponents() const;
    void MakeRoomForListener();
    void Listen(TComponent* component) noexcept;
    void MayHear() noexcept;
    void ClassifyNewcomers(const TComponent* kept) noexcept;
    void TidyListeners() noexcept;
    std::size_t FindLink(const TComponent* other) const noexcept;
    void Unlink(std::size_t slot) noexcept;
    void TidyLinks() noexcept;

    TComponent* owner_ = nullptr;
    std::size_t owner_slot_ = 0;  // this component's slot in its owner's list
    // The owned components in insertion order from first_slot_ on, nullptr where one left.
    mutable std::vector<TComponent*> slots_;
    mutable std::size_t first_slot_ = 0;
    std::size_t component_count_ = 0;
    // Whether this component is told of what its owner hears: not known yet while it may
    // still be under construction, then Listens or Quiet; a quiet one that gets a link or a
    // component of its own listens from then on, until it leaves its owner.
    enum class THearing : std::uint8_t { Unknown, Listens, Quiet };
    THearing hearing_ = THearing::Unknown;
    std::size_t hearing_slot_ = 0;  // its slot in the owner's newcomers_ (Unknown) or listeners_
    std::vector<TComponent*> newcomers_;  // owned, not classified yet; nullptr where one left
    std::vector<TComponent*> listeners_;  // owned, told; nullptr where one left
    std::size_t listener_count_ = 0;
    struct TNameIndex;
    std::unique_ptr<TNameIndex> names_;  // the named owned components; made with the first one
    int walks_ = 0;  // notifications walking slots_ right now; the slots stay put meanwhile
    std::vector<TLink> links_;
    std::size_t link_count_ = 0;
    std::string name_;
    TComponentState state_ = 0;
    int tag_ = 0;
};

bool IsValidIdent(std::string_view name) noexcept;

}  // namespace vcl
