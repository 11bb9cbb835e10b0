/*
 * List and tree views read their settings through the property tables here and pass each change to
 * their peer as an Items change. Stored items arrive as binary data in an older or a newer layout;
 * TStoredItems keeps the bytes, and for a tree StoredChanged decodes them into TTreeNode records,
 * preferring the newer data. Decoding goes through TNodeReader, which refuses any read past the
 * end, and a recursive ReadNode bounded in depth and in child counts. Any failure yields no nodes
 * and marks the data undecoded, while the bytes stay held.
 */
#include "vcl/list_view.h"

#include <cstdint>
#include <optional>

#include "vcl/binary_property.h"
#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ViewStyles[] = {
    {"vsIcon", static_cast<int>(TViewStyle::vsIcon)},
    {"vsSmallIcon", static_cast<int>(TViewStyle::vsSmallIcon)},
    {"vsList", static_cast<int>(TViewStyle::vsList)},
    {"vsReport", static_cast<int>(TViewStyle::vsReport)},
};

// Sort types map to plain integers; the list view and the tree view share this table.
constexpr TIdentEntry SortTypes[] = {{"stNone", 0}, {"stData", 1}, {"stText", 2}, {"stBoth", 3}};

constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TItemViewBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TItemViewBorderStyle::bsSingle)},
};

// Read as a set: MultiSelectStyle may name several of these at once.
constexpr TIdentEntry MultiSelectStyles[] = {
    {"msControlSelect", 0}, {"msShiftSelect", 1}, {"msVisibleOnly", 2}, {"msSiblingOnly", 3}};

// Data holds the older layout and NodeData the newer; both land in TStoredItems, where the tree's
// StoredChanged picks which one to decode.
constexpr TPropertyInfo TreeNodesProperties[] = {
    BinaryProperty<&TStoredItems::SetData>("Data"),
    BinaryProperty<&TStoredItems::SetNewerData>("NodeData"),
};

// The same two slots for list items, the newer one named ItemData.
constexpr TPropertyInfo ListItemsProperties[] = {
    BinaryProperty<&TStoredItems::SetData>("Data"),
    BinaryProperty<&TStoredItems::SetNewerData>("ItemData"),
};

constexpr TPropertyInfo ListColumnProperties[] = {
    StringProperty<&TListColumn::SetCaption>("Caption"),
    IntegerProperty<&TListColumn::SetWidth>("Width"),
    EnumProperty<&TListColumn::SetAlignment>("Alignment", TextAlignmentIdents),
    BooleanProperty<&TListColumn::SetAutoSize>("AutoSize"),
    IntegerProperty<&TListColumn::SetMinWidth>("MinWidth"),
    IntegerProperty<&TListColumn::SetMaxWidth>("MaxWidth"),
    IntegerProperty<&TListColumn::SetImageIndex>("ImageIndex"),
    IntegerProperty<&TListColumn::SetTag>("Tag"),
};

// Events listed with KeptEventProperty have no setter; they are kept through KeptEvents.
constexpr TPropertyInfo ItemViewProperties[] = {
    BooleanProperty<&TCustomItemView::SetReadOnly>("ReadOnly"),
    BooleanProperty<&TCustomItemView::SetHideSelection>("HideSelection"),
    BooleanProperty<&TCustomItemView::SetRowSelect>("RowSelect"),
    BooleanProperty<&TCustomItemView::SetMultiSelect>("MultiSelect"),
    BooleanProperty<&TCustomItemView::SetHotTrack>("HotTrack"),
    ReferenceProperty<&TCustomItemView::SetImagesName>("Images"),
    ReferenceProperty<&TCustomItemView::SetStateImagesName>("StateImages"),
    EventProperty<&TCustomItemView::SetOnClick>("OnClick"),
    EnumProperty<&TCustomItemView::SetBorderStyle>("BorderStyle", BorderStyles),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnAdvancedCustomDraw"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnAdvancedCustomDrawItem"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnChanging"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCompare"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCustomDraw"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCustomDrawItem"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnDeletion"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnEdited"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnEditing"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnGetImageIndex"),
};

// The kept events here go to the same TCustomItemView::KeptEvents store that the base table uses.
constexpr TPropertyInfo ListViewProperties[] = {
    CollectionProperty<&TListView::SetColumns>("Columns"),
    EnumProperty<&TListView::SetViewStyle>("ViewStyle", ViewStyles),
    BooleanProperty<&TListView::SetGridLines>("GridLines"),
    BooleanProperty<&TListView::SetShowColumnHeaders>("ShowColumnHeaders"),
    BooleanProperty<&TListView::SetColumnClick>("ColumnClick"),
    BooleanProperty<&TListView::SetCheckboxes>("Checkboxes"),
    BooleanProperty<&TListView::SetOwnerData>("OwnerData"),
    BooleanProperty<&TListView::SetShowWorkAreas>("ShowWorkAreas"),
    ReferenceProperty<&TListView::SetSmallImagesName>("SmallImages"),
    ReferenceProperty<&TListView::SetLargeImagesName>("LargeImages"),
    EnumProperty<&TListView::SetSortType>("SortType", SortTypes),
    EventProperty<&TListView::SetOnSelectItem>("OnSelectItem"),
    EventProperty<&TListView::SetOnColumnClick>("OnColumnClick"),
    ObjectProperty<&TListView::Items>("Items"),
    BooleanProperty<&TListView::SetFullDrag>("FullDrag"),
    BooleanProperty<&TListView::SetFlatScrollBars>("FlatScrollBars"),
    BooleanProperty<&TListView::SetGroupView>("GroupView"),
    IntegerProperty<&TListView::SetAllocBy>("AllocBy"),
    IntegerProperty<&TListView::SetHoverTime>("HoverTime"),
    BooleanProperty<&TListView::SetToolTips>("ToolTips"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnAdvancedCustomDrawSubItem"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnChange"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnColumnDragged"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnColumnRightClick"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCustomDrawSubItem"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnData"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnDataFind"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnDataHint"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnDataStateChange"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnDrawItem"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnGetSubItemImage"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnInfoTip"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnInsert"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnItemChecked"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCreateItemClass"),
};

constexpr TPropertyInfo TreeViewProperties[] = {
    IntegerProperty<&TTreeView::SetIndent>("Indent"),
    BooleanProperty<&TTreeView::SetShowLines>("ShowLines"),
    BooleanProperty<&TTreeView::SetShowRoot>("ShowRoot"),
    BooleanProperty<&TTreeView::SetShowButtons>("ShowButtons"),
    EnumProperty<&TTreeView::SetSortType>("SortType", SortTypes),
    BooleanProperty<&TTreeView::SetAutoExpand>("AutoExpand"),
    EventProperty<&TTreeView::SetOnChange>("OnChange"),
    ObjectProperty<&TTreeView::Items>("Items"),
    IntegerProperty<&TTreeView::SetChangeDelay>("ChangeDelay"),
    BooleanProperty<&TTreeView::SetRightClickSelect>("RightClickSelect"),
    BooleanProperty<&TTreeView::SetToolTips>("ToolTips"),
    SetProperty<&TTreeView::SetMultiSelectStyle>("MultiSelectStyle", MultiSelectStyles),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnAddition"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCancelEdit"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCollapsed"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCollapsing"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnCreateNodeClass"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnExpanded"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnExpanding"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnGetSelectedIndex"),
    KeptEventProperty<&TCustomItemView::KeptEvents>("OnHint"),
};

// Reads a stored tree: every read is checked against what is left, so a cut or forged stream
// ends the decoding instead of reading past it.
class TNodeReader {
public:
    // Holds a view of the bytes, so they must outlive the reader.
    explicit TNodeReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const noexcept { return position_ == bytes_.size(); }
    // Never underflows: position_ only advances after a check against what is left.
    std::size_t Left() const noexcept { return bytes_.size() - position_; }
    std::optional<std::int32_t> Integer() {
        if (Left() < 4) return std::nullopt;
        std::uint32_t value = 0;
        // Little-endian: the byte at position_ + 3 is shifted in first and ends most significant,
        // so 01 00 00 00 reads as 1 and FF FF FF FF as -1.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(i)]);
        position_ += 4;
        return static_cast<std::int32_t>(value);
    }
    std::optional<unsigned char> Byte() {
        if (Left() < 1) return std::nullopt;
        return static_cast<unsigned char>(bytes_[position_++]);
    }
    // Like Integer and Byte, fails without consuming anything when too few bytes remain.
    std::optional<std::string_view> Bytes(std::size_t count) {
        if (Left() < count) return std::nullopt;
        const std::string_view taken = bytes_.substr(position_, count);
        position_ += count;
        return taken;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Older stores 8-bit text and a 4-byte pointer; Newer adds a flag byte, stores UTF-16 text and an
// 8-byte pointer, and is what DecodeNodeData reads after its version byte.
enum class TNodeFormat { Older, Newer };

// Deeper than any tree a designer builds; a stored tree nested further is refused rather than
// walked on the stack.
constexpr int MaxNodeDepth = 256;

// Standard UTF-8, one to four bytes by range: U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16LE into UTF-8; nullopt for a surrogate without its other half.
std::optional<std::string> FromUtf16(std::string_view units) {
    // Each unit is two bytes, low byte first; an odd trailing byte falls outside count.
    std::string text;
    auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(units[2 * i]) |
                                     (static_cast<unsigned char>(units[2 * i + 1]) << 8));
    };
    const std::size_t count = units.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t first = unit(i);
        // A high surrogate must be followed by a low one: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = U+1F600.
        if (first >= 0xD800 && first < 0xDC00) {
            if (i + 1 == count) return std::nullopt;
            const char16_t second = unit(++i);
            if (second < 0xDC00 || second >= 0xE000) return std::nullopt;
            AppendUtf8(text, 0x10000 + ((char32_t{first} - 0xD800) << 10) + (char32_t{second} - 0xDC00));
        } else if (first >= 0xDC00 && first < 0xE000) {
            // A low surrogate with no high one before it.
            return std::nullopt;
        } else {
            AppendUtf8(text, first);
        }
    }
    return text;
}

// One node and, after it, the nodes under it. Each node starts with the size of the rest of
// its record, which must be exactly what its text leaves: a record of another layout is not
// guessed at.
bool ReadNode(TNodeReader& reader, TNodeFormat format, int depth, TTreeNode& node) {
    // Depth is 0 for a top-level node, so nesting up to 257 levels deep is accepted.
    if (depth > MaxNodeDepth) return false;
    // Read in order: a failed read consumes nothing and every later read then fails too, so
    // checking size and overlay covers the three integers between them.
    const auto size = reader.Integer();
    const auto image = reader.Integer();
    const auto selected = reader.Integer();
    const auto state = reader.Integer();
    const auto overlay = reader.Integer();
    // The program's own pointer, meaningless once stored: 4 bytes in the older format, 8 in the newer.
    if (!size || !overlay || !reader.Bytes(format == TNodeFormat::Newer ? 8 : 4)) return false;
    const auto count = reader.Integer();
    if (format == TNodeFormat::Newer && !reader.Byte()) return false;  // a flag of the node's
    const auto length = reader.Byte();
    // The length is one byte, so a text runs at most 255 characters; a negative child count is
    // refused.
    if (!count || !length || *count < 0) return false;
    // Newer text is UTF-16, two bytes per character: a length of 10 takes 20 bytes.
    const std::size_t text_bytes = format == TNodeFormat::Newer ? 2u * *length : *length;
    // The record after its size field: the four integers, the pointer, the count and the length
    // byte make 25 bytes in the older layout; the wider pointer and the flag byte make 30 in the
    // newer.
    const std::int64_t fixed = format == TNodeFormat::Newer ? 30 : 25;
    // Example: a newer node with a 3-character text must store size 36; any other value means a
    // layout this code does not read.
    if (std::int64_t{*size} != fixed + static_cast<std::int64_t>(text_bytes)) return false;
    const auto text = reader.Bytes(text_bytes);
    if (!text) return false;
    if (format == TNodeFormat::Newer) {
        auto decoded = FromUtf16(*text);
        if (!decoded) return false;
        node.Text = std::move(*decoded);
    } else {
        // Only ASCII is accepted, so the bytes are valid UTF-8 as they stand.
        for (char c : *text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        node.Text = std::string(*text);
    }
    node.ImageIndex = *image;
    node.SelectedIndex = *selected;
    node.StateIndex = *state;
    node.OverlayIndex = *overlay;
    // Each node takes at least its fixed part, so a count beyond what is left is forged.
    if (static_cast<std::size_t>(*count) > reader.Left() / static_cast<std::size_t>(fixed + 4)) return false;
    // fixed + 4 is a whole record with its size field, 29 or 34 bytes: 100 bytes left allow at
    // most 3 older children.
    node.Children.resize(static_cast<std::size_t>(*count));
    for (TTreeNode& child : node.Children)
        if (!ReadNode(reader, format, depth + 1, child)) return false;
    return true;
}

TDecodedNodes ReadNodes(TNodeReader& reader, TNodeFormat format) {
    const auto count = reader.Integer();
    // No node of either format is shorter than 29 bytes.
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > reader.Left() / 29) return {};
    // A failure anywhere below returns a default TDecodedNodes, discarding the nodes read so far.
    TDecodedNodes decoded;
    decoded.Nodes.resize(static_cast<std::size_t>(*count));
    for (TTreeNode& node : decoded.Nodes)
        if (!ReadNode(reader, format, 0, node)) return {};
    // Bytes left after the last node refuse the whole stream.
    if (!reader.AtEnd()) return {};
    decoded.Decoded = true;
    return decoded;
}

}  // namespace

TDecodedNodes DecodeNodeData(std::string_view bytes) {
    TNodeReader reader(bytes);
    // A format version first; the layout below is that of version 3.
    const auto version = reader.Byte();
    // Any other version, or empty input, decodes nothing.
    if (!version || *version != 3) return {};
    return ReadNodes(reader, TNodeFormat::Newer);
}

TDecodedNodes DecodeOlderNodeData(std::string_view bytes) {
    TNodeReader reader(bytes);
    // The older layout has no version byte; the node count comes first.
    return ReadNodes(reader, TNodeFormat::Older);
}

void TStoredItems::SetData(std::string data) {
    data_ = std::move(data);
    // The bytes are kept as given whether or not they decode; OnChange follows the re-decode.
    StoredChanged();
    if (OnChange) OnChange();
}

void TStoredItems::SetNewerData(std::string data) {
    newer_data_ = std::move(data);
    StoredChanged();
    if (OnChange) OnChange();
}

void TTreeNodes::StoredChanged() {
    TDecodedNodes decoded;
    // Newer data wins when both are stored; with neither, the tree is empty and counts as decoded.
    if (!NewerData().empty())
        decoded = DecodeNodeData(NewerData());
    else if (!Data().empty())
        decoded = DecodeOlderNodeData(Data());
    else
        decoded.Decoded = true;
    nodes_ = std::move(decoded.Nodes);
    // On failure nodes_ is empty and undecoded_ is set, so an empty tree and an unreadable one can
    // be told apart.
    undecoded_ = !decoded.Decoded;
}

// TStoredItems gives no Create and no properties of its own; the two item classes carry the binary
// properties.
constinit const TClassInfo TStoredItems::ClassInfo{
    .Name = "TStoredItems", .Parent = &TPersistent::ClassInfo};
constinit const TClassInfo TTreeNodes::ClassInfo{
    .Name = "TTreeNodes", .Parent = &TStoredItems::ClassInfo, .Properties = TreeNodesProperties};
constinit const TClassInfo TListItems::ClassInfo{
    .Name = "TListItems", .Parent = &TStoredItems::ClassInfo, .Properties = ListItemsProperties};
constinit const TClassInfo TListColumn::ClassInfo{
    .Name = "TListColumn", .Parent = &TPersistent::ClassInfo, .Properties = ListColumnProperties};
constinit const TClassInfo TCustomItemView::ClassInfo{
    .Name = "TCustomItemView", .Parent = &TWinControl::ClassInfo, .Properties = ItemViewProperties};
constinit const TClassInfo TListView::ClassInfo{.Name = "TListView",
                                                .Parent = &TCustomItemView::ClassInfo,
                                                .Create = CreateInstance<TListView>,
                                                .Properties = ListViewProperties};
constinit const TClassInfo TTreeView::ClassInfo{.Name = "TTreeView",
                                                .Parent = &TCustomItemView::ClassInfo,
                                                .Create = CreateInstance<TTreeView>,
                                                .Properties = TreeViewProperties};

// Defaults shared by both views: 121 by 97, a tab stop and window colour; TListView then enlarges
// itself to 250 by 150.
TCustomItemView::TCustomItemView(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColorDefault(clWindow, false);
}

void TCustomItemView::SetRowSelect(bool row_select) {
    row_select_ = row_select;
    // Each view setter stores the value and reports an Items change to the peer without comparing
    // it to the old value.
    PeerChanged(TPeerChange::Items);
}

void TCustomItemView::SetMultiSelect(bool multi_select) {
    multi_select_ = multi_select;
    PeerChanged(TPeerChange::Items);
}

void TCustomItemView::SetBorderStyle(TItemViewBorderStyle style) {
    border_style_ = style;
    PeerChanged(TPeerChange::Items);
}

TListView::TListView(TComponent* owner) : TCustomItemView(owner) { SetBounds(0, 0, 250, 150); }

void TListView::SetColumns(TColumns columns) {
    columns_ = std::move(columns);
    PeerChanged(TPeerChange::Items);
}

void TListView::SetViewStyle(TViewStyle style) {
    view_style_ = style;
    PeerChanged(TPeerChange::Items);
}

void TListView::SetGridLines(bool grid_lines) {
    grid_lines_ = grid_lines;
    PeerChanged(TPeerChange::Items);
}

void TListView::SetShowColumnHeaders(bool show) {
    show_column_headers_ = show;
    PeerChanged(TPeerChange::Items);
}

std::unique_ptr<TControlPeer> TListView::CreatePeer(TPeerFactory& factory) {
    // Both views use the ItemView peer kind.
    return factory.CreatePeer(*this, TControlKind::ItemView);
}

TTreeView::TTreeView(TComponent* owner) : TCustomItemView(owner) {
    // Replaces any OnChange set on items_ earlier, so a change in the stored tree reaches the peer
    // as an Items change.
    items_->OnChange = [this] { PeerChanged(TPeerChange::Items); };
}

void TTreeView::SetIndent(int indent) {
    indent_ = indent;
    PeerChanged(TPeerChange::Items);
}

void TTreeView::SetShowRoot(bool show) {
    show_root_ = show;
    PeerChanged(TPeerChange::Items);
}

void TTreeView::SetShowButtons(bool show) {
    show_buttons_ = show;
    PeerChanged(TPeerChange::Items);
}

std::unique_ptr<TControlPeer> TTreeView::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ItemView);
}

}  // namespace vcl
