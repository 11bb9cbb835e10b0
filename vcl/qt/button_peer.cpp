// A push button, Qt's own. A bit button draws its face itself: its glyph and caption placed by
// Layout, Margin and Spacing, which Qt's button does not know.
#include <QPaintEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "dispatch.h"
#include "graphic_painters.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/bit_btn.h"
#include "vcl/button.h"

namespace vcl::qt {

namespace {

class BitBtnWidget final : public QPushButton {
public:
    explicit BitBtnWidget(const TBitBtn& button) : button_(button) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        painter.setFont(font());
        option.fontMetrics = painter.fontMetrics();
        PaintGlyphButtonFace(painter, option, *this,
                             {button_.Glyph()->Graphic().Image(), button_.NumGlyphs(), button_.Caption(),
                              button_.Layout(), button_.Margin(), button_.Spacing(), isEnabled(), isDown(), false});
        // The bevel alone leaves out the focus frame that Qt's own face draws.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    const TBitBtn& button_;
};

std::unique_ptr<QPushButton> MakeButtonWidget(const TButton& button) {
    if (const auto* bit_button = dynamic_cast<const TBitBtn*>(&button)) return std::make_unique<BitBtnWidget>(*bit_button);
    return std::make_unique<QPushButton>();
}

class ButtonPeer final : public WidgetPeer {
public:
    explicit ButtonPeer(TButton& button) : WidgetPeer(button, MakeButtonWidget(button)), button_(button) {
        auto* push_button = static_cast<QPushButton*>(Widget());
        push_button->setAutoDefault(false);
        push_button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(push_button, &QPushButton::clicked, this, [this] { Dispatch([this] { button_.Click(); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Text) return;
        auto* push_button = static_cast<QPushButton*>(Widget());
        // The caption is also the accessible name and the mnemonic; a bit button repaints its face.
        push_button->setText(ToQString(button_.Caption()));
        push_button->update();
    }

private:
    TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button) { return MakePeer<ButtonPeer>(button); }

}  // namespace vcl::qt
