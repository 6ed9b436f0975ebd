/*
 * Gives the process a runtime directory under the temporary path when XDG_RUNTIME_DIR is unset or
 * empty; a set value stays.
 */
#include "ui/runtime_dir.h"

#include <QDir>
#include <QFile>

namespace polozkar::ui {

void quietRuntimeDirWarning() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    QString dir = QDir::tempPath() + "/runtime-" + qEnvironmentVariable("USER", "user");
    if (QDir().mkpath(dir)) {
        // Qt also warns about a runtime directory open to others.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
}

} // namespace polozkar::ui
