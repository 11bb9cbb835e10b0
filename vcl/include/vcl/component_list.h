// TComponentList: a list of components that watches each entry for its destruction.
#pragma once

#include <memory>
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

    int Count() const noexcept { return static_cast<int>(items_.size()); }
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
    void Unwatch(TComponent* component);
    void Dispose(TComponent* component);

    std::vector<TComponent*> items_;
    std::unique_ptr<TComponent> nexus_;  // receives the free notifications
    bool owns_objects_ = true;
};

}  // namespace vcl
