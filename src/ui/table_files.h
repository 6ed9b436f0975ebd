#pragma once

#include "core/table_file_dialog.h"
#include "storage/file_result.h"
#include "storage/list_files.h"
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

    // True when it did its job or had nothing to do; false after its error exit, or when the
    // user stopped the save.
    bool saveTable(); // Command17
    void openTable(); // Command27
    // The same with the file given, not chosen in the dialog (the command line); it shows the
    // row count as well.
    void openTable(const QString& file);
    // What a save came to: done (or nothing to do); not done after its error exit (with the
    // failure it showed) or when the user stopped it.
    struct SaveOutcome {
        bool done = true;
        std::optional<FileFailure> failure;
    };
    // Right button on Command17 (asks when another writer changed list.txt), and at shutdown.
    SaveOutcome quickSave(OtherWriter whenChanged = OtherWriter::Ask);
    void quickLoad(); // right button on Command27, and at start-up
    // At start-up: the versions of another writer that the last shutdown kept beside list.txt.
    void tellKeptAtShutdown();

private:
    // Shows the failure in the status text, with the operation's prefix, and returns it.
    std::optional<FileFailure> failed(const FileFailure& failure, const QString& prefix);
    void loadChosenTable(const QString& file);

    TabContext m_context;
    const TreeModel& m_tree;
    TableFileDialog m_dialog; // the file dialog CMD
    LastListStore m_lastList;
};

} // namespace polozkar::ui
