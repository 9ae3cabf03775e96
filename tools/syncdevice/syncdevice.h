#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslSocket>

// A device of our own for the local-network sync: it speaks TLS to the
// server and pins its certificate's SHA-256 fingerprint, pairs with the
// shown code and proves its secret on every exchange; it sends commands
// whole or byte by byte and reads the server's lines up to a marker, every
// wait bounded, while the server may run in the same event loop.
class SyncDevice
{
public:
    static constexpr int kLimitMs = 20000;

    // A TLS connection to the server whose certificate has the pinned
    // fingerprint; from is the address the device speaks from.
    bool connectTo(quint16 port, const QByteArray &pin,
                   const QHostAddress &from = QHostAddress(QHostAddress::LocalHost),
                   const QHostAddress &host = QHostAddress(QHostAddress::LocalHost));
    // Lines end with LF; pieces > 0 sends them that many bytes at a time.
    void send(const QByteArray &bytes, int pieces = 0);
    // What arrived up to the end of the first line holding marker, taken
    // off what is kept; empty when the limit passed first.
    QByteArray readUntil(const QByteArray &marker, int limitMs = kLimitMs);
    // True once the server closed the connection.
    bool waitClosed();

    // "+FIRST SYNC": the code the server sent, empty when none came.
    QByteArray askCode();
    // "+PAIR name code": the secret the server gave, empty when refused.
    QByteArray sendCode(const QString &partner, const QByteArray &code);
    // "+GET SYNC name", the nonce answered with the secret's proof: the
    // change document up to and with "-GET SYNC", empty when refused.
    QByteArray getSync(const QString &partner, const QByteArray &secret);

    QByteArray unread() const { return m_received; }
    qint64 receivedTotal() const { return m_total; }
    QSslSocket &socket() { return m_socket; }

private:
    void take();
    // Until something happens on the socket, or ms pass.
    void waitEvent(int ms);

    QSslSocket m_socket;
    QByteArray m_pin;
    QByteArray m_received;
    qint64 m_total = 0;
};
