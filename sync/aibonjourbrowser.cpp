#include "sync/aibonjourbrowser.h"

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
{
}

void AIBonjourBrowser::browseForServiceType(const QString &serviceType)
{
    m_serviceType = serviceType;
}
