#include "ui/instance_channel.h"

#include "ui/instance_platform.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace polozkar::ui {

namespace {

const QByteArray kGreeting = QByteArrayLiteral("polozkar second start 1");
constexpr char kTaken = '1';
constexpr char kRefused = '0';
constexpr int kConnectMs = 2000;
// The running program answers from its event loop, which a long command may hold up.
constexpr int kAnswerMs = 15000;
constexpr qint64 kLongestMessage = 64 * 1024;

} // namespace

QString instanceServerName(const QString& programDir) {
    QString folder = QFileInfo(programDir).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir(programDir).absolutePath());
    const QByteArray hash =
        QCryptographicHash::hash(userAndFolderKey(folder), QCryptographicHash::Sha256).toHex();
    return localServerName(QStringLiteral("polozkar-") + QString::fromLatin1(hash.left(24)));
}

bool handToRunningInstance(const QString& name, const QString& tableFile) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs) || !peerIsThisUser(socket.socketDescriptor()))
        return false;
    allowRunningInstanceToFront();
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kGreeting << tableFile;
    socket.write(message);
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    // Only the user's own programs may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::onNewConnection);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& name) {
    if (m_server->listen(name))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Someone answers there: that one runs.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kConnectMs))
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

bool InstanceServer::isListening() const {
    return m_server->isListening();
}

void InstanceServer::onNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // A start that never says what it wants is not waited for.
        QTimer::singleShot(kAnswerMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void InstanceServer::onReadyRead(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kLongestMessage) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    QByteArray greeting;
    QString tableFile;
    in >> greeting >> tableFile;
    if (!in.commitTransaction())
        return; // the rest is still on its way
    if (greeting != kGreeting) {
        socket->abort();
        return;
    }
    socket->putChar(m_receiver && m_receiver(tableFile) ? kTaken : kRefused);
    socket->flush();
    socket->disconnectFromServer();
}

bool becomeRunningInstance(InstanceServer& server, const QString& name, const QString& tableFile) {
    if (handToRunningInstance(name, tableFile))
        return false;
    if (server.listen(name))
        return true;
    // Another start got there first.
    return !handToRunningInstance(name, tableFile);
}

} // namespace polozkar::ui
