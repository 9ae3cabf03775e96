#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"

KDPrivateCloudSyncController::KDPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
{
    connect(&m_autoUpdateTimer, &QTimer::timeout, this, &KDPrivateCloudSyncController::checkCloudForUpdates);
}

void KDPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    m_db = db;
}

void KDPrivateCloudSyncController::enableAutoUpdate(int interval)
{
    m_autoUpdateTimer.setInterval(interval);
    if (hasValidSyncConnection())
        m_autoUpdateTimer.start();
}

void KDPrivateCloudSyncController::disableAutoUpdate()
{
    m_autoUpdateTimer.stop();
}

void KDPrivateCloudSyncController::checkCloudForUpdates()
{
}

bool KDPrivateCloudSyncController::reloadSyncConnection()
{
    return hasValidSyncConnection();
}

void KDPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table,
                                                       const QString &uid)
{
    // A failed insert is not retried: the change log still holds the change.
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), changetype, table, uid);
    // The push would be scheduled here once a cloud account can be set up.
}
