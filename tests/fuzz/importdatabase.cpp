#include "tests/fuzz/importdatabase.h"

#include "data/db/dbhandler.h"
#include "platform/scripteddialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdlib>

namespace ImportDatabase {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

}

void setUp(const char *name)
{
    // The readers warn about what they could not read; that is expected here.
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    static QCoreApplication application(argc, argv);
    DialogService::setInstance(new ScriptedDialogService);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    DBHandler handler;
    if (!db.open() || !handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db))
        std::abort();
}

QString inputFile(const QByteArray &bytes, const char *ending)
{
    static const QString folder = QDir::tempPath() + QStringLiteral("/tollibar-fuzz-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/input") + QLatin1String(ending);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

namespace {

qint64 number(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

}

void checkWholeOrNothing(const QString &root)
{
    qint64 records = 0;
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments"}) {
        const QString name = QLatin1String(table);
        records += number(QStringLiteral("select count(*) from %1 where uid like '% +0000/%'").arg(name));
        for (const char *log : {"aisynclog", "aisyncdispatch"}) {
            const QString unlogged = QStringLiteral(
                "select count(*) from %1 t left join (select uid, count(*) c from %2 where tablename = '%1' group by "
                "uid) l on l.uid = t.uid where t.uid like '% +0000/%' and coalesce(l.c, 0) <> 1");
            if (number(unlogged.arg(name, QLatin1String(log))) != 0)
                std::abort();
        }
    }
    if (number(QStringLiteral("select count(*) from aisynclog")) != records
        || number(QStringLiteral("select count(*) from aisyncdispatch")) != records)
        std::abort();
    if (root.isEmpty() != (records == 0))
        std::abort();
}

void clearImports()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog",
                              "aisyncdispatch"})
        query.exec(QStringLiteral("delete from %1 where uid like '% +0000/%' or '%1' in ('aisynclog', 'aisyncdispatch')")
                       .arg(QLatin1String(table)));
}

}
