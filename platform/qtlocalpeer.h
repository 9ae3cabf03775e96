#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

// The per-user meeting point of the program's instances: the first one
// listens on a local socket, later ones find it there and hand it a text.
// A lock file makes the check and the listening one step, so two starts at
// the same moment cannot both become the first instance.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    // socketPath: where the socket lives; empty for the per-user default.
    explicit QtLocalPeer(const QString &socketPath = QString(), QObject *parent = nullptr);

    // True when another instance answers on the socket (even one too busy to
    // take a message); otherwise this peer becomes the listening instance.
    bool isClient();

    // Hands the text (sent as UTF-8) to the listening instance and waits at
    // most timeout ms for its receipt. False when none took it in time.
    bool sendMessage(const QString &message, int timeout);

    QString socketPath() const { return m_socketPath; }

    // $XDG_RUNTIME_DIR (private to the user) when set, else the temporary
    // folder with the user's id in the name.
    static QString defaultSocketPath(const QString &appId);

signals:
    void messageReceived(const QString &message);

private:
    enum class Probe { NoServer, Answered, Busy };

    Probe probe(int timeout) const;
    bool listen();
    void receiveConnection();
    void readMessage(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer m_server;
    bool m_decided = false;
    bool m_isClient = false;
};
