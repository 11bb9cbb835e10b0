/*
 * Holds a single global fault hook; RunFaultHook passes each fault point and its subject to it
 * while one is set.
 */
#include "vcl/fault_hook.h"

namespace vcl {

namespace {
TFaultHook installed_hook;
}  // namespace

template <>
TFaultHook& THookSlot<TFaultHook>::Installed() noexcept { return installed_hook; }

void RunFaultHook(TFaultPoint point, const TObject& subject) {
    if (installed_hook) installed_hook(point, subject);
}

}  // namespace vcl
