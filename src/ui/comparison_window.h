#pragma once

#include "core/comparison_lines.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QTreeView;

namespace polozkar::ui {

// "Porovnání": what the last comparison found, in three lists (added, removed and changed
// parts). It stays open beside the window, whose grid shows the marks meanwhile. The lists are
// views of the comparison: a line is made only when it is shown.
class ComparisonWindow : public QDialog {
    Q_OBJECT
public:
    using List = ComparisonLines::List;
    static constexpr List Added = ComparisonLines::Added;
    static constexpr List Removed = ComparisonLines::Removed;
    static constexpr List Changed = ComparisonLines::Changed;

    explicit ComparisonWindow(QWidget* parent);

    // source: what the grid was compared with, as the window names it.
    void showComparison(const QString& source, std::shared_ptr<const ComparisonLines> lines);

    QString source() const;
    QTreeView* list(List which) const { return m_lists[which]; }

signals:
    // An added or changed part was double-clicked (or Enter pressed on it): its grid row at
    // the time of the comparison.
    void partChosen(int gridRow);

private:
    QLabel* m_source = nullptr;
    std::array<QLabel*, 3> m_captions{};
    std::array<QTreeView*, 3> m_lists{};
};

} // namespace polozkar::ui
