// TWinControl: children in z-order, alignment, Tab order, and the peer made on demand.
#include "vcl/win_control.h"

#include <algorithm>
#include <climits>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/form.h"
#include "vcl/graphic_control.h"
#include "vcl/scoped_value.h"

namespace vcl {

namespace {

// The designer's client size, stored as a list of two integers.
void SetStoredDesignSize(TPersistent& instance, const TPropertyInfo&, const FormValue& value, const TReadContext&) {
    // DesignSize must be a list of exactly two entries, the width and then the height; any other
    // shape throws EReadError through InvalidPropertyValue.
    if (value.Type != TValueType::vaList || value.List.size() != 2) InvalidPropertyValue();
    int sides[2] = {};
    for (std::size_t i = 0; i < 2; ++i) {
        const FormValue& side = value.List[i];
        // Each side must be a non-negative integer that fits in an int; a negative or oversized
        // side throws before any size is stored.
        if (!side.IsInteger() || side.Integer < 0 || side.Integer > INT_MAX) InvalidPropertyValue();
        sides[i] = static_cast<int>(side.Integer);
    }
    static_cast<TWinControl&>(instance).SetDesignSize({sides[0], sides[1]});
}

// The names map to the numbers 0 to 11 in order, and the ImeMode property below limits plain
// integers to that same span.
constexpr TIdentEntry ImeModes[] = {
    {"imDisable", 0}, {"imClose", 1},  {"imOpen", 2},     {"imDontCare", 3}, {"imSAlpha", 4}, {"imAlpha", 5},
    {"imHira", 6},    {"imSKata", 7},  {"imKata", 8},     {"imChinese", 9},  {"imSHanguel", 10}, {"imHanguel", 11},
};

constexpr TPropertyInfo WinControlProperties[] = {
    // The platform's Tab order type: -1 (not in the cycle) to 32767.
    IntegerProperty<&TWinControl::SetTabOrder>("TabOrder", {}, {-1, 32767}),
    BooleanProperty<&TWinControl::SetTabStop>("TabStop"),
    {"DesignSize", TPropertyKind::StringList, SetStoredDesignSize},
    BooleanProperty<&TWinControl::SetCtl3D>("Ctl3D"),
    BooleanProperty<&TWinControl::SetParentCtl3D>("ParentCtl3D"),
    BooleanProperty<&TWinControl::SetDoubleBuffered>("DoubleBuffered"),
    BooleanProperty<&TWinControl::SetParentDoubleBuffered>("ParentDoubleBuffered"),
    BooleanProperty<&TWinControl::SetUseDockManager>("UseDockManager"),
    BooleanProperty<&TWinControl::SetDockSite>("DockSite"),
    StringProperty<&TWinControl::SetImeName>("ImeName"),
    IntegerProperty<&TWinControl::SetImeMode>("ImeMode", ImeModes, {0, 11}),
    // The standard events of windowed controls (control_events.h).
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnEnter>>("OnEnter"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnExit>>("OnExit"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnKeyDown>>("OnKeyDown"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnKeyPress>>("OnKeyPress"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnKeyUp>>("OnKeyUp"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDockDrop>>("OnDockDrop"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDockOver>>("OnDockOver"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnUnDock>>("OnUnDock"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnGetSiteInfo>>("OnGetSiteInfo"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnAlignInsertBefore>>("OnAlignInsertBefore"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnAlignPosition>>("OnAlignPosition"),
    ObjectProperty<&TWinControl::Padding>("Padding"),
    IntegerProperty<&TWinControl::SetBorderWidth>("BorderWidth", {}, {0, INT_MAX}),
    SetProperty<&TWinControl::SetBevelEdges>("BevelEdges", BevelEdgeIdents),
    EnumProperty<&TWinControl::SetBevelInner>("BevelInner", BevelCutIdents),
    EnumProperty<&TWinControl::SetBevelOuter>("BevelOuter", BevelCutIdents),
    EnumProperty<&TWinControl::SetBevelKind>("BevelKind", BevelKindIdents),
    IntegerProperty<&TWinControl::SetBevelWidth>("BevelWidth", {}, {1, INT_MAX}),
    BooleanProperty<&TWinControl::SetParentBackground>("ParentBackground"),
};

// While no factory is installed, HandleNeeded and UpdateShowing return at once, so no control gets
// a peer.
TPeerFactory* installed_factory = nullptr;
// The extent starts at 17 pixels and is read and written only through ScrollBarExtent and
// SetScrollBarExtent.
int scroll_bar_extent = 17;

// The order in which the platform places aligned controls, and which control of the same
// alignment goes first: the one nearer to the edge it is aligned to.
constexpr TAlign AlignOrder[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                 TAlign::alClient};

// This is a strict ordering used by stable_sort in AlignControls. For alBottom and alRight it
// compares far edges, so the control whose bottom or right edge lies further out goes first. The
// sums are taken in 64 bits so they cannot overflow. For alClient it is always false, which keeps
// those controls in z-order.
bool PlacedBefore(const TControl* a, const TControl* b, TAlign align) {
    switch (align) {
    case TAlign::alTop: return a->Top() < b->Top();
    case TAlign::alBottom: return std::int64_t{a->Top()} + a->Height() > std::int64_t{b->Top()} + b->Height();
    case TAlign::alLeft: return a->Left() < b->Left();
    case TAlign::alRight: return std::int64_t{a->Left()} + a->Width() > std::int64_t{b->Left()} + b->Width();
    default: return false;
    }
}

}  // namespace

template <>
TPeerFactory*& THookSlot<TPeerFactory*>::Installed() noexcept { return installed_factory; }
TPeerFactory* PeerFactory() noexcept { return installed_factory; }
int ScrollBarExtent() noexcept { return scroll_bar_extent; }
void SetScrollBarExtent(int pixels) noexcept { scroll_bar_extent = pixels; }

constinit const TClassInfo TWinControl::ClassInfo{
    .Name = "TWinControl", .Parent = &TControl::ClassInfo, .Properties = WinControlProperties};

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // A container destroys the controls inside it, whoever owns them; each one leaves its
    // owner as it goes, so its owner will not destroy it a second time.
    while (!controls_.empty()) {
        // Children are taken from the back, which is the topmost in z-order, so EraseLast finds
        // each one at once.
        TControl* control = controls_.back();
        RemoveControl(control);
        delete control;
    }
    // Peers of the children went with them, and this control's own peer is destroyed before it
    // leaves its parent.
    DestroyHandle();
    if (Parent()) Parent()->RemoveControl(this);
}

TControl* TWinControl::Controls(int index) const {
    // An index outside 0 to ControlCount() - 1 throws EListError with the index in the message,
    // and no element is read.
    if (index < 0 || index >= ControlCount()) throw EListError(Format(SListIndexError, {std::to_string(index)}));
    return controls_[static_cast<std::size_t>(index)];
}

TRect TWinControl::ClientRect() const {
    TRect rect{0, 0, Width(), Height()};
    // The base version leaves the rectangle as the full size. Subclasses shrink it for borders or
    // scroll bars, and alignment and anchoring both use the result.
    AdjustClientRect(rect);
    return rect;
}

void TWinControl::AdjustClientRect(TRect&) const {}

// --- children ------------------------------------------------------------------------------

namespace {

// Erases `value` from `list`, searching from the end: controls mostly go in the reverse order
// of their coming (a container destroys its children last first), so this is constant time.
template <typename List, typename Value>
void EraseLast(List& list, const Value* value) {
    const auto found = std::find(list.rbegin(), list.rend(), value);
    // std::next(found).base() turns the reverse iterator into a forward one at the same element.
    // Only the last match is removed, and a value that is not in the list leaves it unchanged.
    if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

void TWinControl::InsertControl(TControl* control) {
    // A peer made for the control on its own would be a window of its own; it is made again
    // inside this one when needed.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->DestroyHandle();
    control->parent_ = this;
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        // Every windowed child joins the Tab list at its end.
        tab_list_.push_back(windowed);
        // Placed by code, a control takes the next place; a stored place waits for loading.
        if (!(ComponentState() & csLoading) && !(windowed->ComponentState() & csReading))
            windowed->stored_tab_order_ = -1;
    }
    // The child takes the new parent's font and color where it follows them, and its anchor origin
    // is measured again against the new container.
    control->ParentFontChanged();
    control->ParentColorChanged();
    if (control->anchors_ != DefaultAnchors) control->UpdateAnchorOrigin();
    if (control->parent_show_hint_ && !control->hint_.empty()) control->ShowHintChanged();
    // A windowed child may get its peer now if this container is showing. A graphic child only
    // tells this container's peer, and only if that peer exists.
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->UpdateShowing();
    else if (auto* graphic = dynamic_cast<TGraphicControl*>(control); graphic && peer_)
        peer_->GraphicChanged(*graphic);
    ControlChanged(control);
}

void TWinControl::RemoveControl(TControl* control) {
    // The child's peer goes before the child leaves, since its widget lives inside this
    // container's peer.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        windowed->DestroyHandle();
        EraseLast(tab_list_, windowed);
    } else if (auto* graphic = dynamic_cast<TGraphicControl*>(control); graphic && peer_) {
        peer_->GraphicRemoved(*graphic);
    }
    EraseLast(controls_, control);
    control->parent_ = nullptr;
    // A container being destroyed does not realign after each child it loses.
    if (!(ComponentState() & csDestroying)) ControlChanged(nullptr);
}

void TWinControl::MoveInZOrder(TControl* control, bool to_front) {
    auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end()) return;
    // The back of controls_ is the top of the z-order, so to_front appends and otherwise the
    // control goes to the bottom. A control not in the list is ignored, and nothing is sent to the
    // peer.
    controls_.erase(found);
    if (to_front)
        controls_.push_back(control);
    else
        controls_.insert(controls_.begin(), control);
    PeerChanged(TPeerChange::ZOrder);
    ControlChanged(control);
}

TGraphicControl* TWinControl::GraphicControlAt(int x, int y) const noexcept {
    // The search runs from the top of the z-order, so among overlapping graphic controls the
    // topmost visible and enabled one wins. The right and bottom edges are excluded, and windowed
    // children are skipped.
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
        auto* graphic = dynamic_cast<TGraphicControl*>(*control);
        if (!graphic || !graphic->Visible() || !graphic->Enabled()) continue;
        const TRect bounds = graphic->BoundsRect();
        if (x >= bounds.Left && x < bounds.Right && y >= bounds.Top && y < bounds.Bottom) return graphic;
    }
    return nullptr;
}

TWinControl* TWinControl::PeerAbove(const TControl& child) const noexcept {
    // While UpdateShowing stacks a new child on top, that child has no sibling above it, so its
    // peer goes above all others.
    if (&child == stacking_on_top_) return nullptr;
    auto found = std::find(controls_.begin(), controls_.end(), &child);
    if (found == controls_.end()) return nullptr;
    // The answer is the nearest windowed sibling above the child in z-order that already has a
    // peer; null means none is above it.
    for (++found; found != controls_.end(); ++found)
        if (auto* windowed = dynamic_cast<TWinControl*>(*found); windowed && windowed->peer_) return windowed;
    return nullptr;
}

void TWinControl::ShowControl(TControl*) {
    // The argument is ignored, and the request goes up the parent chain with each container
    // passing itself.
    if (Parent()) Parent()->ShowControl(this);
}

void TWinControl::ControlChanged(TControl*) { Realign(); }

void TWinControl::BoundsChanged() { Realign(); }

void TWinControl::VisibleChanged() { UpdateShowing(); }

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* control : controls_) control->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* control : controls_) control->ParentColorChanged();
}

void TWinControl::ShowHintChanged() {
    TControl::ShowHintChanged();
    for (TControl* control : controls_)
        if (control->parent_show_hint_) control->ShowHintChanged();
}

TTextExtent TWinControl::AnchorReferenceSize() const {
    // While loading, anchors are measured against the designer's stored client size rather than
    // the current one.
    if (design_size_ && (ComponentState() & csLoading)) return *design_size_;
    const TRect client = ClientRect();
    return {client.Width(), client.Height()};
}

void TWinControl::SetDesignSize(TTextExtent size) { design_size_ = size; }

TPadding* TWinControl::Padding() const {
    if (!padding_) {
        // Padding is made on first use only, and AlignControls skips it while it does not exist.
        // Its OnChange realigns the owning control, which outlives it.
        padding_ = std::make_unique<TPadding>();
        padding_->OnChange = [this] { const_cast<TWinControl*>(this)->Realign(); };
    }
    return padding_.get();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // The Tab list is sorted by the stored orders before the children are aligned.
    FixupTabList();
    Realign();
}

// --- alignment -----------------------------------------------------------------------------

bool TWinControl::AlignDisabled() const noexcept {
    // Alignment is off while the TAlignDisabled counter is above zero, while a pass is running,
    // and while loading or destroying. The second condition makes calls to Realign from inside
    // SetBounds return at once.
    return align_disabled_ > 0 || aligning_ || (ComponentState() & (csLoading | csDestroying));
}

TWinControl::TAlignDisabled::TAlignDisabled(TWinControl& control) noexcept : control_(control) {
    // TAlignDisabled raises the counter and lowers it again when it goes out of scope, but it does
    // not realign. EnableAlign shares the same counter.
    ++control_.align_disabled_;
}

TWinControl::TAlignDisabled::~TAlignDisabled() { --control_.align_disabled_; }

void TWinControl::EnableAlign() {
    // Only the call that brings the counter to zero realigns. A call when the counter is already
    // zero changes nothing.
    if (align_disabled_ > 0 && --align_disabled_ == 0) Realign();
}

void TWinControl::Realign() {
    // A pass may change the client area itself (a scroll bar that comes or goes as the
    // controls move); the controls then follow it in one more pass.
    for (int pass = 0; pass < 2; ++pass) {
        client_changed_while_aligning_ = false;
        AlignControls(ClientRect());
        if (!client_changed_while_aligning_) break;
    }
}

void TWinControl::ClientAreaChanged() {
    // A change during a pass only sets the flag, because the running pass ignores nested calls to
    // Realign; Realign then makes one more pass.
    if (aligning_)
        client_changed_while_aligning_ = true;
    else
        Realign();
}

namespace {

// The margins an aligned control keeps free around it; none unless AlignWithMargins holds.
TRect MarginsOf(const TControl& control) {
    // The result holds four margin widths, not a rectangle.
    if (!control.AlignWithMargins()) return {};
    const TMargins& margins = *control.Margins();
    return {margins.Left(), margins.Top(), margins.Right(), margins.Bottom()};
}

}  // namespace

void TWinControl::AlignControls(TRect rect) {
    if (AlignDisabled()) return;
    // aligning_ is true until this returns, even if an exception is thrown, so SetBounds on a
    // child cannot start another pass.
    const TScopedValue aligning(aligning_, true);
    // Anchors are measured against the client area before padding, and aligned controls against
    // the area inside it.
    const TRect client = rect;
    if (padding_) {
        rect.Left = SaturatingAdd(rect.Left, padding_->Left());
        rect.Top = SaturatingAdd(rect.Top, padding_->Top());
        rect.Right = SaturatingSub(rect.Right, padding_->Right());
        rect.Bottom = SaturatingSub(rect.Bottom, padding_->Bottom());
    }
    std::vector<TControl*> aligned;
    // Each alignment takes its controls from the space left by those placed before it. For a 200
    // by 100 client, a top control 20 high gets (0, 0, 200, 20). A left control 50 wide then gets
    // (50, 80) at (0, 20). A client control gets the remaining 150 by 80 at (50, 20).
    for (TAlign align : AlignOrder) {
        aligned.clear();
        for (TControl* control : controls_)
            if (control->Visible() && control->Align() == align) aligned.push_back(control);
        std::stable_sort(aligned.begin(), aligned.end(),
                         [align](const TControl* a, const TControl* b) { return PlacedBefore(a, b, align); });
        for (TControl* control : aligned) {
            // The control takes its size and its margins from the space left, and is placed
            // inside its margins.
            const TRect margin = MarginsOf(*control);
            const int width = control->Width();
            const int height = control->Height();
            // The saturating arithmetic keeps huge margins or sizes from overflowing int. A size
            // can still come out negative when the space left is too small.
            const int across = SaturatingSub(rect.Width(), SaturatingAdd(margin.Left, margin.Right));
            const int down = SaturatingSub(rect.Height(), SaturatingAdd(margin.Top, margin.Bottom));
            const int taken_down = SaturatingAdd(height, SaturatingAdd(margin.Top, margin.Bottom));
            const int taken_across = SaturatingAdd(width, SaturatingAdd(margin.Left, margin.Right));
            const int inner_left = SaturatingAdd(rect.Left, margin.Left);
            const int inner_top = SaturatingAdd(rect.Top, margin.Top);
            switch (align) {
            case TAlign::alTop:
                control->SetBounds(inner_left, inner_top, across, height);
                rect.Top = SaturatingAdd(rect.Top, taken_down);
                break;
            case TAlign::alBottom:
                // A bottom control keeps its height and sits with its lower margin against the
                // bottom of the space left.
                control->SetBounds(inner_left, SaturatingSub(SaturatingSub(rect.Bottom, margin.Bottom), height), across,
                                   height);
                rect.Bottom = SaturatingSub(rect.Bottom, taken_down);
                break;
            case TAlign::alLeft:
                control->SetBounds(inner_left, inner_top, width, down);
                rect.Left = SaturatingAdd(rect.Left, taken_across);
                break;
            case TAlign::alRight:
                control->SetBounds(SaturatingSub(SaturatingSub(rect.Right, margin.Right), width), inner_top, width,
                                   down);
                rect.Right = SaturatingSub(rect.Right, taken_across);
                break;
            default:
                // Each client control fills the whole remaining space inside its margins; several
                // alClient controls overlap and leave the space as it was.
                control->SetBounds(inner_left, inner_top, across, down);
                break;
            }
        }
    }
    for (TControl* control : controls_) {
        // Only unaligned controls whose anchors differ from the default are moved, and each one is
        // moved from the full client size.
        if (control->Align() != TAlign::alNone || control->anchors_ == DefaultAnchors) continue;
        const TRect bounds = control->AnchoredBounds(client.Width(), client.Height());
        // anchoring_ stays true only while this SetBounds runs.
        const TScopedValue anchoring(control->anchoring_, true);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
}

// --- Tab order -----------------------------------------------------------------------------

int TWinControl::TabOrder() const noexcept {
    // An unparented control reports the order it has stored; a parented one reports its index in
    // the parent's Tab list.
    if (!Parent()) return stored_tab_order_;
    const auto& list = Parent()->tab_list_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int tab_order) {
    // While reading, the order waits in stored_tab_order_ for FixupTabList, because siblings read
    // later are not yet in the list.
    if (!Parent() || (ComponentState() & csReading))
        stored_tab_order_ = tab_order;
    else
        UpdateTabOrder(tab_order);
}

void TWinControl::UpdateTabOrder(int tab_order) {
    auto& list = Parent()->tab_list_;
    const int count = static_cast<int>(list.size());
    // The order is clamped into the list, so in a list of three, 99 becomes 2 and -1 becomes 0.
    tab_order = std::clamp(tab_order, 0, count - 1);
    std::erase(list, this);
    list.insert(list.begin() + tab_order, this);
}

void TWinControl::FixupTabList() {
    // The sort is stable and puts negative stored orders last, in the order the children were
    // inserted. Stored orders 2, -1 and 0 give the third child, then the first, then the second.
    std::stable_sort(tab_list_.begin(), tab_list_.end(), [](const TWinControl* a, const TWinControl* b) {
        const int left = a->stored_tab_order_ < 0 ? INT_MAX : a->stored_tab_order_;
        const int right = b->stored_tab_order_ < 0 ? INT_MAX : b->stored_tab_order_;
        return left < right;
    });
    // After the sort, the list position is the order, as TabOrder reads it.
    for (TWinControl* control : tab_list_) control->stored_tab_order_ = -1;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    // The list is depth-first: each child comes right before its own windowed descendants, which
    // is the Tab cycle of the whole tree.
    for (TWinControl* control : tab_list_) {
        list.push_back(control);
        control->GetTabOrderList(list);
    }
}

bool TWinControl::CanFocus() const noexcept {
    // The window itself need not be on screen yet: the Tab cycle is the same before it is.
    for (const TControl* control = this; control->Parent(); control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, TTabStopTest test) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int count = static_cast<int>(list.size());
    if (count == 0) return nullptr;
    const auto found = std::find(list.begin(), list.end(), current);
    // A current control that is not in the list starts the search just outside it, so the first
    // step lands on the first or the last entry.
    int index = found == list.end() ? (forward ? -1 : count) : static_cast<int>(found - list.begin());
    for (int step = 0; step < count; ++step) {
        // There are count steps, so the current control itself is tried last. With three entries
        // and current at 2 going forward, the tries are 0, 1 and 2.
        index = forward ? (index + 1) % count : (index - 1 + count) % count;
        TWinControl* candidate = list[static_cast<std::size_t>(index)];
        if ((test == TTabStopTest::Ignored || candidate->TabStop()) && candidate->CanFocus()) return candidate;
    }
    return nullptr;
}

void TWinControl::SetFocus() {
    // A control on no form cannot take focus, and the call does nothing.
    if (TCustomForm* form = GetParentForm(this)) form->SetActiveControl(this);
}

bool TWinControl::Focused() const noexcept {
    const TCustomForm* form = GetParentForm(this);
    return form && form->ActiveControl() == this;
}

// --- the peer --------------------------------------------------------------------------------

void TWinControl::UpdateShowing() {
    // HandleNeeded makes the parents' peers first, so this control's peer exists before any
    // child's.
    if (!Showing() || !PeerFactory()) return;
    HandleNeeded();
    // In z-order, bottom first. Above the topmost child that has a peer already, each new peer
    // goes on top of the ones made before it: the children are stacked once, as they come.
    std::size_t first_on_top = controls_.size();
    while (first_on_top > 0) {
        const auto* windowed = dynamic_cast<TWinControl*>(controls_[first_on_top - 1]);
        if (windowed && windowed->peer_) break;
        --first_on_top;
    }
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        auto* windowed = dynamic_cast<TWinControl*>(controls_[index]);
        if (!windowed) continue;
        // The stacking mark holds only while that child updates, and is null for children below
        // first_on_top.
        const TScopedValue on_top(stacking_on_top_, static_cast<const TWinControl*>(index >= first_on_top ? windowed : nullptr));
        windowed->UpdateShowing();
    }
}

void TWinControl::HandleNeeded() {
    if (peer_ || !PeerFactory()) return;
    // The chain of peers is made from the top down, so a parent's peer exists before any child's.
    if (Parent()) Parent()->HandleNeeded();
    peer_ = CreatePeer(*PeerFactory());
}

void TWinControl::DestroyHandle() {
    if (!peer_) return;
    // Children first: each peer deletes only what it made, and its widget lives inside ours.
    for (TWinControl* control : tab_list_) control->DestroyHandle();
    // PeerDestroying runs while the peer still exists.
    PeerDestroying();
    peer_.reset();
}

std::unique_ptr<TControlPeer> TWinControl::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Container);
}

void TWinControl::PeerChanged(TPeerChange change) {
    // Without a peer the change is dropped; a peer made later takes the control's state as it then
    // is.
    if (peer_) peer_->Changed(change);
}

}  // namespace vcl
