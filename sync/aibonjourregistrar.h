#pragma once

#include "sync/aibonjourrecord.h"

#include <QObject>

// Announces a service on the local network. Not built yet: it keeps what
// it was asked to announce and announces nothing.
class AIBonjourRegistrar : public QObject
{
    Q_OBJECT

public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);

    void registerService(const AIBonjourRecord &record, quint16 servicePort);
    void deregisterService();

    bool isRegistered() const { return m_registered; }
    AIBonjourRecord registeredRecord() const { return m_record; }
    quint16 registeredPort() const { return m_port; }

private:
    AIBonjourRecord m_record;
    quint16 m_port = 0;
    bool m_registered = false;
};
