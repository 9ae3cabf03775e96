#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSqlDatabase>
#include <QTcpSocket>

// A device on loopback as the sync tests script it: it sends commands
// whole or byte by byte and reads the server's lines up to a marker, every
// wait bounded, while the server runs in the same event loop.
class ScriptedPeer
{
public:
    static const int kLimitMs = 20000;

    // from: the loopback address the device speaks from.
    bool connectTo(quint16 port, const QHostAddress &from = QHostAddress(QHostAddress::LocalHost));
    // Lines end with LF; pieces > 0 sends them that many bytes at a time.
    void send(const QByteArray &bytes, int pieces = 0);
    // What arrived up to the end of the first line holding marker, taken
    // off what is kept; empty when the limit passed first.
    QByteArray readUntil(const QByteArray &marker);
    // True once the server closed the connection.
    bool waitClosed();

    // A fetched change document written into the device's own database:
    // values decoded, deleted uids removed. False when it did not apply.
    static bool mirror(const QByteArray &document, QSqlDatabase db);

    QByteArray unread() const { return m_received; }
    qint64 receivedTotal() const { return m_total; }

private:
    void take();

    QTcpSocket m_socket;
    QByteArray m_received;
    qint64 m_total = 0;
};
