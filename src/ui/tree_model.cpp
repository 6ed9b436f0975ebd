#include "ui/tree_model.h"

#include "ui/node_icons.h"

#include <map>
#include <utility>

namespace polozkar::ui {

TreeModel::TreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_assemblyIcon(assemblyIcon()), m_partIcon(partIcon()) {}

void TreeModel::setTree(Tree tree) {
    beginResetModel();
    m_tree = std::move(tree);
    endResetModel();
}

int TreeModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex TreeModel::indexOfNode(int node) const {
    if (node < 0 || node >= static_cast<int>(m_tree.size()))
        return {};
    return createIndex(m_tree.node(node).row, 0, static_cast<quintptr>(node));
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    const std::vector<int>& siblings =
        parent.isValid() ? m_tree.node(nodeOf(parent)).children : m_tree.roots();
    if (row >= static_cast<int>(siblings.size()))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(siblings[static_cast<std::size_t>(row)]));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    return indexOfNode(m_tree.node(nodeOf(child)).parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(m_tree.roots().size());
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(m_tree.node(nodeOf(parent)).children.size());
}

int TreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Node& node = m_tree.node(nodeOf(index));
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(node.name);
    case Qt::CheckStateRole:
        return node.ticked ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        return node.kind == NodeKind::Assembly ? m_assemblyIcon : m_partIcon;
    default:
        return {};
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    int node = nodeOf(index);
    bool ticked = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    std::vector<int> changed = m_tree.spreadTick(node, ticked);
    notifyChanged(changed);
    return true;
}

void TreeModel::notifyChanged(const std::vector<int>& nodes) {
    // One notification per parent and row range keeps large spreads cheap for the view.
    std::map<int, std::pair<int, int>> ranges;
    for (int n : nodes) {
        const Node& node = m_tree.node(n);
        auto [it, inserted] = ranges.try_emplace(node.parent, node.row, node.row);
        if (!inserted) {
            it->second.first = std::min(it->second.first, node.row);
            it->second.second = std::max(it->second.second, node.row);
        }
    }
    const QList<int> roles{Qt::CheckStateRole};
    for (const auto& [parentNode, range] : ranges) {
        QModelIndex parentIndex = indexOfNode(parentNode);
        emit dataChanged(index(range.first, 0, parentIndex), index(range.second, 0, parentIndex),
                         roles);
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace polozkar::ui
