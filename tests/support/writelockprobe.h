#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// True while another connection holds the database file's write lock (a
// transaction that wrote is open), found without waiting.
inline bool writeLockHeld(const QString &path)
{
    const QString name = QStringLiteral("WRITE-LOCK-PROBE");
    bool held = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            held = !query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            if (!held)
                query.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return held;
}
