// The standard windowed controls on screen: a form with one of each, read strictly, shows each
// as the Qt widget of its kind in the state the description stores; and what the user does to
// them reaches the model, which decides what they then show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/buttons.h"
#include "vcl/dbctrls.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/rich_edit.h"
#include "vcl/spin.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// A text form description with one of each standard control, each given a stored state the widget
// must show. Bar stores Max 50, PageSize 11 and Position 45, so its widget range ends at 50 - 11 +
// 1 = 40 and the position shows clamped to 40. Choice's three items in two columns put 'r' at the
// top of the second column. Side is aligned left at width 60 with Split right after it, which the
// splitter drag test starts from.
constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 640\n"
    "  Height = 480\n"
    "  object Edit1: TEdit\n    Left = 8\n    Top = 8\n    Text = 'typed'\n    MaxLength = 12\n  end\n"
    "  object Secret: TEdit\n    Left = 8\n    Top = 36\n    PasswordChar = '*'\n    ReadOnly = True\n  end\n"
    "  object Named: TLabeledEdit\n    Left = 8\n    Top = 84\n    EditLabel.Width = 40\n    EditLabel.Height = 13\n"
    "    EditLabel.Caption = '&Name'\n  end\n"
    "  object Spin: TSpinEdit\n    Left = 8\n    Top = 112\n    MaxValue = 9\n    MinValue = 1\n    Value = 4\n  end\n"
    "  object Check: TCheckBox\n    Left = 8\n    Top = 140\n    Caption = 'Check'\n    AllowGrayed = True\n"
    "    State = cbGrayed\n  end\n"
    "  object Radio1: TRadioButton\n    Left = 8\n    Top = 160\n    Caption = 'One'\n    Checked = True\n  end\n"
    "  object Radio2: TRadioButton\n    Left = 8\n    Top = 180\n    Caption = 'Two'\n  end\n"
    "  object Combo: TComboBox\n    Left = 8\n    Top = 200\n    Style = csDropDownList\n    ItemIndex = 1\n"
    "    Items.Strings = (\n      'a'\n      'b'\n      'c')\n  end\n"
    "  object Colors: TColorBox\n    Left = 8\n    Top = 228\n    Selected = clNavy\n  end\n"
    "  object List: TCheckListBox\n    Left = 8\n    Top = 256\n    Height = 60\n"
    "    Items.Strings = (\n      'x'\n      'y')\n  end\n"
    "  object Group: TGroupBox\n    Left = 200\n    Top = 8\n    Width = 200\n    Height = 80\n    Caption = 'Group'\n"
    "    object Inside: TEdit\n      Left = 10\n      Top = 20\n    end\n"
    "  end\n"
    "  object Choice: TRadioGroup\n    Left = 200\n    Top = 96\n    Width = 200\n    Height = 80\n"
    "    Caption = 'Choice'\n    Columns = 2\n    ItemIndex = 2\n    Items.Strings = (\n      'p'\n      'q'\n      'r')\n"
    "  end\n"
    "  object Static: TStaticText\n    Left = 200\n    Top = 184\n    Caption = '&Static'\n    FocusControl = Edit1\n"
    "  end\n"
    "  object Ok: TBitBtn\n    Left = 200\n    Top = 208\n    Kind = bkOK\n  end\n"
    "  object Bar: TScrollBar\n    Left = 200\n    Top = 240\n    Max = 50\n    PageSize = 11\n    Position = 45\n  end\n"
    "  object Rich: TRichEdit\n    Left = 200\n    Top = 264\n    Lines.Strings = (\n      'plain')\n  end\n"
    "  object Bound: TDBEdit\n    Left = 420\n    Top = 8\n    DataField = 'NAME'\n    DataSource = Orders\n  end\n"
    "  object Lookup: TDBLookupComboBox\n    Left = 420\n    Top = 36\n    ListSource = Names\n  end\n"
    "  object Box: TScrollBox\n    Left = 420\n    Top = 64\n    Width = 100\n    Height = 60\n"
    "    object Far: TButton\n      Left = 10\n      Top = 100\n    end\n"
    "  end\n"
    "  object Side: TPanel\n    Left = 0\n    Top = 400\n    Width = 60\n    Height = 40\n    Align = alLeft\n  end\n"
    "  object Split: TSplitter\n    Left = 60\n    Top = 400\n    Height = 40\n  end\n"
    "end\n";

// The form of the description, read as the program reads its own (every class must be there).
std::unique_ptr<vcl::TForm> ReadViewed() {
    // The text is converted to the binary stream format and read by the strict form reader with
    // the standard class registry, so the form goes through the same reading path as the program's
    // own binary forms.
    auto form = std::make_unique<vcl::TForm>(nullptr, 0);
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(Description, "viewed.dfm"));
    vcl::TFormReader(stream, "TVIEWED", vcl::StandardClasses()).ReadRoot(*form);
    return form;
}

// A component of another class makes the reference dynamic_cast throw std::bad_cast, so a test
// fails instead of reading the wrong members.
template <typename Control>
Control& Get(const vcl::TComponent& owner, const char* name) {
    return dynamic_cast<Control&>(*owner.FindComponent(name));
}

// The exception names the Qt class actually built, so a control shown as the wrong kind of widget
// shows up in the failure message.
template <typename Widget>
Widget& WidgetOf(const std::string& name) {
    QWidget& widget = app_test::WidgetAt("Viewed/" + name);
    auto* typed = qobject_cast<Widget*>(&widget);
    if (!typed) throw std::runtime_error(name + " is a " + widget.metaObject()->className());
    return *typed;
}

// "grayed" follows the model's cbGrayed naming. The final return covers values outside the three
// enumerators.
std::string CheckState(Qt::CheckState state) {
    switch (state) {
    case Qt::Unchecked: return "unchecked";
    case Qt::PartiallyChecked: return "grayed";
    case Qt::Checked: return "checked";
    }
    return "?";
}

// What a widget shows, in a few words: its Qt class and the state the model gave it.
std::string Shown(const QWidget& widget) {
    // The first matching class wins, and an unknown widget falls back to its Qt class name. 32767
    // is QLineEdit's default maximum length, so only a stored limit is written out. For example,
    // Edit1 gives "edit 'typed' max 12".
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return std::string("edit '") + edit->text().toStdString() + "'" + (edit->isReadOnly() ? " read-only" : "") +
               (edit->echoMode() == QLineEdit::Password ? " hidden" : "") +
               (edit->maxLength() != 32767 ? " max " + std::to_string(edit->maxLength()) : "");
    if (auto* spin = qobject_cast<const QSpinBox*>(&widget))
        return "spin " + std::to_string(spin->value()) + " in " + std::to_string(spin->minimum()) + ".." +
               std::to_string(spin->maximum());
    if (auto* check = qobject_cast<const QCheckBox*>(&widget))
        return "check '" + check->text().toStdString() + "' " + CheckState(check->checkState());
    if (auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return "radio '" + radio->text().toStdString() + "' " + (radio->isChecked() ? "checked" : "unchecked");
    if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        return "combo of " + std::to_string(combo->count()) + " '" + combo->currentText().toStdString() + "'" +
               (combo->isEditable() ? " editable" : "");
    // Each item is written as text:state, for example "x:unchecked".
    if (auto* list = qobject_cast<const QListWidget*>(&widget)) {
        std::string shown = "list";
        for (int i = 0; i < list->count(); ++i)
            shown += " " + list->item(i)->text().toStdString() + ":" + CheckState(list->item(i)->checkState());
        return shown;
    }
    // Only radio buttons that are direct children are listed, with '*' after the checked one, so
    // Group, which holds a TEdit, shows just its title.
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        std::string shown = "group '" + group->title().toStdString() + "'";
        for (const QRadioButton* radio : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            shown += " " + radio->text().toStdString() + (radio->isChecked() ? "*" : "");
        return shown;
    }
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return "label '" + label->text().toStdString() + "'";
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return "button '" + button->text().toStdString() + "'";
    if (auto* bar = qobject_cast<const QScrollBar*>(&widget))
        return "scroll bar " + std::to_string(bar->value()) + " in " + std::to_string(bar->minimum()) + ".." +
               std::to_string(bar->maximum()) + " page " + std::to_string(bar->pageStep());
    return widget.metaObject()->className();
}

// name is the component's name, its widget's path segment and the instantiated test's suffix.
// shown is the exact string Shown() must return.
struct ShownCase {
    const char* name;
    const char* shown;
};

// gtest then names a failing row by its component instead of dumping its bytes.
void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.name; }

// Bar's row traces the range described above: 40 in 0..40. Named is only its line edit, because
// its label is a separate sibling widget.
const ShownCase ShownCases[] = {
    {"Edit1", "edit 'typed' max 12"},
    {"Secret", "edit '' read-only hidden"},
    {"Named", "edit ''"},
    {"Spin", "spin 4 in 1..9"},
    {"Check", "check 'Check' grayed"},
    {"Radio1", "radio 'One' checked"},
    {"Radio2", "radio 'Two' unchecked"},
    {"Combo", "combo of 3 'b'"},
    {"Colors", "combo of 50 'clNavy'"},  // 16 standard, 4 extended, 30 system colours
    {"List", "list x:unchecked y:unchecked"},
    {"Group", "group 'Group'"},
    {"Choice", "group 'Choice' p q r*"},
    {"Static", "label '&Static'"},
    {"Ok", "button 'OK'"},
    {"Bar", "scroll bar 40 in 0..40 page 11"},
    {"Bound", "edit ''"},
    {"Lookup", "combo of 0 ''"},
};

class ShownAsStored : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownAsStored, EachControlIsItsOwnWidgetInItsStoredState) {
    const ShownCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        const auto form = ReadViewed();
        form->Show();
        QWidget& widget = app_test::WidgetAt(std::string("Viewed/") + row.name);
        // Showing can finish after Show() returns, so the widget is polled until visible before
        // its state is read.
        ASSERT_TRUE(app_test::WaitUntil([&] { return widget.isVisible(); })) << row.name << " never showed";
        EXPECT_EQ(Shown(widget), row.shown);
        const auto& control = Get<vcl::TControl>(*form, row.name);
        // The widget must sit exactly where the model's Left, Top, Width and Height put it.
        EXPECT_EQ(widget.geometry(), QRect(control.Left(), control.Top(), control.Width(), control.Height()));
    });
    EXPECT_EQ(status, 0);
}

// Component names are letters and digits only, so they are valid test-name suffixes.
INSTANTIATE_TEST_SUITE_P(StandardControls, ShownAsStored, ::testing::ValuesIn(ShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on a radio button's indicator: only the indicator and the text take one.
void ClickIndicator(QAbstractButton& button) {
    // QTest's default point is the widget's centre, which on a wide button can fall past the text.
    // x = 6, halfway down, lands on the indicator at the left.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

// Runs `step` on the viewed form once it shows.
void WithViewedForm(const std::function<void(vcl::TForm&)>& step) {
    // The form is built inside the WinMain callback, so it lives while the loop runs and is
    // destroyed when the callback returns. A failed ASSERT returns from the callback only, which
    // skips `step`, while the exit status is still checked.
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        const auto form = ReadViewed();
        form->Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible(); })) << "the form never showed";
        step(*form);
    });
    EXPECT_EQ(status, 0);
}

// Both the model and Radio1's widget must lose the check. That shows the exclusivity is carried
// back from the model.
TEST(StandardControls, ClickingTheSecondRadioButtonUnchecksTheFirst) {
    WithViewedForm([](vcl::TForm& form) {
        ClickIndicator(WidgetOf<QRadioButton>("Radio2"));
        EXPECT_TRUE(Get<vcl::TRadioButton>(form, "Radio2").Checked());
        EXPECT_FALSE(Get<vcl::TRadioButton>(form, "Radio1").Checked());
        EXPECT_EQ(Shown(WidgetOf<QRadioButton>("Radio1")), "radio 'One' unchecked");
        // Clicking an already checked radio button must leave it checked.
        ClickIndicator(WidgetOf<QRadioButton>("Radio2"));
        EXPECT_EQ(Shown(WidgetOf<QRadioButton>("Radio2")), "radio 'Two' checked") << "a second click unchecks nothing";
    });
}

// Check starts grayed with AllowGrayed set. Three clicks go checked, unchecked and grayed,
// returning to the stored state, and the model's State must end there too.
TEST(StandardControls, ClicksStepACheckBoxThroughTheModelsStates) {
    WithViewedForm([](vcl::TForm& form) {
        QCheckBox& box = WidgetOf<QCheckBox>("Check");
        std::vector<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(&box, Qt::LeftButton);
            seen.push_back(Shown(box));
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"check 'Check' checked", "check 'Check' unchecked",
                                                  "check 'Check' grayed"}));
        EXPECT_EQ(Get<vcl::TCheckBox>(form, "Check").State(), vcl::TCheckBoxState::cbGrayed);
    });
}

// Three items in two columns put two in the first column and one in the second.
TEST(StandardControls, ARadioGroupsButtonSetsItsItemIndex) {
    WithViewedForm([](vcl::TForm& form) {
        QGroupBox& group = WidgetOf<QGroupBox>("Choice");
        const auto buttons = group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(buttons.size(), 3);
        // The third item heads the second column.
        EXPECT_EQ(buttons[2]->y(), buttons[0]->y());
        EXPECT_GT(buttons[2]->x(), buttons[0]->x());
        // After the click, ItemIndex 1 must reach the model and the '*' must move from r to q.
        ClickIndicator(*buttons[1]);
        EXPECT_EQ(Get<vcl::TRadioGroup>(form, "Choice").ItemIndex(), 1);
        EXPECT_EQ(Shown(group), "group 'Choice' p q* r");
    });
}

// keyClicks types at the cursor, which follows the stored text, so the model must read "typed!".
TEST(StandardControls, TypingAndPickingReachTheModel) {
    WithViewedForm([](vcl::TForm& form) {
        QLineEdit& edit = WidgetOf<QLineEdit>("Edit1");
        edit.setFocus();
        QTest::keyClicks(&edit, "!");
        EXPECT_EQ(Get<vcl::TEdit>(form, "Edit1").Text(), "typed!");
        QComboBox& combo = WidgetOf<QComboBox>("Combo");
        // What the user's pick in the list sends.
        emit combo.activated(2);
        EXPECT_EQ(Get<vcl::TComboBox>(form, "Combo").ItemIndex(), 2);
        EXPECT_EQ(Get<vcl::TComboBox>(form, "Combo").Text(), "c");
        QSpinBox& spin = WidgetOf<QSpinBox>("Spin");
        // One step takes 4 to 5, inside 1..9.
        spin.stepUp();
        EXPECT_EQ(Get<vcl::TSpinEdit>(form, "Spin").Value(), 5);
        QScrollBar& bar = WidgetOf<QScrollBar>("Bar");
        // Position goes from the clamped 40 to the minimum, 0.
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(Get<vcl::TScrollBar>(form, "Bar").Position(), 0);
        QListWidget& list = WidgetOf<QListWidget>("List");
        // Item 1 is 'y'. Its check must reach the model's Checked(1).
        list.item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(Get<vcl::TCheckListBox>(form, "List").Checked(1));
    });
}

// The label's geometry comes from the model's LabelBounds.
TEST(StandardControls, ALabeledEditsLabelStandsAboveItAndFocusesIt) {
    WithViewedForm([](vcl::TForm& form) {
        const auto& edit = Get<vcl::TLabeledEdit>(form, "Named");
        auto* label = app_test::WidgetAt("Viewed").findChild<QLabel*>("Named.EditLabel");
        ASSERT_NE(label, nullptr);
        const vcl::TRect bounds = edit.LabelBounds();
        EXPECT_EQ(label->geometry(), QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
        // QRect::bottom() is inclusive, hence the +1. Below the label's last row come LabelSpacing
        // pixels and then the edit's top.
        EXPECT_EQ(label->geometry().bottom() + 1 + edit.LabelSpacing(), edit.Top());
        // As buddy, the label's &N mnemonic moves focus to the edit.
        EXPECT_EQ(label->buddy(), &WidgetOf<QLineEdit>("Named"));
        EXPECT_EQ(label->text().toStdString(), "&Name");
    });
}

// Side is 60 wide and aligned left, with the splitter at x = 60.
TEST(StandardControls, DraggingTheSplitterResizesThePanelBesideIt) {
    WithViewedForm([](vcl::TForm& form) {
        QWidget& bar = app_test::WidgetAt("Viewed/Split");
        EXPECT_EQ(bar.cursor().shape(), Qt::SplitHCursor);
        const QPoint start = bar.rect().center();
        // sendEvent delivers each event synchronously. Each event carries both the local point and
        // its global equivalent, since either may be read.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&bar, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(QEvent::MouseMove, start + QPoint(25, 0), Qt::LeftButton);
        // On release, the button state no longer includes the left button.
        send(QEvent::MouseButtonRelease, start + QPoint(25, 0), Qt::NoButton);
        // A 25-pixel drag right widens Side from 60 to 60 + 25 = 85. The splitter follows to Left
        // 85, and Side's widget must match the model.
        EXPECT_EQ(Get<vcl::TPanel>(form, "Side").Width(), 85);
        EXPECT_EQ(Get<vcl::TSplitter>(form, "Split").Left(), 85);
        EXPECT_EQ(app_test::WidgetAt("Viewed/Side").width(), 85);
    });
}

}  // namespace
