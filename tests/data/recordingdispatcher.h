#pragma once

#include "data/db/syncdispatcher.h"

#include <QStringList>

// Records each committed change the data layer hands to sync, one
// "changetype|table|uid" per uid, in order.
struct RecordingDispatcher : SyncDispatcher
{
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        for (const QString &uid : uids)
            requests << changetype + QLatin1Char('|') + table + QLatin1Char('|') + uid;
    }
    QStringList requests;
};
