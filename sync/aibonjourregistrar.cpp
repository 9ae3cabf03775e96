#include "sync/aibonjourregistrar.h"

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
{
}

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    m_record = record;
    m_port = servicePort;
    m_registered = true;
}

void AIBonjourRegistrar::deregisterService()
{
    m_registered = false;
}
