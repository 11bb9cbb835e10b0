// An exception raised by a click handler is the application's to report, and the program
// runs on: EAbort silently, an Exception with its message, anything else with the generic text.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "uMainForm.h"
#include "vcl/exception.h"

namespace {

struct ClickErrorCase {
    const char* name;
    vcl::TMethodCode handler;
    // The texts of the error boxes the click shows.
    std::vector<std::string> reported;
};

// gtest names the failing row by this instead of dumping its bytes.
void PrintTo(const ClickErrorCase& row, std::ostream* out) { *out << row.name; }

std::vector<ClickErrorCase> ClickErrorCases() {
    return {
        {"EAbort", [](vcl::TObject*, vcl::TObject*) { vcl::Abort(); }, {}},
        {"Exception", [](vcl::TObject*, vcl::TObject*) { throw vcl::Exception("Button2 is out of order"); },
         {"Button2 is out of order"}},
        {"StandardException", [](vcl::TObject*, vcl::TObject*) { throw std::runtime_error("disk full"); },
         {vcl::UnexpectedErrorText() + "\n\ndisk full"}},
        {"Integer", [](vcl::TObject*, vcl::TObject*) { throw 7; }, {vcl::UnexpectedErrorText()}},
    };
}

class ClickError : public ::testing::TestWithParam<ClickErrorCase> {};

TEST_P(ClickError, IsReportedAndTheProgramRunsOn) {
    const ClickErrorCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        MainForm->Button2->SetOnClick(vcl::TNotifyEvent{MainForm, row.handler});
        app_test::Click("MainForm/Panel1/Button2");

        std::vector<std::string> texts;
        for (const app_test::ErrorBoxReport& box : run.ErrorBoxes()) {
            texts.push_back(box.text);
            EXPECT_EQ(box.caption, "framehost") << "the application's title";
            EXPECT_EQ(box.icon, QMessageBox::Critical);
            EXPECT_EQ(box.buttons, QMessageBox::Ok);
            EXPECT_EQ(box.button_count, 1);
        }
        EXPECT_EQ(texts, row.reported);

        app_test::Click("MainForm/Panel1/Button3");
        EXPECT_TRUE(app_test::WidgetAt("MainForm/Panel3/Frame3").isVisible()) << "the next click works as ever";
        EXPECT_FALSE(app_test::WidgetAt("MainForm/Panel3/Frame1").isVisible());
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run.ErrorBoxes().size(), row.reported.size()) << "nothing more after the click";
}

INSTANTIATE_TEST_SUITE_P(Raised, ClickError, ::testing::ValuesIn(ClickErrorCases()),
                         [](const ::testing::TestParamInfo<ClickErrorCase>& info) { return info.param.name; });

}  // namespace
