// A memo: a plain-text editor that wraps at its width, shows no scroll bars unless told,
// takes Enter as a line break and lets Tab move the focus on, each as its memo says.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/memo.h"

namespace vcl::qt {

namespace {

// Qt's editor takes Enter always and Ctrl+Enter never; a memo takes Ctrl+Enter always, and
// Enter only while it wants returns. Otherwise Enter goes on to the form, for its default
// button.
class MemoEditor final : public QPlainTextEdit {
public:
    void SetWantReturns(bool want_returns) { want_returns_ = want_returns; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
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

private:
    bool want_returns_ = true;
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
