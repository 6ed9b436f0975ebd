#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace polozkar::ui {

// In window mode the program runs once per user and program folder: a second start hands its
// table file (or none) to the running one over a local socket and ends.

// The socket's name for this user and program folder (any spelling of the same folder).
QString instanceServerName(const QString& programDir);

// Hands the table file (an absolute path, or empty) to the program listening under NAME;
// true once it took it.
bool handToRunningInstance(const QString& name, const QString& tableFile);

// The running program's end. Each second start's table file goes to the receiver, whose
// false (a window that is closing) sends that start back to run on its own.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    using Receiver = std::function<bool(const QString& tableFile)>;

    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    // Listens under NAME, taking the place of a socket that a program which ended without
    // closing it left; false when another program listens there or the system refuses.
    bool listen(const QString& name);
    bool isListening() const;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    Receiver m_receiver;
};

// What a start in window mode does first: false when a running program took the table file
// (this start then ends), true when this start is the running one (listening in server where
// it can).
bool becomeRunningInstance(InstanceServer& server, const QString& name, const QString& tableFile);

} // namespace polozkar::ui
