// What each of a memo's own properties does to its editor, set by code while it shows and
// before it first shows: ReadOnly, WordWrap, WantTabs, WantReturns, ScrollBars and Lines.
// (ImeName names an input method that this desktop does not have; it changes nothing here.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest/QTest>

#include <ostream>
#include <string>

#include "harness.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"

using app_test::PathOf;
using app_test::WaitUntil;
using app_test::WidgetAt;

namespace {

// qobject_cast gives null when the widget is not a QPlainTextEdit, and the function then throws
// with the path in its message.
QPlainTextEdit& EditorAt(std::string_view path) {
    auto* editor = qobject_cast<QPlainTextEdit*>(&WidgetAt(path));
    if (!editor) throw std::runtime_error(std::string(path) + " is no text editor");
    return *editor;
}

// The memo of Frame1, which is the frame that shows when the window opens.
QPlainTextEdit& Frame1Editor() { return EditorAt("MainForm/Panel3/Frame1/Memo1"); }

// Throws when the editor does not end up with the focus, so later keys are never sent to the wrong
// widget without notice.
void Focus(QPlainTextEdit& editor) {
    editor.setFocus(Qt::MouseFocusReason);
    if (QApplication::focusWidget() != &editor) throw std::runtime_error(PathOf(&editor) + " takes no focus");
}

// How many lines the editor has laid its first paragraph out in, so far.
int LinesOfFirstParagraph(const QPlainTextEdit& editor) {
    // A block that has not been laid out yet has no layout and counts as 0 lines, so the waits
    // below for more than one line keep waiting.
    const QTextBlock block = editor.document()->firstBlock();
    return block.layout() ? block.layout()->lineCount() : 0;
}

// Two hundred characters with no space in them, so it can only wrap inside the word.
const std::string LongLine(200, 'w');

// Counts the Enter presses that reach the main window.
class EnterAtTheForm final : public QObject {
public:
    // The filter is installed on the main window as soon as the object is built, so only presses
    // after that are counted.
    EnterAtTheForm() { WidgetAt("MainForm").installEventFilter(this); }
    int presses = 0;

protected:
    // Returns false so every event goes on to the window; adding the bool counts 1 for each Return
    // or Enter.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            presses += key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        return false;
    }
};

TEST(Memo, ReadOnlyRefusesTyping) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        // ReadOnly is set while the editor already shows and has the focus, so the change must
        // reach an existing editor.
        Frame1->Memo1->SetReadOnly(true);
        QTest::keyClicks(&editor, "x");
        // Ctrl+Return is refused too; the text stays "Frame1".
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(editor.toPlainText(), "Frame1");
        EXPECT_EQ(QApplication::focusWidget(), &editor) << "a read-only memo still takes the focus";

        Frame1->Memo1->SetReadOnly(false);
        // Moves the caret to the end, so the typed x follows "Frame1".
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&editor, "x");
        EXPECT_EQ(editor.toPlainText(), "Frame1x");
    });
    EXPECT_EQ(status, 0);
}

TEST(Memo, LongLinesWrapOnlyWithWordWrap) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        Frame1->Memo1->Lines()->SetText(LongLine);
        EXPECT_EQ(editor.toPlainText().toStdString(), LongLine) << "lines set by code show in the editor";
        // Layout happens later, so this waits for it; the message reports the count seen if the
        // wait fails.
        ASSERT_TRUE(WaitUntil([&] { return LinesOfFirstParagraph(editor) > 1; }))
            << "waited for the line to wrap at the memo's width; saw " << LinesOfFirstParagraph(editor) << " lines";
        Frame1->Memo1->SetWordWrap(false);
        ASSERT_TRUE(WaitUntil([&] { return LinesOfFirstParagraph(editor) == 1; }))
            << "waited for the line to be laid out unwrapped; saw " << LinesOfFirstParagraph(editor) << " lines";
        Frame1->Memo1->SetWordWrap(true);
        ASSERT_TRUE(WaitUntil([&] { return LinesOfFirstParagraph(editor) > 1; }))
            << "waited for the line to wrap again; saw " << LinesOfFirstParagraph(editor) << " lines";
    });
    EXPECT_EQ(status, 0);
}

TEST(Memo, TabIsTypedOnlyWithWantTabs) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        // Without WantTabs, Tab leaves the memo and the focus wraps round to Button1.
        QTest::keyClick(&editor, Qt::Key_Tab);
        EXPECT_EQ(PathOf(QApplication::focusWidget()), "MainForm/Panel1/Button1") << "Tab moved on round the cycle";
        EXPECT_EQ(editor.toPlainText(), "Frame1");

        // The focus is given back, because the first Tab moved it away.
        Frame1->Memo1->SetWantTabs(true);
        Focus(editor);
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        EXPECT_EQ(editor.toPlainText(), "Frame1\t");
    });
    EXPECT_EQ(status, 0);
}

struct EnterCase {
    const char* name;
    bool want_returns;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool line_break;  // the memo takes it as a line break; otherwise the form gets it
};

void PrintTo(const EnterCase& row, std::ostream* out) { *out << row.name; }

// Ctrl+Enter breaks the line even without WantReturns, while plain, keypad and Shift+Enter then go
// to the form.
const EnterCase EnterCases[] = {
    {"EnterWithWantReturns", true, Qt::Key_Return, Qt::NoModifier, true},
    {"KeypadEnterWithWantReturns", true, Qt::Key_Enter, Qt::KeypadModifier, true},
    {"CtrlEnterWithWantReturns", true, Qt::Key_Return, Qt::ControlModifier, true},
    {"EnterWithoutWantReturns", false, Qt::Key_Return, Qt::NoModifier, false},
    {"KeypadEnterWithoutWantReturns", false, Qt::Key_Enter, Qt::KeypadModifier, false},
    {"ShiftEnterWithoutWantReturns", false, Qt::Key_Return, Qt::ShiftModifier, false},
    {"CtrlEnterWithoutWantReturns", false, Qt::Key_Return, Qt::ControlModifier, true},
};

class MemoEnter : public ::testing::TestWithParam<EnterCase> {};

TEST_P(MemoEnter, BreaksTheLineOrGoesToTheForm) {
    const EnterCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        QPlainTextEdit& editor = Frame1Editor();
        Frame1->Memo1->SetWantReturns(row.want_returns);
        Focus(editor);
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        // Made just before the key under test, so presses counts only that key.
        EnterAtTheForm form;
        QTest::keyClick(&editor, row.key, row.modifiers);
        QTest::keyClicks(&editor, "x");
        // The typed x shows whether the key left a line break before it.
        EXPECT_EQ(editor.toPlainText().toStdString(), row.line_break ? "Frame1\nx" : "Frame1x");
        EXPECT_EQ(form.presses, row.line_break ? 0 : 1);
        // In every case the focus stays on the memo.
        EXPECT_EQ(QApplication::focusWidget(), &editor) << "the form has no default button to take it";
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Memo, MemoEnter, ::testing::ValuesIn(EnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Memo, ScrollBarsShowAsTold) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        struct Row {
            vcl::TScrollStyle style;
            bool horizontal;
            bool vertical;
        };
        // Each style in this order changes at least one bar from the one before: the horizontal
        // bar, then the vertical one, then the horizontal one again.
        for (const Row row : {Row{vcl::TScrollStyle::ssVertical, false, true}, Row{vcl::TScrollStyle::ssBoth, true, true},
                              Row{vcl::TScrollStyle::ssHorizontal, true, false},
                              Row{vcl::TScrollStyle::ssNone, false, false}}) {
            Frame1->Memo1->SetScrollBars(row.style);
            EXPECT_TRUE(WaitUntil([&] {
                return editor.horizontalScrollBar()->isVisible() == row.horizontal &&
                       editor.verticalScrollBar()->isVisible() == row.vertical;
            })) << "waited for the bars of ScrollBars " << static_cast<int>(row.style) << "; saw the horizontal one "
                << (editor.horizontalScrollBar()->isVisible() ? "shown" : "hidden") << ", the vertical one "
                << (editor.verticalScrollBar()->isVisible() ? "shown" : "hidden");
        }
    });
    EXPECT_EQ(status, 0);
}

// The editor of a memo that never showed is made from everything the memo holds.
TEST(Memo, ANewEditorTakesWhatWasSetBeforeItShows) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // Frame2 has not shown yet, so every setting here is made before its editor exists.
        vcl::TMemo& memo2 = *Frame2->Memo1;
        memo2.Lines()->SetText(LongLine);
        memo2.SetWordWrap(false);
        memo2.SetWantTabs(true);
        memo2.SetWantReturns(false);
        memo2.SetScrollBars(vcl::TScrollStyle::ssBoth);
        Frame3->Memo1->SetReadOnly(true);

        // Clicking Button2 shows Frame2, which creates its editor from the settings made above.
        app_test::Click("MainForm/Panel1/Button2");
        QPlainTextEdit& editor2 = EditorAt("MainForm/Panel3/Frame2/Memo1");
        EXPECT_EQ(editor2.toPlainText().toStdString(), LongLine);
        EXPECT_TRUE(WaitUntil([&] { return LinesOfFirstParagraph(editor2) == 1; }))
            << "waited for the line to be laid out unwrapped; saw " << LinesOfFirstParagraph(editor2) << " lines";
        EXPECT_TRUE(editor2.horizontalScrollBar()->isVisible());
        EXPECT_TRUE(editor2.verticalScrollBar()->isVisible());
        Focus(editor2);
        // Home puts the caret before the long line, so the Tab is typed at its start.
        QTest::keyClick(&editor2, Qt::Key_Home);
        EnterAtTheForm form;
        // With WantReturns off, Return goes to the form and changes no text; with WantTabs on, Tab
        // is typed.
        QTest::keyClick(&editor2, Qt::Key_Return);
        QTest::keyClick(&editor2, Qt::Key_Tab);
        EXPECT_EQ(editor2.toPlainText().toStdString(), "\t" + LongLine);
        EXPECT_EQ(form.presses, 1);

        app_test::Click("MainForm/Panel1/Button3");
        QPlainTextEdit& editor3 = EditorAt("MainForm/Panel3/Frame3/Memo1");
        Focus(editor3);
        QTest::keyClicks(&editor3, "x");
        // ReadOnly was set before Frame3 showed, so the typed x is refused.
        EXPECT_EQ(editor3.toPlainText(), "Frame3");
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
