// A grid: Qt's table, its fixed rows and columns drawn as the headers' colour, each column
// and row as wide and tall as the model says, and the texts a grid holds.
#include <QHeaderView>
#include <QTableWidget>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/grid.h"

namespace vcl::qt {

namespace {

// A grid far larger than anyone could look at is shown to this many columns and rows: the
// model keeps the stored counts.
constexpr int LargestShown = 10000;

class GridPeer final : public WidgetPeer {
public:
    explicit GridPeer(TCustomGrid& grid) : WidgetPeer(grid, std::make_unique<QTableWidget>()), grid_(grid) {
        auto* table = static_cast<QTableWidget*>(Widget());
        table->setFocusPolicy(Qt::StrongFocus);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Items && change != TPeerChange::Color) return;
        auto* table = static_cast<QTableWidget*>(Widget());
        const int cols = std::min(grid_.ColCount(), LargestShown);
        const int rows = std::min(grid_.RowCount(), LargestShown);
        table->setColumnCount(cols);
        table->setRowCount(rows);
        table->setShowGrid(grid_.GridLineWidth() > 0);
        const QBrush fixed = table->palette().button();
        for (int col = 0; col < cols; ++col) table->setColumnWidth(col, grid_.ColWidth(col));
        for (int row = 0; row < rows; ++row) {
            table->setRowHeight(row, grid_.RowHeight(row));
            for (int col = 0; col < cols; ++col) {
                const bool is_fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
                const std::string text = grid_.CellText(col, row);
                QTableWidgetItem* item = table->item(row, col);
                if (!is_fixed && text.empty()) {
                    if (item) delete table->takeItem(row, col);
                    continue;
                }
                if (!item) {
                    item = new QTableWidgetItem;
                    table->setItem(row, col, item);
                }
                item->setText(ToQString(text));
                item->setFlags(is_fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setBackground(is_fixed ? fixed : QBrush());
            }
        }
    }

private:
    TCustomGrid& grid_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateGridPeer(TCustomGrid& grid) { return MakePeer<GridPeer>(grid); }

}  // namespace vcl::qt
