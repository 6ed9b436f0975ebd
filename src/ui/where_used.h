#pragma once

#include <QObject>

class QAbstractItemView;
class QTabWidget;
class QTreeView;

namespace polozkar::ui {

class PartsListModel;
class StatusPanels;
class TreeModel;

// Between the parts list and the tree: where a row's part is used ("Ukázat ve stromu") and
// which row a node's part has ("Ukázat v seznamu"). Each shows the other page with what it
// found selected, the first of it current and scrolled into view.
class WhereUsed : public QObject {
    Q_OBJECT
public:
    WhereUsed(QTabWidget& tabs, QTreeView& tree, const TreeModel& treeModel,
              QAbstractItemView& grid, const PartsListModel& partsList, StatusPanels& status);

    void showInTree(int gridRow);
    void showInList(int node);

private:
    QTabWidget& m_tabs;
    QTreeView& m_tree;
    const TreeModel& m_treeModel;
    QAbstractItemView& m_grid;
    const PartsListModel& m_partsList;
    StatusPanels& m_status;
};

} // namespace polozkar::ui
