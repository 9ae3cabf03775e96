#pragma once

#include <QString>
#include <QStringList>

// Hears of the changes whose push-queue rows a write has committed. The
// data layer writes those rows itself, in the write's own transaction, so a
// committed change is always queued; it knows the cloud controller only
// through this, so that data stays free of the sync layer.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    // After the outermost commit of a write; never for a rolled-back one.
    virtual void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) = 0;
};
