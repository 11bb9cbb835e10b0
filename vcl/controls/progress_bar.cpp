/*
 * Describes progress bars and track bars to the class table and keeps each one's position inside
 * its Min..Max range. While a description is loading, the setters store range and position as
 * given, because they may arrive in any order. Loaded then calls RangeChanged, which raises Max to
 * Min if Max is below it and holds the position in range. Outside loading, every range or position
 * change is clamped at once and reported to the peer as a value change. The track bar also ignores
 * unchanged positions and fires OnChange when its position moves.
 */
#include "vcl/progress_bar.h"

#include <algorithm>
#include <cstdint>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ProgressOrientations[] = {
    {"pbHorizontal", static_cast<int>(TProgressBarOrientation::pbHorizontal)},
    {"pbVertical", static_cast<int>(TProgressBarOrientation::pbVertical)},
};

constexpr TIdentEntry TrackOrientations[] = {
    {"trHorizontal", static_cast<int>(TTrackBarOrientation::trHorizontal)},
    {"trVertical", static_cast<int>(TTrackBarOrientation::trVertical)},
};

constexpr TIdentEntry TickStyles[] = {
    {"tsNone", static_cast<int>(TTickStyle::tsNone)},
    {"tsAuto", static_cast<int>(TTickStyle::tsAuto)},
    {"tsManual", static_cast<int>(TTickStyle::tsManual)},
};

constexpr TIdentEntry TickMarks[] = {
    {"tmBottomRight", static_cast<int>(TTickMark::tmBottomRight)},
    {"tmTopLeft", static_cast<int>(TTickMark::tmTopLeft)},
    {"tmBoth", static_cast<int>(TTickMark::tmBoth)},
};

constexpr TIdentEntry ProgressStyles[] = {
    {"pbstNormal", static_cast<int>(TProgressBarStyle::pbstNormal)},
    {"pbstMarquee", static_cast<int>(TProgressBarStyle::pbstMarquee)},
};

constexpr TIdentEntry ProgressStates[] = {
    {"pbsNormal", static_cast<int>(TProgressBarState::pbsNormal)},
    {"pbsError", static_cast<int>(TProgressBarState::pbsError)},
    {"pbsPaused", static_cast<int>(TProgressBarState::pbsPaused)},
};

constexpr TIdentEntry PositionToolTips[] = {{"ptNone", 0}, {"ptTop", 1}, {"ptLeft", 2}, {"ptBottom", 3}, {"ptRight", 4}};

constexpr TPropertyInfo ProgressBarProperties[] = {
    IntegerProperty<&TProgressBar::SetMin>("Min"),
    IntegerProperty<&TProgressBar::SetMax>("Max"),
    IntegerProperty<&TProgressBar::SetPosition>("Position"),
    IntegerProperty<&TProgressBar::SetStep>("Step"),
    EnumProperty<&TProgressBar::SetOrientation>("Orientation", ProgressOrientations),
    BooleanProperty<&TProgressBar::SetSmooth>("Smooth"),
    EnumProperty<&TProgressBar::SetStyle>("Style", ProgressStyles),
    EnumProperty<&TProgressBar::SetState>("State", ProgressStates),
    IntegerProperty<&TProgressBar::SetBarColor>("BarColor", ColorIdents),
    IntegerProperty<&TProgressBar::SetBackgroundColor>("BackgroundColor", ColorIdents),
    BooleanProperty<&TProgressBar::SetSmoothReverse>("SmoothReverse"),
    IntegerProperty<&TProgressBar::SetMarqueeInterval>("MarqueeInterval"),
};

constexpr TPropertyInfo TrackBarProperties[] = {
    IntegerProperty<&TTrackBar::SetMin>("Min"),
    IntegerProperty<&TTrackBar::SetMax>("Max"),
    IntegerProperty<&TTrackBar::SetPosition>("Position"),
    IntegerProperty<&TTrackBar::SetFrequency>("Frequency"),
    IntegerProperty<&TTrackBar::SetLineSize>("LineSize"),
    IntegerProperty<&TTrackBar::SetPageSize>("PageSize"),
    EnumProperty<&TTrackBar::SetOrientation>("Orientation", TrackOrientations),
    EnumProperty<&TTrackBar::SetTickStyle>("TickStyle", TickStyles),
    EnumProperty<&TTrackBar::SetTickMarks>("TickMarks", TickMarks),
    EventProperty<&TTrackBar::SetOnChange>("OnChange"),
    IntegerProperty<&TTrackBar::SetSelStart>("SelStart"),
    IntegerProperty<&TTrackBar::SetSelEnd>("SelEnd"),
    BooleanProperty<&TTrackBar::SetShowSelRange>("ShowSelRange"),
    IntegerProperty<&TTrackBar::SetThumbLength>("ThumbLength"),
    BooleanProperty<&TTrackBar::SetSliderVisible>("SliderVisible"),
    EnumProperty<&TTrackBar::SetPositionToolTip>("PositionToolTip", PositionToolTips),
};

// A position held within the range; a range stored upside down (Min above Max) holds it at Min
// until loading is done and both ends are known.
int Held(int position, int min, int max) { return std::max(min, std::min(position, max)); }

}  // namespace

constinit const TClassInfo TProgressBar::ClassInfo{.Name = "TProgressBar",
                                                   .Parent = &TWinControl::ClassInfo,
                                                   .Create = CreateInstance<TProgressBar>,
                                                   .Properties = ProgressBarProperties};

constinit const TClassInfo TTrackBar::ClassInfo{.Name = "TTrackBar",
                                                .Parent = &TWinControl::ClassInfo,
                                                .Create = CreateInstance<TTrackBar>,
                                                .Properties = TrackBarProperties};

// --- TProgressBar ----------------------------------------------------------------------------

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 16); }

// Each end is stored as given and checked only in RangeChanged, which lets Loaded settle both ends
// once they are known.
void TProgressBar::SetMin(int min) {
    min_ = min;
    RangeChanged();
}

void TProgressBar::SetMax(int max) {
    max_ = max;
    RangeChanged();
}

void TProgressBar::SetPosition(int position) {
    // While the description is read, Position may come before the range it lies in.
    position_ = (ComponentState() & csLoading) ? position : Held(position, min_, max_);
    // The peer is told even when the position did not change, unlike the track bar, and no event
    // fires.
    PeerChanged(TPeerChange::Value);
}

void TProgressBar::StepIt() {
    // The sum is formed in 64 bits and saturated, so stepping near INT_MAX stops at the limit
    // instead of wrapping. SetPosition then clamps it: position 95 with step 10 and Max 100 ends
    // at 100, and a negative step moves backward the same way.
    SetPosition(SaturateToInt(std::int64_t{position_} + step_));
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    orientation_ = orientation;
    PeerChanged(TPeerChange::Value);
}

void TProgressBar::RangeChanged() {
    // Checking is skipped during loading, so an early Min above a Max not yet read does not
    // discard either value.
    if (!(ComponentState() & csLoading)) {
        // Max is raised to Min rather than Min lowered, so Min wins. For example, Min 50 with Max
        // 10 becomes 50..50, and Held then puts the position at 50.
        if (max_ < min_) max_ = min_;
        position_ = Held(position_, min_, max_);
    }
    PeerChanged(TPeerChange::Value);
}

void TProgressBar::Loaded() {
    // The base class runs first; RangeChanged then settles the range and position that were stored
    // unchecked while loading.
    TWinControl::Loaded();
    RangeChanged();
}

std::unique_ptr<TControlPeer> TProgressBar::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ProgressBar);
}

// --- TTrackBar -------------------------------------------------------------------------------

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 45);
    // Track bars take part in the tab order, unlike progress bars.
    SetTabStop(true);
}

void TTrackBar::SetMin(int min) {
    min_ = min;
    RangeChanged();
}

void TTrackBar::SetMax(int max) {
    max_ = max;
    RangeChanged();
}

void TTrackBar::SetPosition(int position) {
    // During loading the raw value is kept without clamping, peer update or OnChange, so reading a
    // description never fires the event.
    if (ComponentState() & csLoading) {
        position_ = position;
        return;
    }
    position = Held(position, min_, max_);
    // An unchanged position returns early, so neither the peer nor OnChange hears of it. For
    // example, setting 20 when Max is 10 and the position is already 10 does nothing.
    if (position == position_) return;
    position_ = position;
    PeerChanged(TPeerChange::Value);
    // OnChange fires only after the peer has been told, so a handler sees the stored new position.
    if (on_change_) on_change_(this);
}

// Frequency, line size and page size are stored without any check and reported to the peer as a
// value change.
void TTrackBar::SetFrequency(int frequency) {
    frequency_ = frequency;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::SetLineSize(int line_size) {
    line_size_ = line_size;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::SetPageSize(int page_size) {
    page_size_ = page_size;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
    orientation_ = orientation;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::SetTickStyle(TTickStyle style) {
    tick_style_ = style;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::SetTickMarks(TTickMark marks) {
    tick_marks_ = marks;
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::RangeChanged() {
    if (!(ComponentState() & csLoading)) {
        if (max_ < min_) max_ = min_;
        // This clamp does not fire OnChange, so a range change that moves the position reaches
        // only the peer.
        position_ = Held(position_, min_, max_);
    }
    PeerChanged(TPeerChange::Value);
}

void TTrackBar::Loaded() {
    TWinControl::Loaded();
    RangeChanged();
}

std::unique_ptr<TControlPeer> TTrackBar::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::TrackBar);
}

}  // namespace vcl
