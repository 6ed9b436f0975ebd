#include "ui/instance_platform.h"

#include <windows.h>

namespace polozkar::ui {

QByteArray userAndFolderKey(const QString& canonicalFolder) {
    wchar_t user[256 + 1];
    DWORD size = static_cast<DWORD>(std::size(user));
    QString name = GetUserNameW(user, &size) ? QString::fromWCharArray(user)
                                             : qEnvironmentVariable("USERNAME");
    // Folder names differ in case only as the same folder.
    return (qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\') + name).toLower().toUtf8() +
           '\n' + canonicalFolder.toLower().toUtf8();
}

QString localServerName(const QString& base) {
    return base;
}

void allowRunningInstanceToFront() {
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace polozkar::ui
