// The data controls of grids and navigation, without data: TDBGrid shows its columns'
// titles over no rows, and TDBNavigator its buttons, disabled, as with a closed data set.
// Data sources are left out; their names are kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/grid.h"
#include "vcl/kept_events.h"
#include "vcl/persistent.h"
#include "vcl/status_bar.h"
#include "vcl/strings.h"

namespace vcl {

// A column's header as stored: its caption, alignment, font and colour. Font() hands out a pointer
// the title owns, so it lasts only as long as the title does.
class TColumnTitle : public TPersistent {
    VCL_CLASS(TColumnTitle)

public:
    TColumnTitle();
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
    TFont* Font() const noexcept { return font_.get(); }
    void SetColor(TColor color) { color_ = color; }

private:
    std::string caption_;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    std::unique_ptr<TFont> font_;
    TColor color_ = clBtnFace;
};

// One column of the grid as a description stores it. It owns its title, font and pick list, and
// hands each out by raw pointer.
class TColumn : public TPersistent {
    VCL_CLASS(TColumn)

public:
    TColumn();
    const std::string& FieldName() const noexcept { return field_name_; }
    void SetFieldName(std::string name) { field_name_ = std::move(name); }
    TColumnTitle* Title() const noexcept { return title_.get(); }
    // What the column's header says: its title, or else its field's name.
    const std::string& TitleText() const noexcept;
    // 64 unless stored: the field that would size it is not there.
    int Width() const noexcept { return width_; }
    void SetWidth(int width) { width_ = width; }
    // A hidden column takes no grid column: the grid's columns count only the visible ones.
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void SetReadOnly(bool read_only) { read_only_ = read_only; }
    void SetExpanded(bool expanded) { expanded_ = expanded; }
    void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
    void SetColor(TColor color) { color_ = color; }
    TFont* Font() const noexcept { return font_.get(); }
    // Kept as a plain number, as stored.
    void SetButtonStyle(int style) { button_style_ = style; }
    void SetDropDownRows(int rows) { drop_down_rows_ = rows; }
    TStringList* PickList() const noexcept { return pick_list_.get(); }

private:
    std::string field_name_;
    std::unique_ptr<TColumnTitle> title_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TStringList> pick_list_;
    int width_ = 64;
    int button_style_ = 0;
    int drop_down_rows_ = 7;
    TColor color_ = clWindow;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    bool visible_ = true;
    bool read_only_ = false;
    bool expanded_ = true;
};

// A grid whose shape comes from its column list and Options rather than from stored row and column
// counts. TCustomGrid asks it for counts, widths and cell text.
class TDBGrid : public TCustomGrid {
    VCL_CLASS(TDBGrid)

public:
    explicit TDBGrid(TComponent* owner);

    using TColumns = std::vector<std::unique_ptr<TColumn>>;
    const TColumns& Columns() const noexcept { return columns_; }
    void SetColumns(TColumns columns);
    // dgTitles, dgIndicator, ... as bit numbers.
    unsigned Options() const noexcept { return options_; }
    void SetOptions(unsigned options);
    bool ShowsTitles() const noexcept;
    bool ShowsIndicator() const noexcept;
    TFont* TitleFont() const noexcept { return title_font_.get(); }
    void SetDataSourceName(std::string name) { data_source_name_ = std::move(name); }
    void SetReadOnly(bool read_only) { read_only_ = read_only; }
    void SetImeName(std::string name) { ime_name_ = std::move(name); }

    // The indicator column, then the visible columns; one row, of titles, and none of data.
    int ColCount() const noexcept override;
    // Per the comment above, this is the title row only, so it is 1 with titles shown.
    int RowCount() const noexcept override;
    // With dgIndicator set, grid column 0 is the indicator and grid column 1 is the first visible
    // TColumn. Without it, grid column 0 is that column.
    int FixedCols() const noexcept override { return ShowsIndicator() ? 1 : 0; }
    int FixedRows() const noexcept override { return ShowsTitles() ? 1 : 0; }
    // For a data column, the width comes from the TColumn that VisibleColumn finds, 64 unless
    // stored.
    int ColWidth(int col) const noexcept override;
    std::string CellText(int col, int row) const override;

    void SetOnDrawColumnCell(TNotifyEvent event) { on_draw_column_cell_ = event; }
    void SetOnCellClick(TNotifyEvent event) { on_cell_click_ = event; }
    void SetOnColEnter(TNotifyEvent event) { on_col_enter_ = event; }
    void SetOnColExit(TNotifyEvent event) { on_col_exit_ = event; }
    void SetOnEditButtonClick(TNotifyEvent event) { on_edit_button_click_ = event; }
    void SetOnTitleClick(TNotifyEvent event) { on_title_click_ = event; }
    // The grid's other events, which nothing here raises: kept by name.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

private:
    // Maps a grid column to the visible TColumn it shows, skipping the indicator column and hidden
    // columns.
    const TColumn* VisibleColumn(int col) const noexcept;

    TColumns columns_;
    std::unique_ptr<TFont> title_font_;
    std::string data_source_name_;
    std::string ime_name_;
    unsigned options_;
    bool read_only_ = false;
    TNotifyEvent on_draw_column_cell_;
    TNotifyEvent on_cell_click_;
    TNotifyEvent on_col_enter_;
    TNotifyEvent on_col_exit_;
    TNotifyEvent on_edit_button_click_;
    TNotifyEvent on_title_click_;
    TKeptEvents kept_events_;
};

// The order of these values is the bit number used by VisibleButtons and the order of the Hints
// lines. For example, nbDelete is 5, so its bit is 32.
enum class TNavigateButton {
    nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh,
    nbApplyUpdates, nbCancelUpdates
};
// Whether the buttons run in a row or a column.
enum class TDBNavigatorKind { dbnHorizontal, dbnVertical };

// A bar of record-navigation buttons, drawn by its peer. It takes no child controls.
class TDBNavigator : public TWinControl {
    VCL_CLASS(TDBNavigator)

public:
    explicit TDBNavigator(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    // Which buttons show, as bits 1 << TNavigateButton.
    unsigned VisibleButtons() const noexcept { return visible_buttons_; }
    // To show only First and Last, pass (1u << static_cast<unsigned>(TNavigateButton::nbFirst)) |
    // (1u << static_cast<unsigned>(TNavigateButton::nbLast)), which is 1 | 8 = 9.
    void SetVisibleButtons(unsigned buttons);
    std::vector<TNavigateButton> ShownButtons() const;
    TDBNavigatorKind Kind() const noexcept { return kind_; }
    void SetKind(TDBNavigatorKind kind);
    bool Flat() const noexcept { return flat_; }
    void SetFlat(bool flat);
    // Kept as stored; no record is ever deleted here.
    void SetConfirmDelete(bool confirm) { confirm_delete_ = confirm; }
    void SetDataSourceName(std::string name) { data_source_name_ = std::move(name); }
    // A hint for each button, in the buttons' order; kept, as hints are not shown.
    TStringList* Hints() const noexcept { return hints_.get(); }
    void SetBeforeAction(TNotifyEvent event) { before_action_ = event; }

protected:
    // The peer is made from the installed factory for this control's kind; without a factory there
    // is none.
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    // Bit set 1 << TNavigateButton. ShownButtons is derived from it.
    unsigned visible_buttons_;
    TDBNavigatorKind kind_ = TDBNavigatorKind::dbnHorizontal;
    bool flat_ = false;
    bool confirm_delete_ = true;
    std::string data_source_name_;
    std::unique_ptr<TStringList> hints_;
    TNotifyEvent before_action_;
};

}  // namespace vcl
