#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QTcpSocket;

// One device's connection to the sync server and what the exchange on it
// has reached: its partner name, whether a push is being received and what
// of it has arrived, the attachments still to send. A connection silent
// for the limit closes itself.
class SyncConnection : public QObject
{
    Q_OBJECT

public:
    SyncConnection(QTcpSocket *socket, int silenceLimitMs, QObject *parent = nullptr);
    ~SyncConnection() override;

    QTcpSocket *socket() const { return m_socket; }

    // Moves what arrived into the line buffer; false when the unfinished
    // line is longer than limit bytes.
    bool readArrived(int limit);
    // The next whole line, without its CR LF or LF; false when none.
    bool takeLine(QString *line, int *bytes = nullptr);
    // What is left without a line end, as a last line.
    bool takeRemainder(QString *line);

    void send(const QByteArray &bytes);
    // Sends what is written and ends the connection.
    void finish();
    // Ends it at once, sending nothing more.
    void drop();
    bool isOpen() const;

    QString partner;
    bool paired = false;
    bool receiving = false;
    // Read no line while the user is asked about this device.
    bool asking = false;
    QString transferBuffer;
    QStringList attachmentQueue;
    // When this connection's change document was built, before its rows
    // were read; the push that follows records it.
    QDateTime exchangeTime;

signals:
    void silent();

private:
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    QTimer m_silence;
};
