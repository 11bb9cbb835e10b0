// The one way back from Qt into the model. Every Qt event that runs model code goes through
// Dispatch, which hands any exception to the application object: none ever unwinds into Qt.
#pragma once

#include <utility>

#include "vcl/application.h"

namespace vcl::qt {

template <typename Action>
void Dispatch(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        try {
            if (Application) Application->HandleException(nullptr);
        } catch (...) {
            // Reporting failed too (out of memory, say); the loop goes on regardless.
        }
    }
}

}  // namespace vcl::qt
