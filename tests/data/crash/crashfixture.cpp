/*
 * Writes the rows the crash writer's actions work on and gives the uids by which they are found
 * again. The uids are computed from fixed patterns and counts, so a caller can list the expected
 * rows without reading them from the file. ensure() writes the lasting part once: projects, tasks
 * and lanes. liveGroup() hands out a project tree to delete and adds a new one when none is live,
 * each write in a transaction of its own.
 */
#include "tests/data/crash/crashfixture.h"

#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

// The fixture is written without change-log rows: every change-log row in
// the file is then one of the actions', and the checker can hold each to
// its action.

namespace CrashFixture {

// The extern declarations in the header make these visible to other files; const alone would keep
// them to this one.
const QString kMoveA = QStringLiteral("crash-move-a");
const QString kMoveB = QStringLiteral("crash-move-b");
const QString kBoard = QStringLiteral("crash-board");

namespace {

const QString kGroupPrefix = QStringLiteral("crash-del-");
const int kTasksPerGroupProject = 3;

QString movedTask(int index)
{
    // Padded to two digits: index 7 gives "crash-m-07".
    return QStringLiteral("crash-m-%1").arg(index, 2, 10, QLatin1Char('0'));
}

bool insertProject(QSqlDatabase db, const QString &uid, const QString &parent)
{
    // The uid serves as the name too. An empty parent is bound as a null string, so a project at
    // the top has null in super_uid and not an empty text.
    return KDDBHelper::runSQLOnDatabase(
        QStringLiteral("insert into aiprojects (uid, name, super_uid, type, deleted_flag) values (?, ?, ?, 'P', 0)"),
        db, {uid, uid, parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent)});
}

bool insertTask(QSqlDatabase db, const QString &uid, const QString &project, const QString &parent)
{
    return KDDBHelper::runSQLOnDatabase(
        QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) values (?, ?, ?, ?, 0)"),
        db, {uid, uid, project, parent.isEmpty() ? QVariant(QVariant::String) : QVariant(parent)});
}

// A false return at any row keeps ensure() from committing. All tasks start in kMoveA: 50 moved
// tasks, and two subtasks for each of the five at indexes 0, 10, 20, 30 and 40, which makes 60.
bool writeFixture(QSqlDatabase db)
{
    if (!insertProject(db, kMoveA, QString()) || !insertProject(db, kMoveB, QString())
        || !insertProject(db, kBoard, QString()))
        return false;
    for (const QString &task : movedTasks()) {
        if (!insertTask(db, task, kMoveA, QString()))
            return false;
        for (const QString &subtask : subtasksOf(task)) {
            if (!insertTask(db, subtask, kMoveA, task))
                return false;
        }
    }
    const QStringList laneUIDs = lanes();
    const QStringList orderRows = initialLaneOrderRows();
    // Lane i and order row i belong together, and both start at position i.
    for (int i = 0; i < laneUIDs.size(); ++i) {
        if (!KDDBHelper::runSQLOnDatabase(
                QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, colorder, "
                               "deleted_flag) values (?, ?, 'P', ?, ?, 0)"),
                db, {laneUIDs.at(i), laneUIDs.at(i), kBoard, i})
            || !KDDBHelper::runSQLOnDatabase(
                QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                               "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) values (?, 'L', ?, '', ?, ?)"),
                db, {orderRows.at(i), laneUIDs.at(i), kBoard, i}))
            return false;
    }
    return true;
}

bool writeGroup(QSqlDatabase db, const QString &root)
{
    const QStringList projects = groupProjects(root);
    // The root, a child with a child of its own, and a second child.
    const QStringList parents = {QString(), root, projects.at(1), root};
    // Four projects with three tasks each.
    for (int i = 0; i < projects.size(); ++i) {
        if (!insertProject(db, projects.at(i), parents.at(i)))
            return false;
        for (int t = 0; t < kTasksPerGroupProject; ++t) {
            // The pattern must stay that of groupTasks(), which names these rows without reading
            // them, as in "crash-del-0/1:t2".
            if (!insertTask(db, QStringLiteral("%1:t%2").arg(projects.at(i)).arg(t), projects.at(i), QString()))
                return false;
        }
    }
    return true;
}

} // namespace

QStringList movedTasks()
{
    QStringList uids;
    for (int i = 0; i < kMovedTasks; ++i)
        uids << movedTask(i);
    return uids;
}

QStringList subtasksOf(const QString &parent)
{
    QStringList uids;
    const int index = movedTasks().indexOf(parent);
    // An unknown uid has index -1 and gets an empty list, as does a task between the steps:
    // "crash-m-20" has "crash-m-20-s0" and "crash-m-20-s1", "crash-m-21" has none.
    if (index < 0 || index % kParentStep != 0)
        return uids;
    for (int i = 0; i < kSubtasksEach; ++i)
        uids << QStringLiteral("%1-s%2").arg(parent).arg(i);
    return uids;
}

QStringList lanes()
{
    QStringList uids;
    for (int i = 0; i < kLanes; ++i)
        uids << QStringLiteral("crash-lane-%1").arg(i);
    return uids;
}

QStringList initialLaneOrderRows()
{
    QStringList uids;
    for (int i = 0; i < kLanes; ++i)
        uids << QStringLiteral("crash-laneorder-%1").arg(i);
    return uids;
}

QStringList groupProjects(const QString &root)
{
    return {root, root + QStringLiteral("/1"), root + QStringLiteral("/1/1"), root + QStringLiteral("/2")};
}

QStringList groupTasks(const QString &root)
{
    QStringList uids;
    for (const QString &project : groupProjects(root)) {
        for (int t = 0; t < kTasksPerGroupProject; ++t)
            uids << QStringLiteral("%1:t%2").arg(project).arg(t);
    }
    return uids;
}

QStringList groupRoots(QSqlDatabase db)
{
    QSqlQuery query(db);
    QStringList roots;
    // The child projects share the prefix, as in "crash-del-0/1", so only the test for a missing
    // parent leaves the roots.
    query.prepare(QStringLiteral("select uid from aiprojects where uid like ? and (super_uid is null or super_uid = '') "
                                 "order by id"));
    query.addBindValue(kGroupPrefix + QLatin1Char('%'));
    if (query.exec()) {
        while (query.next())
            roots << query.value(0).toString();
    }
    return roots;
}

bool exists(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select count(*) from aiprojects where uid = ?"));
    query.addBindValue(kBoard);
    // A query that fails counts as no fixture.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

bool ensure(QSqlDatabase db)
{
    if (exists(db))
        return true;
    SqlTransaction transaction(db);
    // The steps stop at the first that fails, so a fixture with a row missing is not committed.
    return transaction.isActive() && writeFixture(db) && transaction.commit();
}

QString liveGroup(QSqlDatabase db)
{
    QSqlQuery query(db);
    // The oldest live group comes first; a deleted_flag of null counts as live.
    query.prepare(QStringLiteral("select uid from aiprojects where uid like ? and (super_uid is null or super_uid = '') "
                                 "and coalesce(deleted_flag, 0) = 0 order by id"));
    query.addBindValue(kGroupPrefix + QLatin1Char('%'));
    if (query.exec() && query.next())
        return query.value(0).toString();
    // Deleted groups are counted as well, so the number is a new one: with "crash-del-0" and
    // "crash-del-1" both deleted, the next is "crash-del-2". This holds as long as deleted roots
    // keep their rows and stay without a parent.
    const QString root = kGroupPrefix + QString::number(groupRoots(db).size());
    SqlTransaction transaction(db);
    return transaction.isActive() && writeGroup(db, root) && transaction.commit() ? root : QString();
}

}
