#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

// The per-user meeting point of the program's instances: the first one
// listens on a local socket, later ones find it there and hand it a text.
// A lock file makes the check and the listening one step, so two starts at
// the same moment cannot both become the first instance. Only a listener of
// this user is talked to: another user's socket on the path is ignored.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    // socketPath: where the socket lives; empty for the per-user default.
    explicit QtLocalPeer(const QString &socketPath = QString(), QObject *parent = nullptr);

    // True when another instance of this user answers on the socket (even
    // one too busy to take a message); otherwise this peer becomes the
    // listening instance. Without a socket path, or when it cannot listen,
    // this start runs on its own.
    bool isClient();

    // Hands the text (sent as UTF-8) to the listening instance of this user
    // and waits at most timeout ms for its receipt. False when none took it
    // in time.
    bool sendMessage(const QString &message, int timeout);

    QString socketPath() const { return m_socketPath; }

    // In $XDG_RUNTIME_DIR when that is private to the user, else in a folder
    // of the user's own in the temporary folder, with the user's id in its
    // name. Empty when that folder belongs to someone else or is open to
    // others.
    static QString defaultSocketPath(const QString &appId);

signals:
    void messageReceived(const QString &message);

private:
    enum class Probe { NoServer, Answered, Busy, OtherUser };

    Probe probe(int timeout) const;
    bool decide();
    bool listen();
    void receiveConnection();
    void readMessage(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer m_server;
    bool m_decided = false;
    bool m_isClient = false;
};
