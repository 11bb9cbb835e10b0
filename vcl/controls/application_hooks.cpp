/*
 * Holds the one installed TApplicationHooks pointer, set through its hook slot and read by
 * ApplicationHooks().
 */
#include "vcl/application_hooks.h"

namespace vcl {

namespace {
TApplicationHooks* installed_hooks = nullptr;
}  // namespace

template <>
TApplicationHooks*& THookSlot<TApplicationHooks*>::Installed() noexcept { return installed_hooks; }
TApplicationHooks* ApplicationHooks() noexcept { return installed_hooks; }

}  // namespace vcl
