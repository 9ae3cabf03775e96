#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One DNS-SD service: its instance name, type and domain.
struct AIBonjourRecord
{
    QString serviceName;
    QString registeredType;
    QString replyDomain;

    bool operator==(const AIBonjourRecord &other) const
    {
        return serviceName == other.serviceName && registeredType == other.registeredType
            && replyDomain == other.replyDomain;
    }
};
Q_DECLARE_METATYPE(AIBonjourRecord)
