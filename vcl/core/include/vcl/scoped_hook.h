// The process-wide hooks (where descriptions come from, who makes peers, the application
// object's services, the start-up hook, the tests' fault hook) are installed only by a
// TScopedHook: it installs one for as long as it lives and puts back the one it replaced,
// so a hook never outlives what it points to, however its installer's scope ends.
#pragma once

#include <utility>

namespace vcl {

template <typename Hook>
class TScopedHook;

// Where the hook of type `Hook` is kept (each hook has a type of its own); only its installer
// reaches it. The file that keeps the hook defines Installed().
template <typename Hook>
class THookSlot {
    friend class TScopedHook<Hook>;
    static Hook& Installed() noexcept;
};

// Installers of the same hook nest: the inner one goes first.
template <typename Hook>
class TScopedHook {
public:
    explicit TScopedHook(Hook hook) : previous_(std::exchange(THookSlot<Hook>::Installed(), std::move(hook))) {}
    ~TScopedHook() { THookSlot<Hook>::Installed() = std::move(previous_); }
    TScopedHook(const TScopedHook&) = delete;
    TScopedHook& operator=(const TScopedHook&) = delete;

private:
    Hook previous_;
};

}  // namespace vcl
