// A static text: QLabel with its border; its accelerator focuses the model's FocusControl.
#include <QEvent>
#include <QLabel>
#include <QShortcutEvent>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/static_text.h"

namespace vcl::qt {

namespace {

// Every alignment keeps the text at the top. taLeftJustify, and any value not listed, falls
// through to left alignment.
Qt::Alignment ToQAlignment(TTextAlignment alignment) {
    switch (alignment) {
    case TTextAlignment::taLeftJustify: break;
    case TTextAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case TTextAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A QLabel whose shortcut events go to the model instead of to a buddy widget.
class StaticTextWidget final : public QLabel {
public:
    explicit StaticTextWidget(TStaticText& text) : text_(text) {}

protected:
    // QLabel would focus a buddy of its own; the model knows which control to focus.
    bool event(QEvent* event) override {
        // A Shortcut event arrives when the key grabbed in ApplyShortcut is pressed. Returning
        // true stops QLabel from handling it as well.
        if (event->type() == QEvent::Shortcut) {
            Dispatch([this] { text_.Accelerate(); });
            return true;
        }
        return QLabel::event(event);
    }

private:
    TStaticText& text_;
};

// Mirrors a TStaticText onto the label: Text changes set the caption, alignment and shortcut, and
// Bounds changes set the border style.
class StaticTextPeer final : public WidgetPeer {
public:
    explicit StaticTextPeer(TStaticText& text) : WidgetPeer(text, std::make_unique<StaticTextWidget>(text)), text_(text) {
        // Lets the label fill its background with the Window colour that WidgetPeer's palette sets
        // from the control's Color.
        Label()->setAutoFillBackground(true);
    }

protected:
    // With ShowAccelChar, the accessible name is the caption with its accelerators taken out.
    TCaptionMeaning CaptionMeaning() const override {
        return text_.ShowAccelChar() ? TCaptionMeaning::AcceleratedTitle : TCaptionMeaning::Title;
    }
    void Apply(TPeerChange change) override {
        QLabel& label = *Label();
        switch (change) {
        case TPeerChange::Text: {
            QString caption = ToQString(text_.Caption());
            // Without ShowAccelChar, every '&' is doubled so that QLabel shows it literally: "A&B"
            // becomes "A&&B" and reads "A&B".
            if (!text_.ShowAccelChar()) caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            label.setText(caption);
            label.setAlignment(ToQAlignment(text_.Alignment()));
            // Redone on every caption change, because the accelerator letter may have changed or
            // gone.
            ApplyShortcut();
            break;
        }
        case TPeerChange::Bounds:
            // The border follows the model's BorderStyle and is reapplied with every Bounds
            // change.
            switch (text_.BorderStyle()) {
            case TStaticBorderStyle::sbsNone: label.setFrameStyle(QFrame::NoFrame); break;
            case TStaticBorderStyle::sbsSingle: label.setFrameStyle(QFrame::Box | QFrame::Plain); break;
            case TStaticBorderStyle::sbsSunken: label.setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
            }
            break;
        default: break;
        }
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }

    // The caption's accelerator, if it has one, as a shortcut of the label's window.
    void ApplyShortcut() {
        QLabel& label = *Label();
        // Releases the previous grab first, so an old accelerator does not stay active. A
        // shortcut_ of 0 means none is held.
        if (shortcut_ != 0) label.releaseShortcut(shortcut_);
        shortcut_ = 0;
        if (!text_.ShowAccelChar()) return;
        // The key sequence comes from the letter after an '&' in the caption, such as Alt+N for
        // "&Name". If the caption has none, no shortcut is grabbed.
        const QKeySequence mnemonic = QKeySequence::mnemonic(ToQString(text_.Caption()));
        if (!mnemonic.isEmpty()) shortcut_ = label.grabShortcut(mnemonic);
    }

    TStaticText& text_;
    int shortcut_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateStaticTextPeer(TStaticText& text) { return MakePeer<StaticTextPeer>(text); }

}  // namespace vcl::qt
