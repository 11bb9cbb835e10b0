// TSplitter: a bar between two aligned controls; dragging it resizes the control it is
// aligned against (the one just before it on its edge), within MinSize on both sides.
#pragma once

#include "vcl/notify_event.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

class TSplitter : public TWinControl {
    VCL_CLASS(TSplitter)

public:
    explicit TSplitter(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    int MinSize() const noexcept { return min_size_; }
    void SetMinSize(int min_size) { min_size_ = min_size < 1 ? 1 : min_size; }
    // Below MinSize, the neighbour collapses to nothing rather than stopping there.
    bool AutoSnap() const noexcept { return auto_snap_; }
    void SetAutoSnap(bool auto_snap) { auto_snap_ = auto_snap; }
    bool Beveled() const noexcept { return beveled_; }
    void SetBeveled(bool beveled) { beveled_ = beveled; }
    TResizeStyle ResizeStyle() const noexcept { return resize_style_; }
    void SetResizeStyle(TResizeStyle style) { resize_style_ = style; }
    void SetOnMoved(TNotifyEvent event) { on_moved_ = event; }
    void SetOnCanResize(TNotifyEvent event) { on_can_resize_ = event; }
    // Kept: the layer has no canvas to hand OnPaint; the splitter draws itself.
    void SetOnPaint(TNotifyEvent event) { on_paint_ = event; }

    // Whether the bar runs across the parent (alTop, alBottom) rather than along it.
    bool Horizontal() const noexcept { return Align() == TAlign::alTop || Align() == TAlign::alBottom; }
    // The control this splitter resizes: aligned as it is, and touching its inner edge.
    TControl* Neighbour() const;
    // The user dragged the bar by `delta` pixels (right or down is positive): the neighbour
    // grows or shrinks by it, held so that both it and what lies beyond the splitter keep
    // MinSize; then OnMoved runs.
    void DragBy(int delta);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    int min_size_ = 30;
    TResizeStyle resize_style_ = TResizeStyle::rsPattern;
    bool auto_snap_ = true;
    bool beveled_ = false;
    TNotifyEvent on_moved_;
    TNotifyEvent on_can_resize_;
    TNotifyEvent on_paint_;
};

}  // namespace vcl
