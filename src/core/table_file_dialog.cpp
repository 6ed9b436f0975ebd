/*
 * Builds the save proposal and records that a save dialog was shown, which cancelIsError later
 * reports.
 */
#include "core/table_file_dialog.h"

namespace polozkar {

const std::string& TableFileDialog::proposeForSave(std::optional<std::string_view> rootName) {
    m_saveShown = true;
    if (m_fileName.empty() && rootName)
        m_fileName = std::string(*rootName) + ".tab";
    return m_fileName;
}

} // namespace polozkar
