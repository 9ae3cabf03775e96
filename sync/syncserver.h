#pragma once

#include <QAbstractSocket>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QTcpServer>

#include <memory>

class AlertPresenter;
class ArrivingRows;
class QXmlStreamReader;
class QXmlStreamWriter;
class SyncConnection;

// The local-network synchronisation server: one paired device at a time
// fetches the desktop's changes as a SYNC document, pushes its own, and
// trades attachments, in text lines. A device pairs once: "+FIRST SYNC"
// shows a code, and its first "+GET SYNC" from that address within five
// minutes asks the user. The protocol carries no secret, so pairing binds
// the partner name the device sends.
class SyncServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class PushOutcome { Applied, Malformed, Failed };

    static const int kUnpairedLineLimit = 4 * 1024;
    static const int kPushLimit = 64 * 1024 * 1024;
    static const int kDefaultSilenceLimitMs = 200000;
    static const int kPairingWindowMs = 5 * 60 * 1000;

    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    void setDatabase(QSqlDatabase db);
    void setSilenceLimit(int ms) { m_silenceLimitMs = ms; }
    void setPairingWindow(int ms) { m_pairingWindowMs = ms; }

    // --- documents (syncserver_document.cpp) ---
    QString getChangesForSyncPartner(const QString &partner);
    QStringList getAttachmentListForSyncPartner(const QString &partner);
    QString getChangedAttachment(const QString &uid);
    QDateTime lastSyncForPartner(const QString &partner);
    static QString encodeBase64(const QString &text);
    static QString decodeBase64(const QString &text);

    // --- applying (syncserver_apply.cpp) ---
    // Applies a pushed document in one transaction, the partner's time
    // included (a null time keeps the stored one); the uids of its
    // attachment list leave attachmentQueue once it is committed.
    PushOutcome processPushedSyncDocument(const QString &partner, const QString &document,
                                          QStringList *attachmentQueue, const QDateTime &exchangeTime);
    bool completeSyncWithPartner(const QString &partner, const QDateTime &time);

signals:
    void closeConnection();

public slots:
    void displayError(QAbstractSocket::SocketError socketError);
    void readFortune();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    // --- commands (syncserver_commands.cpp) ---
    bool handleLine(SyncConnection *connection, const QString &line);
    bool handleUnpaired(SyncConnection *connection, const QString &line);
    bool handlePaired(SyncConnection *connection, const QString &line);
    void firstSync(SyncConnection *connection);
    bool getSync(SyncConnection *connection, const QString &line);
    bool allowPairing(SyncConnection *connection, const QString &partner);
    void getAttachments(SyncConnection *connection);
    bool applyPush(SyncConnection *connection, const QByteArray &reply);
    void endExchange(SyncConnection *connection);
    void dropConnection(SyncConnection *connection);
    void connectionEnded(SyncConnection *connection);

    // --- documents (syncserver_document.cpp) ---
    void getUpdatesOnTableForSyncPartner(QXmlStreamWriter &writer, const QString &table, const QString &partner,
                                         const QString &condition, const QVariantList &conditionValues);
    void getDeletesOnTableForSyncPartner(QXmlStreamWriter &writer, const QString &table, const QString &partner);
    void getLocalAttachmentList(QXmlStreamWriter &writer);
    void writeRecords(QXmlStreamWriter &writer, const QString &sql, const QVariantList &values);

    // --- applying (syncserver_apply.cpp) ---
    bool readDocument(QXmlStreamReader &reader, ArrivingRows &rows, QStringList *listed);
    bool readSection(QXmlStreamReader &reader, int *depth, ArrivingRows &rows, QStringList *listed);
    bool readTable(QXmlStreamReader &reader, int *depth, const QString &section, ArrivingRows &rows,
                   QStringList *listed);

    QSqlDatabase m_db;
    QPointer<SyncConnection> m_current;
    std::unique_ptr<AlertPresenter> m_alert;
    int m_silenceLimitMs = kDefaultSilenceLimitMs;
    int m_pairingWindowMs = kPairingWindowMs;

    // The one pairing that may be pending: who asked for a code, and until when.
    QHostAddress m_pairingAddress;
    QString m_pairingCode;
    QDeadlineTimer m_pairingDeadline;
};
