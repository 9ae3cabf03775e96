#pragma once

#include "sync/aibonjourrecord.h"
#include "sync/dnssdconnection.h"

#include <QList>
#include <QObject>
#include <QString>

// Keeps the list of the services of one type present on the local
// network, through the DNS-SD client library.
class AIBonjourBrowser : public QObject
{
    Q_OBJECT

public:
    // Any device on the network may announce itself: the list is bounded.
    static constexpr int MaxRecords = 1000;

    explicit AIBonjourBrowser(QObject *parent = nullptr);
    ~AIBonjourBrowser() override;

    void browseForServiceType(const QString &serviceType);
    QString browsingType() const { return m_serviceType; }
    QList<AIBonjourRecord> currentRecords() const { return m_records; }

signals:
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &list);
    void error(DNSServiceErrorType err);

private slots:
    void bonjourSocketReadyRead();

private:
    static void replied(DNSServiceRef ref, DNSServiceFlags flags, quint32 interfaceIndex,
                        DNSServiceErrorType errorCode, const char *serviceName, const char *regtype,
                        const char *replyDomain, void *context);
    void apply(DNSServiceFlags flags, const AIBonjourRecord &record);

    DnsSdConnection m_connection;
    QList<AIBonjourRecord> m_records;
    QString m_serviceType;
};
