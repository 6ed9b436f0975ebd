#pragma once

#include "ui/dialogs.h"
#include "ui/tab_context.h"

#include <filesystem>
#include <optional>

namespace polozkar::ui {

// The file a save dialog chose: Cancel throws fileChoiceCancelled (the save's error exit); no
// file for an empty choice, and for an existing file the user would not overwrite (with
// "Ulozeni preruseno").
std::optional<std::filesystem::path> chooseSaveFile(const TabContext& context,
                                                    const FileDialogRequest& request);

} // namespace polozkar::ui
