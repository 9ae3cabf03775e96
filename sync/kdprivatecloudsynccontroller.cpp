#include "sync/kdprivatecloudsynccontroller.h"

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
    Q_UNUSED(changetype)
    Q_UNUSED(table)
    Q_UNUSED(uid)
}
