// What ordinary hands do to a memo beyond typing: paste what the clipboard or the selection
// holds, text or nothing or no text, drop text from another program into it, open the context
// menu from the keyboard, and leave a long paragraph alone with the caret blinking in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QtTest/QTest>

#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "text_shaping_count.h"
#include "uFrame1.h"

using app_test::WaitUntil;
using app_test::WidgetAt;

namespace {

QPlainTextEdit& Frame1Editor() {
    auto* editor = qobject_cast<QPlainTextEdit*>(&WidgetAt("MainForm/Panel3/Frame1/Memo1"));
    if (!editor) throw std::runtime_error("Frame1's Memo1 is no text editor");
    return *editor;
}

void Focus(QPlainTextEdit& editor) {
    editor.setFocus(Qt::MouseFocusReason);
    if (QApplication::focusWidget() != &editor) throw std::runtime_error("Frame1's Memo1 takes no focus");
}

// The context menu that is open, if any.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Qt names the actions of an editor's standard menu ("edit-paste", "edit-undo"...).
QAction* MenuAction(QMenu& menu, const char* name) {
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

// What the clipboard and the selection hold: text, no data at all, or data with no text in it.
enum class Held { Text, Nothing, NoText };

constexpr const char* HeldText = "pasted";

std::unique_ptr<QMimeData> DataFor(Held held) {
    if (held == Held::Nothing) return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (held == Held::Text) {
        data->setText(QString::fromLatin1(HeldText));
        return data;
    }
    data->setData(QStringLiteral("application/x-framehost-test"), QByteArrayLiteral("\x01\x02"));
    data->setImageData(QImage(2, 2, QImage::Format_RGB32));
    return data;
}

void Hold(Held held) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (std::unique_ptr<QMimeData> data = DataFor(held))
            clipboard.setMimeData(data.release(), mode);  // the clipboard takes it
        else
            clipboard.clear(mode);
    }
}

// A drag from another program that enters the memo, moves to `at` and is dropped there.
void DropAt(QPlainTextEdit& editor, const QMimeData* data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
}

void DropOn(QPlainTextEdit& editor, const QMimeData* data) {
    DropAt(editor, data, editor.viewport()->rect().center());
}

// Opens the memo's menu as the Menu key does, and chooses Paste in it, enabled or not.
void PasteFromMenu(QPlainTextEdit& editor) {
    const QPoint caret = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, caret, editor.mapToGlobal(caret));
    QApplication::sendEvent(&editor, &menu_key);
    QMenu* menu = nullptr;
    if (!WaitUntil([&] { return (menu = OpenMenu()) != nullptr; }))
        throw std::runtime_error("the Menu key opened no menu");
    QAction* paste = MenuAction(*menu, "edit-paste");
    if (!paste) throw std::runtime_error("the memo's menu has no Paste");
    paste->activate(QAction::Trigger);
    menu->close();
}

enum class Way { CtrlV, ShiftInsert, MiddleClick, MenuPaste, Drop };

void PasteBy(Way way, QPlainTextEdit& editor, Held held) {
    switch (way) {
    case Way::CtrlV: QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier); break;
    case Way::ShiftInsert: QTest::keyClick(&editor, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Way::MiddleClick: QTest::mouseClick(editor.viewport(), Qt::MiddleButton); break;
    case Way::MenuPaste: PasteFromMenu(editor); break;
    case Way::Drop: DropOn(editor, DataFor(held).get()); break;
    }
}

struct PasteCase {
    const char* name;
    Held held;
    Way way;
    const char* inserted;  // by one paste, at the end of the memo's "Frame1"
};

void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }

// The offscreen display has no primary selection, so the middle button's paste of text is the
// e2e suite's (memo_paste_e2e.py, under real X).
const PasteCase PasteCases[] = {
    {"CtrlVOfText", Held::Text, Way::CtrlV, HeldText},
    {"ShiftInsertOfText", Held::Text, Way::ShiftInsert, HeldText},
    {"MenuPasteOfText", Held::Text, Way::MenuPaste, HeldText},
    {"DropOfText", Held::Text, Way::Drop, HeldText},
    {"CtrlVOfNothing", Held::Nothing, Way::CtrlV, ""},
    {"ShiftInsertOfNothing", Held::Nothing, Way::ShiftInsert, ""},
    {"MiddleClickOfNothing", Held::Nothing, Way::MiddleClick, ""},
    {"MenuPasteOfNothing", Held::Nothing, Way::MenuPaste, ""},
    {"DropOfNothing", Held::Nothing, Way::Drop, ""},
    {"CtrlVOfNoText", Held::NoText, Way::CtrlV, ""},
    {"ShiftInsertOfNoText", Held::NoText, Way::ShiftInsert, ""},
    {"MiddleClickOfNoText", Held::NoText, Way::MiddleClick, ""},
    {"MenuPasteOfNoText", Held::NoText, Way::MenuPaste, ""},
    {"DropOfNoText", Held::NoText, Way::Drop, ""},
};

class MemoPaste : public ::testing::TestWithParam<PasteCase> {};

// Two pastes in a row, each of which inserts the text held once, or nothing when no text is
// held; the mouse's ways aim at the middle of the memo, below its one line, which is its end.
TEST_P(MemoPaste, InsertsTheTextHeldOnceAndTheProgramGoesOn) {
    const PasteCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        Hold(row.held);
        PasteBy(row.way, editor, row.held);
        EXPECT_EQ(editor.toPlainText().toStdString(), std::string("Frame1") + row.inserted) << "after one paste";
        PasteBy(row.way, editor, row.held);
        EXPECT_EQ(editor.toPlainText().toStdString(), std::string("Frame1") + row.inserted + row.inserted)
            << "after a second paste";
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&editor, "x");
        EXPECT_EQ(editor.toPlainText().toStdString(), std::string("Frame1") + row.inserted + row.inserted + "x")
            << "the memo takes typing afterwards";
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, MemoPaste, ::testing::ValuesIn(PasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's data, as the X11 clipboard shows it when its owner quits while it is read:
// it says it has text, gives that text once, and then has no format left.
class VanishingText final : public QMimeData {
public:
    QStringList formats() const override {
        return gone_ ? QStringList() : QStringList{QStringLiteral("text/plain")};
    }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        if (gone_ || format != QLatin1String("text/plain")) return {};
        gone_ = true;
        return QStringLiteral("gone");
    }

private:
    mutable bool gone_ = false;
};

TEST(MemoPaste, DataThatVanishesAfterTheMenuAskedInsertsNothing) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        QGuiApplication::clipboard()->setMimeData(new VanishingText);
        PasteFromMenu(editor);
        EXPECT_EQ(editor.toPlainText().toStdString(), "Frame1");
    });
    EXPECT_EQ(status, 0);
}

TEST(MemoPaste, ADropWithoutDataInsertsNothing) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        DropOn(editor, nullptr);
        EXPECT_EQ(editor.toPlainText().toStdString(), "Frame1");
    });
    EXPECT_EQ(status, 0);
}

// Text dropped near the end of a paragraph whose first lines are scrolled out of view, that
// reaches past where the paragraph ended before the drop: the caret then lies beyond the lines
// the paragraph was laid out in, and the memo scrolls to it.
struct DropCase {
    const char* name;
    QString text;
};

void PrintTo(const DropCase& row, std::ostream* out) { *out << row.name; }

const DropCase DropCases[] = {
    {"ALongLineWithoutSpaces", QString(300, QLatin1Char('w'))},
    {"TextBeyondTheBasicPlane", QString::fromUtf16(u"\u00e4\u0627\U0001F600")},
};

class MemoDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(MemoDrop, InsertsTheTextOnceWhereItFalls) {
    const DropCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        std::string paragraph;
        for (int words = 0; words < 100; ++words) paragraph += "lorem ipsum dolor sit amet ";
        Frame1->Memo1->Lines()->SetText(paragraph);
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        ASSERT_GT(editor.verticalScrollBar()->value(), 0) << "the paragraph's first lines are in view";

        const int where = editor.textCursor().position() - 3;
        QTextCursor inside(editor.document());
        inside.setPosition(where);
        const QPoint at = editor.cursorRect(inside).center();
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(editor.textCursor().position(), where) << "the click put the caret elsewhere";
        QMimeData data;
        data.setText(row.text);
        DropAt(editor, &data, at);
        const std::string dropped = row.text.toStdString();
        const std::string before = paragraph.substr(0, where), after = paragraph.substr(where);
        EXPECT_EQ(editor.toPlainText().toStdString(), before + dropped + after);
        EXPECT_EQ(editor.textCursor().position(), where + row.text.size()) << "the caret is not after the dropped text";
        EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect()))
            << "the caret at " << ::testing::PrintToString(editor.cursorRect()) << " is out of the view "
            << ::testing::PrintToString(editor.viewport()->rect());
        QTest::keyClicks(&editor, "x");
        EXPECT_EQ(editor.toPlainText().toStdString(), before + dropped + "x" + after)
            << "the memo takes typing afterwards";
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, MemoDrop, ::testing::ValuesIn(DropCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemoContextMenu, ShiftF10OpensItAtTheCaret) {
    app_test::ProgramRun run;
    run.WinMain([] {
        QPlainTextEdit& editor = Frame1Editor();
        Focus(editor);
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (menu = OpenMenu()) != nullptr; })) << "no menu opened";
        ASSERT_TRUE(MenuAction(*menu, "edit-paste")) << "the open menu is not the memo's";
        const QRect caret(editor.viewport()->mapToGlobal(editor.cursorRect().topLeft()), editor.cursorRect().size());
        EXPECT_TRUE(caret.adjusted(-1, -1, 1, 1).contains(menu->pos()))
            << "the menu opens at " << menu->pos().x() << "," << menu->pos().y() << ", the caret is at " << caret.x()
            << "," << caret.y() << " " << caret.width() << "x" << caret.height();
        menu->close();
        EXPECT_EQ(editor.toPlainText().toStdString(), "Frame1") << "Shift+F10 types nothing";
    });
}

// A count of the paints of the memo's text.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// One paragraph of words, 1 MiB of it, with no line break.
std::string LongParagraph() {
    std::string text;
    while (text.size() < (1u << 20)) text += "lorem ipsum dolor sit amet ";
    text.resize(1u << 20);
    return text;
}

TEST(MemoCaret, BlinkingInALongParagraphShapesNoText) {
    app_test::ProgramRun run;
    run.WinMain([] {
        QApplication::setCursorFlashTime(100);  // a blink every 50 ms
        QPlainTextEdit& editor = Frame1Editor();
        const long before_text = app_test::TextShapingCalls();
        Frame1->Memo1->Lines()->SetText(LongParagraph());
        Focus(editor);
        PaintCount count(*editor.viewport());
        ASSERT_TRUE(WaitUntil([&] { return count.paints >= 2; })) << "the caret blinked " << count.paints << " times";
        ASSERT_GT(app_test::TextShapingCalls(), before_text) << "the count sees no shaping: it counts nothing";

        const long shaped = app_test::TextShapingCalls();
        const int painted = count.paints;
        ASSERT_TRUE(WaitUntil([&] { return count.paints >= painted + 6; }))
            << "the caret blinked " << count.paints - painted << " times, not 6";
        EXPECT_EQ(app_test::TextShapingCalls() - shaped, 0)
            << "over " << count.paints - painted << " blinks the paragraph's text was shaped again";
        EXPECT_EQ(QApplication::focusWidget(), &editor);
    });
}

}  // namespace
