#pragma once

#include "core/sheet_list.h"

#include <QAbstractTableModel>
#include <QScopeGuard>
#include <optional>
#include <vector>

namespace polozkar::ui {

// The sheet list (ListView3) over the core rows: "Catia" with the check box, "Přejmenovaní"
// and the hidden sort key. The model holds the only copy; the selection flags and the focus in
// it are written from the view before an operation reads them.
class SheetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColCatia, ColNewName, ColSortKey, SheetColumnCount };
    static constexpr int DetailCodeRole = Qt::UserRole;

    explicit SheetListModel(QObject* parent = nullptr);

    const SheetList& list() const { return m_list; }
    void replaceList(SheetList list);
    // The view's selection, which the operations of the list read; not shown data.
    void setSelection(const std::vector<std::size_t>& selected, std::optional<std::size_t> focus);

    // Texts, sort keys and checks changed in place.
    template <class F> auto editCells(F&& f) {
        const auto notify = qScopeGuard([this] { notifyAllChanged(); });
        return f(m_list);
    }
    // Rows reordered, added or removed wholesale.
    template <class F> auto editRows(F&& f) {
        beginResetModel();
        const auto end = qScopeGuard([this] { endResetModel(); });
        return f(m_list);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user toggled the check box of a row; its new state is already stored.
    void checkToggled(int row);

private:
    void notifyAllChanged();

    SheetList m_list;
};

} // namespace polozkar::ui
