// Menus: TMenuItem, a tree of commands, held by a TMainMenu (a window's menu bar) or a
// TPopupMenu (the menu a control opens on a right click or the Menu key).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/component.h"
#include "vcl/kept_events.h"

namespace vcl {

class TMenu;
class TCustomForm;

// A key with its modifiers, as stored: the key's virtual-key code in the low byte, and
// scShift, scCtrl and scAlt above it.
using TShortCut = unsigned short;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// Whether a menu item takes its parent's way (maParent), or its own.
enum class TMenuAutoFlag { maAutomatic, maManual, maParent };
enum class TMenuItemAutoFlag { maAutomatic, maManual };
enum class TTrackButton { tbRightButton, tbLeftButton };

class TMenuItem : public TComponent {
    VCL_CLASS(TMenuItem)

public:
    explicit TMenuItem(TComponent* owner);
    // Leaves its parent item, and lets go of the items in it (their owner destroys them).
    ~TMenuItem() override;

    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    // A caption of "-" makes the item a separator line.
    bool IsLine() const noexcept { return caption_ == "-"; }
    TShortCut ShortCut() const noexcept { return shortcut_; }
    void SetShortCut(TShortCut shortcut);
    bool Checked() const noexcept { return checked_; }
    // Checking a radio item unchecks the other radio items of its group beside it.
    void SetChecked(bool checked);
    bool RadioItem() const noexcept { return radio_item_; }
    void SetRadioItem(bool radio_item);
    unsigned char GroupIndex() const noexcept { return group_index_; }
    void SetGroupIndex(unsigned char group_index) { group_index_ = group_index; }
    bool AutoCheck() const noexcept { return auto_check_; }
    void SetAutoCheck(bool auto_check) { auto_check_ = auto_check; }
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    bool Default() const noexcept { return default_; }
    void SetDefault(bool is_default);
    const std::string& Hint() const noexcept { return hint_; }
    void SetHint(std::string hint) { hint_ = std::move(hint); }
    int ImageIndex() const noexcept { return image_index_; }
    void SetImageIndex(int image_index) { image_index_ = image_index; }
    // Kept as stored: actions and image lists are left out, so nothing follows from them.
    void SetActionName(std::string name) { action_name_ = std::move(name); }
    void SetImageName(std::string name) { image_name_ = std::move(name); }
    void SetAutoHotkeys(TMenuAutoFlag flag) { auto_hotkeys_ = flag; }
    void SetAutoLineReduction(TMenuAutoFlag flag) { auto_line_reduction_ = flag; }

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const noexcept { return parent_; }
    // Appends `item`, taking it from any other parent; an item cannot hold itself or its own
    // parents.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    // The menu whose tree the item is in, or nullptr.
    TMenu* Menu() const noexcept;

    TNotifyEvent OnClick() const noexcept { return on_click_; }
    void SetOnClick(TNotifyEvent event) { on_click_ = event; }
    // What choosing the item does: an AutoCheck item turns its check over, then OnClick runs.
    virtual void Click();
    // Owner drawing's events: items are drawn by the desktop's menus here, so these are kept.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;
    void Changed();

    std::string caption_;
    std::string hint_;
    std::string action_name_;
    std::string image_name_;
    TMenuAutoFlag auto_hotkeys_ = TMenuAutoFlag::maParent;
    TMenuAutoFlag auto_line_reduction_ = TMenuAutoFlag::maParent;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on a menu's root item only
    TNotifyEvent on_click_;
    TKeptEvents kept_events_;
    TShortCut shortcut_ = 0;
    int image_index_ = -1;
    unsigned char group_index_ = 0;
    bool checked_ = false;
    bool radio_item_ = false;
    bool auto_check_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool default_ = false;
};

class TMenu : public TComponent {
    VCL_CLASS(TMenu)

public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    // The root of the tree: its items are the menu's first level.
    TMenuItem* Items() const noexcept { return items_.get(); }
    // Every item whose ShortCut is `shortcut`, depth first; nullptr if none.
    TMenuItem* FindItemByShortCut(TShortCut shortcut) const noexcept;

    TMenuItemAutoFlag AutoHotkeys() const noexcept { return auto_hotkeys_; }
    void SetAutoHotkeys(TMenuItemAutoFlag flag) { auto_hotkeys_ = flag; }
    void SetAutoLineReduction(TMenuItemAutoFlag flag) { auto_line_reduction_ = flag; }
    bool OwnerDraw() const noexcept { return owner_draw_; }
    void SetOwnerDraw(bool owner_draw) { owner_draw_ = owner_draw; }
    // Image lists are left out: the name is kept, nothing is drawn from it.
    void SetImagesName(std::string name) { images_name_ = std::move(name); }

    // Where the designer showed the menu's icon: kept, never shown.
    void SetDesignLeft(int left) { design_left_ = left; }
    void SetDesignTop(int top) { design_top_ = top; }
    // OnChange: kept by name; the menu's display follows its items by itself.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

    // Whether the menu still exists, for a display that holds on to it while it is open.
    std::weak_ptr<const TMenu*> Alive() const noexcept { return alive_; }

protected:
    // An item of the tree changed, came or went.
    virtual void MenuChanged() {}

private:
    friend class TMenuItem;
    std::unique_ptr<TMenuItem> items_;
    std::shared_ptr<const TMenu*> alive_;
    std::string images_name_;
    TKeptEvents kept_events_;
    int design_left_ = 0;
    int design_top_ = 0;
    TMenuItemAutoFlag auto_hotkeys_ = TMenuItemAutoFlag::maAutomatic;
    TMenuItemAutoFlag auto_line_reduction_ = TMenuItemAutoFlag::maAutomatic;
    bool owner_draw_ = false;
};

// A window's menu bar, once a form's Menu names it.
class TMainMenu : public TMenu {
    VCL_CLASS(TMainMenu)
    using TLinkNotified = TMainMenu;  // its Notification looks after its links only

public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    bool AutoMerge() const noexcept { return auto_merge_; }
    void SetAutoMerge(bool auto_merge) { auto_merge_ = auto_merge; }
    // The form that shows it; set by the form.
    TCustomForm* Window() const noexcept { return window_; }

protected:
    void MenuChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomForm;
    TCustomForm* window_ = nullptr;
    bool auto_merge_ = false;
};

enum class TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
    VCL_CLASS(TPopupMenu)
    using TLinkNotified = TPopupMenu;  // its Notification looks after its links only

public:
    explicit TPopupMenu(TComponent* owner);

    // Whether a right click (or the Menu key) on a control opens it by itself.
    bool AutoPopup() const noexcept { return auto_popup_; }
    void SetAutoPopup(bool auto_popup) { auto_popup_ = auto_popup; }
    TPopupAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TPopupAlignment alignment) { alignment_ = alignment; }
    // A right-button menu on X11 answers both buttons once open; kept as stored.
    void SetTrackButton(TTrackButton button) { track_button_ = button; }
    // The control it was last opened on.
    TComponent* PopupComponent() const noexcept { return popup_component_; }

    TNotifyEvent OnPopup() const noexcept { return on_popup_; }
    void SetOnPopup(TNotifyEvent event) { on_popup_ = event; }
    // About to open on `component`: OnPopup runs, and may still change the items.
    void DoPopup(TComponent* component);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* popup_component_ = nullptr;
    TNotifyEvent on_popup_;
    TPopupAlignment alignment_ = TPopupAlignment::paLeft;
    TTrackButton track_button_ = TTrackButton::tbRightButton;
    bool auto_popup_ = true;
};

}  // namespace vcl
