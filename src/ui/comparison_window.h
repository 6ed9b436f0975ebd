#pragma once

#include "core/comparison_text.h"
#include "core/parts_comparison.h"

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;

namespace polozkar::ui {

// "Porovnání": what the last comparison found, in three lists (added, removed and changed
// parts). It stays open beside the window, whose grid shows the marks meanwhile.
class ComparisonWindow : public QDialog {
    Q_OBJECT
public:
    enum List { Added, Removed, Changed };

    explicit ComparisonWindow(QWidget* parent);

    // source: what the grid was compared with, as the window names it; text: the lines of
    // comparison.
    void showComparison(const QString& source, const PartsComparison& comparison,
                        const ComparisonText& text);

    QString source() const;
    QListWidget* list(List which) const { return m_lists[which]; }

signals:
    // An added or changed part was double-clicked (or Enter pressed on it): its grid row at
    // the time of the comparison.
    void partChosen(int gridRow);

private:
    QLabel* m_source = nullptr;
    std::array<QLabel*, 3> m_captions{};
    std::array<QListWidget*, 3> m_lists{};
};

} // namespace polozkar::ui
