/*
 * Builds menus as trees of `TMenuItem` nodes linked by non-owning pointers. Each `TMenu` owns a
 * root item whose `menu_` points back to the menu. Any change to an item calls `Changed`, which
 * climbs to the root and calls the menu's `MenuChanged`. `TMainMenu` forwards that call to the
 * window it is attached to. `TPopupMenu` records the component it was last popped up for, and both
 * classes drop a stored component through the `opRemove` notification. The property tables route
 * streamed values to the setters.
 */
#include "vcl/menu.h"

#include <algorithm>
#include <cassert>

#include "vcl/class_table_builders.h"
#include "vcl/custom_form.h"
#include "vcl/exception.h"

namespace vcl {

namespace {

// Maps streamed identifiers to enum values for the `AutoHotkeys` and `AutoLineReduction` enum
// properties.
constexpr TIdentEntry MenuAutoFlags[] = {
    {"maAutomatic", static_cast<int>(TMenuAutoFlag::maAutomatic)},
    {"maManual", static_cast<int>(TMenuAutoFlag::maManual)},
    {"maParent", static_cast<int>(TMenuAutoFlag::maParent)},
};

constexpr TIdentEntry MenuItemAutoFlags[] = {
    {"maAutomatic", static_cast<int>(TMenuItemAutoFlag::maAutomatic)},
    {"maManual", static_cast<int>(TMenuItemAutoFlag::maManual)},
};

constexpr TIdentEntry TrackButtons[] = {
    {"tbRightButton", static_cast<int>(TTrackButton::tbRightButton)},
    {"tbLeftButton", static_cast<int>(TTrackButton::tbLeftButton)},
};

// The three kept event entries all go to the same `KeptEvents` member.
constexpr TPropertyInfo MenuItemProperties[] = {
    StringProperty<&TMenuItem::SetCaption>("Caption"),
    IntegerProperty<&TMenuItem::SetShortCut>("ShortCut"),
    BooleanProperty<&TMenuItem::SetChecked>("Checked"),
    BooleanProperty<&TMenuItem::SetRadioItem>("RadioItem"),
    IntegerProperty<&TMenuItem::SetGroupIndex>("GroupIndex"),
    BooleanProperty<&TMenuItem::SetAutoCheck>("AutoCheck"),
    BooleanProperty<&TMenuItem::SetEnabled>("Enabled"),
    BooleanProperty<&TMenuItem::SetVisible>("Visible"),
    BooleanProperty<&TMenuItem::SetDefault>("Default"),
    StringProperty<&TMenuItem::SetHint>("Hint"),
    IntegerProperty<&TMenuItem::SetImageIndex>("ImageIndex"),
    EventProperty<&TMenuItem::SetOnClick>("OnClick"),
    ReferenceProperty<&TMenuItem::SetActionName>("Action"),
    StringProperty<&TMenuItem::SetImageName>("ImageName"),
    EnumProperty<&TMenuItem::SetAutoHotkeys>("AutoHotkeys", MenuAutoFlags),
    EnumProperty<&TMenuItem::SetAutoLineReduction>("AutoLineReduction", MenuAutoFlags),
    KeptEventProperty<&TMenuItem::KeptEvents>("OnAdvancedDrawItem"),
    KeptEventProperty<&TMenuItem::KeptEvents>("OnDrawItem"),
    KeptEventProperty<&TMenuItem::KeptEvents>("OnMeasureItem"),
};

constexpr TPropertyInfo MenuProperties[] = {
    EnumProperty<&TMenu::SetAutoHotkeys>("AutoHotkeys", MenuItemAutoFlags),
    EnumProperty<&TMenu::SetAutoLineReduction>("AutoLineReduction", MenuItemAutoFlags),
    BooleanProperty<&TMenu::SetOwnerDraw>("OwnerDraw"),
    ReferenceProperty<&TMenu::SetImagesName>("Images"),
    IntegerProperty<&TMenu::SetDesignLeft>("Left"),
    IntegerProperty<&TMenu::SetDesignTop>("Top"),
    KeptEventProperty<&TMenu::KeptEvents>("OnChange"),
};

constexpr TPropertyInfo MainMenuProperties[] = {
    BooleanProperty<&TMainMenu::SetAutoMerge>("AutoMerge"),
};

constexpr TIdentEntry PopupAlignments[] = {
    {"paLeft", static_cast<int>(TPopupAlignment::paLeft)},
    {"paRight", static_cast<int>(TPopupAlignment::paRight)},
    {"paCenter", static_cast<int>(TPopupAlignment::paCenter)},
};

constexpr TPropertyInfo PopupMenuProperties[] = {
    BooleanProperty<&TPopupMenu::SetAutoPopup>("AutoPopup"),
    EnumProperty<&TPopupMenu::SetAlignment>("Alignment", PopupAlignments),
    EventProperty<&TPopupMenu::SetOnPopup>("OnPopup"),
    EnumProperty<&TPopupMenu::SetTrackButton>("TrackButton", TrackButtons),
};

}  // namespace

constinit const TClassInfo TMenuItem::ClassInfo{.Name = "TMenuItem",
                                                .Parent = &TComponent::ClassInfo,
                                                .Create = CreateInstance<TMenuItem>,
                                                .Properties = MenuItemProperties};
// Gives no `Create` function, unlike the other three class records, so instances come from its
// subclasses.
constinit const TClassInfo TMenu::ClassInfo{
    .Name = "TMenu", .Parent = &TComponent::ClassInfo, .Properties = MenuProperties};
constinit const TClassInfo TMainMenu::ClassInfo{.Name = "TMainMenu",
                                                .Parent = &TMenu::ClassInfo,
                                                .Create = CreateInstance<TMainMenu>,
                                                .Properties = MainMenuProperties};
constinit const TClassInfo TPopupMenu::ClassInfo{.Name = "TPopupMenu",
                                                 .Parent = &TMenu::ClassInfo,
                                                 .Create = CreateInstance<TPopupMenu>,
                                                 .Properties = PopupMenuProperties};

// --- TMenuItem -------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    // Detach first: an item destroyed by its owner must not reach back into a parent or a
    // child already gone.
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    items_.clear();
    // Runs after the children are detached, so the parent's `Remove` and its `Changed` only touch
    // the parent chain.
    if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
    // Out-of-range indexes, negative ones included, raise `EListError` rather than reading the
    // vector.
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", {std::to_string(index)}));
    return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// Rejects the item if it is this node or any ancestor, since adding it would make a cycle. An item
// that already has a parent is detached first, even from this same node, and the index is clamped
// afterwards. For example, moving child 0 of a 3-child item to index 3 leaves 2 children after
// removal, so the index clamps to 2 and the item goes last.
void TMenuItem::Insert(int index, TMenuItem* item) {
    assert(item && "no item to insert");
    for (const TMenuItem* up = this; up; up = up->parent_)
        if (up == item) throw EInvalidOperation("A menu item cannot hold itself");
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
    const auto at = std::find(items_.begin(), items_.end(), item);
    // An item that is not a child here is ignored, and no change is reported.
    if (at == items_.end()) return;
    items_.erase(at);
    item->parent_ = nullptr;
    Changed();
}

// Only the root holds the menu pointer, so a subtree detached from any menu, or one whose menu has
// been destroyed, yields null.
TMenu* TMenuItem::Menu() const noexcept {
    const TMenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

// Used while reading. A `TMenu` parent takes the item under its root item, and a `TMenuItem`
// parent takes it as a child. Any other parent, null included, raises `EReadError` naming
// "nothing" for null.
void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else
        throw EReadError(Format("A %s cannot contain a %s", {parent ? parent->ClassName() : "nothing", ClassName()}));
}

void TMenuItem::Changed() {
    if (TMenu* menu = Menu()) menu->MenuChanged();
}

void TMenuItem::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed();
}

void TMenuItem::SetShortCut(TShortCut shortcut) {
    shortcut_ = shortcut;
    Changed();
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Checking a radio item unchecks the radio siblings under the same parent that share its group
    // index. For example, with siblings A, B and C in group 1, checking B clears A and C; a
    // sibling in group 2 keeps its state. The siblings' flags are cleared directly, so only one
    // `Changed` is reported.
    if (checked && radio_item_ && parent_)
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radio_item_ && sibling->group_index_ == group_index_)
                sibling->checked_ = false;
    Changed();
}

void TMenuItem::SetRadioItem(bool radio_item) {
    radio_item_ = radio_item;
    // Turning radio mode on for an already checked item runs the group rule once, which reports a
    // change of its own before the one below.
    if (radio_item && checked_) SetChecked(true);
    Changed();
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void TMenuItem::SetDefault(bool is_default) {
    default_ = is_default;
    Changed();
}

void TMenuItem::Click() {
    // A disabled item ignores clicks entirely. With auto-check, the state flips before `OnClick`
    // runs, so the handler sees the new state.
    if (!enabled_) return;
    if (auto_check_) SetChecked(!checked_);
    if (on_click_) on_click_(this);
}

// --- TMenu -----------------------------------------------------------------------------------

TMenu::TMenu(TComponent* owner)
    : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)), alive_(std::make_shared<const TMenu*>(this)) {
    // The root item is created with no owner, and the menu owns it through `items_`.
    items_->menu_ = this;
}

TMenu::~TMenu() {
    // The items belong to the menu's owner and outlive the root; none may reach back to it.
    items_->menu_ = nullptr;
}

// A shortcut of 0 never matches. The search uses an explicit stack and tests each node's children,
// last to first, before it descends, so a matching child of the root beats a matching grandchild.
// Hidden and disabled items are matched too.
TMenuItem* TMenu::FindItemByShortCut(TShortCut shortcut) const noexcept {
    if (shortcut == 0) return nullptr;
    std::vector<const TMenuItem*> pending{items_.get()};
    while (!pending.empty()) {
        const TMenuItem* item = pending.back();
        pending.pop_back();
        for (int i = item->Count(); i-- > 0;) {
            TMenuItem* child = item->items_[static_cast<std::size_t>(i)];
            if (child->ShortCut() == shortcut) return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

// --- TMainMenu -------------------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
    // Detaches this menu from the window it was assigned to, so the window no longer holds it.
    if (window_) window_->SetMenu(nullptr);
}

void TMainMenu::MenuChanged() {
    if (window_) window_->MenuChanged();
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
    // Forgets the window when it is removed, so `MenuChanged` and the destructor no longer reach
    // it.
    if (operation == TOperation::opRemove && component == window_) window_ = nullptr;
    TMenu::Notification(component, operation);
}

// --- TPopupMenu ------------------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

// Moves the free notification from the previous popup component to the new one, so
// `popup_component_` is cleared if that component is freed. A null component is allowed. `OnPopup`
// fires after the swap.
void TPopupMenu::DoPopup(TComponent* component) {
    if (popup_component_) popup_component_->RemoveFreeNotification(this);
    popup_component_ = component;
    if (component) component->FreeNotification(this);
    if (on_popup_) on_popup_(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == popup_component_) popup_component_ = nullptr;
    TMenu::Notification(component, operation);
}

}  // namespace vcl
