// The main form's constructor raises something that is no Exception: the entry routine
// reports it as an Exception without a message.
#include <gtest/gtest.h>

#include "startup_failure.h"
#include "uMainForm.h"

// Made as a form without a description, so that this failure is the only one.
TMainForm::TMainForm(vcl::TComponent* Owner) : vcl::TForm(Owner, 0) { throw 42; }

TEST(StartupFailure, AnythingElseFromTheMainFormIsShownWithoutText) { app_test::ExpectStartupFailureReported(""); }
