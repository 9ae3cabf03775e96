/*
 * Gives an import run its surroundings and judges the result by counting rows. setUp must come
 * first: it opens the in-memory database that the queries here reach by the connection name
 * MASTER, and installs the dialogs that takeShownMessages reads. Rows written by a run are told
 * from preloaded ones by " +0000/" in their uid. The totals in checkWholeOrNothing hold only if
 * the log tables started empty, so clearImports belongs between inputs.
 */
#include "tests/fuzz/importdatabase.h"

#include "data/db/dbhandler.h"
#include "platform/scripteddialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdlib>

namespace ImportDatabase {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Null until setUp, so takeShownMessages may not be called before it.
ScriptedDialogService *dialogs = nullptr;

}

void setUp(const char *name, bool gui)
{
    // The readers warn about what they could not read; that is expected here.
    qInstallMessageHandler(quiet);
    // Static because the application keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    if (gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
    DialogService::setInstance(dialogs = new ScriptedDialogService);
    // An in-memory SQLite database belongs to its one connection: a second connection to
    // ":memory:" would see an empty one.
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

// A failed query gives -1, which no count can be, so a comparison with 0 fails too.
qint64 number(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

}

void checkWholeOrNothing(const QString &root)
{
    const qint64 records = importedRecords();
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments"}) {
        const QString name = QLatin1String(table);
        for (const char *log : {"aisynclog", "aisyncdispatch"}) {
            // The left join keeps records without a log row, and coalesce makes their count 0;
            // thus both a missing row (0) and a doubled one (2) differ from 1.
            const QString unlogged = QStringLiteral(
                "select count(*) from %1 t left join (select uid, count(*) c from %2 where tablename = '%1' group by "
                "uid) l on l.uid = t.uid where t.uid like '% +0000/%' and coalesce(l.c, 0) <> 1");
            if (number(unlogged.arg(name, QLatin1String(log))) != 0)
                std::abort();
        }
    }
    // Catches log rows that belong to no counted record: with 3 records logged once each and a
    // stray fourth row, the join above finds nothing, but 4 differs from 3.
    if (number(QStringLiteral("select count(*) from aisynclog")) != records
        || number(QStringLiteral("select count(*) from aisyncdispatch")) != records)
        std::abort();
    if (root.isEmpty() != (records == 0))
        std::abort();
}

void clearImports()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    // For the two log tables the quoted name makes the second condition true for every row, so
    // they are emptied whole; elsewhere it is false and the uid decides.
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog",
                              "aisyncdispatch"})
        query.exec(QStringLiteral("delete from %1 where uid like '% +0000/%' or '%1' in ('aisynclog', 'aisyncdispatch')")
                       .arg(QLatin1String(table)));
}


qint64 importedRecords()
{
    qint64 records = 0;
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments"})
        records += number(QStringLiteral("select count(*) from %1 where uid like '% +0000/%'").arg(QLatin1String(table)));
    return records;
}

qint64 namesNotOnOneLine()
{
    // Tab, line feed, carriage return, DEL, next line and the separators.
    const QString broken = QStringLiteral(
        "(instr(%1, char(9)) > 0 or instr(%1, char(10)) > 0 or instr(%1, char(13)) > 0 or instr(%1, char(127)) > 0 "
        "or instr(%1, char(133)) > 0 or instr(%1, char(8232)) > 0 or instr(%1, char(8233)) > 0)");
    // A name with both a tab and a line feed counts once, as the conditions are joined by "or".
    qint64 names = 0;
    for (const auto &table : {std::make_pair("aiprojects", "name"), std::make_pair("aicontexts", "subject"),
                              std::make_pair("aiitems", "name"), std::make_pair("aikanbanstreams", "name")})
        names += number(QStringLiteral("select count(*) from %1 where uid like '% +0000/%' and %2")
                            .arg(QLatin1String(table.first), broken.arg(QLatin1String(table.second))));
    return names;
}

int takeShownMessages()
{
    const int shown = dialogs->shownMessages.size();
    dialogs->shownMessages.clear();
    return shown;
}

}
