#pragma once

#include "core/tree.h"

#include <QAbstractItemModel>
#include <QIcon>

namespace polozkar::ui {

// The tree of nodes as shown by TreeView1. A tick set through setData is the user's tick and
// spreads; ticks set by the program go through the tree and raise no notification.
class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TreeModel(QObject* parent = nullptr);

    void setTree(Tree tree);
    const Tree& tree() const { return m_tree; }
    QModelIndex indexOfNode(int node) const;
    int nodeOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void notifyChanged(const std::vector<int>& nodes);

    Tree m_tree;
    QIcon m_assemblyIcon;
    QIcon m_partIcon;
};

} // namespace polozkar::ui
