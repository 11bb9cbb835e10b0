// What the form classes ask of the application object without knowing it: the object in
// vcl/application installs itself here, and a program without one (the tests) gets the defaults.
#pragma once

#include "vcl/scoped_hook.h"

namespace vcl {

class TCustomForm;
class TObject;

class TApplicationHooks {
public:
    // Reports the exception being handled (call only inside a catch block).
    virtual void HandleException(TObject* sender) = 0;
    // The user closed `form` (its window's close button, or Close()).
    virtual void FormClosed(TCustomForm& form) = 0;

protected:
    ~TApplicationHooks() = default;
};

template <>
TApplicationHooks*& THookSlot<TApplicationHooks*>::Installed() noexcept;
using TScopedApplicationHooks = TScopedHook<TApplicationHooks*>;
TApplicationHooks* ApplicationHooks() noexcept;  // nullptr when none is installed

}  // namespace vcl
