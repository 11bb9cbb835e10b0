// Real widgets go exactly once, with the control whose peer made them: when a frame is
// destroyed shown or hidden, when it moves to another panel, and when the form goes with
// frames in every state. Qt's own parent-child deletion must reach none of them; under ASan
// a widget deleted twice, or used after it went, fails the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

using app_test::FindWidget;
using app_test::WidgetAt;

namespace {

// A widget and everything inside it, watched: each pointer empties when its widget is deleted.
std::vector<QPointer<QWidget>> WatchTree(QWidget& widget) {
    std::vector<QPointer<QWidget>> watched{&widget};
    for (QWidget* inner : widget.findChildren<QWidget*>()) watched.emplace_back(inner);
    return watched;
}

int StillAlive(const std::vector<QPointer<QWidget>>& watched) {
    int alive = 0;
    for (const QPointer<QWidget>& widget : watched) alive += !widget.isNull();
    return alive;
}

// The windows on the desktop by their objectNames; a widget taken out of its parent and left
// behind would be one of them.
std::vector<std::string> TopLevelWindows() {
    std::vector<std::string> names;
    for (QWidget* window : QApplication::topLevelWidgets()) names.push_back(window->objectName().toStdString());
    return names;
}

const std::vector<std::string> OnlyTheMainWindow{"MainForm"};

TEST(WidgetLifetime, DestroyingAShownFrameThenAHiddenOne) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        app_test::Click("MainForm/Panel1/Button2");
        const auto shown = WatchTree(WidgetAt("MainForm/Panel3/Frame2"));
        const auto hidden = WatchTree(WidgetAt("MainForm/Panel3/Frame1"));
        ASSERT_FALSE(WidgetAt("MainForm/Panel3/Frame1").isVisible());

        delete Frame2;
        EXPECT_EQ(StillAlive(shown), 0) << "the shown frame's widgets went with it";
        EXPECT_EQ(StillAlive(hidden), static_cast<int>(hidden.size())) << "the hidden frame keeps its own";
        EXPECT_EQ(TopLevelWindows(), OnlyTheMainWindow);

        delete Frame1;
        EXPECT_EQ(StillAlive(hidden), 0) << "the hidden frame's widgets went with it";
        EXPECT_EQ(TopLevelWindows(), OnlyTheMainWindow);

        // The frame host runs on with the frame that is left.
        app_test::Click("MainForm/Panel1/Button3");
        EXPECT_TRUE(WidgetAt("MainForm/Panel3/Frame3").isVisible());
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(WidgetLifetime, AFrameMovedBetweenPanelsGetsNewWidgetsThere) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        auto* memo = qobject_cast<QPlainTextEdit*>(&WidgetAt("MainForm/Panel3/Frame1/Memo1"));
        ASSERT_NE(memo, nullptr);
        memo->setPlainText("typed before the move");
        const auto in_panel3 = WatchTree(WidgetAt("MainForm/Panel3/Frame1"));

        Frame1->SetParent(MainForm->Panel2);
        EXPECT_EQ(StillAlive(in_panel3), 0) << "the widgets made inside Panel3 went";
        EXPECT_EQ(FindWidget("MainForm/Panel3/Frame1"), nullptr);
        QWidget& in_panel2 = WidgetAt("MainForm/Panel2/Frame1");
        EXPECT_TRUE(in_panel2.isVisible());
        EXPECT_EQ(in_panel2.geometry(), QRect(1, 1, 488, 39)) << "it fills Panel2's client area";
        auto* moved_memo = qobject_cast<QPlainTextEdit*>(&WidgetAt("MainForm/Panel2/Frame1/Memo1"));
        ASSERT_NE(moved_memo, nullptr);
        EXPECT_EQ(moved_memo->toPlainText(), "typed before the move");
        EXPECT_EQ(TopLevelWindows(), OnlyTheMainWindow);

        const auto in_panel2_tree = WatchTree(in_panel2);
        Frame1->SetParent(MainForm->Panel3);
        EXPECT_EQ(StillAlive(in_panel2_tree), 0);
        EXPECT_EQ(FindWidget("MainForm/Panel2/Frame1"), nullptr);
        EXPECT_TRUE(WidgetAt("MainForm/Panel3/Frame1").isVisible());

        // Back in its place, the frame host switches it as before.
        app_test::Click("MainForm/Panel1/Button2");
        EXPECT_FALSE(WidgetAt("MainForm/Panel3/Frame1").isVisible());
        app_test::Click("MainForm/Panel1/Button1");
        EXPECT_TRUE(WidgetAt("MainForm/Panel3/Frame1").isVisible());
        EXPECT_EQ(Frame1->Memo1->Text(), "typed before the move");
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(WidgetLifetime, DestroyingTheFormWithFramesInEveryState) {
    app_test::ProgramRun run;
    std::vector<QPointer<QWidget>> watched;
    const int status = run.WinMain([&watched] {
        // Frame1 shown once and hidden since, Frame2 shown, Frame3 never shown (no widgets),
        // and a frame moved out of Panel3 into Panel1, shown there over the buttons.
        app_test::Click("MainForm/Panel1/Button2");
        auto* moved = new vcl::TFrame(MainForm);
        moved->SetName("Moved");
        moved->SetParent(MainForm->Panel3);
        moved->SetParent(MainForm->Panel1);
        ASSERT_TRUE(WidgetAt("MainForm/Panel1/Moved").isVisible());
        ASSERT_FALSE(WidgetAt("MainForm/Panel3/Frame1").isVisible());
        ASSERT_TRUE(WidgetAt("MainForm/Panel3/Frame2").isVisible());
        ASSERT_EQ(FindWidget("MainForm/Panel3/Frame3"), nullptr);
        watched = WatchTree(WidgetAt("MainForm"));
    });
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(watched.empty());
    EXPECT_EQ(StillAlive(watched), static_cast<int>(watched.size())) << "the window lives as long as its form";

    run.DestroyApplication();
    EXPECT_EQ(StillAlive(watched), 0) << "every widget went with the form";
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "nothing was left behind outside the window";
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
