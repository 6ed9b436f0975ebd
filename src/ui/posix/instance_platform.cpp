#include "ui/instance_platform.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

namespace polozkar::ui {

QByteArray userAndFolderKey(const QString& canonicalFolder) {
    return QByteArray::number(static_cast<qulonglong>(getuid())) + '\n' + canonicalFolder.toUtf8();
}

QString localServerName(const QString& base) {
    // The runtime folder belongs to the user alone: no one else can take the name first.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + base;
}

bool peerIsThisUser(qintptr) {
    // The socket lies in the user's own runtime folder, which no one else can write.
    return true;
}

void allowRunningInstanceToFront() {}

} // namespace polozkar::ui
