// The shipped program in a module without the main form's description: the inherited form
// constructor fails before any frame is made, with the look-up's own message.
#include <gtest/gtest.h>

#include "startup_failure.h"

TEST(StartupFailure, AMissingMainFormDescriptionIsShownByName) {
    app_test::ExpectStartupFailureReported("Resource TMainForm not found");
}
