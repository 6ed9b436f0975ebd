#pragma once

#include "core/error.h"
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

// Any failure of a file operation becomes one status text with the operation's prefix;
// false after a failure.
template <class F> bool reportFileErrors(StatusPanels& status, const QString& prefix, F&& f) {
    try {
        f();
        return true;
    } catch (const Error& e) {
        status.stat(prefix + QString::fromStdString(commonForm(e)));
    } catch (const std::exception& e) {
        status.stat(prefix + QString::number(errc::PathFileAccess) + QLatin1Char(' ') +
                    QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace polozkar::ui
