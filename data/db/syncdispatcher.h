#pragma once

#include <QString>

// Receives each logged change for the cloud push queue. The data layer
// knows the cloud controller only through this, so that data stays free of
// the sync layer.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
};
