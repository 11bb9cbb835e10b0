// The process-wide hooks (where descriptions come from, who makes peers, the application
// object's services, the start-up hook, the tests' fault hook) are installed only by a
// TScopedHook: it installs one for as long as it lives and puts back the one it replaced,
// so a hook never outlives what it points to, however its installer's scope ends.
#pragma once

#include <utility>

namespace vcl {

// `Slot` names one hook: its type, Hook, and where it is kept, Installed(), which only the
// installer reaches. Installers of the same hook nest: the inner one goes first.
template <typename Slot>
class TScopedHook {
public:
    using Hook = typename Slot::Hook;
    explicit TScopedHook(Hook hook) : previous_(std::exchange(Slot::Installed(), std::move(hook))) {}
    ~TScopedHook() { Slot::Installed() = std::move(previous_); }
    TScopedHook(const TScopedHook&) = delete;
    TScopedHook& operator=(const TScopedHook&) = delete;

private:
    Hook previous_;
};

}  // namespace vcl
