// TProgressBar and TTrackBar: a position within a range, shown by a bar or chosen on a slider.
#pragma once

#include "vcl/win_control.h"

namespace vcl {

enum class TProgressBarOrientation { pbHorizontal, pbVertical };
enum class TProgressBarStyle { pbstNormal, pbstMarquee };
enum class TProgressBarState { pbsNormal, pbsError, pbsPaused };

// Starts at 0 in the range 0..100 with Step 10, so from a new bar ten StepIt calls bring Position
// to Max and an eleventh leaves it at 100.
class TProgressBar : public TWinControl {
    VCL_CLASS(TProgressBar)

public:
    explicit TProgressBar(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    int Min() const noexcept { return min_; }
    void SetMin(int min);
    int Max() const noexcept { return max_; }
    void SetMax(int max);
    // Held within Min..Max.
    int Position() const noexcept { return position_; }
    void SetPosition(int position);
    int Step() const noexcept { return step_; }
    // Stored as given, inline, unlike Min, Max and Position, whose setters are out of line; StepIt
    // reads the value each time it is called.
    void SetStep(int step) { step_ = step; }
    // Moves the position on by Step, held at Max.
    void StepIt();
    TProgressBarOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TProgressBarOrientation orientation);
    bool Smooth() const noexcept { return smooth_; }
    // Only stored here; the setter touches no other field and passes nothing to the peer.
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    // Kept (docs/properties.md): the bar is the desktop's, in its own colours, and shows the
    // position whatever its style or state.
    TProgressBarStyle Style() const noexcept { return style_; }
    void SetStyle(TProgressBarStyle style) { style_ = style; }
    TProgressBarState State() const noexcept { return state_; }
    void SetState(TProgressBarState state) { state_ = state; }
    // Both colours start as clDefault; like the style, state and marquee values, they are held as
    // set so they can be read back.
    void SetBarColor(TColor color) { bar_color_ = color; }
    void SetBackgroundColor(TColor color) { background_color_ = color; }
    void SetSmoothReverse(bool reverse) { smooth_reverse_ = reverse; }
    void SetMarqueeInterval(int interval) { marquee_interval_ = interval; }

protected:
    void Loaded() override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void RangeChanged();

    int min_ = 0;
    int max_ = 100;
    // Starts at 0, which lies inside the default range of 0..100.
    int position_ = 0;
    int step_ = 10;
    TProgressBarOrientation orientation_ = TProgressBarOrientation::pbHorizontal;
    bool smooth_ = false;
    bool smooth_reverse_ = false;
    TProgressBarStyle style_ = TProgressBarStyle::pbstNormal;
    TProgressBarState state_ = TProgressBarState::pbsNormal;
    TColor bar_color_ = clDefault;
    TColor background_color_ = clDefault;
    // Held as set even under pbstMarquee, since the bar shows its position whatever its style.
    int marquee_interval_ = 10;
};

enum class TTrackBarOrientation { trHorizontal, trVertical };
enum class TTickStyle { tsNone, tsAuto, tsManual };
enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// Starts at 0 in the range 0..10, with LineSize 1, PageSize 2 and Frequency 1. It has no Step or
// StepIt. A change of Position runs OnChange, which TProgressBar does not have.
class TTrackBar : public TWinControl {
    VCL_CLASS(TTrackBar)

public:
    explicit TTrackBar(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    int Min() const noexcept { return min_; }
    void SetMin(int min);
    int Max() const noexcept { return max_; }
    void SetMax(int max);
    // Held within Min..Max; a change runs OnChange.
    int Position() const noexcept { return position_; }
    void SetPosition(int position);
    int Frequency() const noexcept { return frequency_; }
    void SetFrequency(int frequency);
    int LineSize() const noexcept { return line_size_; }
    void SetLineSize(int line_size);
    int PageSize() const noexcept { return page_size_; }
    void SetPageSize(int page_size);
    TTrackBarOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    TTickStyle TickStyle() const noexcept { return tick_style_; }
    void SetTickStyle(TTickStyle style);
    TTickMark TickMarks() const noexcept { return tick_marks_; }
    void SetTickMarks(TTickMark marks);

    TNotifyEvent OnChange() const noexcept { return on_change_; }
    // Only stores the handler. It runs when the position changes, as the comment on Position says.
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    // A selected range and a thumb of another length are not drawn by the slider; kept.
    void SetSelStart(int position) { sel_start_ = position; }
    void SetSelEnd(int position) { sel_end_ = position; }
    void SetShowSelRange(bool show) { show_sel_range_ = show; }
    void SetThumbLength(int length) { thumb_length_ = length; }
    void SetSliderVisible(bool visible) { slider_visible_ = visible; }

    // Kept: the slider shows no tooltip of its position while dragged.
    void SetPositionToolTip(int where) { position_tool_tip_ = where; }

protected:
    void Loaded() override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void RangeChanged();

    // sel_start_ and sel_end_ both start at 0, so the stored selection begins empty. Like
    // thumb_length_ 20 and the two flags below, they are held as read.
    int sel_start_ = 0;
    int sel_end_ = 0;
    int thumb_length_ = 20;
    bool show_sel_range_ = true;
    bool slider_visible_ = true;
    int min_ = 0;
    // A smaller default range than the progress bar's 100, so position_ 0 starts at the low end.
    int max_ = 10;
    int position_ = 0;
    int frequency_ = 1;
    int line_size_ = 1;
    int page_size_ = 2;
    TTrackBarOrientation orientation_ = TTrackBarOrientation::trHorizontal;
    TTickStyle tick_style_ = TTickStyle::tsAuto;
    TTickMark tick_marks_ = TTickMark::tmBottomRight;
    TNotifyEvent on_change_;
    // Starts at 0 and holds whatever SetPositionToolTip stores, unchecked.
    int position_tool_tip_ = 0;
};

}  // namespace vcl
