// A progress bar and a track bar: Qt's own progress bar and slider, their ranges and positions
// the model's. Moving the slider asks the model for the position; what the model keeps is
// shown.
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSlider>

#include "dispatch.h"
#include "peers.h"
#include "vcl/progress_bar.h"

namespace vcl::qt {

namespace {

// A read-only view. It connects no signal, so the user can never change the model's position
// through it.
class ProgressBarPeer final : public WidgetPeer {
public:
    explicit ProgressBarPeer(TProgressBar& bar) : WidgetPeer(bar, std::make_unique<QProgressBar>()), bar_(bar) {
        auto* progress = static_cast<QProgressBar*>(Widget());
        // The text is hidden and focus is off, so the bar shows no percentage and tabbing passes
        // over it.
        progress->setTextVisible(false);
        progress->setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Only a value change is acted on. Orientation, range and position are then all re-read, so a
    // change to any of them must be reported as Value to be shown.
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Value) return;
        auto* progress = static_cast<QProgressBar*>(Widget());
        progress->setOrientation(bar_.Orientation() == TProgressBarOrientation::pbVertical ? Qt::Vertical
                                                                                             : Qt::Horizontal);
        progress->setRange(bar_.Min(), bar_.Max());
        progress->setValue(bar_.Position());
    }

private:
    TProgressBar& bar_;
};

// tsNone wins over any tick marks. tmBottomRight, and any value outside the listed three, falls
// through to TicksBelow.
QSlider::TickPosition TicksOf(const TTrackBar& bar) {
    if (bar.TickStyle() == TTickStyle::tsNone) return QSlider::NoTicks;
    switch (bar.TickMarks()) {
    case TTickMark::tmBottomRight: break;
    case TTickMark::tmTopLeft: return QSlider::TicksAbove;
    case TTickMark::tmBoth: return QSlider::TicksBothSides;
    }
    return QSlider::TicksBelow;
}

// A two-way peer. The slider's moves become requests to the model, and Apply writes back whatever
// the model kept.
class TrackBarPeer final : public WidgetPeer {
public:
    explicit TrackBarPeer(TTrackBar& bar) : WidgetPeer(bar, std::make_unique<QSlider>()), bar_(bar) {
        auto* slider = static_cast<QSlider*>(Widget());
        slider->setFocusPolicy(Qt::StrongFocus);
        // Passing `this` as the context object drops the connection when the peer is destroyed, so
        // the lambda never runs on a dead peer.
        QObject::connect(slider, &QSlider::valueChanged, this, [this](int value) {
            // Set while Apply itself writes the slider. Without it, the setRange or setValue calls
            // there would send the model's own position back to it as a new request.
            if (updating_) return;
            Dispatch([this, value] { bar_.SetPosition(value); });
            // The model may have kept another position than the one asked for.
            Apply(TPeerChange::Value);
        });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Value) return;
        // Restores the previous value of updating_ on every exit from Apply, including the early
        // paths inside Qt calls.
        const QScopedValueRollback updating(updating_, true);
        auto* slider = static_cast<QSlider*>(Widget());
        slider->setOrientation(bar_.Orientation() == TTrackBarOrientation::trVertical ? Qt::Vertical : Qt::Horizontal);
        // Narrowing the range can move the slider's value and emit valueChanged, which updating_
        // silences.
        slider->setRange(bar_.Min(), bar_.Max());
        slider->setSingleStep(bar_.LineSize());
        slider->setPageStep(bar_.PageSize());
        slider->setTickPosition(TicksOf(bar_));
        slider->setTickInterval(bar_.Frequency());
        // Set after the range, so Qt clamps the model's position into [Min, Max]. For example,
        // Position 150 with Max 100 shows 100.
        slider->setValue(bar_.Position());
    }

private:
    TTrackBar& bar_;
    // True only while Apply runs.
    bool updating_ = false;
};

}  // namespace

// Both go through MakePeer, so Initialize runs on each new peer before it is returned.
std::unique_ptr<TControlPeer> CreateProgressBarPeer(TProgressBar& bar) { return MakePeer<ProgressBarPeer>(bar); }
std::unique_ptr<TControlPeer> CreateTrackBarPeer(TTrackBar& bar) { return MakePeer<TrackBarPeer>(bar); }

}  // namespace vcl::qt
