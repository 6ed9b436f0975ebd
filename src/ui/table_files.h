#pragma once

#include "core/table_file_dialog.h"
#include "storage/full_text_copy.h"
#include "ui/tab_context.h"

namespace polozkar::ui {

class TreeModel;

// The parts list in files: table files through the file dialog, and the last list beside the
// program (quick save and load).
class TableFiles {
public:
    TableFiles(const TabContext& context, const TreeModel& tree);

    // Each is true when it did its job or had nothing to do; false after its error exit, or
    // when the user stopped the save.
    bool saveTable(); // Command17
    void openTable(); // Command27
    // The same with the file given, not chosen in the dialog (the command line).
    void openTable(const QString& file);
    bool quickSave(); // right button on Command17, and at shutdown
    void quickLoad(); // right button on Command27, and at start-up

private:
    void tellAboutFullText(const std::filesystem::path& file, const FullTextFound& found);
    void loadChosenTable(const QString& file); // throws, for reportFileErrors

    TabContext m_context;
    const TreeModel& m_tree;
    TableFileDialog m_dialog;          // the file dialog CMD
    bool m_lastListPartlyRead = false; // list.txt may hold rows the grid lacks
};

} // namespace polozkar::ui
