#pragma once

// Files to import and what an import leaves in the database, for the
// import tests: CSV files in the list export's layout, the rows of every
// table an import writes, and the records of one import by table.

#include "platform/csvwriter.h"
#include "tests/data/actionmodelfixture.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>

namespace ImportFixture {

inline const QStringList &header12()
{
    static const QStringList header{"Task ID",   "Type",     "Name",     "Status",          "Project",  "Context",
                                    "Start Date", "Due Date", "Completion Date", "Duration", "Flagged", "Notes"};
    return header;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 12-column file: the header, then the rows, each filled up to 12 fields.
inline QByteArray csv12(const QList<QStringList> &rows)
{
    QList<QStringList> all{header12()};
    for (QStringList row : rows) {
        while (row.size() < 12)
            row << QString();
        all << row;
    }
    return CsvWriter::compose(all);
}

// An ACTION row numbered id, named name, in project with context.
inline QStringList action(const QString &id, const QString &name, const QString &project = QString(),
                          const QString &context = QString())
{
    return {id, QStringLiteral("ACTION"), name, QString(), project, context};
}

// The tables an import writes.
inline const QStringList &importTables()
{
    static const QStringList tables{"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments",
                                    "aisynclog", "aisyncdispatch"};
    return tables;
}

// Every row of those tables, ids included, and SQLite's id counters.
inline QStringList tableDump(const TaskFixture &fx)
{
    QStringList dump;
    for (const QString &table : importTables()) {
        for (const QString &row : fx.rows(QStringLiteral("select * from %1 order by id").arg(table)))
            dump << table + QLatin1Char(':') + row;
    }
    if (!fx.isPostgres())
        dump << fx.rows(QStringLiteral("select name, seq from sqlite_sequence order by name"));
    return dump;
}

// The number of rows of each table as "table=count", in importTables() order.
inline QStringList counts(const TaskFixture &fx)
{
    QStringList result;
    for (const QString &table : importTables())
        result << table + QLatin1Char('=') + QString::number(fx.count(QStringLiteral("select count(*) from ") + table));
    return result;
}

// The uids of the records in the tables an import writes records to.
inline QSet<QString> recordUids(const TaskFixture &fx)
{
    QSet<QString> uids;
    for (const QString &table : importTables().mid(0, 5)) {
        for (const QString &uid : fx.rows(QStringLiteral("select uid from %1").arg(table)))
            uids.insert(table + QLatin1Char('|') + uid);
    }
    return uids;
}

// Of the records not among before: those without exactly one change-log
// row and one push-queue row, both "INSERT" on the record's own table.
inline QStringList unloggedRecords(const TaskFixture &fx, const QSet<QString> &before)
{
    QStringList wrong;
    for (const QString &table : importTables().mid(0, 5)) {
        const QStringList rows = fx.rows(
            QStringLiteral("select t.uid, (select count(*) from aisynclog l where l.uid = t.uid and l.tablename = "
                           "'%1' and l.changetype = 'INSERT'), (select count(*) from aisyncdispatch d where d.uid = "
                           "t.uid and d.tablename = '%1' and d.action = 'INSERT') from %1 t")
                .arg(table));
        for (const QString &row : rows) {
            const QStringList parts = row.split(QLatin1Char('|'));
            if (!before.contains(table + QLatin1Char('|') + parts.value(0)) && (parts.value(1) != QLatin1String("1") || parts.value(2) != QLatin1String("1")))
                wrong << table + QLatin1Char(':') + row;
        }
    }
    return wrong;
}

} // namespace ImportFixture
