#pragma once

#include "ui/dialogs.h"

#include <QString>
#include <filesystem>
#include <string>

namespace polozkar::ui {

// A save of a file that another writer (another window of the program, another user, an
// editor) changed since the program read or wrote it.

// Whether the save asks or keeps both versions without a word (the automatic shutdown save,
// which tells the next start).
enum class OtherWriter { Ask, KeepBoth };

enum class OtherWriterChoice { Overwrite, KeepBoth, Elsewhere, Cancel };

// The question, with the answers "overwrite", "keep" and "elsewhere"; a close is Cancel.
OtherWriterChoice askAboutOtherWriter(Dialogs& dialogs, QWidget* parent, const QString& file);

// The time of the version on the disk for its dated name, in local time.
std::string otherVersionTime(const std::filesystem::path& file);

} // namespace polozkar::ui
