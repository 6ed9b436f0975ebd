#pragma once

#include "ui/tab_context.h"

class QMenu;

namespace polozkar::ui {

class TreeModel;

// "Tisk…" and "Export do PDF…" of the grid's popup menu: the parts list on A4 pages, titled
// with the tree's root (the product the list was filled from) and the day.
class PrintCommands {
public:
    PrintCommands(const TabContext& context, const TreeModel& tree);

    void addEntries(QMenu& gridMenu);
    void print();     // m_Tisk, Ctrl+P
    void exportPdf(); // m_Export_PDF

private:
    QString title() const;

    TabContext m_context;
    const TreeModel& m_tree;
};

} // namespace polozkar::ui
