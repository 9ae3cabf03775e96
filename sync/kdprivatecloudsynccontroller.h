#pragma once

#include "data/db/syncdispatcher.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>

// The cloud synchronisation engine. Not built yet: it keeps its database
// handle and the auto-update timer and queues the changes the models hand
// over, but no cloud connection is ever set up, so the timer never starts
// and nothing is pushed.
class KDPrivateCloudSyncController : public QObject, public SyncDispatcher
{
    Q_OBJECT

public:
    explicit KDPrivateCloudSyncController(QObject *parent = nullptr);

    void setDatabase(QSqlDatabase db);
    bool hasValidSyncConnection() const { return m_validConnection; }
    // What the merge operations were asked to do, in order (their least
    // forms only record it).
    QStringList requestedOperations() const { return m_requestedOperations; }
    int autoUpdateInterval() const { return m_autoUpdateTimer.interval(); }
    bool isAutoUpdateActive() const { return m_autoUpdateTimer.isActive(); }

public slots:
    void enableAutoUpdate(int interval);
    void disableAutoUpdate();
    void checkCloudForUpdates();
    // Reads the account again: the connection is valid when the secret
    // store holds a token ("prefPrivateCloudToken") other than
    // "deactivated" and the settings name a server
    // ("prefPrivateCloudServer") and an account ("prefPrivateCloudAccessUID").
    // Not built yet: nothing is asked of the server.
    bool reloadSyncConnection();
    void processCloudMergeList();
    void clearSyncBacklog();
    void resetSyncMember();
    void resetLastSyncId();
    void removeSharedProjects();
    // Queues on MASTER, for the next push, a change that no data-layer
    // write queued.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid);
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override;

signals:
    void reloadAfterSyncCompleted();
    void cloudSyncStarted();
    void cloudSyncCompleted();
    void cloudSyncFailed(int errorCode);
    void cloudSyncConnectionStatusChanged();
    // Items done of items to do while a sync runs.
    void cloudSyncStatusUpdate(int done, int total);

private:
    QSqlDatabase database() const;

    QSqlDatabase m_db;
    QTimer m_autoUpdateTimer;
    bool m_validConnection = false;
    QStringList m_requestedOperations;
};
