// Check boxes and radio buttons. A click asks the model, and the widget then shows what the
// model decided: Qt's own toggling and its exclusive groups are not used.
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "radio_button_accessible.h"
#include "vcl/check_box.h"

namespace vcl::qt {

namespace {

// Unchecked has no return of its own; it falls through to the final Qt::Unchecked, and so does any
// other value.
Qt::CheckState ToQCheckState(TCheckBoxState state) {
    switch (state) {
    case TCheckBoxState::cbUnchecked: break;
    case TCheckBoxState::cbChecked: return Qt::Checked;
    case TCheckBoxState::cbGrayed: return Qt::PartiallyChecked;
    }
    return Qt::Unchecked;
}

// Left justification puts the caption to the left of the indicator, which Qt does by laying the
// button out right to left.
void ApplyCaption(QAbstractButton& button, const TButtonControl& control) {
    button.setText(ToQString(control.Caption()));
    button.setLayoutDirection(control.Alignment() == TLeftRight::taLeftJustify ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
}

class CheckBoxPeer final : public WidgetPeer {
public:
    explicit CheckBoxPeer(TCustomCheckBox& check) : WidgetPeer(check, std::make_unique<QCheckBox>()), check_(check) {
        auto* box = static_cast<QCheckBox*>(Widget());
        // Tristate, so that the model's grayed state can be shown.
        box->setTristate(true);
        // By the time this runs Qt has already changed the box. Toggle lets the model choose the
        // next state, and Show then puts the model's state back on the widget.
        QObject::connect(box, &QCheckBox::clicked, this, [this] {
            // OnClick may destroy the control, and this peer with it.
            const QPointer<QObject> alive(this);
            Dispatch([this] { check_.Toggle(); });
            if (alive) Show();
        });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) Show();
    }

private:
    // Signals are blocked so that setting the widget from the model is not reported as a change.
    void Show() {
        auto* box = static_cast<QCheckBox*>(Widget());
        const QSignalBlocker quiet(box);
        ApplyCaption(*box, check_);
        box->setCheckState(ToQCheckState(check_.State()));
    }
    TCustomCheckBox& check_;
};

class RadioButtonPeer final : public WidgetPeer {
public:
    explicit RadioButtonPeer(TRadioButton& radio)
        : WidgetPeer(radio, std::make_unique<QRadioButton>()), radio_(radio) {
        auto* button = static_cast<QRadioButton*>(Widget());
        // With auto-exclusion off, Qt leaves the sibling buttons alone, so only the model decides
        // which button in a group is checked.
        button->setAutoExclusive(false);
        InstallRadioButtonAccessibility();
        QObject::connect(button, &QRadioButton::clicked, this, [this] {
            const QPointer<QObject> alive(this);
            // A click on a button that is already checked still asks the model to check it. Show
            // then restores what the model holds, and the alive check skips that when the handler
            // has destroyed this peer.
            Dispatch([this] { radio_.SetChecked(true); });
            if (alive) Show();
        });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) Show();
    }

private:
    void Show() {
        auto* button = static_cast<QRadioButton*>(Widget());
        const QSignalBlocker quiet(button);
        ApplyCaption(*button, radio_);
        button->setChecked(radio_.Checked());
    }
    TRadioButton& radio_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateCheckBoxPeer(TCustomCheckBox& check) { return MakePeer<CheckBoxPeer>(check); }
std::unique_ptr<TControlPeer> CreateRadioButtonPeer(TRadioButton& radio) { return MakePeer<RadioButtonPeer>(radio); }

}  // namespace vcl::qt
