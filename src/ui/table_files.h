#pragma once

#include "core/table_file_dialog.h"
#include "storage/file_stamp.h"
#include "storage/full_text_copy.h"
#include "ui/other_writer.h"
#include "ui/tab_context.h"

#include <optional>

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
    // The same with the file given, not chosen in the dialog (the command line); it shows the
    // row count as well.
    void openTable(const QString& file);
    // Right button on Command17 (asks when another writer changed list.txt), and at shutdown.
    bool quickSave(OtherWriter whenChanged = OtherWriter::Ask);
    void quickLoad(); // right button on Command27, and at start-up
    // At start-up: the versions of another writer that the last shutdown kept beside list.txt.
    void tellKeptAtShutdown();

private:
    // Before list.txt is written: true when the save goes on (nothing of another writer is in
    // the way, or it was kept beside the file, or the user chose to overwrite it).
    bool settleOtherWriter(const std::filesystem::path& file, OtherWriter whenChanged,
                           bool& elsewhere);
    void tellAboutFullText(const std::filesystem::path& file, const FullTextFound& found);
    void loadChosenTable(const QString& file); // throws, for reportFileErrors

    TabContext m_context;
    const TreeModel& m_tree;
    TableFileDialog m_dialog;            // the file dialog CMD
    bool m_lastListPartlyRead = false;   // list.txt may hold rows the grid lacks
    std::optional<FileStamp> m_lastList; // list.txt as last read or written
};

} // namespace polozkar::ui
