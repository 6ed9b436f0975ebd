#include "ui/where_used.h"

#include "ui/parts_list_model.h"
#include "ui/status_panels.h"
#include "ui/tree_model.h"

#include <QItemSelection>
#include <QTabWidget>
#include <QTreeView>
#include <vector>

namespace polozkar::ui {

namespace {

QString quoted(const std::string& name) {
    return QStringLiteral("\"") + QString::fromStdString(name) + QStringLiteral("\"");
}

} // namespace

WhereUsed::WhereUsed(QTabWidget& tabs, QTreeView& tree, const TreeModel& treeModel,
                     QAbstractItemView& grid, const PartsListModel& partsList, StatusPanels& status)
    : QObject(&tabs), m_tabs(tabs), m_tree(tree), m_treeModel(treeModel), m_grid(grid),
      m_partsList(partsList), m_status(status) {}

void WhereUsed::showInTree(int gridRow) {
    if (gridRow < 0 || gridRow >= m_partsList.rowCount())
        return;
    const std::string& name = m_partsList.rows()[static_cast<std::size_t>(gridRow)].name();
    const Tree& tree = m_treeModel.tree();
    const std::vector<int> nodes = tree.nodesNamed(name);
    if (nodes.empty()) {
        m_status.stat(QStringLiteral("Dil %1 ve stromu neni").arg(quoted(name)));
        return;
    }
    // Every occurrence where it can be seen: its collapsed ancestors opened, each once.
    std::vector<char> seen(tree.size());
    for (int n : nodes) {
        for (int a = tree.node(n).parent; a >= 0 && !seen[static_cast<std::size_t>(a)];
             a = tree.node(a).parent) {
            seen[static_cast<std::size_t>(a)] = 1;
            const QModelIndex index = m_treeModel.indexOfNode(a);
            if (!m_tree.isExpanded(index))
                m_tree.expand(index);
        }
    }
    // Neighbouring siblings go in as one piece: Qt's selection work grows with the pieces.
    QItemSelection pieces;
    for (std::size_t first = 0, last = 0; first < nodes.size(); first = ++last) {
        const Node& start = tree.node(nodes[first]);
        while (last + 1 < nodes.size()) {
            const Node& next = tree.node(nodes[last + 1]);
            if (next.parent != start.parent || next.row != tree.node(nodes[last]).row + 1)
                break;
            ++last;
        }
        pieces.select(m_treeModel.indexOfNode(nodes[first]), m_treeModel.indexOfNode(nodes[last]));
    }
    m_tabs.setCurrentWidget(m_tree.parentWidget());
    QItemSelectionModel* selection = m_tree.selectionModel();
    const QModelIndex first = m_treeModel.indexOfNode(nodes.front());
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(pieces, QItemSelectionModel::ClearAndSelect);
    m_tree.scrollTo(first);
    m_tree.setFocus();
    m_status.stat(QStringLiteral("Dil %1 ve stromu: %2x").arg(quoted(name)).arg(nodes.size()));
}

void WhereUsed::showInList(int node) {
    const Tree& tree = m_treeModel.tree();
    if (node < 0 || node >= static_cast<int>(tree.size()))
        return;
    const std::string& name = tree.node(node).name;
    const PartsList& rows = m_partsList.rows();
    QItemSelection found;
    int first = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].name() != name)
            continue;
        const int row = static_cast<int>(r);
        if (first < 0)
            first = row;
        found.select(m_partsList.index(row, 0), m_partsList.index(row, ColumnCount - 1));
    }
    if (first < 0) {
        m_status.stat(QStringLiteral("Dil %1 v seznamu neni").arg(quoted(name)));
        return;
    }
    m_tabs.setCurrentWidget(m_grid.parentWidget());
    QItemSelectionModel* selection = m_grid.selectionModel();
    const QModelIndex current = m_partsList.index(first, 0);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selection->select(found, QItemSelectionModel::ClearAndSelect);
    m_grid.scrollTo(current);
    m_grid.setFocus();
}

} // namespace polozkar::ui
