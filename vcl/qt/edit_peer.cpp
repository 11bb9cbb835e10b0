// One-line editors: QLineEdit, and for a labelled editor the label beside it in the parent's
// widget, its accelerator focusing the editor. What the user types is handed to the model.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>

#include "dispatch.h"
#include "graphic_accessible.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/edit.h"

namespace vcl::qt {

namespace {

Qt::Alignment ToQAlignment(TTextAlignment alignment) {
    switch (alignment) {
    case TTextAlignment::taLeftJustify: break;
    case TTextAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TTextAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class EditPeer final : public WidgetPeer {
public:
    explicit EditPeer(TCustomEdit& edit) : WidgetPeer(edit, std::make_unique<QLineEdit>()), edit_(edit) {
        QObject::connect(LineEdit(), &QLineEdit::textEdited, this,
                         [this](const QString& text) { Dispatch([&] { edit_.TextEdited(text.toStdString()); }); });
        if (auto* labeled = dynamic_cast<TLabeledEdit*>(&edit)) {
            labeled_ = labeled;
            label_ = new QLabel(ParentWidgetOf(edit));
            label_->setBuddy(LineEdit());
            label_->setObjectName(ToQString(edit.Name() + ".EditLabel"));
        }
    }
    ~EditPeer() override { delete label_.data(); }

protected:
    void Apply(TPeerChange change) override {
        QLineEdit& line = *LineEdit();
        switch (change) {
        case TPeerChange::Text:
            if (line.text().toStdString() != edit_.Text()) {
                const QSignalBlocker quiet(line);
                line.setText(ToQString(edit_.Text()));
            }
            line.setPlaceholderText(ToQString(edit_.TextHint()));
            ApplyLabel();
            break;
        case TPeerChange::ReadOnly:
            line.setReadOnly(edit_.ReadOnly());
            line.setMaxLength(edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767);
            line.setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
            line.setAlignment(ToQAlignment(edit_.Alignment()));
            line.setFrame(edit_.BorderStyle() == TEditBorderStyle::bsSingle);
            break;
        case TPeerChange::Bounds:
        case TPeerChange::Visible:
        case TPeerChange::Enabled: ApplyLabel(); break;
        default: break;
        }
    }

private:
    QLineEdit* LineEdit() const { return static_cast<QLineEdit*>(Widget()); }

    void ApplyLabel() {
        if (!label_) return;
        const TBoundLabel& label = *labeled_->EditLabel();
        const TRect bounds = labeled_->LabelBounds();
        label_->setText(ToQString(label.Caption()));
        // The edit is read by its label's caption, as a screen reader finds it beside it.
        SetAccessibleLabel(WithoutAccelerators(ToQString(label.Caption())));
        label_->setFont(ToQFont(*label.Font()));
        // Beside the edit, so below a form's menu bar as the edit is.
        QRect placed = ToQRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        if (const TWinControl* parent = edit_.Parent(); parent && parent->Peer())
            placed.translate(PeerOf(*parent)->ClientOffset());
        label_->setGeometry(placed);
        label_->setEnabled(labeled_->Enabled());
        label_->setVisible(labeled_->Visible() && label.Visible());
    }

    TCustomEdit& edit_;
    TLabeledEdit* labeled_ = nullptr;
    QPointer<QLabel> label_;  // in the parent's widget, which may go first
};

}  // namespace

std::unique_ptr<TControlPeer> CreateEditPeer(TCustomEdit& edit) { return MakePeer<EditPeer>(edit); }

}  // namespace vcl::qt
