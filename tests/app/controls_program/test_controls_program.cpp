// The second program runs (its main window named as the harness expects it): its form of standard controls is built from its description, bound
// to its fields and handlers, and shows and answers as the description says.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "harness.h"
#include "uControlsForm.h"

namespace {

TEST(ControlsProgram, RunsWithItsFormBoundAndShown) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        ASSERT_NE(ControlsForm, nullptr);
        ASSERT_NE(ControlsForm->AgreeCheck, nullptr) << "the fields are bound";
        auto* edit = qobject_cast<QLineEdit*>(&app_test::WidgetAt("MainForm/NameEdit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), "Ada");
        EXPECT_EQ(edit->maxLength(), 40);
        auto* ok = qobject_cast<QPushButton*>(&app_test::WidgetAt("MainForm/OkButton"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text().toStdString(), "OK");
        EXPECT_EQ(ControlsForm->SizeGroup->ItemIndex(), 1);
        EXPECT_EQ(qobject_cast<QComboBox*>(&app_test::WidgetAt("MainForm/ColourCombo"))->currentText().toStdString(),
                  "Red");
        EXPECT_EQ(qobject_cast<QLineEdit*>(&app_test::WidgetAt("MainForm/BoundEdit"))->text().toStdString(), "");

        auto* agree = qobject_cast<QCheckBox*>(&app_test::WidgetAt("MainForm/AgreeCheck"));
        ASSERT_NE(agree, nullptr);
        EXPECT_EQ(agree->checkState(), Qt::Checked);
        QTest::mouseClick(agree, Qt::LeftButton, {}, QPoint(6, agree->height() / 2));
        EXPECT_EQ(ControlsForm->AgreeClicks, 1) << "the stored handler runs";
        EXPECT_FALSE(ControlsForm->AgreeCheck->Checked());
        EXPECT_EQ(agree->checkState(), Qt::Unchecked);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
