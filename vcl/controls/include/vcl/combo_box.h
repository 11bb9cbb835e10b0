// Combo boxes: TCustomComboBox and TComboBox, TColorBox (the colours as its items) and, in
// dbctrls, TDBComboBox and TDBLookupComboBox.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/edit.h"
#include "vcl/graphics.h"
#include "vcl/item_strings.h"
#include "vcl/kept_events.h"
#include "vcl/notify_event.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
    VCL_CLASS(TCustomComboBox)

public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;
    bool AcceptsControls() const noexcept override { return false; }
    // The arrow keys are its own (the caret, the selection); Enter goes to the form.
    bool WantsKey(TDialogKey key) const noexcept override { return key != TDialogKey::Enter; }

    TStrings* Items() const noexcept { return items_.get(); }
    // -1 for none; an index the items do not have selects none, as the platform's does.
    int ItemIndex() const noexcept { return item_index_; }
    void SetItemIndex(int index);
    // The edit field's text; with a selection, the selected item.
    const std::string& Text() const noexcept { return text_; }
    void SetText(std::string_view text);
    TComboBoxStyle Style() const noexcept { return style_; }
    void SetStyle(TComboBoxStyle style);
    // Whether the user may type text that is no item.
    bool Editable() const noexcept {
        return style_ == TComboBoxStyle::csDropDown || style_ == TComboBoxStyle::csSimple;
    }
    int DropDownCount() const noexcept { return drop_down_count_; }
    void SetDropDownCount(int count);
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool sorted);
    int ItemHeight() const noexcept { return item_height_; }
    void SetItemHeight(int height) { item_height_ = height; }
    int MaxLength() const noexcept { return max_length_; }
    void SetMaxLength(int max_length);
    void SetAutoComplete(bool auto_complete) { auto_complete_ = auto_complete; }
    void SetAutoDropDown(bool auto_drop_down) { auto_drop_down_ = auto_drop_down; }
    void SetAutoCloseUp(bool auto_close_up) { auto_close_up_ = auto_close_up; }
    void SetDropDownWidth(int width) { drop_down_width_ = width; }
    void SetImeName(std::string_view name) { ime_name_ = name; }
    // Kept; typed text is shown as it is typed.
    void SetCharCase(TEditCharCase char_case) { char_case_ = char_case; }
    // Shown greyed in an empty edit field.
    const std::string& TextHint() const noexcept { return text_hint_; }
    void SetTextHint(std::string hint);
    void SetAutoCompleteDelay(int delay) { auto_complete_delay_ = delay; }

    // What the user did: picked an item (runs OnClick, then OnChange), or typed text (OnChange).
    void ItemPicked(int index);
    void TextEdited(std::string_view text);

    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    void SetOnSelect(TNotifyEvent event) { on_select_ = event; }
    void SetOnDropDown(TNotifyEvent event) { on_drop_down_ = event; }
    void SetOnCloseUp(TNotifyEvent event) { on_close_up_ = event; }
    // Owner drawing's events: the items are drawn as text here, so these are kept by name.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

protected:
    void Loaded() override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    // The items changed (also when the control itself refills them).
    void ItemsChanged();
    // Selects the item at `index`, or none for an index the items do not have.
    void SelectIndex(int index);

private:
    void SortItems();
    void Change();

    std::unique_ptr<TItemStrings> items_;
    std::string text_;
    std::string ime_name_;
    int item_index_ = -1;
    int stored_item_index_ = -1;  // as read: the items may come after it
    int drop_down_count_ = 8;
    int item_height_ = 16;
    int max_length_ = 0;
    int drop_down_width_ = 0;
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    TEditCharCase char_case_ = TEditCharCase::ecNormal;
    bool sorted_ = false;
    bool sorting_ = false;
    bool auto_complete_ = true;
    bool auto_drop_down_ = false;
    bool auto_close_up_ = false;
    TNotifyEvent on_change_;
    TNotifyEvent on_select_;
    TNotifyEvent on_drop_down_;
    TNotifyEvent on_close_up_;
    TKeptEvents kept_events_;
    std::string text_hint_;
    int auto_complete_delay_ = 500;
};

class TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox)

public:
    using TCustomComboBox::TCustomComboBox;
};

// Which colours a colour box lists (a set of these).
enum TColorBoxStyle : unsigned {
    cbStandardColors = 0,  // the sixteen named colours
    cbExtendedColors = 1,  // clMoneyGreen, clSkyBlue, clCream, clMedGray
    cbSystemColors = 2,    // the desktop's colours
    cbIncludeNone = 3,
    cbIncludeDefault = 4,
    cbCustomColor = 5,
    cbPrettyNames = 6,     // "Black" rather than "clBlack"
    cbCustomColors = 7,
};
using TColorBoxStyles = unsigned;

// A drop-down list of colours, each item a colour's name; Selected is the chosen colour.
class TColorBox : public TCustomComboBox {
    VCL_CLASS(TColorBox)

public:
    explicit TColorBox(TComponent* owner);

    TColorBoxStyles Style() const noexcept { return style_; }
    void SetStyle(TColorBoxStyles style);
    TColor Selected() const noexcept;
    void SetSelected(TColor color);
    void SetDefaultColorColor(TColor color) { default_color_color_ = color; }
    void SetNoneColorColor(TColor color) { none_color_color_ = color; }
    // The colour the item at `index` stands for.
    TColor ItemColor(int index) const noexcept;

private:
    void Populate();

    std::vector<TColor> colors_;  // beside the items, one each
    TColorBoxStyles style_ = (1u << cbStandardColors) | (1u << cbExtendedColors) | (1u << cbSystemColors);
    TColor selected_ = clBlack;
    TColor default_color_color_ = clBlack;
    TColor none_color_color_ = clBlack;
};

}  // namespace vcl
