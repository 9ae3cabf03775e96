#pragma once

#include "sync/aibonjourrecord.h"

#include <QList>
#include <QObject>
#include <QString>

// Browses the local network for a service type. Not built yet: it keeps
// the type it browses for and finds nothing.
class AIBonjourBrowser : public QObject
{
    Q_OBJECT

public:
    explicit AIBonjourBrowser(QObject *parent = nullptr);

    void browseForServiceType(const QString &serviceType);
    QString browsingType() const { return m_serviceType; }

signals:
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &records);

private:
    QString m_serviceType;
};
