#pragma once

#include <QString>
#include <QStringList>

// Receives each logged change for the cloud push queue. The data layer
// knows the cloud controller only through this, so that data stays free of
// the sync layer.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
    // The changes of one write, in order; a dispatcher may queue them at once.
    virtual void dispatchSyncRequests(const QString &changetype, const QString &table, const QStringList &uids)
    {
        for (const QString &uid : uids)
            dispatchSyncRequest(changetype, table, uid);
    }
};
