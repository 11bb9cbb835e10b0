// A window is held to its desktop; the form then has the size its window got, as after a
// resize by the user: its Width, Height and client size are the window's, and its aligned
// panels and the frames' scroll bars are laid out for it, not for the size that was asked.
#include <gtest/gtest.h>

#include <QScreen>

#include <functional>
#include <ostream>

#include "harness.h"
#include "qt_printers.h"
#include "uFrame1.h"
#include "uMainForm.h"
#include "vcl/forms.h"
#include "vcl/extctrls.h"

namespace {

constexpr int Asked = 100000;

QSize ModelSize(const vcl::TControl& control) { return {control.Width(), control.Height()}; }
QSize ClientSize(const vcl::TWinControl& control) { return {control.ClientWidth(), control.ClientHeight()}; }

}  // namespace

namespace {

void ExpectTheFormHasItsWindowsSize(const vcl::TCustomForm& form, const QWidget& window) {
    const QSize desktop = window.screen()->virtualSize();
    EXPECT_EQ(window.size(), desktop) << "the window is held to the desktop";
    EXPECT_EQ(ModelSize(form), window.size()) << "Width and Height";
    EXPECT_EQ(ClientSize(form), window.size()) << "ClientWidth and ClientHeight";
}

TEST(DesktopHeldSize, TheMainFormAskedForMoreThanTheDesktopHasItsWindowsSize) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const QWidget& window = app_test::WidgetAt("MainForm");
        const QSize desktop = window.screen()->virtualSize();
        ASSERT_LT(desktop.width(), Asked);
        ASSERT_LT(desktop.height(), Asked);
        MainForm->SetBounds(0, 0, Asked, Asked);
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.size() == desktop; }))
            << "waited for the window to be held to the desktop's " << desktop.width() << "x" << desktop.height()
            << ", saw " << window.width() << "x" << window.height();
        ExpectTheFormHasItsWindowsSize(*MainForm, window);

        // The panels are aligned in the window that exists: the selectors' strip across its
        // width, the client panel filling the rest, and Frame1 scrolling only if it must.
        EXPECT_EQ(ModelSize(*MainForm->Panel1), QSize(desktop.width(), 41));
        EXPECT_EQ(ModelSize(*MainForm->Panel3), QSize(desktop.width(), desktop.height() - 82));
        EXPECT_EQ(app_test::WidgetAt("MainForm/Panel3").size(), ModelSize(*MainForm->Panel3));
        const bool frame1_fits = desktop.height() - 82 >= 400;
        EXPECT_EQ(Frame1->VertScrollBar().Visible, !frame1_fits) << "Frame1's content is 400 high";
    });
    EXPECT_EQ(status, 0);
}

// Asked for before the window first shows, as a stored size is.
TEST(DesktopHeldSize, AFormAskedForMoreThanTheDesktopBeforeItShowsHasItsWindowsSize) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        auto* form = new vcl::TForm(vcl::Application, 0);
        form->SetName("Huge");
        auto* strip = new vcl::TPanel(form);
        strip->SetName("Strip");
        strip->SetBounds(0, 0, 100, 30);
        strip->SetAlign(vcl::TAlign::alBottom);
        strip->SetParent(form);
        auto* rest = new vcl::TPanel(form);
        rest->SetName("Rest");
        rest->SetAlign(vcl::TAlign::alClient);
        rest->SetParent(form);
        form->SetBounds(0, 0, Asked, Asked);
        form->Show();
        const QWidget& window = app_test::WidgetAt("Huge");
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible(); })) << "waited for the form's window to show";
        ExpectTheFormHasItsWindowsSize(*form, window);
        const QSize held = window.size();
        EXPECT_EQ(strip->Top(), held.height() - 30) << "the bottom strip sits at the window's bottom edge";
        EXPECT_EQ(ModelSize(*strip), QSize(held.width(), 30));
        EXPECT_EQ(ModelSize(*rest), QSize(held.width(), held.height() - 30));
        EXPECT_EQ(app_test::WidgetAt("Huge/Strip").geometry(), QRect(0, held.height() - 30, held.width(), 30));
        form->Close();
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
