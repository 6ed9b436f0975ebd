#pragma once

#include "core/parts_row.h"
#include "ui/tab_context.h"

#include <QObject>

class QAbstractItemView;
class QMenu;

namespace polozkar::catia {
class AutomationBackend;
class CommandHost;
} // namespace polozkar::catia

namespace polozkar::ui {

class ComparisonMarks;
class ComparisonWindow;

// The grid compared with an earlier table: a table file chosen in a dialog ("Porovnat…") or
// the drawing table selected in CATIA ("Porovnat s tabulkou v CATII"), read as "Tabulka"
// reads it. Neither changes the grid, Text3, the drawing or any file; the result goes to the
// window "Porovnání" and into marks in the grid.
class GridComparison : public QObject {
    Q_OBJECT
public:
    // Its two entries go at the end of the grid's popup menu; a part chosen in the window is
    // selected in the grid's view.
    GridComparison(const TabContext& context, catia::CommandHost& host,
                   catia::AutomationBackend& catia, QMenu& gridMenu, QAbstractItemView& grid);

    void compareWithFile();    // m_Porovnat
    void compareWithDrawing(); // m_Porovnat_CATIA

    ComparisonWindow& window() const { return *m_window; }
    const ComparisonMarks& marks() const { return *m_marks; }

private:
    void addEntries(QMenu& gridMenu);
    // statusNote follows the status text of the comparison.
    void show(PartsList before, const QString& source, const QString& statusNote = {});
    void selectInGrid(int row);

    TabContext m_context;
    catia::CommandHost& m_host;
    catia::AutomationBackend& m_catia;
    ComparisonMarks* m_marks = nullptr;   // a child of the grid's model
    ComparisonWindow* m_window = nullptr; // a child of the main window
    QAbstractItemView& m_grid;
};

} // namespace polozkar::ui
