// The main form's constructor raises an Exception: its message is the error box's text.
#include <gtest/gtest.h>

#include <string>

#include "startup_failure.h"
#include "uMainForm.h"
#include "vcl/exception.h"

namespace {
constexpr std::string_view Refusal = "The main form cannot start";
}  // namespace

// Made as a form without a description, so that this failure is the only one.
TMainForm::TMainForm(vcl::TComponent* Owner) : vcl::TForm(Owner, 0) { throw vcl::Exception(std::string(Refusal)); }

TEST(StartupFailure, AnExceptionFromTheMainFormIsShownWithItsMessage) {
    app_test::ExpectStartupFailureReported(Refusal);
}
