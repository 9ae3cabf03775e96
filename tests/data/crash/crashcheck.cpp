/*
 * Checks that a database holds whole user actions only, and returns what does not fit as a list of
 * texts. The change log and the push queue are first counted into hashes by change type, table and
 * uid. The log then tells how often tasks were moved, groups deleted and lanes dragged, and the
 * rows of the tables must show the state after just that many actions. A damaged file, one without
 * tables or one without the fixture ends the check early; otherwise problems are gathered, so one
 * call can report several. Figures for the caller go into the Summary on the way.
 */
#include "tests/data/crash/crashcheck.h"

#include "tests/data/crash/crashfixture.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

using namespace CrashFixture;

namespace CrashCheck {

namespace {

// These names are compared with the text in the log and queue rows, case included, so they must
// match what is stored there letter by letter.
const QString kItems = QStringLiteral("aiitems");
const QString kProjects = QStringLiteral("aiprojects");
const QString kLaneOrders = QStringLiteral("aikanbanstreamsorting");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kInsert = QStringLiteral("INSERT");
const QString kDelete = QStringLiteral("DELETE");
const int kExamples = 5;

// Rows as "a|b|c"; the statements are the checker's own.
QStringList rows(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList result;
    // A failed statement gives one row with its text instead of an empty list, so it cannot pass
    // for a table without rows.
    if (!query.exec())
        return {QStringLiteral("<statement failed: %1>").arg(sql)};
    while (query.next()) {
        QStringList columns;
        for (int column = 0; column < query.record().count(); ++column)
            columns << query.value(column).toString();
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

// The order of the parts must stay that of the columns in the two grouping statements of run(), or
// logged() would find nothing.
QString key(const QString &changetype, const QString &table, const QString &uid)
{
    return changetype + QLatin1Char('|') + table + QLatin1Char('|') + uid;
}

// "changetype|table|uid" to the number of its rows.
QHash<QString, int> countedRows(QSqlDatabase db, const QString &sql)
{
    QHash<QString, int> counts;
    for (const QString &row : rows(db, sql)) {
        // The count is the last column, so the last bar separates it: "UPDATE|aiitems|crash-1|3"
        // becomes the key "UPDATE|aiitems|crash-1" with 3.
        const int split = row.lastIndexOf(QLatin1Char('|'));
        counts[row.left(split)] += row.mid(split + 1).toInt();
    }
    return counts;
}

// uid to its column, for the fixture's rows of a table.
QHash<QString, QString> columnOf(QSqlDatabase db, const QString &table, const QString &column)
{
    QHash<QString, QString> values;
    // NULL reads as empty text, so a task without a parent looks the same whether its column holds
    // NULL or ''.
    for (const QString &row : rows(db, QStringLiteral("select uid, coalesce(%1, '') from %2 where uid like 'crash-%'")
                                           .arg(column, table))) {
        // Split at the first bar, unlike countedRows(): the uid comes first here, and a bar in the
        // value stays part of it.
        const int split = row.indexOf(QLatin1Char('|'));
        values.insert(row.left(split), row.mid(split + 1));
    }
    return values;
}

// Sorting makes the message independent of the order a hash gives its keys in. Seven lines show
// the first five and " and 2 more"; five or fewer are shown in full.
QString examples(QStringList lines)
{
    lines.sort();
    const int more = lines.size() - kExamples;
    QString text = lines.mid(0, kExamples).join(QStringLiteral(", "));
    if (more > 0)
        text += QStringLiteral(" and %1 more").arg(more);
    return text;
}

// One check of one database. run() is meant to be called once per object and Summary, because it
// adds to the row and deletion counts already there.
class Checker
{
public:
    // summary must not be null, as run() writes to it unconditionally; confirmed may be null,
    // which excuses no record. Both are kept as pointers and must outlive the object.
    Checker(QSqlDatabase db, Summary *summary, const QSet<QString> *confirmed)
        : m_db(db)
        , m_summary(summary)
        , m_confirmed(confirmed)
    {
    }

    QStringList run()
    {
        // Comes first because rows read from a damaged file would say nothing about whether an
        // action was whole.
        if (!checkIntegrity())
            return m_problems;
        // A kill in the first commit leaves a journal that takes the file
        // back to no tables at all.
        m_summary->tables = rows(m_db, QStringLiteral("select count(*) from sqlite_master where type = 'table'"))
                            != QStringList{QStringLiteral("0")};
        if (!m_summary->tables)
            return m_problems;
        m_log = countedRows(m_db, QStringLiteral("select changetype, tablename, uid, count(*) from aisynclog "
                                                 "group by changetype, tablename, uid"));
        // The action column takes the place of changetype in the key, so checkQueue() can compare
        // both hashes key by key.
        m_queue = countedRows(m_db, QStringLiteral("select action, tablename, uid, count(*) from aisyncdispatch "
                                                   "group by action, tablename, uid"));
        for (int count : qAsConst(m_log))
            m_summary->logRows += count;
        for (int count : qAsConst(m_queue))
            m_summary->queueRows += count;
        // Needs no fixture, so it runs before the test for one: log and queue have to agree at
        // that stage too.
        checkQueue();
        m_summary->fixture = exists(m_db);
        if (!m_summary->fixture) {
            // Without the fixture an empty log is the one valid state. The action checks are
            // skipped, since they would report its tasks and lanes as lost.
            if (!m_log.isEmpty())
                fail(QStringLiteral("change-log rows before the fixture: %1").arg(examples(m_log.keys())));
            return m_problems;
        }
        checkMove();
        checkDeletions();
        checkLanes();
        checkEveryLogRowBelongsToAnAction();
        return m_problems;
    }

private:
    void fail(const QString &problem) { m_problems << problem; }

    int logged(const QString &changetype, const QString &table, const QString &uid) const
    {
        // A key that was not logged counts as 0, and value() does not add it to the hash.
        return m_log.value(key(changetype, table, uid));
    }

    bool checkIntegrity()
    {
        // SQLite answers with the single row "ok" for a sound file and with a description of what
        // it found otherwise.
        const QStringList result = rows(m_db, QStringLiteral("pragma integrity_check"));
        if (result == QStringList{QStringLiteral("ok")})
            return true;
        fail(QStringLiteral("integrity_check: %1").arg(result.join(QStringLiteral("; "))));
        return false;
    }

    // The push queue holds one row for each change-log row, but for the
    // records the cloud confirmed.
    void checkQueue()
    {
        QStringList unqueued;
        QStringList unlogged;
        // Lists only what from has more of, so it takes one call in each direction to find all
        // differences. With 3 log rows and 1 queue row for a key, the first call notes "x2" and
        // the second, at -2, nothing.
        const auto differences = [](const QHash<QString, int> &from, const QHash<QString, int> &to,
                                    QStringList &into, const QSet<QString> *excused) {
            for (auto it = from.cbegin(); it != from.cend(); ++it) {
                const int missing = it.value() - to.value(it.key());
                // section() drops the change type, so the confirmed set holds "table|uid" and an
                // entry excuses the record for all its change types.
                if (missing > 0 && !(excused && excused->contains(it.key().section(QLatin1Char('|'), 1))))
                    into << QStringLiteral("%1 x%2").arg(it.key()).arg(missing);
            }
        };
        differences(m_log, m_queue, unqueued, m_confirmed);
        // No record is excused here: a confirmation explains a queue row that is gone, not one
        // that was never logged.
        differences(m_queue, m_log, unlogged, nullptr);
        if (!unqueued.isEmpty())
            fail(QStringLiteral("change-log rows without their push-queue row (%1 kinds): %2")
                     .arg(unqueued.size())
                     .arg(examples(unqueued)));
        if (!unlogged.isEmpty())
            fail(QStringLiteral("push-queue rows without their change-log row (%1 kinds): %2")
                     .arg(unlogged.size())
                     .arg(examples(unlogged)));
    }

    // The moved tasks all in one project at its top level, their subtasks
    // with them; each move logs every task it changed once, so all carry
    // the same number of log rows, and that number tells where they are.
    void checkMove()
    {
        const QHash<QString, QString> projects = columnOf(m_db, kItems, QStringLiteral("aiprojects_uid"));
        const QHash<QString, QString> parents = columnOf(m_db, kItems, QStringLiteral("super_uid"));
        const QStringList moved = movedTasks();
        // The first task sets the measure for the others; constFirst() needs movedTasks() to be
        // non-empty.
        const int moves = logged(kUpdate, kItems, moved.constFirst());
        m_summary->moves = moves;
        // The moves alternate between the two projects, starting from kMoveA: after 0 or 4 moves
        // the tasks belong there, after 3 in kMoveB.
        const QString expected = moves % 2 == 0 ? kMoveA : kMoveB;
        QStringList misplaced;
        QStringList unlogged;
        for (const QString &task : moved) {
            // contains() makes a task whose row is gone count as misplaced, whatever value() gives
            // for it.
            if (!projects.contains(task) || projects.value(task) != expected || !parents.value(task).isEmpty())
                misplaced << QStringLiteral("%1 in %2 below '%3'").arg(task, projects.value(task), parents.value(task));
            if (logged(kUpdate, kItems, task) != moves)
                unlogged << QStringLiteral("%1 x%2").arg(task).arg(logged(kUpdate, kItems, task));
            for (const QString &subtask : subtasksOf(task)) {
                // A move changes a subtask's project but must leave it below the same parent.
                if (projects.value(subtask) != expected || parents.value(subtask) != task)
                    misplaced << QStringLiteral("%1 in %2 below '%3'")
                                     .arg(subtask, projects.value(subtask), parents.value(subtask));
                if (logged(kUpdate, kItems, subtask) != moves)
                    unlogged << QStringLiteral("%1 x%2").arg(subtask).arg(logged(kUpdate, kItems, subtask));
            }
        }
        if (!misplaced.isEmpty())
            fail(QStringLiteral("move not whole after %1 moves (all belong in %2): %3")
                     .arg(moves)
                     .arg(expected, examples(misplaced)));
        // If the first task alone lacks a log row, the list names the others, since they are
        // measured by it.
        if (!unlogged.isEmpty())
            fail(QStringLiteral("moved tasks whose change-log rows differ from the first one's %1: %2")
                     .arg(moves)
                     .arg(examples(unlogged)));
    }

    // A group is deleted with all its projects and tasks, each logged once,
    // or not at all and not logged.
    void checkDeletions()
    {
        const QHash<QString, QString> projectFlags = columnOf(m_db, kProjects, QStringLiteral("deleted_flag"));
        const QHash<QString, QString> taskFlags = columnOf(m_db, kItems, QStringLiteral("deleted_flag"));
        // The empty text stands for NULL here and means live, like "0"; any other value means
        // deleted.
        const auto isDeleted = [](const QString &flag) { return !flag.isEmpty() && flag != QLatin1String("0"); };
        for (const QString &root : groupRoots(m_db)) {
            // The root's flag decides for the group: its projects and tasks must all agree with
            // it, whichever state it shows.
            const bool deleted = isDeleted(projectFlags.value(root));
            if (deleted)
                ++m_summary->deletions;
            QStringList broken;
            const auto check = [&](const QHash<QString, QString> &flags, const QString &table, const QString &uid) {
                if (!flags.contains(uid))
                    broken << uid + QStringLiteral(" missing");
                else if (isDeleted(flags.value(uid)) != deleted)
                    broken << QStringLiteral("%1 deleted_flag %2").arg(uid, flags.value(uid));
                // The count must match exactly, so a record logged twice is reported as well. In a
                // deleted group, a task still live and not logged gives two entries, "deleted_flag
                // 0" and "logged x0".
                if (logged(kUpdate, table, uid) != (deleted ? 1 : 0))
                    broken << QStringLiteral("%1 logged x%2").arg(uid).arg(logged(kUpdate, table, uid));
            };
            for (const QString &project : groupProjects(root))
                check(projectFlags, kProjects, project);
            for (const QString &task : groupTasks(root))
                check(taskFlags, kItems, task);
            if (!broken.isEmpty())
                fail(QStringLiteral("deletion of %1 not whole (%2): %3")
                         .arg(root, deleted ? QStringLiteral("deleted") : QStringLiteral("live"), examples(broken)));
        }
    }

    // The board's order names every lane once, in places 0..n-1. A drag
    // deletes the order rows and inserts new ones: a row is there exactly
    // when it came with the fixture or its insert was logged, and its delete
    // was not.
    void checkLanes()
    {
        QStringList laneUIDs;
        QStringList places;
        QSet<QString> present;
        for (const QString &row :
             rows(m_db, QStringLiteral("select uid, aikanbanstreams_uid, sorting from aikanbanstreamsorting "
                                       "where ASSOC_TYPE = 'L' and ASSOC_TARGET = ? order by sorting"),
                  {kBoard})) {
            const QStringList columns = row.split(QLatin1Char('|'));
            present.insert(columns.value(0));
            laneUIDs << columns.value(1);
            places << columns.value(2);
        }
        QStringList sortedLanes = laneUIDs;
        sortedLanes.sort();
        QStringList expectedPlaces;
        for (int i = 0; i < kLanes; ++i)
            expectedPlaces << QString::number(i);
        // The lanes are compared sorted, so the order a drag left them in is not judged. The
        // places are compared as read: with three lanes they must be 0, 1, 2, and a gap or a
        // repeated place fails.
        if (sortedLanes != lanes() || places != expectedPlaces)
            fail(QStringLiteral("lane order not whole: lanes %1 in places %2")
                     .arg(laneUIDs.join(QLatin1Char(',')), places.join(QLatin1Char(','))));

        const QStringList initial = initialLaneOrderRows();
        // Takes in the rows present, those of the fixture and, below, those logged. A row missing
        // from the table or from the log would escape if just one of these were looked at.
        QSet<QString> uids(present);
        uids += QSet<QString>(initial.cbegin(), initial.cend());
        int deletes = 0;
        for (auto it = m_log.cbegin(); it != m_log.cend(); ++it) {
            const QStringList parts = it.key().split(QLatin1Char('|'));
            if (parts.value(1) != kLaneOrders)
                continue;
            uids.insert(parts.value(2));
            if (parts.value(0) == kDelete)
                deletes += it.value();
            else if (parts.value(0) != kInsert)
                fail(QStringLiteral("lane order row logged as %1: %2").arg(parts.value(0), parts.value(2)));
        }
        // One drag deletes an order row per lane, so with three lanes six deletes make two drags.
        m_summary->laneDrags = deletes / kLanes;
        QStringList broken;
        for (const QString &uid : qAsConst(uids)) {
            const int inserts = logged(kInsert, kLaneOrders, uid);
            const int removals = logged(kDelete, kLaneOrders, uid);
            const bool fromFixture = initial.contains(uid);
            // A fixture row after the first drag has no insert and one delete, so it must be
            // absent; a row from the latest drag has one insert and no delete, so it must be
            // present.
            const bool expected = (fromFixture || inserts == 1) && removals == 0;
            // An order row's uid is not used again after its delete, hence at most one insert and
            // one delete each, and no insert for a fixture row.
            if (inserts > 1 || removals > 1 || (fromFixture && inserts > 0) || expected != present.contains(uid))
                broken << QStringLiteral("%1 %2 inserted x%3 deleted x%4")
                              .arg(uid, present.contains(uid) ? QStringLiteral("present") : QStringLiteral("absent"))
                              .arg(inserts)
                              .arg(removals);
        }
        if (!broken.isEmpty())
            fail(QStringLiteral("lane order rows and their change-log rows differ: %1").arg(examples(broken)));
    }

    void checkEveryLogRowBelongsToAnAction()
    {
        QStringList strangers;
        for (auto it = m_log.cbegin(); it != m_log.cend(); ++it) {
            const QStringList parts = it.key().split(QLatin1Char('|'));
            const bool fixtureRow = parts.value(2).startsWith(QLatin1String("crash-"))
                && (parts.value(1) == kItems || parts.value(1) == kProjects);
            // Lane order rows pass by their table alone, whatever their uid, because checkLanes()
            // has already judged each logged one.
            if (!fixtureRow && parts.value(1) != kLaneOrders)
                strangers << it.key();
        }
        if (!strangers.isEmpty())
            fail(QStringLiteral("change-log rows no action writes: %1").arg(examples(strangers)));
    }

    QSqlDatabase m_db;
    Summary *m_summary;
    const QSet<QString> *m_confirmed;
    QStringList m_problems;
    // Both hashes are filled in run() before the first check and only read afterwards.
    QHash<QString, int> m_log;
    QHash<QString, int> m_queue;
};

} // namespace

QString Summary::text() const
{
    // Follows the stages of run(), so the counts of actions appear only once there is a fixture to
    // count them on.
    if (!tables)
        return QStringLiteral("no tables yet");
    if (!fixture)
        return QStringLiteral("no fixture yet; %1 change-log rows, %2 push-queue rows").arg(logRows).arg(queueRows);
    return QStringLiteral("%1 moves, %2 deletions, %3 lane drags; %4 change-log rows, %5 push-queue rows")
        .arg(moves)
        .arg(deletions)
        .arg(laneDrags)
        .arg(logRows)
        .arg(queueRows);
}

QStringList problems(QSqlDatabase db, Summary *summary, const QSet<QString> *confirmed)
{
    // An empty list means that no check found a problem. The Checker lives just for this call, so
    // the two pointers are not kept beyond it.
    return Checker(db, summary, confirmed).run();
}

}
