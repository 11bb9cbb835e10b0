/*
 * Gives Qt radio buttons that are not auto-exclusive an accessible interface with the radio-button
 * role, a checkable state and a press action, installed for the whole application.
 */
#include "radio_button_accessible.h"

#include <QAccessibleWidget>
#include <QRadioButton>

#include "graphic_accessible.h"
#include "widget_peer.h"

namespace vcl::qt {

namespace {

class RadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // A radio group's items have no name of their own but their text (not the group's
        // caption, which Qt would take).
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString name = widget()->accessibleName();
        // A name set by hand wins; otherwise the button's own text, with its accelerator marks
        // stripped.
        return name.isEmpty() ? WithoutAccelerators(Button()->text()) : name;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Always checkable, with the checked flag read from the widget on each query.
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        // As the user's click, which asks the model.
        if (name == pressAction()) {
            // A disabled button ignores the press; click() goes through the widget's signals as a
            // user's click does.
            if (Button()->isEnabled()) Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QRadioButton*>(object);
    // Only buttons that are not auto-exclusive get this interface; nullptr leaves other objects to
    // Qt's defaults.
    return button && !button->autoExclusive() ? new RadioButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallRadioButtonAccessibility() { InstallAccessibleFactory(RadioButtonFactory); }

}  // namespace vcl::qt
