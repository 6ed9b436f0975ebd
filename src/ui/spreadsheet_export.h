#pragma once

#include "ui/tab_context.h"

namespace polozkar::ui {

class TreeModel;

// m_Sesit: the parts list as a spreadsheet, an XLSX workbook or a CSV file as the file type
// chosen in the save dialog asks.
class SpreadsheetExport {
public:
    SpreadsheetExport(const TabContext& context, const TreeModel& tree);

    void save();

private:
    TabContext m_context;
    const TreeModel& m_tree;
};

} // namespace polozkar::ui
