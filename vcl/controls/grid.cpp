/*
 * Registers the grid classes with their stored properties and keeps a grid's layout state, telling
 * the peer of each change as an Items change. Column widths and row heights are a default plus a
 * per-index list of overrides that may be shorter than the count. The four counts are stored raw
 * while a description is read and only checked against each other outside loading, by
 * StoredCountsChanged and again from Loaded. TStringGrid keeps its texts in rows grown on demand,
 * so unset cells read as empty.
 */
#include "vcl/grid.h"

#include <algorithm>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ScrollBarKinds[] = {
    {"ssNone", static_cast<int>(TGridScrollBars::ssNone)},
    {"ssHorizontal", static_cast<int>(TGridScrollBars::ssHorizontal)},
    {"ssVertical", static_cast<int>(TGridScrollBars::ssVertical)},
    {"ssBoth", static_cast<int>(TGridScrollBars::ssBoth)},
};
constexpr TIdentEntry DrawingStyles[] = {
    {"gdsClassic", static_cast<int>(TGridDrawingStyle::gdsClassic)},
    {"gdsThemed", static_cast<int>(TGridDrawingStyle::gdsThemed)},
    {"gdsGradient", static_cast<int>(TGridDrawingStyle::gdsGradient)},
};
constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TGridBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TGridBorderStyle::bsSingle)},
};
// The numbers are bit positions, the same ones DefaultGridOptions shifts: its bits 0 to 4 are
// goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine and goRangeSelect.
constexpr TIdentEntry GridOptions[] = {
    {"goFixedVertLine", 0}, {"goFixedHorzLine", 1}, {"goVertLine", 2},        {"goHorzLine", 3},
    {"goRangeSelect", 4},   {"goDrawFocusSelected", 5}, {"goRowSizing", 6},  {"goColSizing", 7},
    {"goRowMoving", 8},     {"goColMoving", 9},      {"goEditing", 10},      {"goTabs", 11},
    {"goRowSelect", 12},    {"goAlwaysShowEditor", 13}, {"goThumbTracking", 14}, {"goFixedColClick", 15},
    {"goFixedRowClick", 16}, {"goFixedHotTrack", 17},
};
// The platform's defaults: the lines, and range selection.
constexpr unsigned DefaultGridOptions = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);

constexpr TPropertyInfo CustomGridProperties[] = {
    IntegerProperty<&TCustomGrid::SetDefaultColWidth>("DefaultColWidth"),
    IntegerProperty<&TCustomGrid::SetDefaultRowHeight>("DefaultRowHeight"),
    IntegerProperty<&TCustomGrid::SetGridLineWidth>("GridLineWidth"),
    EnumProperty<&TCustomGrid::SetScrollBars>("ScrollBars", ScrollBarKinds),
    EnumProperty<&TCustomGrid::SetDrawingStyle>("DrawingStyle", DrawingStyles),
    EnumProperty<&TCustomGrid::SetGridBorderStyle>("BorderStyle", BorderStyles),
    BooleanProperty<&TCustomGrid::SetDefaultDrawing>("DefaultDrawing"),
    EventProperty<&TCustomGrid::SetOnClick>("OnClick"),
    IntegerProperty<&TCustomGrid::SetFixedColor>("FixedColor", ColorIdents),
    IntegerProperty<&TCustomGrid::SetGradientStartColor>("GradientStartColor", ColorIdents),
    IntegerProperty<&TCustomGrid::SetGradientEndColor>("GradientEndColor", ColorIdents),
};

// ColWidths and RowHeights go to the stored setters, and every kept event goes to the same
// KeptEvents member instead of a setter of its own.
constexpr TPropertyInfo DrawGridProperties[] = {
    IntegerProperty<&TDrawGrid::SetColCount>("ColCount"),
    IntegerProperty<&TDrawGrid::SetRowCount>("RowCount"),
    IntegerProperty<&TDrawGrid::SetFixedCols>("FixedCols"),
    IntegerProperty<&TDrawGrid::SetFixedRows>("FixedRows"),
    IntegerListProperty<&TDrawGrid::SetStoredColWidths>("ColWidths"),
    IntegerListProperty<&TDrawGrid::SetStoredRowHeights>("RowHeights"),
    SetProperty<&TDrawGrid::SetOptions>("Options", GridOptions),
    EventProperty<&TDrawGrid::SetOnDrawCell>("OnDrawCell"),
    EventProperty<&TDrawGrid::SetOnSelectCell>("OnSelectCell"),
    EventProperty<&TDrawGrid::SetOnSetEditText>("OnSetEditText"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnColumnMoved"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnFixedCellClick"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnGetEditMask"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnGetEditText"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnRowMoved"),
    KeptEventProperty<&TDrawGrid::KeptEvents>("OnTopLeftChanged"),
};

}  // namespace

constinit const TClassInfo TCustomGrid::ClassInfo{
    .Name = "TCustomGrid", .Parent = &TWinControl::ClassInfo, .Properties = CustomGridProperties};
// Only TDrawGrid and TStringGrid carry a Create function; TCustomGrid has none.
constinit const TClassInfo TDrawGrid::ClassInfo{.Name = "TDrawGrid",
                                                .Parent = &TCustomGrid::ClassInfo,
                                                .Create = CreateInstance<TDrawGrid>,
                                                .Properties = DrawGridProperties};
constinit const TClassInfo TStringGrid::ClassInfo{
    .Name = "TStringGrid", .Parent = &TDrawGrid::ClassInfo, .Create = CreateInstance<TStringGrid>};

// --- TCustomGrid -----------------------------------------------------------------------------

TCustomGrid::TCustomGrid(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
    SetColorDefault(clWindow, false);
}

// Indexes past the end of the override list or negative fall back to the default: with col_widths_
// {50, 60} and a default of 64, ColWidth(1) is 60 while ColWidth(5) and ColWidth(-1) are 64.
int TCustomGrid::ColWidth(int col) const noexcept {
    if (col >= 0 && static_cast<std::size_t>(col) < col_widths_.size()) return col_widths_[static_cast<std::size_t>(col)];
    return default_col_width_;
}

int TCustomGrid::RowHeight(int row) const noexcept {
    if (row >= 0 && static_cast<std::size_t>(row) < row_heights_.size()) return row_heights_[static_cast<std::size_t>(row)];
    return default_row_height_;
}

// Negative widths become 0; clearing the overrides makes the new default apply to every column.
void TCustomGrid::SetDefaultColWidth(int width) {
    default_col_width_ = std::max(width, 0);
    // A new default width is every column's, as on the platform.
    col_widths_.clear();
    PeerChanged(TPeerChange::Items);
}

void TCustomGrid::SetDefaultRowHeight(int height) {
    default_row_height_ = std::max(height, 0);
    row_heights_.clear();
    PeerChanged(TPeerChange::Items);
}

void TCustomGrid::SetGridLineWidth(int width) {
    grid_line_width_ = std::max(width, 0);
    PeerChanged(TPeerChange::Items);
}

void TCustomGrid::SetScrollBars(TGridScrollBars bars) {
    scroll_bars_ = bars;
    PeerChanged(TPeerChange::Items);
}

// Negative entries become 0; the list is kept whatever its length, with no check against the
// column count, and columns past its end use the default.
void TCustomGrid::SetColWidths(std::vector<int> widths) {
    for (int& width : widths) width = std::max(width, 0);
    col_widths_ = std::move(widths);
    PeerChanged(TPeerChange::Items);
}

void TCustomGrid::SetRowHeights(std::vector<int> heights) {
    for (int& height : heights) height = std::max(height, 0);
    row_heights_ = std::move(heights);
    PeerChanged(TPeerChange::Items);
}

// All four counts are set before a single check, so a combination such as ten columns with five
// fixed is not clamped against the old counts, as it can be when the setters are called one at a
// time.
void TCustomGrid::SetCounts(int col_count, int row_count, int fixed_cols, int fixed_rows) {
    col_count_ = col_count;
    row_count_ = row_count;
    fixed_cols_ = fixed_cols;
    fixed_rows_ = fixed_rows;
    StoredCountsChanged();
}

// Outside loading, each count becomes at least 1 and each fixed count is kept within 0 to count -
// 1: col_count_ 0 with fixed_cols_ 3 ends as 1 and 0. The count is raised first so that std::clamp
// always gets a lower bound no greater than its upper one.
void TCustomGrid::StoredCountsChanged() {
    // The counts come one by one while the description is read; once it is, they must agree.
    if (!(ComponentState() & csLoading)) {
        col_count_ = std::max(col_count_, 1);
        row_count_ = std::max(row_count_, 1);
        fixed_cols_ = std::clamp(fixed_cols_, 0, col_count_ - 1);
        fixed_rows_ = std::clamp(fixed_rows_, 0, row_count_ - 1);
    }
    PeerChanged(TPeerChange::Items);
}

// Runs the count check again after the base class's Loaded, covering counts that were stored raw
// while the description was read.
void TCustomGrid::Loaded() {
    TWinControl::Loaded();
    StoredCountsChanged();
}

std::unique_ptr<TControlPeer> TCustomGrid::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Grid);
}

// --- TDrawGrid and TStringGrid -----------------------------------------------------------------

TDrawGrid::TDrawGrid(TComponent* owner) : TCustomGrid(owner), options_(DefaultGridOptions) {}

// Outside loading, the order of calls matters: SetColCount(1) clamps fixed_cols_ to 0, and raising
// the count afterwards does not bring the old fixed count back.
void TDrawGrid::SetColCount(int count) {
    col_count_ = count;
    StoredCountsChanged();
}

void TDrawGrid::SetRowCount(int count) {
    row_count_ = count;
    StoredCountsChanged();
}

void TDrawGrid::SetFixedCols(int count) {
    fixed_cols_ = count;
    StoredCountsChanged();
}

void TDrawGrid::SetFixedRows(int count) {
    fixed_rows_ = count;
    StoredCountsChanged();
}

// The whole mask is stored as given, with no check of its bits.
void TDrawGrid::SetOptions(unsigned options) {
    options_ = options;
    PeerChanged(TPeerChange::Items);
}

TStringGrid::TStringGrid(TComponent* owner) : TDrawGrid(owner) {}

// Rows or columns never written, and negative indexes, read as an empty string; the counts are not
// consulted here.
std::string TStringGrid::CellText(int col, int row) const {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= cells_.size()) return {};
    const auto& cells = cells_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : std::string();
}

// Cells outside the current ColCount and RowCount are ignored. The storage grows only as far as
// needed, so rows are ragged: SetCell(3, 2, ...) on an empty grid makes three rows and gives only
// row 2 four entries.
void TStringGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    if (cells_.size() <= static_cast<std::size_t>(row)) cells_.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = cells_[static_cast<std::size_t>(row)];
    if (cells.size() <= static_cast<std::size_t>(col)) cells.resize(static_cast<std::size_t>(col) + 1);
    cells[static_cast<std::size_t>(col)] = std::move(text);
    PeerChanged(TPeerChange::Items);
}

}  // namespace vcl
