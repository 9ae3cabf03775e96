#include "sync/aibonjourregistrar.h"

#include <QtEndian>
#include <QDebug>

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
    , m_connection(this)
{
    DnsSdLibrary::registerMetaTypes();
}

AIBonjourRegistrar::~AIBonjourRegistrar() = default;

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    if (m_connection.isOpen()) {
        qWarning() << "Already registered a service";
        return;
    }
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray type = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    const DNSServiceErrorType result = DnsSdLibrary::registerService(
        m_connection.out(), 0, 0, name.constData(), type.constData(),
        record.replyDomain.isEmpty() ? nullptr : domain.constData(), nullptr, qToBigEndian(servicePort), 0, nullptr,
        &AIBonjourRegistrar::replied, this);
    if (result != 0) {
        *m_connection.out() = nullptr;
        emit error(result);
        return;
    }
    m_asked = record;
    m_port = servicePort;
    if (!m_connection.watch(SLOT(bonjourSocketReadyRead())))
        emit error(DnsSdLibrary::Invalid);
}

void AIBonjourRegistrar::deregisterService()
{
    if (!m_connection.isOpen()) {
        qWarning() << "no service registered";
        return;
    }
    m_connection.release();
}

void AIBonjourRegistrar::bonjourSocketReadyRead()
{
    DNSServiceErrorType result = 0;
    if (m_connection.process(&result) && result != 0)
        emit error(result);
}

void AIBonjourRegistrar::replied(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType errorCode, const char *name,
                                 const char *regtype, const char *domain, void *context)
{
    if (!DnsSdConnection::reaches(context))
        return;
    auto *registrar = static_cast<AIBonjourRegistrar *>(context);
    if (errorCode != 0) {
        emit registrar->error(errorCode);
        return;
    }
    registrar->m_confirmed = {DnsSdLibrary::replyText(name), DnsSdLibrary::replyText(regtype),
                              DnsSdLibrary::replyText(domain)};
    emit registrar->serviceRegistered(registrar->m_confirmed);
}
