// The shipped program with a Frame2 description that names its frame Frame1: making the
// second frame under the main window fails on the name the first one already holds.
#include <gtest/gtest.h>

#include "startup_failure.h"

TEST(StartupFailure, AFrameWhoseNameIsTakenIsShownByName) {
    app_test::ExpectStartupFailureReported("A component named Frame1 already exists");
}
