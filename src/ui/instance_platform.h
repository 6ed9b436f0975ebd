#pragma once

#include <QByteArray>
#include <QString>

namespace polozkar::ui {

// What the one running program per user and program folder needs of the system.

// The user and the program folder (canonical) as the system tells them apart: two users, or
// two folders, never give the same key.
QByteArray userAndFolderKey(const QString& canonicalFolder);

// The local server's name for BASE: a socket in the user's own runtime folder where the system
// has one, a pipe name elsewhere.
QString localServerName(const QString& base);

// Whether the program at the other end of a connected local socket runs as this user; a
// second start hands nothing to another user's program that took the name first.
bool peerIsThisUser(qintptr socketDescriptor);

// Before a second start hands over: the running program may come to the front (Windows lets
// only the program the user just started take the foreground).
void allowRunningInstanceToFront();

} // namespace polozkar::ui
