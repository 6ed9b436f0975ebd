#pragma once

#include "core/comparison_text.h"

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

    // source: what the grid was compared with, as the window names it.
    void showComparison(const QString& source, const ComparisonText& text);

    QString source() const;
    QListWidget* list(List which) const { return m_lists[which]; }

private:
    QLabel* m_source = nullptr;
    std::array<QLabel*, 3> m_captions{};
    std::array<QListWidget*, 3> m_lists{};
};

} // namespace polozkar::ui
