/*
 * Registers the data grid, its columns and column titles, and the navigator for descriptions, and
 * works out the grid's layout from its column list. Each column owns its title, font and pick
 * list. To map a grid column to a TColumn, the grid counts only visible columns, placed after the
 * fixed columns, so hidden columns take up no grid column. Options and the navigator's visible
 * buttons are bit sets whose bit numbers are the values in GridOptions and NavigateButtons. The
 * grid and navigator setters in this file record the value and report an Items change to the peer.
 */
#include "vcl/db_grid.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

// The numbers are the values the ButtonStyle setter receives.
constexpr TIdentEntry ButtonStyles[] = {{"cbsAuto", 0}, {"cbsEllipsis", 1}, {"cbsNone", 2}};

constexpr TPropertyInfo ColumnTitleProperties[] = {
    StringProperty<&TColumnTitle::SetCaption>("Caption"),
    EnumProperty<&TColumnTitle::SetAlignment>("Alignment", TextAlignmentIdents),
    ObjectProperty<&TColumnTitle::Font>("Font"),
    IntegerProperty<&TColumnTitle::SetColor>("Color", ColorIdents),
};

// Title, Font and PickList are read as nested objects into members that the column creates in its
// constructor.
constexpr TPropertyInfo ColumnProperties[] = {
    StringProperty<&TColumn::SetFieldName>("FieldName"),
    ObjectProperty<&TColumn::Title>("Title"),
    IntegerProperty<&TColumn::SetWidth>("Width"),
    BooleanProperty<&TColumn::SetVisible>("Visible"),
    BooleanProperty<&TColumn::SetReadOnly>("ReadOnly"),
    BooleanProperty<&TColumn::SetExpanded>("Expanded"),
    EnumProperty<&TColumn::SetAlignment>("Alignment", TextAlignmentIdents),
    IntegerProperty<&TColumn::SetColor>("Color", ColorIdents),
    ObjectProperty<&TColumn::Font>("Font"),
    EnumProperty<&TColumn::SetButtonStyle>("ButtonStyle", ButtonStyles),
    IntegerProperty<&TColumn::SetDropDownRows>("DropDownRows"),
    ObjectProperty<&TColumn::PickList>("PickList"),
};

// Each value is a bit number in the Options set. dgTitles is bit 2 and dgIndicator is bit 3, the
// bits that ShowsTitles and ShowsIndicator test.
constexpr TIdentEntry GridOptions[] = {
    {"dgEditing", 0},         {"dgAlwaysShowEditor", 1},   {"dgTitles", 2},       {"dgIndicator", 3},
    {"dgColumnResize", 4},    {"dgColLines", 5},           {"dgRowLines", 6},     {"dgTabs", 7},
    {"dgRowSelect", 8},       {"dgAlwaysShowSelection", 9}, {"dgConfirmDelete", 10}, {"dgCancelOnExit", 11},
    {"dgMultiSelect", 12},    {"dgTitleClick", 13},        {"dgTitleHotTrack", 14},
};
// A new grid starts with dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
// dgTabs, dgConfirmDelete and dgCancelOnExit set.
constexpr unsigned DefaultGridOptions = (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) |
                                        (1u << 7) | (1u << 10) | (1u << 11);

constexpr TPropertyInfo DBGridProperties[] = {
    CollectionProperty<&TDBGrid::SetColumns>("Columns"),
    SetProperty<&TDBGrid::SetOptions>("Options", GridOptions),
    ObjectProperty<&TDBGrid::TitleFont>("TitleFont"),
    ReferenceProperty<&TDBGrid::SetDataSourceName>("DataSource"),
    BooleanProperty<&TDBGrid::SetReadOnly>("ReadOnly"),
    StringProperty<&TDBGrid::SetImeName>("ImeName"),
    EventProperty<&TDBGrid::SetOnDrawColumnCell>("OnDrawColumnCell"),
    EventProperty<&TDBGrid::SetOnCellClick>("OnCellClick"),
    EventProperty<&TDBGrid::SetOnColEnter>("OnColEnter"),
    EventProperty<&TDBGrid::SetOnColExit>("OnColExit"),
    EventProperty<&TDBGrid::SetOnEditButtonClick>("OnEditButtonClick"),
    EventProperty<&TDBGrid::SetOnTitleClick>("OnTitleClick"),
    KeptEventProperty<&TDBGrid::KeptEvents>("OnColumnMoved"),
    KeptEventProperty<&TDBGrid::KeptEvents>("OnDrawDataCell"),
};

// These are bit numbers in VisibleButtons. ShownButtons casts them straight to TNavigateButton, so
// their order must match that type's.
constexpr TIdentEntry NavigateButtons[] = {
    {"nbFirst", 0}, {"nbPrior", 1}, {"nbNext", 2},   {"nbLast", 3},    {"nbInsert", 4},       {"nbDelete", 5},
    {"nbEdit", 6},  {"nbPost", 7},  {"nbCancel", 8}, {"nbRefresh", 9}, {"nbApplyUpdates", 10}, {"nbCancelUpdates", 11},
};
// Every button of the first ten, as on the platform.
constexpr unsigned DefaultNavigateButtons = (1u << 10) - 1;

constexpr TIdentEntry NavigatorKinds[] = {
    {"dbnHorizontal", static_cast<int>(TDBNavigatorKind::dbnHorizontal)},
    {"dbnVertical", static_cast<int>(TDBNavigatorKind::dbnVertical)},
};

constexpr TPropertyInfo DBNavigatorProperties[] = {
    SetProperty<&TDBNavigator::SetVisibleButtons>("VisibleButtons", NavigateButtons),
    EnumProperty<&TDBNavigator::SetKind>("Kind", NavigatorKinds),
    BooleanProperty<&TDBNavigator::SetFlat>("Flat"),
    BooleanProperty<&TDBNavigator::SetConfirmDelete>("ConfirmDelete"),
    ReferenceProperty<&TDBNavigator::SetDataSourceName>("DataSource"),
    ObjectProperty<&TDBNavigator::Hints>("Hints"),
    EventProperty<&TDBNavigator::SetBeforeAction>("BeforeAction"),
    EventProperty<&TDBNavigator::SetOnClick>("OnClick"),
};

}  // namespace

constinit const TClassInfo TColumnTitle::ClassInfo{
    .Name = "TColumnTitle", .Parent = &TPersistent::ClassInfo, .Properties = ColumnTitleProperties};
constinit const TClassInfo TColumn::ClassInfo{
    .Name = "TColumn", .Parent = &TPersistent::ClassInfo, .Properties = ColumnProperties};
constinit const TClassInfo TDBGrid::ClassInfo{.Name = "TDBGrid",
                                              .Parent = &TCustomGrid::ClassInfo,
                                              .Create = CreateInstance<TDBGrid>,
                                              .Properties = DBGridProperties};
constinit const TClassInfo TDBNavigator::ClassInfo{.Name = "TDBNavigator",
                                                   .Parent = &TWinControl::ClassInfo,
                                                   .Create = CreateInstance<TDBNavigator>,
                                                   .Properties = DBNavigatorProperties};

// --- columns ---------------------------------------------------------------------------------

TColumnTitle::TColumnTitle() : font_(std::make_unique<TFont>()) {}

// The title, font and pick list exist from construction, so nested reads and accessors find an
// object in place.
TColumn::TColumn()
    : title_(std::make_unique<TColumnTitle>()), font_(std::make_unique<TFont>()),
      pick_list_(std::make_unique<TStringList>()) {}

// Falls back to the field name when the caption is empty. The returned reference points into the
// column or its title, so it is valid only as long as the column lives.
const std::string& TColumn::TitleText() const noexcept {
    return title_->Caption().empty() ? field_name_ : title_->Caption();
}

// --- TDBGrid ---------------------------------------------------------------------------------

TDBGrid::TDBGrid(TComponent* owner)
    : TCustomGrid(owner), title_font_(std::make_unique<TFont>()), options_(DefaultGridOptions) {
    SetBounds(0, 0, 320, 120);
}

// Takes the list by value and moves it in, then reports an Items change so the peer picks up the
// new columns.
void TDBGrid::SetColumns(TColumns columns) {
    columns_ = std::move(columns);
    PeerChanged(TPeerChange::Items);
}

void TDBGrid::SetOptions(unsigned options) {
    options_ = options;
    PeerChanged(TPeerChange::Items);
}

bool TDBGrid::ShowsTitles() const noexcept { return options_ & (1u << 2); }
bool TDBGrid::ShowsIndicator() const noexcept { return options_ & (1u << 3); }

// Maps a grid column to the visible TColumn it shows; index counts down only on visible columns,
// because the && skips the decrement for hidden ones. With one fixed column and columns A, hidden
// B and C, col 2 gives index 1; A takes it to 0, B is skipped, and C is returned. Fixed columns
// give a negative index that never reaches 0, so they return nullptr, as do columns past the end.
const TColumn* TDBGrid::VisibleColumn(int col) const noexcept {
    int index = col - FixedCols();
    for (const auto& column : columns_)
        if (column->Visible() && index-- == 0) return column.get();
    return nullptr;
}

// One per fixed column plus one per visible column, but never below 1, so a grid with no columns
// still has one.
int TDBGrid::ColCount() const noexcept {
    int count = FixedCols();
    for (const auto& column : columns_)
        if (column->Visible()) ++count;
    return std::max(count, 1);
}

// Counts only the fixed rows, with the same floor of 1.
int TDBGrid::RowCount() const noexcept { return std::max(FixedRows(), 1); }

int TDBGrid::ColWidth(int col) const noexcept {
    if (col < FixedCols()) return 11;  // the indicator's
    // Past the last visible column there is no TColumn, so DefaultColWidth is used; an example is
    // the single column kept by a grid with no fixed and no visible columns.
    const TColumn* column = VisibleColumn(col);
    return column ? column->Width() : DefaultColWidth();
}

// Only title cells in row 0 have text, and only while dgTitles is set. The indicator cell and
// every other row come back empty.
std::string TDBGrid::CellText(int col, int row) const {
    if (row != 0 || !ShowsTitles()) return {};
    const TColumn* column = VisibleColumn(col);
    return column ? column->TitleText() : std::string();
}

// --- TDBNavigator ----------------------------------------------------------------------------

TDBNavigator::TDBNavigator(TComponent* owner)
    : TWinControl(owner), visible_buttons_(DefaultNavigateButtons), hints_(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 240, 25);
}

void TDBNavigator::SetVisibleButtons(unsigned buttons) {
    visible_buttons_ = buttons;
    PeerChanged(TPeerChange::Items);
}

// Walks bits 0 to nbCancelUpdates in order, so buttons come out in bit order and bits above that
// are ignored. For example, 0b101 gives nbFirst and nbNext.
std::vector<TNavigateButton> TDBNavigator::ShownButtons() const {
    std::vector<TNavigateButton> shown;
    for (int bit = 0; bit <= static_cast<int>(TNavigateButton::nbCancelUpdates); ++bit)
        if (visible_buttons_ & (1u << bit)) shown.push_back(static_cast<TNavigateButton>(bit));
    return shown;
}

void TDBNavigator::SetKind(TDBNavigatorKind kind) {
    kind_ = kind;
    PeerChanged(TPeerChange::Items);
}

void TDBNavigator::SetFlat(bool flat) {
    flat_ = flat;
    PeerChanged(TPeerChange::Items);
}

std::unique_ptr<TControlPeer> TDBNavigator::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::DBNavigator);
}

}  // namespace vcl
