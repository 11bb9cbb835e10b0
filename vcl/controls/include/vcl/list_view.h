// TListView and TTreeView: lists of items in columns, and trees of them. The items a
// description stores in binary (Items.Data, Items.NodeData) are kept as stored; a tree's that
// decode cleanly are shown (docs/properties.md). A list's columns are kept and shown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/kept_events.h"
#include "vcl/persistent.h"
#include "vcl/status_bar.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum class TItemViewBorderStyle { bsNone, bsSingle };

// A view's items as the description stores them: binary, in the older format (Data) or the
// newer one (a tree's NodeData, a list's ItemData). Kept and written back as they are.
class TStoredItems : public TPersistent {
    VCL_CLASS(TStoredItems)

public:
    const std::string& Data() const noexcept { return data_; }
    void SetData(std::string data);
    const std::string& NewerData() const noexcept { return newer_data_; }
    void SetNewerData(std::string data);
    bool Empty() const noexcept { return data_.empty() && newer_data_.empty(); }

    std::function<void()> OnChange;

protected:
    virtual void StoredChanged() {}

private:
    std::string data_;
    std::string newer_data_;
};

// A tree's node as stored: its text, its images' indexes, and the nodes under it.
struct TTreeNode {
    std::string Text;
    int ImageIndex = -1;
    int SelectedIndex = -1;
    int StateIndex = -1;
    int OverlayIndex = -1;
    std::vector<TTreeNode> Children;
};

// The nodes of a stored tree, decoded where they are read; `decoded` is false when the bytes
// are not a whole tree (then there are no nodes). The newer format stores UTF-16 text; the
// older one 8-bit text of a code page it does not name, so only its ASCII text decodes.
struct TDecodedNodes {
    std::vector<TTreeNode> Nodes;
    bool Decoded = false;
};
TDecodedNodes DecodeNodeData(std::string_view bytes);
TDecodedNodes DecodeOlderNodeData(std::string_view bytes);

class TTreeNodes final : public TStoredItems {
    VCL_CLASS(TTreeNodes)

public:
    // The top-level nodes of what was stored last; none when it did not decode.
    const std::vector<TTreeNode>& Nodes() const noexcept { return nodes_; }
    // Whether there was something stored that did not decode: then it is kept, not shown.
    bool Undecoded() const noexcept { return undecoded_; }

protected:
    void StoredChanged() override;

private:
    std::vector<TTreeNode> nodes_;
    bool undecoded_ = false;
};

class TListItems final : public TStoredItems {
    VCL_CLASS(TListItems)
};

class TListColumn : public TPersistent {
    VCL_CLASS(TListColumn)

public:
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    int Width() const noexcept { return width_; }
    void SetWidth(int width) { width_ = width; }
    TTextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size) { auto_size_ = auto_size; }
    void SetMinWidth(int width) { min_width_ = width; }
    void SetMaxWidth(int width) { max_width_ = width; }
    void SetImageIndex(int index) { image_index_ = index; }
    void SetTag(int tag) { tag_ = tag; }

private:
    std::string caption_;
    int width_ = 50;
    int min_width_ = 0;
    int max_width_ = 0;
    int image_index_ = -1;
    int tag_ = 0;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    bool auto_size_ = false;
};

// What list and tree views share: the items' look, and how the user may change them.
class TCustomItemView : public TWinControl {
    VCL_CLASS(TCustomItemView)

public:
    explicit TCustomItemView(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    bool ReadOnly() const noexcept { return read_only_; }
    void SetReadOnly(bool read_only) { read_only_ = read_only; }
    bool HideSelection() const noexcept { return hide_selection_; }
    void SetHideSelection(bool hide) { hide_selection_ = hide; }
    bool RowSelect() const noexcept { return row_select_; }
    void SetRowSelect(bool row_select);
    bool MultiSelect() const noexcept { return multi_select_; }
    void SetMultiSelect(bool multi_select);
    bool HotTrack() const noexcept { return hot_track_; }
    void SetHotTrack(bool hot_track) { hot_track_ = hot_track; }
    // Kept as stored: image lists are left out.
    void SetImagesName(std::string name) { images_name_ = std::move(name); }
    void SetStateImagesName(std::string name) { state_images_name_ = std::move(name); }
    TItemViewBorderStyle BorderStyle() const noexcept { return border_style_; }
    void SetBorderStyle(TItemViewBorderStyle style);
    // Handlers of the events only a view of the system's own would raise, kept by name.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

private:
    TKeptEvents kept_events_;
    std::string images_name_;
    std::string state_images_name_;
    bool read_only_ = false;
    bool hide_selection_ = true;
    bool row_select_ = false;
    bool multi_select_ = false;
    bool hot_track_ = false;
    TItemViewBorderStyle border_style_ = TItemViewBorderStyle::bsSingle;
};

class TListView : public TCustomItemView {
    VCL_CLASS(TListView)

public:
    explicit TListView(TComponent* owner);

    using TColumns = std::vector<std::unique_ptr<TListColumn>>;
    const TColumns& Columns() const noexcept { return columns_; }
    void SetColumns(TColumns columns);
    // The columns with their headers show in vsReport only.
    TViewStyle ViewStyle() const noexcept { return view_style_; }
    void SetViewStyle(TViewStyle style);
    bool GridLines() const noexcept { return grid_lines_; }
    void SetGridLines(bool grid_lines);
    bool ShowColumnHeaders() const noexcept { return show_column_headers_; }
    void SetShowColumnHeaders(bool show);
    bool ColumnClick() const noexcept { return column_click_; }
    void SetColumnClick(bool column_click) { column_click_ = column_click; }
    bool Checkboxes() const noexcept { return checkboxes_; }
    void SetCheckboxes(bool checkboxes) { checkboxes_ = checkboxes; }
    // Items made by the program on request: none here, so the list stays empty.
    void SetOwnerData(bool owner_data) { owner_data_ = owner_data; }
    void SetShowWorkAreas(bool show) { show_work_areas_ = show; }
    void SetSmallImagesName(std::string name) { small_images_name_ = std::move(name); }
    void SetSortType(int sort_type) { sort_type_ = sort_type; }
    void SetOnSelectItem(TNotifyEvent event) { on_select_item_ = event; }
    void SetOnColumnClick(TNotifyEvent event) { on_column_click_ = event; }
    void SetLargeImagesName(std::string name) { large_images_name_ = std::move(name); }
    TListItems* Items() const noexcept { return items_.get(); }
    // Dragging a column's header moves the column as it goes, not on release; kept.
    void SetFullDrag(bool full_drag) { full_drag_ = full_drag; }
    void SetFlatScrollBars(bool flat) { flat_scroll_bars_ = flat; }
    void SetGroupView(bool group_view) { group_view_ = group_view; }
    void SetAllocBy(int alloc_by) { alloc_by_ = alloc_by; }
    void SetHoverTime(int hover_time) { hover_time_ = hover_time; }
    void SetToolTips(bool tool_tips) { tool_tips_ = tool_tips; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    TColumns columns_;
    TNotifyEvent on_select_item_;
    TNotifyEvent on_column_click_;
    int sort_type_ = 0;
    std::string small_images_name_;
    std::string large_images_name_;
    TViewStyle view_style_ = TViewStyle::vsIcon;
    bool grid_lines_ = false;
    bool show_column_headers_ = true;
    bool column_click_ = true;
    bool checkboxes_ = false;
    bool owner_data_ = false;
    bool show_work_areas_ = false;
    bool full_drag_ = false;
    bool flat_scroll_bars_ = false;
    bool group_view_ = false;
    bool tool_tips_ = true;
    int alloc_by_ = 0;
    int hover_time_ = -1;
    std::unique_ptr<TListItems> items_ = std::make_unique<TListItems>();
};

class TTreeView : public TCustomItemView {
    VCL_CLASS(TTreeView)

public:
    explicit TTreeView(TComponent* owner);

    int Indent() const noexcept { return indent_; }
    void SetIndent(int indent);
    bool ShowLines() const noexcept { return show_lines_; }
    void SetShowLines(bool show) { show_lines_ = show; }
    bool ShowRoot() const noexcept { return show_root_; }
    void SetShowRoot(bool show);
    bool ShowButtons() const noexcept { return show_buttons_; }
    void SetShowButtons(bool show);
    void SetSortType(int sort_type) { sort_type_ = sort_type; }
    void SetAutoExpand(bool auto_expand) { auto_expand_ = auto_expand; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    TTreeNodes* Items() const noexcept { return items_.get(); }
    // Kept: the selection follows the click at once, and the tooltips are the desktop's.
    void SetChangeDelay(int delay) { change_delay_ = delay; }
    void SetRightClickSelect(bool select) { right_click_select_ = select; }
    void SetToolTips(bool tool_tips) { tool_tips_ = tool_tips; }
    void SetMultiSelectStyle(unsigned style) { multi_select_style_ = style; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    TNotifyEvent on_change_;
    std::unique_ptr<TTreeNodes> items_ = std::make_unique<TTreeNodes>();
    int change_delay_ = 0;
    unsigned multi_select_style_ = 1;  // [msControlSelect]
    bool right_click_select_ = false;
    bool tool_tips_ = true;
    int indent_ = 19;
    int sort_type_ = 0;
    bool show_lines_ = true;
    bool show_root_ = true;
    bool show_buttons_ = true;
    bool auto_expand_ = false;
};

}  // namespace vcl
