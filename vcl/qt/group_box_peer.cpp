// Group boxes: QGroupBox around the controls inside it; a radio group's items are radio
// buttons of its own (no controls of the model), placed where the model lays them out.
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

#include <vector>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "radio_button_accessible.h"
#include "vcl/group_box.h"

namespace vcl::qt {

namespace {

class GroupBoxPeer final : public WidgetPeer {
public:
    // Only the title is mirrored; the controls inside are children of their own and are not
    // handled here.
    explicit GroupBoxPeer(TCustomGroupBox& group) : WidgetPeer(group, std::make_unique<QGroupBox>()), group_(group) {}

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) static_cast<QGroupBox*>(Widget())->setTitle(ToQString(group_.Caption()));
    }

private:
    TCustomGroupBox& group_;
};

class RadioGroupPeer final : public WidgetPeer {
public:
    explicit RadioGroupPeer(TRadioGroup& group) : WidgetPeer(group, std::make_unique<QGroupBox>()), group_(group) {}

protected:
    void Apply(TPeerChange change) override {
        auto* box = static_cast<QGroupBox*>(Widget());
        switch (change) {
        case TPeerChange::Text:
            box->setTitle(ToQString(group_.Caption()));
            // A Text change also brings the buttons back in step with the model's items and
            // ItemIndex.
            ShowItems();
            break;
        case TPeerChange::Bounds: PlaceButtons(); break;
        default: break;
        }
    }

private:
    void ShowItems() {
        const TStrings& items = *group_.Items();
        // For example, with 3 buttons and 5 items two buttons are made, for indexes 3 and 4; with
        // 5 buttons and 2 items the last three are deleted.
        const auto count = static_cast<std::size_t>(items.Count());
        while (buttons_.size() > count) {
            delete buttons_.back().data();
            buttons_.pop_back();
        }
        while (buttons_.size() < count) {
            const int index = static_cast<int>(buttons_.size());
            auto* button = new QRadioButton(Widget());
            // Auto-exclusive is off so Qt never checks a button on its own: which button is
            // checked comes only from ItemIndex.
            button->setAutoExclusive(false);
            InstallRadioButtonAccessibility();
            // Each button captures its own index, which stays right because buttons are only added
            // or removed at the end.
            QObject::connect(button, &QRadioButton::clicked, this, [this, index] {
                const QPointer<QObject> alive(this);
                Dispatch([&] { group_.ItemPicked(index); });
                // ItemPicked may change the items or ItemIndex, so the buttons are brought back in
                // step, unless the handler destroyed this peer.
                if (alive) ShowItems();
            });
            button->show();
            buttons_.emplace_back(button);
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Blocks the button's signals while its text and check are set from the model, so the
            // update does not echo back as a change.
            const QSignalBlocker quiet(buttons_[i]);
            buttons_[i]->setText(ToQString(items.Get(static_cast<int>(i))));
            // At most one button is checked; an ItemIndex that matches none leaves them all
            // unchecked.
            buttons_[i]->setChecked(group_.ItemIndex() == static_cast<int>(i));
        }
        PlaceButtons();
    }

    void PlaceButtons() {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            // ButtonBounds gives each button's place in the group widget's coordinates; this runs
            // on every Bounds change and after each ShowItems.
            const TRect bounds = group_.ButtonBounds(static_cast<int>(i));
            buttons_[i]->setGeometry(ToQRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
        }
    }

    TRadioGroup& group_;
    std::vector<QPointer<QRadioButton>> buttons_;  // children of the group's widget
};

}  // namespace

std::unique_ptr<TControlPeer> CreateGroupBoxPeer(TCustomGroupBox& group) { return MakePeer<GroupBoxPeer>(group); }
std::unique_ptr<TControlPeer> CreateRadioGroupPeer(TRadioGroup& group) { return MakePeer<RadioGroupPeer>(group); }

}  // namespace vcl::qt
