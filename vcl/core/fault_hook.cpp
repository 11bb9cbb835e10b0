#include "vcl/fault_hook.h"

#include <utility>

namespace vcl {

namespace {
TFaultHook installed_hook;
}  // namespace

TFaultHook SetFaultHook(TFaultHook hook) { return std::exchange(installed_hook, std::move(hook)); }

void RunFaultHook(TFaultPoint point, const TObject& subject) {
    if (installed_hook) installed_hook(point, subject);
}

}  // namespace vcl
