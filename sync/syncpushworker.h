#pragma once

#include "sync/syncserver.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

// Applies one pushed document off the interface thread, on a connection of
// its own to the same database, in one transaction as ever: the window
// keeps drawing while a large push is written, and a kill leaves all or
// nothing of it. done() comes back on the thread that started it.
class SyncPushWorker : public QObject
{
    Q_OBJECT

public:
    // A database file or a server: another connection reaches the same rows.
    static bool canRunApart(const QSqlDatabase &db);

    void start(const QSqlDatabase &db, const QString &partner, const QByteArray &document,
               const QDateTime &exchangeTime);

    // For tests: runs on the worker's thread while its transaction holds the
    // written rows, before their commit.
    static void setBeforeCommit(std::function<void()> hook);

signals:
    void done(SyncServer::PushOutcome outcome, const QStringList &listed);
};
