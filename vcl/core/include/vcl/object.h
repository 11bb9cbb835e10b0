// The root of the class hierarchy: run-time class facts, and destruction that runs the
// pre-destruction step while the whole object is still intact.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>

namespace vcl {

struct TClassInfo;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo ClassInfo;
    virtual const TClassInfo& ClassType() const;
    std::string_view ClassName() const;
    bool InheritsFrom(const TClassInfo& ancestor) const;
    // For components: whether this one's class may act on a Notification its owner passes on
    // (VCL_CLASS answers it for each class).
    virtual bool HearsOwnerNotifications() const { return true; }

    // Run by the layer's creation paths once the constructor has returned.
    virtual void AfterConstruction() {}
    // Run by `delete` before any destructor, so a derived class's handlers see a whole object.
    virtual void BeforeDestruction() {}

    // `delete object` goes through here: BeforeDestruction, then the destructors, then the memory.
    void operator delete(TObject* object, std::destroying_delete_t);
    // Only for a constructor that raises: the new-expression then frees the memory through this.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    void operator delete(void* memory) noexcept { ::operator delete(memory); }
};

}  // namespace vcl
