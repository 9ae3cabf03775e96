#include "bench/benchdatabase.h"

#include "data/db/dbhandler.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

QSqlDatabase BenchDatabase::master(const QString &fileName, bool (*fill)(QSqlDatabase))
{
    const QString name = QStringLiteral("MASTER");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    static QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(dir.filePath(fileName));
    DBHandler handler;
    if (!db.open() || !handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db)
        || !fill(db))
        qFatal("benchmark database not built");
    return db;
}

bool BenchDatabase::exec(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool BenchDatabase::addTask(QSqlDatabase db, const QString &uid, const QString &project, const QString &parent)
{
    return exec(db, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                {uid, uid, project, parent.isEmpty() ? QVariant(QVariant::String) : parent});
}
