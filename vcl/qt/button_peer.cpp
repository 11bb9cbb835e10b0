#include <QPushButton>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/button.h"

namespace vcl::qt {

namespace {

class ButtonPeer final : public WidgetPeer {
public:
    explicit ButtonPeer(TButton& button) : WidgetPeer(button, std::make_unique<QPushButton>()), button_(button) {
        auto* push_button = static_cast<QPushButton*>(Widget());
        push_button->setAutoDefault(false);
        push_button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(push_button, &QPushButton::clicked, this, [this] { Dispatch([this] { button_.Click(); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) static_cast<QPushButton*>(Widget())->setText(ToQString(button_.Caption()));
    }

private:
    TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button) { return MakePeer<ButtonPeer>(button); }

}  // namespace vcl::qt
