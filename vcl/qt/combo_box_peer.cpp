// Combo boxes: QComboBox, editable for the styles that take typed text; a colour box's items
// carry their colour's swatch.
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/combo_box.h"

namespace vcl::qt {

namespace {

class ComboBoxPeer final : public WidgetPeer {
public:
    explicit ComboBoxPeer(TCustomComboBox& combo) : WidgetPeer(combo, std::make_unique<QComboBox>()), combo_(combo) {
        QObject::connect(Box(), &QComboBox::activated, this, [this](int index) {
            const QPointer<QObject> alive(this);
            // The model is told of the picked index. If the peer survives the call, the items and
            // text are rebuilt from the model, replacing whatever Qt showed.
            Dispatch([&] { combo_.ItemPicked(index); });
            if (alive) ShowState();
        });
    }

protected:
    // A ReadOnly change re-applies editability and limits; a Text change refills the items and the
    // selection.
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::ReadOnly) ApplyStyle();
        if (change == TPeerChange::Text) ShowState();
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(Widget()); }

    void ApplyStyle() {
        QComboBox& box = *Box();
        const QSignalBlocker quiet(box);
        const bool editable = combo_.Editable();
        // setEditable makes a new line edit each time it is turned on, so the textEdited
        // connection is made each time. NoInsert keeps Enter from adding the typed text to the
        // items.
        if (box.isEditable() != editable) {
            box.setEditable(editable);
            if (editable) {
                box.setInsertPolicy(QComboBox::NoInsert);
                QObject::connect(box.lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                    Dispatch([&] { combo_.TextEdited(text.toStdString()); });
                });
            }
            ShowState();
        }
        if (QLineEdit* line = box.lineEdit()) {
            // A maximum of 0 or less from the model becomes 32767.
            line->setMaxLength(combo_.MaxLength() > 0 ? combo_.MaxLength() : 32767);
            line->setPlaceholderText(ToQString(combo_.TextHint()));
        }
        // The drop-down shows at least one row, even for a count of 0 or less.
        box.setMaxVisibleItems(std::max(combo_.DropDownCount(), 1));
    }

    void ShowState() {
        QComboBox& box = *Box();
        const QSignalBlocker quiet(box);
        const TStrings& items = *combo_.Items();
        const auto* colors = dynamic_cast<const TColorBox*>(&combo_);
        // Every item is rebuilt on each call. A colour box's items get a 12 by 12 swatch filled
        // with their colour, resolved against the box's palette.
        box.clear();
        const QPalette desktop = box.palette();
        for (int i = 0; i < items.Count(); ++i) {
            if (colors) {
                QPixmap swatch(12, 12);
                swatch.fill(ToQColor(colors->ItemColor(i), desktop));
                box.addItem(QIcon(swatch), ToQString(items.Get(i)));
            } else {
                box.addItem(ToQString(items.Get(i)));
            }
        }
        box.setCurrentIndex(combo_.ItemIndex());
        // Set after the index, because choosing an item also replaces the edit text with that
        // item's text.
        if (box.isEditable()) box.setEditText(ToQString(combo_.Text()));
    }

    TCustomComboBox& combo_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateComboBoxPeer(TCustomComboBox& combo) { return MakePeer<ComboBoxPeer>(combo); }

}  // namespace vcl::qt
