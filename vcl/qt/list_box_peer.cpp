// List boxes: QListWidget; a check list box's items are checkable, their states the model's.
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/list_box.h"

namespace vcl::qt {

namespace {

// cbUnchecked breaks out to the closing return, so it and any value no case matches both come out
// Qt::Unchecked.
Qt::CheckState ToQCheckState(TCheckBoxState state) {
    switch (state) {
    case TCheckBoxState::cbUnchecked: break;
    case TCheckBoxState::cbChecked: return Qt::Checked;
    case TCheckBoxState::cbGrayed: return Qt::PartiallyChecked;
    }
    return Qt::Unchecked;
}

// Mirrors the model's items into a QListWidget. checks_ is set only when the model is a
// TCheckListBox, and only then are the items checkable and their check changes sent back.
class ListBoxPeer final : public WidgetPeer {
public:
    explicit ListBoxPeer(TCustomListBox& list)
        : WidgetPeer(list, std::make_unique<QListWidget>()), list_(list), checks_(dynamic_cast<TCheckListBox*>(&list)) {
        // The new row goes to the model, -1 when no row is current.
        QObject::connect(List(), &QListWidget::currentRowChanged, this, [this](int row) {
            Dispatch([&] { list_.ItemPicked(row); });
        });
        if (checks_)
            QObject::connect(List(), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
                // Any change to an item is taken as a toggle of its check box; the model then
                // toggles that row.
                const int row = List()->row(item);
                // Dispatch may destroy this peer; the QPointer is null afterwards, and the list is
                // left untouched.
                const QPointer<QObject> alive(this);
                Dispatch([&] { checks_->ToggleItem(row); });
                // The items are rebuilt from the model, so each check box shows the state the
                // model holds after the toggle, not the state Qt set.
                if (alive) ShowItems();
            });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) ShowItems();
        // A ReadOnly change is also where the selection mode is taken again from MultiSelect.
        if (change == TPeerChange::ReadOnly)
            List()->setSelectionMode(list_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(Widget()); }

    void ShowItems() {
        QListWidget& list = *List();
        // With signals blocked, the clearing, the refilling and setCurrentRow do not come back as
        // ItemPicked or ToggleItem calls.
        const QSignalBlocker quiet(list);
        const TStrings& items = *list_.Items();
        list.clear();
        for (int i = 0; i < items.Count(); ++i) {
            auto* item = new QListWidgetItem(ToQString(items.Get(i)), &list);
            if (checks_) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(ToQCheckState(checks_->State(i)));
            }
        }
        // The model's ItemIndex becomes the current row; -1 leaves no row current.
        list.setCurrentRow(list_.ItemIndex());
    }

    TCustomListBox& list_;
    // Null when the list box is not a check list box.
    TCheckListBox* checks_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateListBoxPeer(TCustomListBox& list) { return MakePeer<ListBoxPeer>(list); }

}  // namespace vcl::qt
