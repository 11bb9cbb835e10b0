/*
 * Lets a bar aligned to one edge of its parent resize the sibling it touches on that side.
 * Neighbour finds that sibling from the current bounds. DragBy turns a pointer movement into a new
 * width or height for it, bounded below by MinSize (or snapped to zero with AutoSnap) and above by
 * the room left beyond the bar. OnMoved runs only after a size actually changed.
 */
#include "vcl/splitter.h"

#include <algorithm>
#include <cstdint>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ResizeStyles[] = {
    {"rsNone", static_cast<int>(TResizeStyle::rsNone)},
    {"rsLine", static_cast<int>(TResizeStyle::rsLine)},
    {"rsUpdate", static_cast<int>(TResizeStyle::rsUpdate)},
    {"rsPattern", static_cast<int>(TResizeStyle::rsPattern)},
};

constexpr TPropertyInfo SplitterProperties[] = {
    IntegerProperty<&TSplitter::SetMinSize>("MinSize"),
    BooleanProperty<&TSplitter::SetAutoSnap>("AutoSnap"),
    BooleanProperty<&TSplitter::SetBeveled>("Beveled"),
    EnumProperty<&TSplitter::SetResizeStyle>("ResizeStyle", ResizeStyles),
    EventProperty<&TSplitter::SetOnMoved>("OnMoved"),
    EventProperty<&TSplitter::SetOnCanResize>("OnCanResize"),
    EventProperty<&TSplitter::SetOnPaint>("OnPaint"),
};

// The extent of `control` across the edge it is aligned to.
int SizeOf(const TControl& control) {
    // Controls aligned to alTop, alBottom or anything else report their height.
    return control.Align() == TAlign::alLeft || control.Align() == TAlign::alRight ? control.Width()
                                                                                    : control.Height();
}

}  // namespace

constinit const TClassInfo TSplitter::ClassInfo{.Name = "TSplitter",
                                                .Parent = &TWinControl::ClassInfo,
                                                .Create = CreateInstance<TSplitter>,
                                                .Properties = SplitterProperties};

TSplitter::TSplitter(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(TAlign::alLeft);
}

// Returns the first visible sibling, in the parent's control order, that shares this bar's
// alignment and whose facing edge meets the bar exactly. A one-pixel gap, a differently aligned
// control or an unparented bar yields null.
TControl* TSplitter::Neighbour() const {
    const TWinControl* parent = Parent();
    if (!parent) return nullptr;
    const TRect bar = BoundsRect();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        if (control == this || !control->Visible() || control->Align() != Align()) continue;
        const TRect other = control->BoundsRect();
        const bool touches = [&] {
            switch (Align()) {
            case TAlign::alLeft: return other.Right == bar.Left;
            case TAlign::alRight: return other.Left == bar.Right;
            case TAlign::alTop: return other.Bottom == bar.Top;
            case TAlign::alBottom: return other.Top == bar.Bottom;
            default: return false;
            }
        }();
        if (touches) return control;
    }
    return nullptr;
}

void TSplitter::DragBy(int delta) {
    TControl* neighbour = Neighbour();
    // A zero delta or no neighbour changes nothing and fires no OnMoved.
    if (!neighbour || delta == 0) return;
    const TWinControl& parent = *Parent();
    const TRect client = parent.ClientRect();
    const TRect bar = BoundsRect();
    // What lies beyond the splitter, less the controls aligned to the opposite edge.
    const TAlign opposite = Align() == TAlign::alLeft    ? TAlign::alRight
                            : Align() == TAlign::alRight ? TAlign::alLeft
                            : Align() == TAlign::alTop   ? TAlign::alBottom
                                                         : TAlign::alTop;
    // The room is 64-bit so that edge differences and the subtractions below cannot overflow int.
    std::int64_t beyond = 0;
    switch (Align()) {
    case TAlign::alLeft: beyond = std::int64_t{client.Right} - bar.Right; break;
    case TAlign::alRight: beyond = std::int64_t{bar.Left} - client.Left; break;
    case TAlign::alTop: beyond = std::int64_t{client.Bottom} - bar.Bottom; break;
    case TAlign::alBottom: beyond = std::int64_t{bar.Top} - client.Top; break;
    // A bar aligned to alNone or alClient has no resize direction, so it does nothing.
    default: return;
    }
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (const TControl* control = parent.Controls(i); control->Visible() && control->Align() == opposite)
            beyond -= SizeOf(*control);
    const std::int64_t size = SizeOf(*neighbour);
    const bool grows_with_delta = Align() == TAlign::alLeft || Align() == TAlign::alTop;
    // Left and top bars grow their neighbour as the pointer moves right or down. Right and bottom
    // bars grow it as the pointer moves left or up, so for them delta is subtracted.
    std::int64_t wanted = grows_with_delta ? size + delta : size - delta;
    // Example: a left bar at 100..103 with client right 400 leaves 297 beyond it, and an alRight
    // control 50 wide cuts that to 247. With size 100 and MinSize 30, largest is 317, so a delta
    // of 300 asking for 400 is held to 317. The max keeps this cap from ever falling below the
    // current size.
    const std::int64_t largest = std::max(size, size + beyond - min_size_);
    wanted = std::min(wanted, largest);
    // Continuing the example, a delta of -80 asks for 20, which is under 30. AutoSnap collapses
    // the neighbour to 0; otherwise it stops at 30, or keeps its size if that is already below
    // MinSize.
    if (wanted < min_size_) wanted = auto_snap_ ? 0 : std::min<std::int64_t>(min_size_, size);
    if (wanted == size) return;
    const int new_size = SaturateToInt(wanted);
    // Horizontal() picks which dimension is set, while SizeOf above read width for left and right
    // alignment and height otherwise.
    if (Horizontal())
        neighbour->SetHeight(new_size);
    else
        neighbour->SetWidth(new_size);
    if (on_moved_) on_moved_(this);
}

std::unique_ptr<TControlPeer> TSplitter::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Splitter);
}

}  // namespace vcl
