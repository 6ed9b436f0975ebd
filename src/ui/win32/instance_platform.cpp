#include "ui/instance_platform.h"

#include <iterator>
#include <memory>
#include <windows.h>

namespace polozkar::ui {

namespace {

// The user a process token belongs to, as its SID's bytes; empty where it cannot be read.
QByteArray tokenUser(HANDLE token) {
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    auto buffer = std::make_unique<char[]>(size);
    if (!GetTokenInformation(token, TokenUser, buffer.get(), size, &size))
        return {};
    PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid;
    return QByteArray(static_cast<const char*>(sid), static_cast<int>(GetLengthSid(sid)));
}

QByteArray processUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    QByteArray user = tokenUser(token);
    CloseHandle(token);
    return user;
}

} // namespace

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

bool peerIsThisUser(qintptr socketDescriptor) {
    ULONG pid = 0;
    if (!GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socketDescriptor), &pid))
        return false;
    // Another user's process is mostly not even opened.
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return false;
    const QByteArray peer = processUser(process);
    CloseHandle(process);
    return !peer.isEmpty() && peer == processUser(GetCurrentProcess());
}

void allowRunningInstanceToFront() {
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace polozkar::ui
