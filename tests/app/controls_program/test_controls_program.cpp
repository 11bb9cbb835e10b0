// The second program runs (its main window named as the harness expects it): its form of every
// family of controls is built from its description, bound to its fields and handlers, and
// shows and answers as the description says: the standard controls, the graphic ones painted
// in the form, the common controls, grids and data controls without data, and its menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "uControlsForm.h"

namespace {

// The checks run inside the lambda handed to run.WinMain; the program's WinMain returns 0 on every
// path, even after catching an exception, so the empty ErrorBoxes list is what shows that nothing
// was reported.
TEST(ControlsProgram, RunsWithItsFormBoundAndShown) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // ControlsForm starts out null and is set only when CreateForm stores the new form through
        // its address.
        ASSERT_NE(ControlsForm, nullptr);
        ASSERT_NE(ControlsForm->AgreeCheck, nullptr) << "the fields are bound";
        auto* edit = qobject_cast<QLineEdit*>(&app_test::WidgetAt("MainForm/NameEdit"));
        ASSERT_NE(edit, nullptr);
        // The text and the length limit of 40 are the values expected from the form's description.
        EXPECT_EQ(edit->text().toStdString(), "Ada");
        EXPECT_EQ(edit->maxLength(), 40);
        auto* ok = qobject_cast<QPushButton*>(&app_test::WidgetAt("MainForm/OkButton"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text().toStdString(), "OK");
        // ItemIndex counts from 0, so 1 is the group's second button.
        EXPECT_EQ(ControlsForm->SizeGroup->ItemIndex(), 1);
        EXPECT_EQ(qobject_cast<QComboBox*>(&app_test::WidgetAt("MainForm/ColourCombo"))->currentText().toStdString(),
                  "Red");
        EXPECT_EQ(qobject_cast<QLineEdit*>(&app_test::WidgetAt("MainForm/BoundEdit"))->text().toStdString(), "");

        auto* agree = qobject_cast<QCheckBox*>(&app_test::WidgetAt("MainForm/AgreeCheck"));
        ASSERT_NE(agree, nullptr);
        EXPECT_EQ(agree->checkState(), Qt::Checked);
        // The click lands 6 pixels from the left edge and halfway down, inside the check box, so
        // Qt toggles it as a user's click would.
        QTest::mouseClick(agree, Qt::LeftButton, {}, QPoint(6, agree->height() / 2));
        // One click both runs the handler, taking AgreeClicks from 0 to 1, and turns the checked
        // box unchecked, on the layer's side and Qt's alike.
        EXPECT_EQ(ControlsForm->AgreeClicks, 1) << "the stored handler runs";
        EXPECT_FALSE(ControlsForm->AgreeCheck->Checked());
        EXPECT_EQ(agree->checkState(), Qt::Unchecked);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

// The main window once it shows, and the height of its menu bar, which the client area begins
// below.
struct Shown {
    // A reference, so a Shown must not outlive the main window it names.
    QWidget& window;
    int menu_bar_height;
};

// Waits for NameEdit to become visible as the sign that the form is shown, then finds the menu bar
// by its object name to read its height. It throws instead of asserting because gtest's fatal
// assertions can only be used in functions returning void.
Shown WaitForTheWindow() {
    QWidget& window = app_test::WidgetAt("MainForm");
    QWidget& edit = app_test::WidgetAt("MainForm/NameEdit");
    if (!app_test::WaitUntil([&] { return edit.isVisible(); })) throw std::runtime_error("the form never showed");
    auto* bar = window.findChild<QMenuBar*>("menu");
    if (!bar) throw std::runtime_error("the form shows no menu bar");
    return {window, bar->geometry().height()};
}

// Counts the pixels of exactly `colour` in `area`; QRect's bottom and right are inclusive, so the
// loops cover the whole rectangle, for example 23 x 22 = 506 pixels for the bold button.
int CountOf(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// Graphic controls are painted in the form's client area, which begins below the menu bar.
TEST(ControlsProgram, GraphicControlsArePaintedAtTheirPlaceBelowTheMenuBar) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const Shown shown = WaitForTheWindow();
        const int top = shown.menu_bar_height;
        // The grab includes the menu bar, so every client-area y below adds `top`.
        const QImage image = shown.window.grab().toImage();
        // The 4 x 2 picture stretched to 16 x 8: blue on its left, yellow on its right.
        EXPECT_EQ(image.pixelColor(248 + 2, top + 36 + 4), QColor(0, 0, 255)) << "the picture's left half";
        // Each source pixel becomes a 4 x 4 block: x offset 2 lies in source column 0 (2 / 4) and
        // offset 13 in column 3 (13 / 4), the picture's two outer columns.
        EXPECT_EQ(image.pixelColor(248 + 13, top + 36 + 4), QColor(255, 255, 0)) << "the picture's right half";
        // The glyph's bottom-left colour is transparent: none of it on the button, its black square drawn.
        const QRect bold_button(216, top + 68, 23, 22);
        EXPECT_EQ(CountOf(image, bold_button, QColor(255, 0, 255)), 0) << "the glyph's transparent colour shows";
        EXPECT_GE(CountOf(image, bold_button, QColor(0, 0, 0)), 16) << "the glyph's square is not on the button";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(ControlsProgram, GraphicControlsAreReadAndTheLabelsAcceleratorFocusesItsControl) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const Shown shown = WaitForTheWindow();
        EXPECT_EQ(ControlsForm->NameLabel->FocusControl(), ControlsForm->NameEdit);
        EXPECT_TRUE(ControlsForm->BoldButton->Down());
        EXPECT_FALSE(ControlsForm->Logo->Picture()->Graphic().Empty());

        // Keys reach only the active window, so the window is activated and the wait confirms it
        // before any keystroke is sent.
        shown.window.activateWindow();
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::activeWindow() == &shown.window; }))
            << "the window never became active; active: " << app_test::PathOf(QApplication::activeWindow());
        QWidget& edit = app_test::WidgetAt("MainForm/NameEdit");
        QWidget& combo = app_test::WidgetAt("MainForm/ColourCombo");
        // Moving the focus to the combo box first means the edit holding the focus afterwards can
        // only be the accelerator's doing.
        combo.setFocus();
        ASSERT_TRUE(app_test::WaitUntil([&] { return combo.hasFocus(); }))
            << "the combo box never took the focus; focused: " << app_test::PathOf(QApplication::focusWidget());
        // The key goes to the window, not the label, as a user's Alt+N would.
        QTest::keyClick(&shown.window, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(app_test::WaitUntil([&] { return edit.hasFocus(); }))
            << "Alt+N focuses the label's FocusControl; focused: " << app_test::PathOf(QApplication::focusWidget());
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(ControlsProgram, CommonControlsShowTheActivePageAndDockTheirBars) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const Shown shown = WaitForTheWindow();
        QWidget& details = app_test::WidgetAt("MainForm/Pages/DetailsPage");
        // The page may not be visible yet when the form first shows, so the test waits for it
        // before reading the tab bar.
        ASSERT_TRUE(app_test::WaitUntil([&] { return details.isVisible(); })) << "the active page never showed";
        EXPECT_EQ(ControlsForm->Pages->ActivePage(), ControlsForm->DetailsPage);
        auto* tabs = app_test::WidgetAt("MainForm/Pages").findChild<QTabBar*>("tabs");
        ASSERT_NE(tabs, nullptr);
        // Index 1: the active DetailsPage is the control's second tab.
        EXPECT_EQ(tabs->currentIndex(), 1);
        const QWidget* general = app_test::FindWidget("MainForm/Pages/GeneralPage");
        // Passes both when GeneralPage has no widget at all and when it has one that is hidden.
        EXPECT_FALSE(general && general->isVisible()) << "the first page shows instead of the active one";

        // A tool bar docks at the top of the client area, under the menu bar; a status bar at its foot.
        EXPECT_EQ(app_test::WidgetAt("MainForm/Tools").geometry().topLeft(), QPoint(0, shown.menu_bar_height));
        // The top-aligned bar spans the client width, which the test expects to be 640.
        EXPECT_EQ(app_test::WidgetAt("MainForm/Tools").width(), 640);
        auto* open = qobject_cast<QToolButton*>(&app_test::WidgetAt("MainForm/Tools/OpenButton"));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text().toStdString(), "Open") << "a button without an image shows its caption";
        QWidget& status_bar = app_test::WidgetAt("MainForm/Status");
        // QRect's bottom is top + height - 1, so this puts the bar's last row on the window's last
        // row.
        EXPECT_EQ(status_bar.geometry().bottom(), shown.window.height() - 1);
        // panel0 is the label for the status bar's first panel.
        auto* ready = status_bar.findChild<QLabel*>("panel0");
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->text().toStdString(), "Ready");
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

// An up-down's associate is most often an edit, whose text is what shows the position.
TEST(ControlsProgram, AnUpDownShowsItsPositionInTheEditItIsAssociatedWith) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        WaitForTheWindow();
        auto* count = qobject_cast<QLineEdit*>(&app_test::WidgetAt("MainForm/Pages/DetailsPage/CountEdit"));
        ASSERT_NE(count, nullptr);
        // CountEdit has no published field, so it is looked up by name.
        ASSERT_EQ(ControlsForm->CountUpDown->Associate(), ControlsForm->FindComponent("CountEdit"));
        EXPECT_EQ(count->text().toStdString(), "3");
        // btNext moves the position up by one, from the 3 the edit showed to 4, and the edit's
        // text must follow.
        ControlsForm->CountUpDown->Step(vcl::TUDBtnType::btNext);
        EXPECT_EQ(ControlsForm->CountUpDown->Position(), 4);
        EXPECT_EQ(count->text().toStdString(), "4") << "the edit does not show the up-down's position";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(ControlsProgram, GridsShowTheirCellsAndDataControlsShowEmpty) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        WaitForTheWindow();
        auto* cells = qobject_cast<QTableWidget*>(&app_test::WidgetAt("MainForm/Cells"));
        ASSERT_NE(cells, nullptr);
        // Three columns, four rows, column 2 at 50 pixels and row 3 at 20: the sizes expected from
        // the description.
        EXPECT_EQ(cells->columnCount(), 3);
        EXPECT_EQ(cells->rowCount(), 4);
        EXPECT_EQ(cells->columnWidth(2), 50);
        EXPECT_EQ(cells->rowHeight(3), 20);

        auto* orders = qobject_cast<QTableWidget*>(&app_test::WidgetAt("MainForm/OrderGrid"));
        ASSERT_NE(orders, nullptr);
        std::vector<std::string> titles;
        // The data grid's column titles are read from the items in its first row, skipping cells
        // that have no item.
        for (int col = 0; col < orders->columnCount(); ++col)
            if (const QTableWidgetItem* item = orders->item(0, col)) titles.push_back(item->text().toStdString());
        EXPECT_NE(std::find(titles.begin(), titles.end(), "Name"), titles.end())
            << "the column's title; the first row holds " << testing::PrintToString(titles);
        // The grid holds just the one column whose title was looked for above.
        EXPECT_EQ(ControlsForm->OrderGrid->Columns().size(), 1u);

        const auto buttons = app_test::WidgetAt("MainForm/Navigator").findChildren<QToolButton*>();
        // A non-empty list keeps the loop below from passing with nothing checked.
        EXPECT_FALSE(buttons.isEmpty());
        for (const QToolButton* button : buttons)
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString() << " with no data to move over";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

TEST(ControlsProgram, MenusSitAboveTheClientAreaAndRunTheirHandlers) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const Shown shown = WaitForTheWindow();
        EXPECT_GT(shown.menu_bar_height, 0);
        // The layer's figure for the bar's height must match Qt's.
        EXPECT_EQ(ControlsForm->MenuBarHeight(), shown.menu_bar_height);
        // Top 36 in the description becomes y = bar height + 36 in the window; with a bar 21
        // pixels high, 57.
        EXPECT_EQ(app_test::WidgetAt("MainForm/NameEdit").geometry(), QRect(48, shown.menu_bar_height + 36, 160, 21))
            << "a control's Top counts from the client area, below the menu bar";
        EXPECT_EQ(ControlsForm->ClientHeight(), 480);
        // The menu bar adds to the window's height rather than taking from the 480-pixel client
        // area.
        EXPECT_EQ(shown.window.height(), 480 + shown.menu_bar_height);

        auto* bar = shown.window.findChild<QMenuBar*>("menu");
        std::vector<std::string> menus;
        for (const QAction* action : bar->actions()) menus.push_back(action->text().toStdString());
        // Captions keep their & accelerator markers.
        EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&View"}));
        QMenu* file = bar->actions()[0]->menu();
        ASSERT_NE(file, nullptr);
        // Three actions: Open, a separator at index 1, and one more item.
        ASSERT_EQ(file->actions().size(), 3);
        EXPECT_TRUE(file->actions()[1]->isSeparator());
        QAction& open = *file->actions()[0];
        EXPECT_EQ(open.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // trigger() runs the item's action without opening the menu.
        open.trigger();
        EXPECT_EQ(ControlsForm->OpenClicks, 1) << "the item's stored handler runs";

        // The edit's own popup menu, the description's, on a right click.
        QWidget& edit = app_test::WidgetAt("MainForm/NameEdit");
        EXPECT_EQ(ControlsForm->NameEdit->PopupMenu(), ControlsForm->EditPopup);
        // The right click goes to the window's QWindow at the edit's point mapped into window
        // coordinates, so it reaches the edit the way a real click is routed.
        QTest::mouseClick(shown.window.windowHandle(), Qt::RightButton, {}, edit.mapTo(&shown.window, QPoint(10, 10)));
        ASSERT_TRUE(app_test::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "no popup menu opened";
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup->objectName().toStdString(), "EditPopup");
        // Closing the popup before the lambda returns leaves no popup open as the program goes on.
        popup->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
