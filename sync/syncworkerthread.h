#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Work of the sync server on the database beside the interface thread: a
// thread of its own with a connection of its own to the same data, opened,
// watched and removed there, so that the window keeps drawing meanwhile.
class SyncWorkerThread
{
public:
    SyncWorkerThread() = delete;

    // A database file or a server: another connection reaches the same rows.
    static bool canRunApart(const QSqlDatabase &db);

    // Runs work on the new connection, named after purpose, once it is
    // open (opened tells whether it was); done runs on receiver's thread
    // once the thread ended.
    static void start(const QSqlDatabase &db, const QString &purpose,
                      const std::function<void(QSqlDatabase &own, bool opened)> &work, QObject *receiver,
                      const std::function<void()> &done);
};
