#include "sync/aibonjourbrowser.h"

#include "data/db/kddebugstream.h"

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
    , m_connection(this)
{
    DnsSdLibrary::registerMetaTypes();
}

AIBonjourBrowser::~AIBonjourBrowser() = default;

// The caller starts one browse per browser.
void AIBonjourBrowser::browseForServiceType(const QString &serviceType)
{
    m_serviceType = serviceType;
    const QByteArray type = serviceType.toUtf8();
    const DNSServiceErrorType result = DnsSdLibrary::browse(m_connection.out(), 0, 0, type.constData(), nullptr,
                                                            &AIBonjourBrowser::replied, this);
    if (result != 0) {
        *m_connection.out() = nullptr;
        emit error(result);
        return;
    }
    if (!m_connection.watch(SLOT(bonjourSocketReadyRead())))
        emit error(DnsSdLibrary::Invalid);
}

void AIBonjourBrowser::bonjourSocketReadyRead()
{
    DNSServiceErrorType result = 0;
    if (m_connection.process(&result) && result != 0)
        emit error(result);
}

void AIBonjourBrowser::replied(DNSServiceRef, DNSServiceFlags flags, quint32, DNSServiceErrorType errorCode,
                               const char *serviceName, const char *regtype, const char *replyDomain, void *context)
{
    if (!DnsSdConnection::reaches(context))
        return;
    auto *browser = static_cast<AIBonjourBrowser *>(context);
    if (errorCode != 0) {
        emit browser->error(errorCode);
        return;
    }
    browser->apply(flags, {DnsSdLibrary::replyText(serviceName), DnsSdLibrary::replyText(regtype),
                           DnsSdLibrary::replyText(replyDomain)});
}

void AIBonjourBrowser::apply(DNSServiceFlags flags, const AIBonjourRecord &record)
{
    if (!(flags & DnsSdLibrary::Add))
        m_records.removeAll(record);
    else if (m_records.size() >= MaxRecords && !m_records.contains(record))
        kdDebug() << "DNS-SD browse: over" << MaxRecords << "services, dropped" << record.serviceName;
    else if (!m_records.contains(record))
        m_records.append(record);
    if (!(flags & DnsSdLibrary::MoreComing))
        emit currentBonjourRecordsChanged(m_records);
}
