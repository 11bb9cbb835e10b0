#include "vcl/application_hooks.h"

namespace vcl {

namespace {
TApplicationHooks* installed_hooks = nullptr;
}  // namespace

void SetApplicationHooks(TApplicationHooks* hooks) noexcept { installed_hooks = hooks; }
TApplicationHooks* ApplicationHooks() noexcept { return installed_hooks; }

}  // namespace vcl
