// Imports a CSV file of 5,000 rows in a loop until it is killed, or checks
// the file such a kill left behind: each import is there whole, every
// record with its change-log and push-queue rows, or not at all.
//
//   tst_importcrash_helper FILE             imports until killed
//   tst_importcrash_helper --rounds N FILE  imports N times, then ends
//   tst_importcrash_helper --check FILE     exit 0 when the file is sound
//   tst_importcrash_helper --breaks         what the checker must refuse
//
// The file to import lies beside FILE; the cloud controller queues every
// record and never pushes.

#include "data/db/kddbhelper.h"
#include "integration/kdimportmanager.h"
#include "platform/csvwriter.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/data/crash/crashdatabase.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>


namespace {

using namespace CrashDatabase;

// Both the rows made and the counts expected follow from these numbers. kRows must be a multiple
// of kFamily, or the number of subtasks worked out in problems() is wrong: 12 rows would have
// three at the top, but 12 / 5 gives two. After a change the old CSV file must go, since an
// existing one is used again.
const int kRows = 5000;
const int kProjects = 50;
const int kContexts = 20;
// Every fifth row is at the top; the four after it are its subtasks.
const int kFamily = 5;

// Each statement breaks a rule that problems() tests. The changed parent, for one, leaves every
// count as it was and shows only as a dangling parent.
const char *const kBreaks[] = {
    "delete from aisyncdispatch where id = (select max(id) from aisyncdispatch)",
    "delete from aisynclog where id = (select max(id) from aisynclog where tablename = 'aiitems')",
    "delete from aiitems where id = (select max(id) from aiitems)",
    "update aiitems set super_uid = 'gone' where id = (select max(id) from aiitems where super_uid is not null)",
    "delete from aiitemcontext where id = (select max(id) from aiitemcontext)",
};

// The tables whose imported records are held against the log and the queue. If an import logged
// records of a further table, that table would have to be added, or the totals at the end of
// problems() would not match.
const QStringList kTables{"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments"};

QString csvPathFor(const QString &database)
{
    return database + QStringLiteral(".csv");
}

QList<QStringList> importRows()
{
    QList<QStringList> rows{{"Task ID", "Type", "Name", "Status", "Project", "Context", "Start Date", "Due Date",
                             "Completion Date", "Duration", "Flagged", "Notes"}};
    for (int i = 0; i < kRows; ++i) {
        // Rounds down to the first row of the family: row 7 has top 5 and the id "1.5.7", row 5 is
        // its own top and has "1.5".
        const int top = i - i % kFamily;
        const QString id = i == top ? QStringLiteral("1.%1").arg(i) : QStringLiteral("1.%1.%2").arg(top).arg(i);
        // Projects and contexts repeat, so row 57 names "Project 7" and "Context 17". The comma in
        // each note is data and has to come through the quoting of the CSV file.
        rows << QStringList{id, "ACTION", QStringLiteral("task %1").arg(i), "", QStringLiteral("Project %1").arg(i % kProjects),
                            QStringLiteral("Context %1").arg(i % kContexts), "2031-01-02 09:00:00", "", "", "30m",
                            QString::number(i % 2), QStringLiteral("note %1, with a comma").arg(i)};
    }
    return rows;
}

// Written whole or not at all: a kill while it is written leaves none.
bool ensureImportFile(const QString &path)
{
    // QSaveFile puts the file at path only in commit(), so one that exists is complete and is used
    // without a look inside.
    if (QFileInfo::exists(path))
        return true;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(CsvWriter::compose(importRows())) > 0 && file.commit();
}

int write(const QString &path, int rounds)
{
    const QString csv = csvPathFor(path);
    if (!ensureImportFile(csv) || !CrashDatabase::openAsTheProgramDoes(path))
        return NotOpened;
    // Made after the database is open, because it takes the master connection, and before the
    // manager, which holds a pointer to it and so is destroyed first.
    KDPrivateCloudSyncController sync;
    sync.setDatabase(KDDBHelper::masterDatabase());
    KDImportManager manager;
    manager.setPrivateCloudSyncController(&sync);
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        // An empty result is taken as a failed import and ends the run.
        if (manager.processCSVFile(csv).isEmpty()) {
            CrashDatabase::say(QStringLiteral("the import was not written"));
            return NotWritten;
        }
    }
    return Sound;
}

qint64 number(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    // No count is negative, so the -1 of a failed query cannot pass for the number expected.
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

// Imported records: their uids are made, not built in.
QString imported(const QString &alias)
{
    // The alias is needed where two joined sources both have a uid column.
    return alias + QStringLiteral(".uid like '% +0000/%'");
}

QStringList problems(QSqlDatabase db, QString *summary)
{
    QStringList found;
    // Checked first and returned at once, as counts from a damaged file would tell nothing.
    QSqlQuery integrity(db);
    if (!integrity.exec(QStringLiteral("pragma integrity_check")) || !integrity.next()
        || integrity.value(0).toString() != QLatin1String("ok"))
        return {QStringLiteral("the file fails its integrity check")};
    // Each import is expected to leave one project of this name, and every other count is measured
    // against their number. With none, the expected counts are all 0, so records of an import
    // without its project are found too.
    const qint64 imports = number(db, QStringLiteral("select count(*) from aiprojects where name like 'CSV Import - %'"));
    const auto expect = [&](const QString &what, const QString &sql, qint64 each) {
        const qint64 count = number(db, sql);
        // For three imports the file must hold 15,000 tasks and 153 projects.
        if (count != each * imports)
            found << QStringLiteral("%1: %2 for %3 imports").arg(what).arg(count).arg(imports);
    };
    expect(QStringLiteral("tasks"), QStringLiteral("select count(*) from aiitems where ") + imported("aiitems"), kRows);
    // Four of five rows have a parent: 5000 - 1000 = 4000 for each import.
    expect(QStringLiteral("subtasks"), QStringLiteral("select count(*) from aiitems where super_uid is not null"),
           kRows - kRows / kFamily);
    // The projects the rows name, and the import's own one counted above.
    expect(QStringLiteral("projects"), QStringLiteral("select count(*) from aiprojects where ") + imported("aiprojects"),
           kProjects + 1);
    expect(QStringLiteral("contexts"), QStringLiteral("select count(*) from aicontexts where ") + imported("aicontexts"),
           kContexts + 1);
    expect(QStringLiteral("context links"), QStringLiteral("select count(*) from aiitemcontext"), kRows);
    // With 0 for each import the number of imports does not matter: one dangling row is a problem.
    expect(QStringLiteral("dangling parents"),
           QStringLiteral("select count(*) from aiitems t where t.super_uid is not null and not exists (select 1 from "
                          "aiitems p where p.uid = t.super_uid)"),
           0);
    expect(QStringLiteral("dangling links"),
           QStringLiteral("select count(*) from aiitemcontext l where not exists (select 1 from aiitems t where t.uid "
                          "= l.itemuid) or not exists (select 1 from aicontexts c where c.uid = l.contextuid)"),
           0);
    qint64 records = 0;
    for (const QString &table : kTables) {
        // Attachments have no count of their own above; they are only held to their rows in the
        // log and the queue.
        records += number(db, QStringLiteral("select count(*) from %1 t where ").arg(table) + imported("t"));
        for (const QString &log : {QStringLiteral("aisynclog"), QStringLiteral("aisyncdispatch")}) {
            // The left join keeps records without a log row, whose count coalesce turns into 0, so
            // a missing row and a double one are both found. All three texts go in with one arg()
            // call, which leaves the percent signs of the condition alone.
            const qint64 unlogged = number(
                db, QStringLiteral("select count(*) from %1 t left join (select uid, count(*) c from %2 where "
                                   "tablename = '%1' group by uid) l on l.uid = t.uid where %3 and coalesce(l.c, 0) <> 1")
                        .arg(table, log, imported("t")));
            if (unlogged != 0)
                found << QStringLiteral("%1 records of %2 without exactly one row in %3").arg(unlogged).arg(table, log);
        }
    }
    // The other direction: the loop above starts from the records and cannot see a row whose
    // record is gone. Equal totals rule out such extra rows.
    for (const QString &log : {QStringLiteral("aisynclog"), QStringLiteral("aisyncdispatch")}) {
        const qint64 rows = number(db, QStringLiteral("select count(*) from ") + log);
        if (rows != records)
            found << QStringLiteral("%1 rows in %2 for %3 records").arg(rows).arg(log).arg(records);
    }
    *summary = QStringLiteral("%1 imports, %2 records").arg(imports).arg(records);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    // Filled in the order of Writer's members; start is left empty, and run() then skips it.
    return CrashDatabase::run(argc, argv, {write, problems, CrashDatabase::statements(kBreaks)});
}
