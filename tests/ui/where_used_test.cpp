#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/tree_model.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>
#include <vector>

namespace polozkar::ui::test {
namespace {

bool inView(const QAbstractItemView* view, const QModelIndex& index) {
    const QRect rect = view->visualRect(index);
    return rect.isValid() && view->viewport()->rect().contains(rect);
}

class WhereUsedTest : public FormFixture {
protected:
    // The sample tree and its list, shown.
    Form1& prepared() {
        Form1& f = shown();
        f.findChild<QPushButton*>("Command5")->click();
        f.findChild<QPushButton*>("Command4")->click();
        grid = f.findChild<GridView*>("ListView1");
        tree = f.findChild<QTreeView*>("TreeView1");
        tabs = f.findChild<QTabWidget*>("SSTab1");
        return f;
    }
    std::vector<int> selectedNodes(Form1& f) const {
        std::vector<int> nodes;
        for (const QModelIndex& i : tree->selectionModel()->selectedIndexes())
            nodes.push_back(treeModel(f).nodeOf(i));
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    }
    GridView* grid = nullptr;
    QTreeView* tree = nullptr;
    QTabWidget* tabs = nullptr;
};

TEST_F(WhereUsedTest, ShowInTreeSelectsEveryOccurrenceAndScrollsToTheFirst) {
    Form1& f = prepared();
    const Tree& nodes = treeModel(f).tree();
    const std::vector<int> part46 = nodes.nodesNamed("Part 46");
    ASSERT_EQ(part46.size(), 9u);
    // The user collapsed the last Product3.1 and scrolled the first occurrence away.
    const int lastProduct31 = nodes.nodesNamed("Product3.1")[1];
    tree->collapse(treeModel(f).indexOfNode(lastProduct31));
    tree->scrollToBottom();
    const QModelIndex first = treeModel(f).indexOfNode(part46.front());
    ASSERT_FALSE(inView(tree, first));

    tabs->setCurrentIndex(1);
    chooseFromMenu(f, grid, partsList(f).index(1, 0), "m_Tabulka", "m_Ukazat_ve_stromu");

    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(selectedNodes(f), part46);
    EXPECT_EQ(tree->currentIndex(), first);
    EXPECT_TRUE(inView(tree, first));
    EXPECT_TRUE(tree->isExpanded(treeModel(f).indexOfNode(lastProduct31)));
    EXPECT_EQ(statusText(f), QString::fromUtf8("Dil \"Part 46\" ve stromu: 9x"));
}

TEST_F(WhereUsedTest, APartNotInTheTreeIsSaidAndTheGridStays) {
    Form1& f = prepared();
    tabs->setCurrentIndex(1);
    chooseFromMenu(f, grid, partsList(f).index(0, 0), "m_Tabulka", "m_Pridat");
    const int added = partsList(f).rowCount() - 1;
    chooseFromMenu(f, grid, partsList(f).index(added, 0), "m_Tabulka", "m_Ukazat_ve_stromu");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(statusText(f), QString::fromUtf8("Dil \"Novy\" ve stromu neni"));
}

TEST_F(WhereUsedTest, ShowInListSelectsThePartsRowAndShowsTheGrid) {
    Form1& f = prepared();
    // A long list: the part's row far below the first screen.
    PartsList rows = partsList(f).rows();
    PartsList longer;
    for (int i = 0; i < 80; ++i) {
        PartsRow r;
        r.cells[ColName] = "Vypln " + std::to_string(i);
        longer.push_back(r);
    }
    longer.insert(longer.end(), rows.begin(), rows.end());
    partsList(f).replaceRows(longer);
    const int part87Row = static_cast<int>(longer.size()) - 1;
    ASSERT_EQ(longer.back().name(), "Part 87");
    grid->scrollToTop();

    const int node = treeModel(f).tree().nodesNamed("Part 87")[1];
    chooseFromMenu(f, tree, treeModel(f).indexOfNode(node), "m_Strom", "m_Ukazat_v_seznamu");

    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(selectedRows(grid), std::vector<int>{part87Row});
    EXPECT_EQ(currentRow(grid), part87Row);
    EXPECT_TRUE(inView(grid, partsList(f).index(part87Row, 0)));
}

TEST_F(WhereUsedTest, AnAssemblyHasNoRow) {
    Form1& f = prepared();
    const int node = treeModel(f).tree().nodesNamed("Product2.2")[0];
    chooseFromMenu(f, tree, treeModel(f).indexOfNode(node), "m_Strom", "m_Ukazat_v_seznamu");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(statusText(f), QString::fromUtf8("Dil \"Product2.2\" v seznamu neni"));
}

} // namespace
} // namespace polozkar::ui::test
