// On screen: margins and padding where the widgets lie, and the standard events the binding
// fires (a resize, a double click, the focus that a click moves, a form that shows).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/class_table_builders.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// A form whose published handlers each append one line naming the event and the sender's Name to
// log, so a test can read back which events fired and in what order.
class TWatchedForm : public vcl::TForm {
    VCL_CLASS(TWatchedForm)

public:
    TWatchedForm() : vcl::TForm(nullptr, 0) {}
    // Entries are in firing order; the tests clear it just before each action so that Seen shows
    // only what that action caused.
    std::vector<std::string> log;
    // Each handler says which event it is, so the log reads as what happened.
    void Entered(vcl::TObject* sender) { log.push_back("enter " + dynamic_cast<vcl::TComponent&>(*sender).Name()); }
    void Exited(vcl::TObject* sender) { log.push_back("exit " + dynamic_cast<vcl::TComponent&>(*sender).Name()); }
    void Resized(vcl::TObject* sender) { log.push_back("resize " + dynamic_cast<vcl::TComponent&>(*sender).Name()); }
    void DoubleClicked(vcl::TObject* sender) {
        log.push_back("double click " + dynamic_cast<vcl::TComponent&>(*sender).Name());
    }
    void Shown(vcl::TObject* sender) { log.push_back("show " + dynamic_cast<vcl::TComponent&>(*sender).Name()); }

    // Looks for an exact entry anywhere in the log, so it holds however many other events came
    // with it.
    bool Saw(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    // Joins the entries in order, each bracketed and followed by a space: {"exit First", "enter
    // Second"} gives "[exit First] [enter Second] ", trailing space included, which the exact
    // comparisons expect.
    std::string Seen() const {
        std::string seen;
        for (const std::string& entry : log) seen += "[" + entry + "] ";
        return seen;
    }
};

// The handler names that the OnShow, OnResize, OnDblClick, OnEnter and OnExit lines of Description
// give must match these published entries.
constexpr vcl::TMethodInfo WatchedFormMethods[] = {
    VCL_PUBLISHED(TWatchedForm, Entered),       VCL_PUBLISHED(TWatchedForm, Exited),
    VCL_PUBLISHED(TWatchedForm, Resized),       VCL_PUBLISHED(TWatchedForm, DoubleClicked),
    VCL_PUBLISHED(TWatchedForm, Shown),
};
// Its Name matches the class named in "object Watched: TWatchedForm" and its Parent is TForm's
// class info.
constinit const vcl::TClassInfo TWatchedForm::ClassInfo{
    .Name = "TWatchedForm", .Parent = &vcl::TForm::ClassInfo, .Methods = WatchedFormMethods};

// Box is padded 10 left and 20 top and holds a top-aligned Header with margins, a client-aligned
// Body and a Note label at its corner; First and Second sit beside Box, in Tab order 1 and 2.
constexpr char Description[] =
    "object Watched: TWatchedForm\n"
    "  Width = 400\n  Height = 300\n  OnShow = Shown\n"
    "  object Box: TPanel\n"
    "    Left = 0\n    Top = 0\n    Width = 300\n    Height = 200\n    BevelOuter = bvNone\n"
    "    Padding.Left = 10\n    Padding.Top = 20\n    TabOrder = 0\n"
    "    OnResize = Resized\n    OnDblClick = DoubleClicked\n"
    "    object Header: TPanel\n      Height = 30\n      Align = alTop\n      AlignWithMargins = True\n"
    "      Margins.Left = 5\n      BevelOuter = bvNone\n    end\n"
    "    object Body: TPanel\n      Align = alClient\n      BevelOuter = bvNone\n    end\n"
    "    object Note: TLabel\n      Left = 0\n      Top = 0\n      Caption = 'Note'\n"
    "      OnDblClick = DoubleClicked\n    end\n"
    "  end\n"
    "  object First: TEdit\n    Left = 310\n    Top = 10\n    Width = 80\n    TabOrder = 1\n"
    "    OnEnter = Entered\n    OnExit = Exited\n  end\n"
    "  object Second: TEdit\n    Left = 310\n    Top = 40\n    Width = 80\n    TabOrder = 2\n"
    "    OnEnter = Entered\n    OnExit = Exited\n  end\n"
    "end\n";

// Reads the parsed text onto the form passed in rather than making a new one, so the handlers
// bound are that object's.
void ReadWatched(TWatchedForm& form) {
    vcl::TFormReader(vcl::ParseTextForm(Description, "watched.dfm"), vcl::TFormSource::Text, "watched.dfm",
                     vcl::StandardClasses())
        .ReadRoot(form);
}

TEST(CommonEvents, MarginsAndPaddingPlaceTheWidgets) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        TWatchedForm form;
        ReadWatched(form);
        form.Show();
        QWidget& header = app_test::WidgetAt("Watched/Box/Header");
        QWidget& body = app_test::WidgetAt("Watched/Box/Body");
        // The geometry is read only once Body's widget is visible, since the form shows its
        // widgets after Show returns.
        ASSERT_TRUE(app_test::WaitUntil([&] { return body.isVisible(); })) << "the panels never showed";
        // Padding 10 left and 20 top; the header's margins 5 left and 3 on its other sides.
        EXPECT_EQ(header.geometry(), QRect(15, 23, 300 - 15 - 3, 30));
        // Body starts below the header and its bottom margin, 23 + 30 + 3 = 56, and runs from the
        // left padding of 10 to the panel's right edge, 290 wide, and down to its bottom, 200 - 56
        // = 144 high, as only left and top padding are set.
        EXPECT_EQ(body.geometry(), QRect(10, 56, 290, 200 - 56));
    });
    EXPECT_EQ(status, 0);
}

TEST(CommonEvents, TheBindingFiresResizeDoubleClickAndFocusEvents) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        TWatchedForm form;
        ReadWatched(form);
        form.Show();
        QWidget& window = app_test::WidgetAt("Watched");
        QWidget& box = app_test::WidgetAt("Watched/Box");
        ASSERT_TRUE(app_test::WaitUntil([&] { return box.isVisible(); })) << "the panel never showed";
        // OnShow = Shown on the form itself logs "show Watched" by the time Box is visible.
        EXPECT_TRUE(form.Saw("show Watched")) << form.Seen();

        form.log.clear();
        auto& panel = *dynamic_cast<vcl::TPanel*>(form.FindComponent("Box"));
        // The width is set on the model; the test then waits for OnResize to appear and checks
        // that the widget took 250.
        panel.SetWidth(250);
        ASSERT_TRUE(app_test::WaitUntil([&] { return form.Saw("resize Box"); }))
            << "no OnResize after the panel's widget was resized; saw " << form.Seen();
        EXPECT_EQ(box.width(), 250);

        form.log.clear();
        // The double click goes to Box's widget at 5, 150, clear of the Note label at its top-left
        // corner, so only the panel's own OnDblClick is expected.
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(5, 150));
        EXPECT_EQ(form.Seen(), "[double click Box] ");
        form.log.clear();
        // At 2, 2 the press lands inside Note's bounds, so the label's handler, with the label as
        // sender, fires instead of the panel's.
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(form.Seen(), "[double click Note] ") << "the label's, where it lies in the panel";

        // The window is made active first, so that the clicks below can move keyboard focus
        // between the edits.
        window.activateWindow();
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::activeWindow() == &window; }))
            << "the window never became active; active: " << app_test::PathOf(QApplication::activeWindow());
        QWidget& first = app_test::WidgetAt("Watched/First");
        QWidget& second = app_test::WidgetAt("Watched/Second");
        // First is given focus before the log is cleared, so that the click on Second has a focus
        // to take away and yields an exit then an enter.
        QTest::mouseClick(&first, Qt::LeftButton);
        ASSERT_TRUE(app_test::WaitUntil([&] { return first.hasFocus(); })) << "the click gave First no focus";
        form.log.clear();
        QTest::mouseClick(&second, Qt::LeftButton);
        ASSERT_TRUE(app_test::WaitUntil([&] { return form.Saw("enter Second"); }))
            << "the click on Second ran no OnEnter; saw " << form.Seen();
        EXPECT_EQ(form.Seen(), "[exit First] [enter Second] ");
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
