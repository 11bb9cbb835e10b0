// TComponentList: a list of components that watches each entry for its destruction.
//
// Adding costs O(1) amortised, and so does an entry's destruction elsewhere: the entry is
// noted as gone and the list drops all such entries in one pass the next time it is read by
// index or searched. Count() stays exact throughout.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "vcl/component.h"

namespace vcl {

class TComponentList : public TObject {
    VCL_CLASS(TComponentList)

public:
    TComponentList();  // empty, and owning its entries until told otherwise
    ~TComponentList() override;  // clears: with OwnsObjects, that destroys the entries

    bool OwnsObjects() const noexcept { return owns_objects_; }
    void SetOwnsObjects(bool owns_objects) noexcept { owns_objects_ = owns_objects; }

    int Count() const noexcept { return count_; }
    // Raises EListError for an index outside 0..Count()-1.
    TComponent* Items(int index) const;
    int IndexOf(const TComponent* component) const noexcept;

    int Add(TComponent* component);  // appends; an entry other than nullptr is watched
    // Remove and Delete destroy the entry when the list owns its objects; Extract never does.
    int Remove(TComponent* component);
    void Delete(int index);
    TComponent* Extract(TComponent* component);
    virtual void Clear();

private:
    class TNexus;
    void Forget(TComponent* component) noexcept;  // the entry was destroyed elsewhere
    void Purge() const;                            // drops the forgotten entries
    void Watch(TComponent* component);
    void Unwatch(TComponent* component);
    void Dispose(TComponent* component);

    mutable std::vector<TComponent*> items_;  // may still hold forgotten entries
    mutable std::vector<const TComponent*> forgotten_;
    std::unordered_map<const TComponent*, int> listed_;  // how many entries hold each component
    int count_ = 0;
    std::unique_ptr<TComponent> nexus_;  // receives the free notifications
    bool owns_objects_ = true;
};

}  // namespace vcl
