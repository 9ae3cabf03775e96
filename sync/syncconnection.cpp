#include "sync/syncconnection.h"

#include <QSslSocket>

SyncConnection::SyncConnection(QSslSocket *socket, int silenceLimitMs, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_silence.setSingleShot(true);
    m_silence.setInterval(silenceLimitMs);
    connect(&m_silence, &QTimer::timeout, this, &SyncConnection::silent);
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &SyncConnection::writeQueued);
    m_silence.start();
}

SyncConnection::~SyncConnection() = default;

bool SyncConnection::readArrived(int limit)
{
    if (!m_socket->isEncrypted())
        return true;
    const QByteArray arrived = m_socket->readAll();
    // Before its proof a connection must finish lines to stay: a byte now
    // and then keeps no stranger's connection open.
    if (paired ? !arrived.isEmpty() : arrived.contains('\n'))
        m_silence.start();
    // Taken lines leave the buffer in one move, not one by one.
    m_buffer.remove(0, m_taken);
    m_taken = 0;
    m_buffer += arrived;
    const int end = m_buffer.lastIndexOf('\n');
    return m_buffer.size() - (end + 1) <= limit;
}

bool SyncConnection::takeLine(QString *line, int *bytes)
{
    const int end = m_buffer.indexOf('\n', m_taken);
    if (end < 0)
        return false;
    int length = end - m_taken;
    if (length > 0 && m_buffer.at(end - 1) == '\r')
        --length;
    *line = QString::fromUtf8(m_buffer.constData() + m_taken, length);
    if (bytes)
        *bytes = length;
    m_taken = end + 1;
    return true;
}

bool SyncConnection::takeRemainder(QString *line)
{
    m_buffer.remove(0, m_taken);
    m_taken = 0;
    if (m_buffer.isEmpty())
        return false;
    if (m_buffer.endsWith('\r'))
        m_buffer.chop(1);
    *line = QString::fromUtf8(m_buffer);
    m_buffer.clear();
    return true;
}

void SyncConnection::send(const QByteArray &bytes)
{
    if (m_queued.isEmpty() && bytes.size() <= kWriteStep) {
        m_socket->write(bytes);
        return;
    }
    m_queued.append(bytes);
    writeQueued();
}

// Each step becomes a few TLS records at once; the socket never holds more
// than kWriteAhead bytes of it, so the next step is encrypted while the
// last is on its way and every buffer stays small.
void SyncConnection::writeQueued()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_queued.clear();
        m_queuedAt = 0;
        return;
    }
    while (!m_queued.isEmpty() && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kWriteAhead) {
        const QByteArray &first = m_queued.constFirst();
        const int step = qMin(kWriteStep, first.size() - m_queuedAt);
        m_socket->write(first.constData() + m_queuedAt, step);
        m_queuedAt += step;
        if (m_queuedAt == first.size()) {
            m_queued.removeFirst();
            m_queuedAt = 0;
        }
    }
    if (m_queued.isEmpty() && m_finishing)
        endNow();
}

void SyncConnection::finish()
{
    m_silence.stop();
    m_finishing = true;
    if (m_queued.isEmpty())
        endNow();
}

void SyncConnection::endNow()
{
    m_finishing = false;
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void SyncConnection::drop()
{
    m_silence.stop();
    m_queued.clear();
    m_queuedAt = 0;
    m_finishing = false;
    m_socket->abort();
}

bool SyncConnection::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void SyncConnection::setSilenceLimit(int ms)
{
    m_silence.setInterval(ms);
    m_silence.start();
}
