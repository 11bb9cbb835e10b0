// What the user sees when the main form cannot be made: one error box before any window,
// then the program ends normally.
#pragma once

#include <string_view>

namespace app_test {

// Runs the program, which must fail to make its main form with `message`.
void ExpectStartupFailureReported(std::string_view message);

}  // namespace app_test
