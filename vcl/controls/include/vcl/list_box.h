// List boxes: TCustomListBox, TListBox and TCheckListBox, whose items each carry a check box.
#pragma once

#include <memory>
#include <vector>

#include "vcl/check_box.h"
#include "vcl/item_strings.h"
#include "vcl/kept_events.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

class TCustomListBox : public TWinControl {
    VCL_CLASS(TCustomListBox)

public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;
    bool AcceptsControls() const noexcept override { return false; }
    // The arrow keys are its own (the caret, the selection); Enter goes to the form.
    bool WantsKey(TDialogKey key) const noexcept override { return key != TDialogKey::Enter; }

    TStrings* Items() const noexcept { return items_.get(); }
    // -1 for none; an index the items do not have selects none.
    int ItemIndex() const noexcept { return item_index_; }
    void SetItemIndex(int index);
    bool MultiSelect() const noexcept { return multi_select_; }
    void SetMultiSelect(bool multi_select);
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool sorted);
    int Columns() const noexcept { return columns_; }
    void SetColumns(int columns);
    int ItemHeight() const noexcept { return item_height_; }
    void SetItemHeight(int height) { item_height_ = height; }
    void SetExtendedSelect(bool extended) { extended_select_ = extended; }
    void SetIntegralHeight(bool integral) { integral_height_ = integral; }
    void SetStyle(TListBoxStyle style) { style_ = style; }
    void SetBorderStyleSingle(bool single) { border_single_ = single; }
    void SetImeName(std::string_view name) { ime_name_ = name; }
    void SetOnDrawItem(TNotifyEvent event) { on_draw_item_ = event; }
    void SetOnMeasureItem(TNotifyEvent event) { on_measure_item_ = event; }
    // Kept: typing selects nothing here, the list scrolls as wide as Qt measures it, and a
    // virtual list's items are never asked for, so its OnData* are never raised.
    void SetAutoComplete(bool auto_complete) { auto_complete_ = auto_complete; }
    void SetAutoCompleteDelay(int delay) { auto_complete_delay_ = delay; }
    void SetScrollWidth(int width) { scroll_width_ = width; }
    void SetTabWidth(int width) { tab_width_ = width; }
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

    // The user chose an item: runs OnClick.
    void ItemPicked(int index);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    virtual void ItemsChanged();

private:
    void SortItems();

    std::unique_ptr<TItemStrings> items_;
    std::string ime_name_;
    int item_index_ = -1;
    int columns_ = 0;
    int item_height_ = 13;
    TListBoxStyle style_ = TListBoxStyle::lbStandard;
    bool multi_select_ = false;
    bool extended_select_ = true;
    bool integral_height_ = false;
    bool sorted_ = false;
    bool sorting_ = false;
    bool border_single_ = true;
    TNotifyEvent on_draw_item_;
    TNotifyEvent on_measure_item_;
    TKeptEvents kept_events_;
    int auto_complete_delay_ = 500;
    int scroll_width_ = 0;
    int tab_width_ = 0;
    bool auto_complete_ = true;
};

class TListBox : public TCustomListBox {
    VCL_CLASS(TListBox)

public:
    using TCustomListBox::TCustomListBox;
};

class TCheckListBox : public TCustomListBox {
    VCL_CLASS(TCheckListBox)

public:
    using TCustomListBox::TCustomListBox;

    // Each item's check box; the items' own, so a change of the items keeps each in range.
    TCheckBoxState State(int index) const;
    void SetState(int index, TCheckBoxState state);
    bool Checked(int index) const { return State(index) == TCheckBoxState::cbChecked; }
    void SetChecked(int index, bool checked);
    bool AllowGrayed() const noexcept { return allow_grayed_; }
    void SetAllowGrayed(bool allow_grayed) { allow_grayed_ = allow_grayed; }
    void SetFlat(bool flat) { flat_ = flat; }
    void SetOnClickCheck(TNotifyEvent event) { on_click_check_ = event; }
    // The user clicked an item's box: the next state in turn, then OnClickCheck.
    void ToggleItem(int index);

protected:
    void ItemsChanged() override;

private:
    std::vector<TCheckBoxState> states_;
    bool allow_grayed_ = false;
    bool flat_ = true;
    TNotifyEvent on_click_check_;
};

}  // namespace vcl
