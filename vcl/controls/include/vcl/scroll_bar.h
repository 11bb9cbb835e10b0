// TScrollBar: a scroll bar of its own, with a position between Min and Max.
#pragma once

#include "vcl/notify_event.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
    VCL_CLASS(TScrollBar)

public:
    explicit TScrollBar(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }
    // The arrow keys are its own (the caret, the selection); Enter goes to the form.
    bool WantsKey(TDialogKey key) const noexcept override { return key != TDialogKey::Enter; }

    TScrollBarKind Kind() const noexcept { return kind_; }
    // Turning the bar swaps its width and height, as the platform does.
    void SetKind(TScrollBarKind kind);
    int Min() const noexcept { return min_; }
    void SetMin(int min);
    int Max() const noexcept { return max_; }
    void SetMax(int max);
    // Held within Min .. the largest position, Max less the page (PageSize - 1 of it).
    int Position() const noexcept { return position_; }
    void SetPosition(int position);
    int PageSize() const noexcept { return page_size_; }
    void SetPageSize(int page_size);
    int SmallChange() const noexcept { return small_change_; }
    void SetSmallChange(int change);
    int LargeChange() const noexcept { return large_change_; }
    void SetLargeChange(int change);
    // The largest position the thumb reaches.
    int MaxPosition() const noexcept;

    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    void SetOnScroll(TNotifyEvent event) { on_scroll_ = event; }
    // The user moved the thumb: the position as the bar shows it, then OnScroll and OnChange.
    void Scrolled(int position);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void RangeChanged();

    TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int page_size_ = 0;
    int small_change_ = 1;
    int large_change_ = 1;
    TNotifyEvent on_change_;
    TNotifyEvent on_scroll_;
};

}  // namespace vcl
