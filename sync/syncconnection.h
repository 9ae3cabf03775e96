#pragma once

#include <QByteArray>
#include <QList>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSslSocket;

// One device's TLS connection to the sync server and what the exchange on
// it has reached: the name it claims and the nonce it must answer, whether
// it proved its secret, whether a push is being received and what of it
// has arrived, the attachments still to send. A connection silent for the
// limit closes itself; before its proof only whole lines count as speech.
class SyncConnection : public QObject
{
    Q_OBJECT

public:
    SyncConnection(QSslSocket *socket, int silenceLimitMs, QObject *parent = nullptr);
    ~SyncConnection() override;

    QSslSocket *socket() const { return m_socket; }

    // Moves what arrived into the line buffer; false when the unfinished
    // line is longer than limit bytes.
    bool readArrived(int limit);
    // The next whole line, without its CR LF or LF; false when none.
    bool takeLine(QString *line, int *bytes = nullptr);
    // What is left without a line end, as a last line.
    bool takeRemainder(QString *line);

    // Large sends are handed to TLS a step at a time as the socket drains,
    // so a document is never copied whole through each of its buffers.
    void send(const QByteArray &bytes);
    // Sends what is written and ends the connection.
    void finish();
    // Ends it at once, sending nothing more.
    void drop();
    bool isOpen() const;
    void setSilenceLimit(int ms);

    // What the socket holds at most before more of a send is handed to it,
    // and the size of each step.
    static constexpr qint64 kWriteAhead = 512 * 1024;
    static constexpr int kWriteStep = 128 * 1024;

    QString partner;
    // Proved the partner's secret: the exchange may run.
    bool paired = false;
    // The name of "+GET SYNC" and the nonce sent for it, used once.
    QString claimed;
    QByteArray nonce;
    bool receiving = false;
    // Read no line while the user is asked about this device, or while
    // its push is written.
    bool asking = false;
    QString transferBuffer;
    QStringList attachmentQueue;
    // When this connection's change document was built, before its rows
    // were read; the push that follows records it.
    QDateTime exchangeTime;

signals:
    void silent();

private:
    void writeQueued();
    void endNow();

    QSslSocket *m_socket;
    // Sends not yet handed to the socket, the first from m_queuedAt on.
    QList<QByteArray> m_queued;
    int m_queuedAt = 0;
    bool m_finishing = false;
    QByteArray m_buffer;
    // Bytes at the buffer's start already taken as lines.
    int m_taken = 0;
    QTimer m_silence;
};
