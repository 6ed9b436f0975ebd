#pragma once

#include "core/error.h"
#include "storage/file_result.h"
#include "ui/status_panels.h"

#include <QString>
#include <exception>

namespace polozkar::ui {

// Status prefixes of the file commands' error exit.
inline const QString kSaveError = QStringLiteral("Ulozeni Error ");
inline const QString kLoadError = QStringLiteral("Nacteni Error ");

// A file dialog closed with Cancel, where the save treats that as an error.
inline Error fileChoiceCancelled() {
    return Error(errc::Cancel, "Vyber souboru byl zrusen (Storno)");
}

// A failure of a file operation as its status text, with the operation's prefix.
inline QString failureText(const QString& prefix, const FileFailure& failure) {
    const Error& e = failure.error;
    if (failure.systemText)
        return prefix + QString::number(e.number()) + QLatin1Char(' ') +
               QString::fromLocal8Bit(e.description());
    return prefix + QString::fromStdString(commonForm(e));
}

// Any failure of a file operation becomes one status text with the operation's prefix;
// false after a failure.
template <class F> bool reportFileErrors(StatusPanels& status, const QString& prefix, F&& f) {
    if (const std::optional<FileFailure> failure = failureOf(std::forward<F>(f))) {
        status.stat(failureText(prefix, *failure));
        return false;
    }
    return true;
}

} // namespace polozkar::ui
