// The shipped forms, in a program whose resources lack Frame2's description: the main form's
// constructor fails when it makes Frame2, with the look-up's own message.
#include <gtest/gtest.h>

#include "startup_failure.h"

TEST(StartupFailure, AMissingFrameDescriptionIsShownByName) {
    app_test::ExpectStartupFailureReported("Resource TFrame2 not found");
}
