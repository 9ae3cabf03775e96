#pragma once

#include "sync/aibonjourrecord.h"
#include "sync/dnssdconnection.h"

#include <QObject>

// Announces one service on the local network through the DNS-SD client
// library, for as long as it is registered.
class AIBonjourRegistrar : public QObject
{
    Q_OBJECT

public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);
    ~AIBonjourRegistrar() override;

    void registerService(const AIBonjourRecord &record, quint16 servicePort);
    void deregisterService();

    // What was handed to the library, while its registration stands.
    bool isRegistered() const { return m_connection.isOpen(); }
    AIBonjourRecord registeredRecord() const { return m_asked; }
    quint16 registeredPort() const { return m_port; }
    // What the library confirmed; empty until it did.
    AIBonjourRecord confirmedRecord() const { return m_confirmed; }

signals:
    void error(DNSServiceErrorType error);
    void serviceRegistered(const AIBonjourRecord &record);

private slots:
    void bonjourSocketReadyRead();

private:
    static void replied(DNSServiceRef ref, DNSServiceFlags flags, DNSServiceErrorType errorCode, const char *name,
                        const char *regtype, const char *domain, void *context);

    DnsSdConnection m_connection;
    AIBonjourRecord m_asked;
    AIBonjourRecord m_confirmed;
    quint16 m_port = 0;
};
