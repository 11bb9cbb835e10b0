// TScrollingWinControl: a container whose content may be larger than its client area.
// With AutoScroll, the scrollable range runs from the top-left corner to the right-most right
// edge and the lowest bottom edge of the visible controls; a scroll bar shows for each
// direction the client area is too small in, and scrolling moves the controls together.
#pragma once

#include <functional>
#include <memory>

#include "vcl/persistent.h"
#include "vcl/win_control.h"

namespace vcl {

// How far one click on a scroll bar's arrow scrolls, in pixels: the platform's default
// increment, which no stored property changes. A wheel notch scrolls the desktop's number of
// lines of it; a click on the track scrolls one page.
inline constexpr int ScrollBarIncrement = 8;

struct TScrollBarState {
    bool Visible = false;
    int Range = 0;     // the content extent in this direction
    int Page = 0;      // the visible part of it
    int Position = 0;  // 0 .. Range - Page
    int MaxPosition() const noexcept { return Range > Page ? Range - Page : 0; }
    friend bool operator==(const TScrollBarState&, const TScrollBarState&) = default;
};

// Which scroll bars a client area of `width` by `height` needs for content of `range_width` by
// `range_height`, when a bar is `extent` pixels thick: a bar in one direction takes its
// extent from the space the other direction has.
struct TScrollBarNeed {
    bool Horizontal;
    bool Vertical;
    friend bool operator==(const TScrollBarNeed&, const TScrollBarNeed&) = default;
};
TScrollBarNeed NeededScrollBars(int width, int height, int range_width, int range_height, int extent) noexcept;

enum class TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

// A scroll bar's stored settings (HorzScrollBar, VertScrollBar). Visible and, without
// AutoScroll, Range decide whether it shows; the rest is kept (docs/properties.md).
class TControlScrollBar : public TPersistent {
    VCL_CLASS(TControlScrollBar)

public:
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    // The content's extent when the control does not measure it itself (no AutoScroll).
    int Range() const noexcept { return range_; }
    void SetRange(int range);
    int Position() const noexcept { return position_; }
    void SetPosition(int position) { position_ = position; }
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    void SetButtonSize(int size) { button_size_ = size; }
    void SetColor(TColor color) { color_ = color; }
    void SetMargin(int margin) { margin_ = margin; }
    void SetParentColor(bool parent_color) { parent_color_ = parent_color; }
    void SetSize(int size) { size_ = size; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    void SetStyle(TScrollBarStyle style) { style_ = style; }
    void SetThumbSize(int size) { thumb_size_ = size; }
    bool Tracking() const noexcept { return tracking_; }
    void SetTracking(bool tracking) { tracking_ = tracking; }

    std::function<void()> OnChange;

private:
    TColor color_ = clBtnHighlight;
    TScrollBarStyle style_ = TScrollBarStyle::ssRegular;
    int range_ = 0;
    int position_ = 0;
    int increment_ = 8;
    int button_size_ = 0;
    int margin_ = 0;
    int size_ = 0;
    int thumb_size_ = 0;
    bool visible_ = true;
    bool parent_color_ = true;
    bool smooth_ = false;
    bool tracking_ = false;
};

class TScrollingWinControl : public TWinControl {
    VCL_CLASS(TScrollingWinControl)

public:
    explicit TScrollingWinControl(TComponent* owner);

    bool AutoScroll() const noexcept { return auto_scroll_; }
    void SetAutoScroll(bool auto_scroll);

    const TScrollBarState& HorzScrollBar() const noexcept { return horizontal_; }
    const TScrollBarState& VertScrollBar() const noexcept { return vertical_; }
    // What the description stores of each bar.
    TControlScrollBar* HorzScrollBarSettings() const noexcept { return horizontal_settings_.get(); }
    TControlScrollBar* VertScrollBarSettings() const noexcept { return vertical_settings_.get(); }
    // Clamps to the range and moves the controls by the difference.
    void ScrollTo(int horizontal, int vertical);
    // Scrolls just enough to bring `control` into view, as far as the range allows.
    void ScrollInView(const TControl* control);

    // The bounds less the scroll bars that show.
    TRect ClientRect() const override;

protected:
    void Loaded() override;
    void BoundsChanged() override;
    void ControlChanged(TControl* child) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    void UpdateScrollBars();

private:
    void MoveControls(int dx, int dy);

    bool auto_scroll_ = false;
    bool updating_ = false;
    TScrollBarState horizontal_;
    TScrollBarState vertical_;
    std::unique_ptr<TControlScrollBar> horizontal_settings_;
    std::unique_ptr<TControlScrollBar> vertical_settings_;
};

}  // namespace vcl
