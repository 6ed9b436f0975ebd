#pragma once

#include "storage/text_losses.h"

#include <QString>

namespace polozkar::ui {

// The texts of the questions and messages about what a file cannot hold.

// Before a save through the file dialog writes replacements: a Yes/No question.
QString lossesQuestion(const QString& file, const TextLosses& losses);

// At a load that took the whole text from the copy beside the file.
QString fullTextUsedMessage(const QString& file, const QString& copy, const TextLosses& losses);

// At a load that found a copy the file no longer matches; it was moved to movedTo.
QString staleCopyMessage(const QString& file, const QString& movedTo);

} // namespace polozkar::ui
