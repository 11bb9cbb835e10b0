// A memo: a plain-text editor that wraps at its width, shows no scroll bars unless told,
// takes Enter as a line break and lets Tab move the focus on.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/memo.h"

namespace vcl::qt {

namespace {

class MemoPeer final : public WidgetPeer {
public:
    explicit MemoPeer(TMemo& memo) : WidgetPeer(memo, std::make_unique<QPlainTextEdit>()), memo_(memo) {
        Editor()->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        Editor()->setFocusPolicy(Qt::StrongFocus);
    }

    std::string Text() const override { return Editor()->toPlainText().toStdString(); }

protected:
    void Apply(TPeerChange change) override {
        QPlainTextEdit* editor = Editor();
        switch (change) {
        case TPeerChange::Text: {
            const QString text = ToQString(memo_.StoredText());
            if (editor->toPlainText() != text) editor->setPlainText(text);
            editor->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            editor->setTabChangesFocus(!memo_.WantTabs());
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
        case TPeerChange::Enabled: editor->setReadOnly(memo_.ReadOnly()); break;
        default: break;
        }
    }
    void ApplyColors() override {
        WidgetPeer::ApplyColors();
        QPalette palette = Editor()->palette();
        palette.setColor(QPalette::Base, ToQColor(memo_.Color(), QApplication::palette()));
        Editor()->setPalette(palette);
    }

private:
    QPlainTextEdit* Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }
    TMemo& memo_;
};

}  // namespace

std::unique_ptr<TControlPeer> PeerFactory::CreateMemoPeer(TMemo& memo) { return MakePeer<MemoPeer>(memo); }

}  // namespace vcl::qt
