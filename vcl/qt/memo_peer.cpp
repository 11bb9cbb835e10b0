// A memo: a plain-text editor that wraps at its width, shows no scroll bars unless told,
// takes Enter as a line break and lets Tab move the focus on, each as its memo says.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/memo.h"
#include "vcl/scoped_value.h"

namespace vcl::qt {

namespace {

// The platform's other key for the context menu, beside the Menu key.
bool IsContextMenuKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_F10 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool IsAltF4(const QKeyEvent& event) {
    return event.key() == Qt::Key_F4 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// A popup menu over a window keeps the keyboard as on the platform: Alt+F4 closes the menu and
// leaves the window be, and Alt alone closes it when let go, not when pressed (Qt closes it at
// the press, and the F4 that follows would reach the window, whose shortcut closes the program).
class PopupMenuKeys final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A menu being destroyed is a QMenu no more by the time its last events come.
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu) return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (!IsAltF4(static_cast<QKeyEvent&>(*event))) return false;
            event->accept();  // taken as the menu's key: no shortcut sees it
            return true;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(*event);
            alt_alone_ = key.key() == Qt::Key_Alt;
            if (alt_alone_) return true;
            if (!IsAltF4(key)) return false;
            menu->close();
            return true;
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent&>(*event).key() != Qt::Key_Alt || !alt_alone_) return false;
            alt_alone_ = false;
            menu->close();
            return true;
        default: return false;
        }
    }

private:
    // Alt is down, and no other key was pressed since.
    bool alt_alone_ = false;
};

// Lets `layout` give back the shaping it keeps: a layout drops it at the end of every draw
// unless its cache is on, and there is no other public way to ask. Nothing is painted: the clip
// lies above the first line.
void DropShaping(QTextLayout& layout) {
    layout.setCacheEnabled(false);
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    layout.draw(&painter, -layout.position(), {}, QRectF(0, -2, 1, 1));
}

// The text of a paste, on its way to Qt's editor. The editor reads it once into a document
// fragment of its own, lets its reading go, and only then inserts the fragment; handing the text
// over lets go of this copy too, so that the whole text (200 MiB for 100 MB pasted) is not held
// a second time while the fragment goes in.
class PastedText final : public QMimeData {
public:
    explicit PastedText(QString text) : text_(std::move(text)) {}
    QStringList formats() const override { return {PlainText()}; }
    bool hasFormat(const QString& format) const override { return format == PlainText(); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        return format == PlainText() ? QVariant(std::exchange(text_, QString())) : QVariant();
    }

private:
    static QString PlainText() { return QStringLiteral("text/plain"); }
    mutable QString text_;
};

// Qt's editor takes Enter always and Ctrl+Enter never; a memo takes Ctrl+Enter always, and
// Enter only while it wants returns. Otherwise Enter goes on to the form, for its default
// button.
class MemoEditor final : public QPlainTextEdit {
public:
    void SetWantReturns(bool want_returns) { want_returns_ = want_returns; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsContextMenuKey(*event)) {
            OpenContextMenuAtCaret(event->modifiers());
            event->accept();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & Qt::ControlModifier)) {
            if (!isReadOnly()) textCursor().insertBlock();
            event->accept();
            return;
        }
        if (enter && !want_returns_) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Every paste reaches the text through these two: Ctrl+V, Shift+Insert, the middle button,
    // the context menu and a drop. What the clipboard or the selection hands over may be no data
    // at all, or live data of another program that can vanish between two questions: the X11
    // clipboard whose owner has quit has no formats left, and Qt 6.4's editor takes the first of
    // them unchecked. So the text is read once, and only a copy of it, if any, goes on to Qt.
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && QPlainTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!source) return;
        QString text = source->text();
        if (text.isEmpty()) return;
        if (dropping_) {
            // Qt's drop holds the document's edit open around this call, so the paragraph is
            // not laid out again until it returns; Qt's own insertion would scroll to the caret
            // here, asking the old lines for a place past their end (a crash when the dropped
            // text lies beyond them). The drop scrolls once the edit is closed.
            QTextCursor at = textCursor();
            at.insertText(text);
            return;
        }
        const PastedText copy(std::move(text));
        QPlainTextEdit::insertFromMimeData(&copy);
    }
    void dropEvent(QDropEvent* event) override {
        const vcl::TScopedValue dropping(dropping_, true);
        QPlainTextEdit::dropEvent(event);
    }

    // Qt's own menu, opened as Qt opens it, and given the popup's own handling of Alt+F4.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QPlainTextEdit::contextMenuEvent(event);
        // Qt makes it a child of the viewport.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->parentWidget() && isAncestorOf(menu->parentWidget()))
            menu->installEventFilter(&popup_menu_keys_);
    }

    void paintEvent(QPaintEvent* event) override {
        KeepCaretParagraphShaped();
        QPlainTextEdit::paintEvent(event);
    }

private:
    // Where the Menu key puts the menu: the middle of the caret.
    void OpenContextMenuAtCaret(Qt::KeyboardModifiers modifiers) {
        const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret), modifiers);
        QCoreApplication::sendEvent(this, &menu);
    }

    // Qt throws a paragraph's shaping away after each draw, and every blink of the caret then
    // measures the caret on its line and draws it again: for one long paragraph (1 MiB without a
    // line break) that is the whole paragraph itemised and shaped anew twice a blink, for as long
    // as the memo has the focus. The paragraph that holds the caret keeps its shaping while the
    // memo is focused, so a blink draws from it; the one the caret left gives its shaping back.
    void KeepCaretParagraphShaped() {
        const QTextCursor caret = hasFocus() ? textCursor() : QTextCursor();
        if (!caret.isNull() && !shaped_.isNull() && caret.block() == shaped_.block()) return;
        if (!shaped_.isNull()) DropShaping(*shaped_.block().layout());
        shaped_ = caret;
        if (!shaped_.isNull()) shaped_.block().layout()->setCacheEnabled(true);
    }

    bool want_returns_ = true;
    PopupMenuKeys popup_menu_keys_;
    bool dropping_ = false;
    // At the paragraph whose layout keeps its shaping; a cursor follows the edits and is
    // emptied with its document, which a block is not.
    QTextCursor shaped_;
};

// A document that once held this many characters is replaced, not emptied, when the model
// sets new text: an emptied document keeps its piece table at its largest (16 MiB after 10 MB
// of text), a new one gives that memory back.
constexpr int LargeDocument = 1 << 20;

void GiveFreshDocument(QPlainTextEdit& editor) {
    const QTextDocument& old = *editor.document();
    auto* document = new QTextDocument(&editor);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(old.defaultFont());
    document->setDefaultTextOption(old.defaultTextOption());
    document->setDocumentMargin(old.documentMargin());
    editor.setDocument(document);  // deletes the old one, which the editor made
}

class MemoPeer final : public WidgetPeer {
public:
    explicit MemoPeer(TMemo& memo) : WidgetPeer(memo, std::make_unique<MemoEditor>()), memo_(memo) {
        Editor()->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        Editor()->setFocusPolicy(Qt::StrongFocus);
    }

    std::string Text() const override { return Editor()->toPlainText().toStdString(); }

protected:
    void Apply(TPeerChange change) override {
        MemoEditor* editor = Editor();
        switch (change) {
        case TPeerChange::Text: {
            const QString text = ToQString(memo_.StoredText());
            if (editor->toPlainText() != text) {
                if (editor->document()->characterCount() > LargeDocument) GiveFreshDocument(*editor);
                editor->setPlainText(text);
            }
            break;
        }
        case TPeerChange::ScrollBars: {
            const TScrollStyle bars = memo_.ScrollBars();
            const bool vertical = bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth;
            const bool horizontal = bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth;
            editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            break;
        }
        case TPeerChange::ReadOnly: editor->setReadOnly(memo_.ReadOnly()); break;
        case TPeerChange::WordWrap:
            editor->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            break;
        case TPeerChange::WantTabs: editor->setTabChangesFocus(!memo_.WantTabs()); break;
        case TPeerChange::WantReturns: editor->SetWantReturns(memo_.WantReturns()); break;
        default: break;
        }
    }
    void ApplyColors() override {
        QPalette palette = ControlPalette();
        palette.setColor(QPalette::Base, ToQColor(memo_.Color(), QApplication::palette()));
        UsePalette(palette);
    }

private:
    MemoEditor* Editor() const { return static_cast<MemoEditor*>(Widget()); }
    TMemo& memo_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateMemoPeer(TMemo& memo) { return MakePeer<MemoPeer>(memo); }

}  // namespace vcl::qt
