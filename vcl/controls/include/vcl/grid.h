// The grids: TDrawGrid and TStringGrid, cells in columns and rows, the first ones fixed as
// headers. A cell's size is its column's and row's own width and height, or the default.
#pragma once

#include <string>
#include <vector>

#include "vcl/kept_events.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TGridScrollBars { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };
enum class TGridBorderStyle { bsNone, bsSingle };

// What every grid shows, and its peer asks: the cells, their sizes, and which are fixed.
class TCustomGrid : public TWinControl {
    VCL_CLASS(TCustomGrid)

public:
    explicit TCustomGrid(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    virtual int ColCount() const noexcept { return col_count_; }
    virtual int RowCount() const noexcept { return row_count_; }
    virtual int FixedCols() const noexcept { return fixed_cols_; }
    virtual int FixedRows() const noexcept { return fixed_rows_; }
    virtual int ColWidth(int col) const noexcept;
    int RowHeight(int row) const noexcept;
    // What a cell shows; empty unless the grid holds text.
    virtual std::string CellText(int col, int row) const { (void)col; (void)row; return {}; }

    int DefaultColWidth() const noexcept { return default_col_width_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const noexcept { return default_row_height_; }
    void SetDefaultRowHeight(int height);
    void SetGridLineWidth(int width);
    int GridLineWidth() const noexcept { return grid_line_width_; }
    TGridScrollBars ScrollBars() const noexcept { return scroll_bars_; }
    void SetScrollBars(TGridScrollBars bars);
    void SetDrawingStyle(TGridDrawingStyle style) { drawing_style_ = style; }
    void SetGridBorderStyle(TGridBorderStyle style) { border_style_ = style; }
    void SetDefaultDrawing(bool default_drawing) { default_drawing_ = default_drawing; }
    // Kept: the fixed cells and the gradient are the desktop style's.
    void SetFixedColor(TColor color) { fixed_color_ = color; }
    void SetGradientStartColor(TColor color) { gradient_start_color_ = color; }
    void SetGradientEndColor(TColor color) { gradient_end_color_ = color; }

protected:
    // The counts as stored: at least one column and row, fixed ones fewer than all.
    void SetCounts(int col_count, int row_count, int fixed_cols, int fixed_rows);
    void StoredCountsChanged();
    void SetColWidths(std::vector<int> widths);
    void SetRowHeights(std::vector<int> heights);
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    void Loaded() override;

    int col_count_ = 5;
    int row_count_ = 5;
    int fixed_cols_ = 1;
    int fixed_rows_ = 1;

private:
    std::vector<int> col_widths_;
    std::vector<int> row_heights_;
    int default_col_width_ = 64;
    int default_row_height_ = 24;
    int grid_line_width_ = 1;
    TGridScrollBars scroll_bars_ = TGridScrollBars::ssBoth;
    TGridDrawingStyle drawing_style_ = TGridDrawingStyle::gdsThemed;
    TGridBorderStyle border_style_ = TGridBorderStyle::bsSingle;
    bool default_drawing_ = true;
    TColor fixed_color_ = clBtnFace;
    // The platform documents no default for these: the style's own until stored.
    TColor gradient_start_color_ = clDefault;
    TColor gradient_end_color_ = clDefault;
};

class TDrawGrid : public TCustomGrid {
    VCL_CLASS(TDrawGrid)

public:
    explicit TDrawGrid(TComponent* owner);

    void SetColCount(int count);
    void SetRowCount(int count);
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    void SetStoredColWidths(std::vector<int> widths) { SetColWidths(std::move(widths)); }
    void SetStoredRowHeights(std::vector<int> heights) { SetRowHeights(std::move(heights)); }
    // The grid's options as stored (goFixedVertLine, goEditing, ...), a set of bit numbers.
    unsigned Options() const noexcept { return options_; }
    void SetOptions(unsigned options);
    void SetOnDrawCell(TNotifyEvent event) { on_draw_cell_ = event; }
    void SetOnSelectCell(TNotifyEvent event) { on_select_cell_ = event; }
    void SetOnSetEditText(TNotifyEvent event) { on_set_edit_text_ = event; }
    // The grid's other events, which nothing here raises: kept by name.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

private:
    TKeptEvents kept_events_;
    unsigned options_;
    TNotifyEvent on_draw_cell_;
    TNotifyEvent on_select_cell_;
    TNotifyEvent on_set_edit_text_;
};

// A draw grid that holds a text in each cell, set by the program.
class TStringGrid : public TDrawGrid {
    VCL_CLASS(TStringGrid)

public:
    explicit TStringGrid(TComponent* owner);
    std::string CellText(int col, int row) const override;
    void SetCell(int col, int row, std::string text);

private:
    std::vector<std::vector<std::string>> cells_;  // by row, then column; grown on demand
};

}  // namespace vcl
