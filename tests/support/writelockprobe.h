#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThread>

#include <functional>

// What another connection finds of the database file at once, without
// waiting for a lock: work runs on a connection of its own, once open.
inline bool probeFile(const QString &path, const std::function<bool(QSqlQuery &query)> &work)
{
    // Each thread's own: a worker may probe while the test's thread does.
    const QString name = QStringLiteral("FILE-PROBE-%1").arg(quintptr(QThread::currentThreadId()));
    bool result = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            result = work(query);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// True while another connection holds the database file's write lock (a
// transaction that wrote is open), found without waiting.
inline bool writeLockHeld(const QString &path)
{
    return probeFile(path, [](QSqlQuery &query) {
        const bool held = !query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!held)
            query.exec(QStringLiteral("ROLLBACK"));
        return held;
    });
}

// True when the file's tasks can be read now: no writer took the file
// from its readers.
inline bool readsAtOnce(const QString &path)
{
    return probeFile(path, [](QSqlQuery &query) {
        return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next();
    });
}
