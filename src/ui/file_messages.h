#pragma once

#include "storage/text_losses.h"

#include <QString>
#include <QStringList>

namespace polozkar::ui {

// The texts of the questions and messages about what a file cannot hold.

// Before a save through the file dialog writes replacements: a Yes/No question.
QString lossesQuestion(const QString& file, const TextLosses& losses);

// At a load that took the whole text from the copy beside the file.
QString fullTextUsedMessage(const QString& file, const QString& copy, const TextLosses& losses);

// At a load that found a copy the file no longer matches; it was moved to movedTo.
QString staleCopyMessage(const QString& file, const QString& movedTo);

// After a save kept another writer's version of the file beside it under the name kept.
QString otherVersionKeptMessage(const QString& file, const QString& kept);
// At the start after a shutdown that did so (without asking).
QString keptAtShutdownMessage(const QString& file, const QStringList& kept);

} // namespace polozkar::ui
