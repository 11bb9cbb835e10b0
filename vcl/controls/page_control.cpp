/*
 * Manages a tabbed container whose `TTabSheet` pages register themselves with it when reparented.
 * `InsertPage` and `RemovePage` keep `pages_` and each page's `page_control_` in step, and
 * `ShowActivePageOnly` leaves only `active_page_` visible. While loading, a page's index and the
 * named active page are held back and applied in each class's `Loaded`. `AdjustClientRect` removes
 * the frame and the tab strip, and `AlignControls` stretches every page over what remains.
 */
#include "vcl/page_control.h"

#include <algorithm>
#include <cassert>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"

namespace vcl {

namespace {

// Maps streamed identifiers to enum values for the `TabPosition` property.
constexpr TIdentEntry TabPositions[] = {
    {"tpTop", static_cast<int>(TTabPosition::tpTop)},
    {"tpBottom", static_cast<int>(TTabPosition::tpBottom)},
    {"tpLeft", static_cast<int>(TTabPosition::tpLeft)},
    {"tpRight", static_cast<int>(TTabPosition::tpRight)},
};

constexpr TIdentEntry TabStyles[] = {
    {"tsTabs", static_cast<int>(TTabStyle::tsTabs)},
    {"tsButtons", static_cast<int>(TTabStyle::tsButtons)},
    {"tsFlatButtons", static_cast<int>(TTabStyle::tsFlatButtons)},
};

constexpr TPropertyInfo TabSheetProperties[] = {
    BooleanProperty<&TTabSheet::SetTabVisible>("TabVisible"),
    IntegerProperty<&TTabSheet::SetPageIndex>("PageIndex"),
    IntegerProperty<&TTabSheet::SetImageIndex>("ImageIndex"),
    EventProperty<&TTabSheet::SetOnShow>("OnShow"),
    EventProperty<&TTabSheet::SetOnHide>("OnHide"),
    BooleanProperty<&TTabSheet::SetHighlighted>("Highlighted"),
};

constexpr TPropertyInfo PageControlProperties[] = {
    ReferenceProperty<&TPageControl::SetActivePageName>("ActivePage"),
    EnumProperty<&TPageControl::SetTabPosition>("TabPosition", TabPositions),
    BooleanProperty<&TPageControl::SetMultiLine>("MultiLine"),
    EventProperty<&TPageControl::SetOnChange>("OnChange"),
    EventProperty<&TPageControl::SetOnChanging>("OnChanging"),
    EnumProperty<&TPageControl::SetStyle>("Style", TabStyles),
    BooleanProperty<&TPageControl::SetHotTrack>("HotTrack"),
    IntegerProperty<&TPageControl::SetTabHeight>("TabHeight"),
    IntegerProperty<&TPageControl::SetTabWidth>("TabWidth"),
    IntegerProperty<&TPageControl::SetTabIndex>("TabIndex"),
    ReferenceProperty<&TPageControl::SetImagesName>("Images"),
    BooleanProperty<&TPageControl::SetOwnerDraw>("OwnerDraw"),
    BooleanProperty<&TPageControl::SetRaggedRight>("RaggedRight"),
    BooleanProperty<&TPageControl::SetScrollOpposite>("ScrollOpposite"),
    KeptEventProperty<&TPageControl::KeptEvents>("OnDrawTab"),
    KeptEventProperty<&TPageControl::KeptEvents>("OnGetImageIndex"),
};

// The frame the pages sit in, on every side but the tabs'.
constexpr int PageFrame = 4;

}  // namespace

constinit const TClassInfo TTabSheet::ClassInfo{.Name = "TTabSheet",
                                                .Parent = &TWinControl::ClassInfo,
                                                .Create = CreateInstance<TTabSheet>,
                                                .Properties = TabSheetProperties};

constinit const TClassInfo TPageControl::ClassInfo{.Name = "TPageControl",
                                                   .Parent = &TWinControl::ClassInfo,
                                                   .Create = CreateInstance<TPageControl>,
                                                   .Properties = PageControlProperties};

// --- TTabSheet -------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

TTabSheet::~TTabSheet() {
    // Unregisters from the page control, which may pick another active page unless the control is
    // being destroyed.
    if (page_control_) page_control_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* page_control) { SetParent(page_control); }

// The old control is captured before the base call changes the parent. The page is removed from it
// before being inserted anew, because `InsertPage` expects a page with no control. Re-setting the
// same page control moves the page to the end.
void TTabSheet::SetParent(TWinControl* parent) {
    TPageControl* old_page_control = page_control_;
    TWinControl::SetParent(parent);
    if (old_page_control) old_page_control->RemovePage(this);
    if (auto* page_control = dynamic_cast<TPageControl*>(parent)) page_control->InsertPage(this);
}

// Returns -1 without a control. Otherwise it is the page's position, found by a linear search.
int TTabSheet::PageIndex() const noexcept {
    if (!page_control_) return -1;
    const auto& pages = page_control_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    // While reading, or before the page has a control, the index is only stored and applied in
    // `Loaded`, once the page sits in its control.
    if (!page_control_ || (ComponentState() & csReading))
        stored_page_index_ = index;
    else
        page_control_->MovePage(this, index);
}

void TTabSheet::Loaded() {
    TWinControl::Loaded();
    // The stored index is applied at most once and then reset to -1.
    if (stored_page_index_ >= 0 && page_control_) page_control_->MovePage(this, stored_page_index_);
    stored_page_index_ = -1;
}

void TTabSheet::SetTabVisible(bool tab_visible) {
    // Only the tab list is refreshed; an active page whose tab is hidden stays active.
    if (tab_visible == tab_visible_) return;
    tab_visible_ = tab_visible;
    if (page_control_) page_control_->PeerChanged(TPeerChange::Items);
}

// --- TPageControl ----------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

TPageControl::~TPageControl() {
    // Clearing each page's back pointer keeps page destructors from calling `RemovePage` on this
    // destroyed control.
    for (TTabSheet* page : pages_) page->page_control_ = nullptr;
    pages_.clear();
    active_page_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
    // Out-of-range indexes raise `EListError`.
    if (index < 0 || index >= PageCount())
        throw EListError(Format("List index out of bounds (%d)", {std::to_string(index)}));
    return pages_[static_cast<std::size_t>(index)];
}

int TPageControl::ActivePageIndex() const noexcept { return active_page_ ? active_page_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    // An out-of-range index clears the active page, which hides every page.
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page from another control is ignored. Null is accepted and leaves no page shown.
    if (page && page->page_control_ != this) return;
    active_page_ = page;
    ShowActivePageOnly();
    PeerChanged(TPeerChange::Items);
}

void TPageControl::SelectPage(TTabSheet* page) {
    // `OnChange` fires only when the active page really changes to a page of this control.
    if (page == active_page_ || (page && page->page_control_ != this)) return;
    SetActivePage(page);
    if (on_change_) on_change_(this);
}

void TPageControl::ShowControl(TControl* control) {
    // Showing one of this control's pages makes it the active page before the base class handles
    // it.
    if (auto* page = dynamic_cast<TTabSheet*>(control); page && page->page_control_ == this) SetActivePage(page);
    TWinControl::ShowControl(control);
}

void TPageControl::ShowActivePageOnly() {
    // The shown page first, so that the control is never left with none while a page exists.
    if (active_page_) active_page_->SetVisible(true);
    for (TTabSheet* page : pages_)
        if (page != active_page_) page->SetVisible(false);
}

void TPageControl::InsertPage(TTabSheet* page) {
    assert(!page->page_control_ && "a page inserted twice");
    page->page_control_ = this;
    pages_.push_back(page);
    // During loading a page is only registered; visibility and the tab list are settled in
    // `Loaded`.
    if (ComponentState() & csLoading) return;
    // A page made by the program is shown if it is the first; otherwise it waits for its turn.
    if (!active_page_)
        SetActivePage(page);
    else
        page->SetVisible(false);
    PeerChanged(TPeerChange::Items);
}

void TPageControl::RemovePage(TTabSheet* page) {
    // Erases every occurrence of the page. When the active page goes, the first remaining page
    // takes its place, unless the control itself is being destroyed.
    std::erase(pages_, page);
    page->page_control_ = nullptr;
    if (active_page_ == page) {
        active_page_ = nullptr;
        if (!(ComponentState() & csDestroying) && !pages_.empty()) SetActivePage(pages_.front());
    }
    PeerChanged(TPeerChange::Items);
}

// A page not held here is ignored. The index is clamped after removal: moving the first of 3 pages
// to index 5 clamps to 2, which puts it last. The active page is unchanged.
void TPageControl::MovePage(TTabSheet* page, int index) {
    const auto at = std::find(pages_.begin(), pages_.end(), page);
    if (at == pages_.end()) return;
    pages_.erase(at);
    index = std::clamp(index, 0, PageCount());
    pages_.insert(pages_.begin() + index, page);
    PeerChanged(TPeerChange::Items);
}

void TPageControl::Loaded() {
    TWinControl::Loaded();
    // ActivePage names one of the pages; without one, or when it names something else, the
    // first page with a tab is shown, as a user expects to find one.
    TTabSheet* active = nullptr;
    if (!active_page_name_.empty() && Owner())
        if (auto* named = dynamic_cast<TTabSheet*>(Owner()->FindComponent(active_page_name_));
            named && named->page_control_ == this)
            active = named;
    if (!active)
        for (TTabSheet* page : pages_)
            if (page->TabVisible()) {
                active = page;
                break;
            }
    // When no page has a visible tab, the first page is used anyway.
    if (!active && !pages_.empty()) active = pages_.front();
    // The name is cleared once resolved, so a later `Loaded` does not apply it again.
    active_page_name_.clear();
    SetActivePage(active);
}

void TPageControl::SetTabPosition(TTabPosition position) {
    if (position == tab_position_) return;
    tab_position_ = position;
    PeerChanged(TPeerChange::Items);
    Realign();
}

void TPageControl::SetTabExtent(int extent) {
    // Negative extents become 0, and an unchanged value skips realignment.
    extent = std::max(extent, 0);
    if (extent == tab_extent_) return;
    tab_extent_ = extent;
    Realign();
}

// Shrinks the rectangle by the frame on every side and by the tab extent on the tab side. For
// example, 0,0,289,193 with top tabs and an extent of 20 becomes 4,24,285,189. A rectangle too
// small collapses to zero width or height, never a negative one.
void TPageControl::AdjustClientRect(TRect& rect) const {
    rect.Left = SaturatingAdd(rect.Left, PageFrame);
    rect.Top = SaturatingAdd(rect.Top, PageFrame);
    rect.Right = SaturatingSub(rect.Right, PageFrame);
    rect.Bottom = SaturatingSub(rect.Bottom, PageFrame);
    switch (tab_position_) {
    case TTabPosition::tpTop: rect.Top = SaturatingAdd(rect.Top, tab_extent_); break;
    case TTabPosition::tpBottom: rect.Bottom = SaturatingSub(rect.Bottom, tab_extent_); break;
    case TTabPosition::tpLeft: rect.Left = SaturatingAdd(rect.Left, tab_extent_); break;
    case TTabPosition::tpRight: rect.Right = SaturatingSub(rect.Right, tab_extent_); break;
    }
    if (rect.Right < rect.Left) rect.Right = rect.Left;
    if (rect.Bottom < rect.Top) rect.Bottom = rect.Top;
}

void TPageControl::AlignControls(TRect rect) {
    TWinControl::AlignControls(rect);
    // The base class aligns first. Pages are resized only when alignment is not disabled.
    if (AlignDisabled()) return;
    // Every page fills the area inside the frame, whatever it stored.
    for (TTabSheet* page : pages_) page->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
}

std::unique_ptr<TControlPeer> TPageControl::CreatePeer(TPeerFactory& factory) {
    // Asks the factory for a peer of the page control kind, tied to this control.
    return factory.CreatePeer(*this, TControlKind::PageControl);
}

}  // namespace vcl
