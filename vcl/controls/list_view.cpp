#include "vcl/list_view.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ViewStyles[] = {
    {"vsIcon", static_cast<int>(TViewStyle::vsIcon)},
    {"vsSmallIcon", static_cast<int>(TViewStyle::vsSmallIcon)},
    {"vsList", static_cast<int>(TViewStyle::vsList)},
    {"vsReport", static_cast<int>(TViewStyle::vsReport)},
};

constexpr TIdentEntry SortTypes[] = {{"stNone", 0}, {"stData", 1}, {"stText", 2}, {"stBoth", 3}};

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

constexpr TPropertyInfo ItemViewProperties[] = {
    BooleanProperty<&TCustomItemView::SetReadOnly>("ReadOnly"),
    BooleanProperty<&TCustomItemView::SetHideSelection>("HideSelection"),
    BooleanProperty<&TCustomItemView::SetRowSelect>("RowSelect"),
    BooleanProperty<&TCustomItemView::SetMultiSelect>("MultiSelect"),
    BooleanProperty<&TCustomItemView::SetHotTrack>("HotTrack"),
    ReferenceProperty<&TCustomItemView::SetImagesName>("Images"),
    ReferenceProperty<&TCustomItemView::SetStateImagesName>("StateImages"),
    EventProperty<&TCustomItemView::SetOnClick>("OnClick"),
};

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
};

constexpr TPropertyInfo TreeViewProperties[] = {
    IntegerProperty<&TTreeView::SetIndent>("Indent"),
    BooleanProperty<&TTreeView::SetShowLines>("ShowLines"),
    BooleanProperty<&TTreeView::SetShowRoot>("ShowRoot"),
    BooleanProperty<&TTreeView::SetShowButtons>("ShowButtons"),
    EnumProperty<&TTreeView::SetSortType>("SortType", SortTypes),
    BooleanProperty<&TTreeView::SetAutoExpand>("AutoExpand"),
    EventProperty<&TTreeView::SetOnChange>("OnChange"),
};

}  // namespace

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

TCustomItemView::TCustomItemView(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColorDefault(clWindow, false);
}

void TCustomItemView::SetRowSelect(bool row_select) {
    row_select_ = row_select;
    PeerChanged(TPeerChange::Items);
}

void TCustomItemView::SetMultiSelect(bool multi_select) {
    multi_select_ = multi_select;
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
    return factory.CreatePeer(*this, TControlKind::ItemView);
}

TTreeView::TTreeView(TComponent* owner) : TCustomItemView(owner) {}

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
