#pragma once

#include "data/tasks/listmodelrequest.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The small databases of the benchmarks: a file in a temporary folder,
// opened as MASTER with the program's tables, filled once per process.
// With TOLLIBAR_BENCH_ENGINE=postgresql and the test server's
// TOLLIBAR_TEST_PG_* variables, a new database of the same name on that
// server instead.
class BenchDatabase
{
public:
    BenchDatabase() = delete;

    // Opens (the first time: creates and fills) the MASTER database;
    // stops the program when it cannot be built.
    static QSqlDatabase master(const QString &fileName, bool (*fill)(QSqlDatabase));

    // With TOLLIBAR_BENCH_ENGINE=postgresql the benchmarks that can run on
    // the test server (the TOLLIBAR_TEST_PG_* variables) do.
    static bool onPostgres();
    // An empty database under the connection name: the file name.tdb in the
    // folder, or on PostgreSQL the server database of that name, made
    // afresh. Stops the program when it cannot be opened.
    static QSqlDatabase openEmpty(const QString &connection, const QString &name, const QString &folder);
    // After the rows are written: the server's planner learns them, and a
    // file is read as the program's opener reads it.
    static bool readyForReads(QSqlDatabase db);

    // Warns with the statement and the error when it fails.
    static bool exec(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
    // The first column of the first row the bound statement selects;
    // invalid when it selects none or fails.
    static QVariant value(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
    // A task named by its uid; an empty parent is stored as NULL.
    static bool addTask(QSqlDatabase db, const QString &uid, const QString &project, const QString &parent);
    // A project of 3,000 tasks (1,200 top-level, 900 subtasks, 400 below
    // those, 500 completed) with five sub-projects holding part of them.
    static bool addBigProject(QSqlDatabase db, const QString &projectUID);
    // The database's rich notes one after the other in the order of their
    // tasks, from the first again when they run out, up to that size; a
    // paragraph of its own stands in when it has none.
    static QString richNotesUpTo(QSqlDatabase db, int bytes);
    // The resident memory of this process in bytes; 0 when it cannot be read.
    static qint64 residentBytes();
    // The list as the benchmarks measure it: every protection level open
    // and the tasks of sub-projects shown in place.
    static ListModelRequest openList(const QString &list);
};
