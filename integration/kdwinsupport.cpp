#include "integration/kdwinsupport.h"

KDWinSupport::KDWinSupport(QObject *parent)
    : QObject(parent)
{
}

void KDWinSupport::registerEventStoreChangeHandler(bool enable)
{
    m_eventStoreHooks = enable;
}

void KDWinSupport::registerFileType(const QString &documentId, const QString &fileTypeName,
                                    const QString &fileExtension, qint32 appIconIndex, bool registerCommands)
{
    Q_UNUSED(documentId)
    Q_UNUSED(fileTypeName)
    Q_UNUSED(fileExtension)
    Q_UNUSED(appIconIndex)
    Q_UNUSED(registerCommands)
}

void KDWinSupport::registerURLProtocol(const QString &protocol, const QString &description, bool registerCommands)
{
    Q_UNUSED(protocol)
    Q_UNUSED(description)
    Q_UNUSED(registerCommands)
}

void KDWinSupport::enableDDEService()
{
}

void KDWinSupport::eventStoreHasChanged()
{
    emit eventStoreDidChange();
}

QVector<OutlookItem> KDWinSupport::currentOutlookSelection()
{
    return OutlookGateway::instance()->currentSelection();
}
