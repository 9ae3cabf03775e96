/*
 * Keeps one TLS connection in m_socket: send writes to it, what arrives gathers in m_received, and
 * readUntil cuts finished lines off its front. The command methods at the end are a send followed
 * by a readUntil, so they need connectTo to have succeeded. Waiting runs a local event loop
 * instead of blocking, which lets a server in the same thread answer.
 */
#include "tools/syncdevice/syncdevice.h"

#include "sync/syncpartnerkeys.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

bool SyncDevice::connectTo(quint16 port, const QByteArray &pin, const QHostAddress &from, const QHostAddress &host)
{
    if (!m_socket.bind(from))
        return false;
    m_pin = pin;
    // Self-signed: what counts is the pinned fingerprint, not a CA.
    QObject::connect(&m_socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), &m_socket,
                     [this] {
                         if (m_socket.peerCertificate().digest(QCryptographicHash::Sha256) == m_pin)
                             m_socket.ignoreSslErrors();
                     });
    m_socket.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.connectToHostEncrypted(host.toString(), port);
    QDeadlineTimer deadline(kLimitMs);
    while (!m_socket.isEncrypted() && !deadline.hasExpired() && m_socket.state() != QAbstractSocket::UnconnectedState)
        waitEvent(5);
    // A certificate that verifies without errors raises no sslErrors, so the pin is compared once
    // more here; without this such a server would pass whatever its fingerprint.
    return m_socket.isEncrypted() && m_socket.peerCertificate().digest(QCryptographicHash::Sha256) == m_pin;
}

void SyncDevice::waitEvent(int ms)
{
    // The loop is the context of the timer and the receiver of the connections, so they end with
    // it and repeated waits leave nothing behind on the socket.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
    loop.exec();
}

void SyncDevice::take()
{
    const QByteArray arrived = m_socket.readAll();
    m_total += arrived.size();
    m_received += arrived;
}

void SyncDevice::send(const QByteArray &bytes, int pieces)
{
    // With 10 bytes, pieces 4 writes 4, 4 and 2, as mid stops at the end. qMax keeps the step
    // above zero for empty input.
    const int step = pieces > 0 ? pieces : qMax(1, bytes.size());
    for (int at = 0; at < bytes.size(); at += step) {
        m_socket.write(bytes.mid(at, step));
        m_socket.flush();
        if (pieces > 0)
            waitEvent(1);
    }
    waitEvent(5);
    take();
}

QByteArray SyncDevice::readUntil(const QByteArray &marker, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    // Only what arrived since the last look is searched again.
    int searched = 0;
    while (!deadline.hasExpired()) {
        take();
        const int at = m_received.indexOf(marker, qMax(0, searched - marker.size()));
        const int end = at < 0 ? -1 : m_received.indexOf('\n', at);
        if (end >= 0) {
            // A whole document is handed over, not copied.
            QByteArray part;
            if (end + 1 == m_received.size()) {
                part.swap(m_received);
            } else {
                part = m_received.left(end + 1);
                m_received.remove(0, end + 1);
            }
            return part;
        }
        searched = m_received.size();
        // Looked at only after taking and searching, so a reply followed at once by a close is
        // still found.
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return QByteArray();
        waitEvent(5);
    }
    return QByteArray();
}

bool SyncDevice::waitClosed()
{
    QDeadlineTimer deadline(kLimitMs);
    while (m_socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired()) {
        take();
        waitEvent(5);
    }
    // Bytes that came together with the close are still in the socket; this moves them to where
    // unread can see them.
    take();
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

QByteArray SyncDevice::askCode()
{
    send("+FIRST SYNC\n");
    const QByteArray reply = readUntil("-FIRST SYNC");
    // The 12 characters dropped are "-FIRST SYNC " with its space: "-FIRST SYNC 4711" gives 4711,
    // and no reply gives an empty array.
    return reply.trimmed().mid(12);
}

QByteArray SyncDevice::sendCode(const QString &partner, const QByteArray &code)
{
    send(QStringLiteral("+PAIR %1 ").arg(partner).toUtf8() + code + "\n");
    const QByteArray reply = readUntil("-PAIR");
    return reply.startsWith("-PAIR ") && reply != "-PAIR WRONG\n" ? QByteArray::fromHex(reply.mid(6).trimmed())
                                                                  : QByteArray();
}

QByteArray SyncDevice::getSync(const QString &partner, const QByteArray &secret)
{
    send(QStringLiteral("+GET SYNC %1\n").arg(partner).toUtf8());
    const QByteArray nonce = readUntil("+NONCE ");
    if (nonce.isEmpty())
        return QByteArray();
    // The nonce comes as hex after the seven characters of "+NONCE "; the proof is made over its
    // raw bytes and goes back as hex.
    const QByteArray proof = SyncPartnerKeys::proofOf(secret, QByteArray::fromHex(nonce.trimmed().mid(7)));
    send("+PROOF " + proof.toHex() + "\n");
    return readUntil("-GET SYNC");
}
