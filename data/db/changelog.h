#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class SyncDispatcher;

// The one writer of a change's change-log rows and, for a writer that
// hands its changes to sync, its push-queue rows. Both go into the
// caller's transaction, so a change is committed with them or not at all;
// the dispatcher hears of the change only after the outermost commit.
class ChangeLog
{
public:
    ChangeLog() = delete;

    // Empty uids are skipped; true when nothing is left to write. dts
    // empty stamps the rows with the current time.
    static bool write(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &uids,
                      SyncDispatcher *dispatcher, const QString &dts = QString());
    // Both kinds of rows for a writer that holds no cloud controller but
    // queues its changes all the same; they go with the next push.
    static bool writeQueued(QSqlDatabase db, const QString &changetype, const QString &table,
                            const QStringList &uids);

private:
    static bool writeRows(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &uids,
                          bool queued, SyncDispatcher *dispatcher, const QString &dts);
    static bool writeNow(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &given,
                         bool queued, SyncDispatcher *dispatcher, const QString &dts);
};
