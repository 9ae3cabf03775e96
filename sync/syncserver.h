#pragma once

#include <QAbstractSocket>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QTcpServer>

#include <functional>

#include <memory>

class AlertPresenter;
class ArrivingRows;
class QXmlStreamReader;
class QXmlStreamWriter;
class SyncAttempts;
class SyncCertificate;
class SyncConnection;

// The local-network synchronisation server: one paired device at a time
// fetches the desktop's changes as a SYNC document, pushes its own, and
// trades attachments, in text lines over TLS with the server's own
// certificate. A device pairs once: "+FIRST SYNC" shows a code, the device
// sends it back with "+PAIR", the user allows it, and the device gets a
// secret. Every exchange then proves that secret: "+GET SYNC" is answered
// with a nonce, and only a right "+PROOF" gets the document.
class SyncServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class PushOutcome { Applied, Malformed, TooLarge, Failed };

    static constexpr int kUnpairedLineLimit = 4 * 1024;
    // One pushed block, in bytes as sent and in records; a device splits a
    // larger change into several blocks of one exchange.
    static constexpr int kPushLimit = 256 * 1024 * 1024;
    static constexpr int kPushRecordLimit = 1000000;
    static constexpr int kDefaultSilenceLimitMs = 200000;
    static constexpr int kUnprovedSilenceLimitMs = 10000;
    static constexpr int kPairingWindowMs = 5 * 60 * 1000;
    static constexpr int kPairingTries = 3;
    // Connections still proving themselves at one time.
    static constexpr int kWaitingLimit = 8;

    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    void setDatabase(QSqlDatabase db);
    void setSilenceLimit(int ms) { m_silenceLimitMs = ms; }
    void setUnprovedSilenceLimit(int ms) { m_unprovedSilenceLimitMs = ms; }
    void setPairingWindow(int ms) { m_pairingWindowMs = ms; }
    // The certificate's folder; the user's private data folder unless set
    // before listening.
    void setCertificateFolder(const QString &folder);
    // What a device pins: the SHA-256 of the server's certificate.
    QByteArray certificateFingerprint();
    // A new key pair and certificate; paired devices no longer trust it.
    void remakeCertificate();

    // Stops listening and ends every open connection at once.
    void stop();
    // A pushed document is still being written.
    bool isApplying() const { return m_applying > 0; }
    // A paired device forgotten: its secret and its exchange state.
    bool removePartner(const QString &partner);

    // --- documents (syncserver_document.cpp) ---
    QString getChangesForSyncPartner(const QString &partner);
    QStringList getAttachmentListForSyncPartner(const QString &partner);
    QString getChangedAttachment(const QString &uid);
    QDateTime lastSyncForPartner(const QString &partner);
    // The same on any connection, on the thread that owns it: the change
    // document as the bytes sent, and the uids of the stored attachments.
    static QByteArray documentToSend(const QSqlDatabase &db, const QString &partner);
    static QStringList attachmentsOf(const QSqlDatabase &db);
    static QString encodeBase64(const QString &text);
    static QString decodeBase64(const QString &text);

    // --- applying (syncserver_apply.cpp) ---
    // Applies a pushed document in one transaction, the partner's time
    // included (a null time keeps the stored one); the uids of its
    // attachment list leave attachmentQueue once it is committed.
    PushOutcome processPushedSyncDocument(const QString &partner, const QString &document,
                                          QStringList *attachmentQueue, const QDateTime &exchangeTime);
    bool completeSyncWithPartner(const QString &partner, const QDateTime &time);
    // The same on any connection, on the thread that owns it: the uids of
    // the document's attachment list come back in listed once committed.
    // beforeCommit runs once the rows are written, in their transaction.
    static PushOutcome applyDocument(QSqlDatabase db, const QString &partner, const QByteArray &document,
                                     const QDateTime &exchangeTime, QStringList *listed,
                                     const std::function<void()> &beforeCommit = {});
    static void dropListed(QStringList *attachmentQueue, const QStringList &listed);

signals:
    void closeConnection();
    // An address was turned away after failed names or proofs.
    void strangerRefused(const QString &address);

public slots:
    void displayError(QAbstractSocket::SocketError socketError);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    AlertPresenter &alert();
    void readFrom(SyncConnection *connection);
    bool accepts(const QHostAddress &peer) const;
    void startEncryption(SyncConnection *connection);

    // --- commands (syncserver_commands.cpp) ---
    bool handleLine(SyncConnection *connection, const QString &line);
    bool handlePaired(SyncConnection *connection, const QString &line);
    bool receiveLine(SyncConnection *connection, const QString &line);
    bool getSync(SyncConnection *connection, const QString &line);
    void serveDocument(SyncConnection *connection);
    void sendDocument(SyncConnection *connection, const QByteArray &document, const QStringList &attachments);
    void getAttachments(SyncConnection *connection);
    bool applyPush(SyncConnection *connection, const QByteArray &reply);
    void pushApplied(SyncConnection *connection, const QByteArray &reply, PushOutcome outcome,
                     const QStringList &listed);
    void refusePush(SyncConnection *connection);
    void endExchange(SyncConnection *connection);
    void dropConnection(SyncConnection *connection);
    void connectionEnded(SyncConnection *connection);
    void forget(SyncConnection *connection);

    // --- pairing and proofs (syncserver_pairing.cpp) ---
    void firstSync(SyncConnection *connection);
    bool pairDevice(SyncConnection *connection, const QString &line);
    bool allowPairing(SyncConnection *connection, const QString &partner);
    void endPairing();
    bool pairingPending() const;
    void sendNonce(SyncConnection *connection);
    bool proveSecret(SyncConnection *connection, const QString &line);
    void failedAttempt(SyncConnection *connection);

    // --- documents (syncserver_document.cpp) ---
    static QString changeDocument(const QSqlDatabase &db, const QString &partner);
    static void getUpdatesOnTableForSyncPartner(const QSqlDatabase &db, QXmlStreamWriter &writer,
                                                const QString &table, const QString &partner,
                                                const QString &condition, const QVariantList &conditionValues);
    static void getDeletesOnTableForSyncPartner(const QSqlDatabase &db, QXmlStreamWriter &writer,
                                                const QString &table, const QString &partner);
    static void getLocalAttachmentList(const QSqlDatabase &db, QXmlStreamWriter &writer);
    static void writeRecords(const QSqlDatabase &db, QXmlStreamWriter &writer, const QString &table,
                             const QString &sql, const QVariantList &values);

    // --- applying (syncserver_apply.cpp) ---
    static bool readDocument(QXmlStreamReader &reader, ArrivingRows &rows, QStringList *listed, bool *overLimit);
    static bool readSection(QXmlStreamReader &reader, int *depth, ArrivingRows &rows, QStringList *listed,
                            bool *overLimit);
    static bool readTable(QXmlStreamReader &reader, int *depth, const QString &section, ArrivingRows &rows,
                          QStringList *listed, bool *overLimit);

    QSqlDatabase m_db;
    // Every open connection; at most one of them proved its secret.
    QList<QPointer<SyncConnection>> m_connections;
    QPointer<SyncConnection> m_active;
    // What each receiving connection's push brought so far.
    QHash<SyncConnection *, QByteArray> m_blocks;
    // Made at its first use: its window costs the start-up otherwise.
    std::unique_ptr<AlertPresenter> m_alert;
    std::unique_ptr<SyncCertificate> m_certificate;
    std::unique_ptr<SyncAttempts> m_attempts;
    QString m_certificateFolder;
    int m_silenceLimitMs = kDefaultSilenceLimitMs;
    int m_unprovedSilenceLimitMs = kUnprovedSilenceLimitMs;
    int m_pairingWindowMs = kPairingWindowMs;

    // The one pairing that may be pending: the connection that asked for
    // a code, the code, until when, and the wrong codes it sent.
    QPointer<SyncConnection> m_pairing;
    QString m_pairingCode;
    QDeadlineTimer m_pairingDeadline;
    int m_pairingMisses = 0;
    int m_applying = 0;
};
