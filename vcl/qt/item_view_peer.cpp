// A list view or a tree view: Qt's tree widget, empty (the stored items are left out), with
// the list's columns under a header in the report style, and a tree's lines and indent.
#include <QHeaderView>
#include <QTreeWidget>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/list_view.h"

namespace vcl::qt {

namespace {

// Any value not listed, taLeftJustify included, falls back to left alignment, vertically centred.
Qt::Alignment HeaderAlignment(TTextAlignment alignment) {
    switch (alignment) {
    case TTextAlignment::taLeftJustify: break;
    case TTextAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TTextAlignment::taCenter: return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class ItemViewPeer final : public WidgetPeer {
public:
    explicit ItemViewPeer(TCustomItemView& view) : WidgetPeer(view, std::make_unique<QTreeWidget>()), view_(view) {
        auto* tree = static_cast<QTreeWidget*>(Widget());
        tree->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void Apply(TPeerChange change) override {
        // Only an Items change is mirrored, and each time every setting is applied again from the
        // model.
        if (change != TPeerChange::Items) return;
        auto* tree = static_cast<QTreeWidget*>(Widget());
        tree->setSelectionBehavior(view_.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        tree->setSelectionMode(view_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
        tree->setFrameShape(view_.BorderStyle() == TItemViewBorderStyle::bsNone ? QFrame::NoFrame
                                                                                : QFrame::StyledPanel);
        if (const auto* list = dynamic_cast<const TListView*>(&view_)) MirrorList(*tree, *list);
        // The tree is cleared and rebuilt from the model on each change, so whatever was expanded
        // or selected in Qt is lost.
        if (const auto* tree_view = dynamic_cast<const TTreeView*>(&view_)) {
            tree->setHeaderHidden(true);
            tree->setColumnCount(1);
            tree->setIndentation(tree_view->Indent());
            // Root decorations are shown only when ShowRoot and ShowButtons are both set.
            tree->setRootIsDecorated(tree_view->ShowRoot() && tree_view->ShowButtons());
            tree->clear();
            for (const TTreeNode& node : tree_view->Items()->Nodes()) tree->addTopLevelItem(MakeItem(node));
        }
    }

private:
    // The model holds the nesting to a depth Qt's items take.
    static QTreeWidgetItem* MakeItem(const TTreeNode& node) {
        // The recursion goes as deep as the model nests; the parent item, and in the end the tree,
        // takes ownership of each item made.
        auto* item = new QTreeWidgetItem(QStringList(ToQString(node.Text)));
        for (const TTreeNode& child : node.Children) item->addChild(MakeItem(child));
        return item;
    }

    static void MirrorList(QTreeWidget& tree, const TListView& list) {
        const bool report = list.ViewStyle() == TViewStyle::vsReport;
        tree.setRootIsDecorated(false);
        tree.setIndentation(0);
        tree.setHeaderHidden(!report || !list.ShowColumnHeaders());
        // Only the report style shows columns; any other style gets one column with a blank,
        // hidden header.
        const int count = report ? static_cast<int>(list.Columns().size()) : 0;
        tree.setColumnCount(std::max(count, 1));
        auto* header = tree.headerItem();
        for (int i = 0; i < count; ++i) {
            const TListColumn& column = *list.Columns()[static_cast<std::size_t>(i)];
            header->setText(i, ToQString(column.Caption()));
            header->setTextAlignment(i, HeaderAlignment(column.Alignment()));
            // A negative model width is clamped to 0.
            tree.setColumnWidth(i, std::max(column.Width(), 0));
        }
        if (count == 0) header->setText(0, QString());
        // With stretching off, the last column keeps the model's width instead of filling the
        // view.
        tree.header()->setStretchLastSection(false);
    }

    TCustomItemView& view_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateItemViewPeer(TCustomItemView& view) { return MakePeer<ItemViewPeer>(view); }

}  // namespace vcl::qt
