// A spin edit: QSpinBox over the model's limits, or over every int when it has none.
#include <QSignalBlocker>
#include <QSpinBox>

#include <climits>

#include "dispatch.h"
#include "peers.h"
#include "vcl/spin_edit.h"

namespace vcl::qt {

namespace {

// Mirrors a TSpinEdit onto a QSpinBox: Apply pushes the model's limits, step, read-only state and
// value into the box, and the valueChanged connection sends the user's edits back to the model.
class SpinEditPeer final : public WidgetPeer {
public:
    explicit SpinEditPeer(TSpinEdit& spin) : WidgetPeer(spin, std::make_unique<QSpinBox>()), spin_(spin) {
        // Each value the user types or steps to reaches the model through Dispatch. Values set by
        // Apply never arrive here, because Apply blocks the box's signals.
        QObject::connect(SpinBox(), &QSpinBox::valueChanged, this,
                         [this](int value) { Dispatch([&] { spin_.SetValue(value); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        QSpinBox& box = *SpinBox();
        // Blocks signals so that setRange clamping the value, or setValue itself, does not emit
        // valueChanged and echo the model's own value back into SetValue.
        const QSignalBlocker quiet(box);
        if (change == TPeerChange::ReadOnly || change == TPeerChange::Text) {
            // Limits are put in order first, so reversed limits still form a valid range: MinValue
            // 10 and MaxValue 0 give the range 0..10.
            if (spin_.Limited())
                box.setRange(std::min(spin_.MinValue(), spin_.MaxValue()), std::max(spin_.MinValue(), spin_.MaxValue()));
            else
                box.setRange(INT_MIN, INT_MAX);
            box.setSingleStep(spin_.Increment());
            box.setReadOnly(spin_.ReadOnly() || !spin_.EditorEnabled());
            // Comes after setRange, so the box clamps the value: a value of 15 with range 0..10
            // shows 10. Signals are blocked, so the model is not told of the clamp.
            box.setValue(spin_.Value());
        }
    }

private:
    QSpinBox* SpinBox() const { return static_cast<QSpinBox*>(Widget()); }
    TSpinEdit& spin_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateSpinEditPeer(TSpinEdit& spin) { return MakePeer<SpinEditPeer>(spin); }

}  // namespace vcl::qt
