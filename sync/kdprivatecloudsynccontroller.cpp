#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "platform/secretstore.h"

#include <QSettings>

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

// A signed-out account keeps the token "deactivated".
bool KDPrivateCloudSyncController::reloadSyncConnection()
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    const QString token = SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken"));
    m_validConnection = !token.isEmpty() && token != QLatin1String("deactivated")
        && !settings.value(QStringLiteral("prefPrivateCloudServer")).toString().isEmpty()
        && !settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString().isEmpty();
    return m_validConnection;
}

void KDPrivateCloudSyncController::processCloudMergeList()
{
    m_requestedOperations << QStringLiteral("processCloudMergeList");
}

QSqlDatabase KDPrivateCloudSyncController::database() const
{
    return m_db.isValid() ? m_db : KDDBHelper::masterDatabase();
}

// The push queue is emptied; the change log keeps every change.
void KDPrivateCloudSyncController::clearSyncBacklog()
{
    m_requestedOperations << QStringLiteral("clearSyncBacklog");
    KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncdispatch"), database(), {});
}

void KDPrivateCloudSyncController::resetSyncMember()
{
    m_requestedOperations << QStringLiteral("resetSyncMember");
    KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncmembers"), database(), {});
}

// The next pull starts from the beginning.
void KDPrivateCloudSyncController::resetLastSyncId()
{
    m_requestedOperations << QStringLiteral("resetLastSyncId");
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).remove(QStringLiteral("prefPrivateCloudLastSyncID"));
}

void KDPrivateCloudSyncController::removeSharedProjects()
{
    m_requestedOperations << QStringLiteral("removeSharedProjects");
}

void KDPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table,
                                                       const QString &uid)
{
    // A failed insert is not retried: the change log still holds the change.
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), changetype, table, uid);
    // The push would be scheduled here once a cloud account can be set up.
}

// The data layer has queued these changes with the write itself.
void KDPrivateCloudSyncController::changesQueued(const QString &changetype, const QString &table,
                                                 const QStringList &uids)
{
    Q_UNUSED(changetype)
    Q_UNUSED(table)
    Q_UNUSED(uids)
    // The push would be scheduled here once a cloud account can be set up.
}
