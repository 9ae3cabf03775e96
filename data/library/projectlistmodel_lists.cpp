/*
 * Collects the uids that belong to a project or context: subprojects, swim lanes, tasks and
 * subcontexts. The nested lists share one walk, preorder, which calls back for the children of
 * each uid, while UidQuery keeps a prepared statement ready to be run again at each step. Lanes
 * and the tasks of a context are flat and need a single statement. Nothing here writes or touches
 * the model's rows, and a failed statement is logged and read as an empty list, so an empty result
 * doesn't prove that nothing is stored.
 */
#include "data/library/projectlistmodel.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <functional>

namespace {

// Always the first entry of a lane list, put there by the code rather than taken from the query.
const QString kBacklogLane = QStringLiteral("INTERNAL SWIMLANE BACKLOG");

// Lets callers pass a default-constructed, and so invalid, connection to mean the master database.
QSqlDatabase connectionOrMaster(QSqlDatabase db)
{
    return db.isValid() ? db : KDDBHelper::masterDatabase();
}

// One prepared statement, run again for every uid of a walk.
class UidQuery
{
public:
    UidQuery(QSqlDatabase db, const QString &sql)
        : m_query(db)
    {
        // Has to be set before the statement is executed. Rows are read once from first to last,
        // so the driver needn't keep them for going back.
        m_query.setForwardOnly(true);
        m_prepared = SqlDialect::prepare(m_query, sql);
        if (!m_prepared)
            kdDebug() << "ProjectListModel" << sql << m_query.lastError();
    }

    // Column 0 of every row as text; empty when the statement fails.
    QStringList run(const QVariantList &values)
    {
        // The rows are copied into a list before returning, which lets preorder run the same
        // statement for a deeper level while it is still partway through this one.
        QStringList uids;
        if (!m_prepared)
            return uids;
        // Values are bound by position, so their order has to follow the question marks in the
        // statement.
        for (const QVariant &value : values)
            m_query.addBindValue(value);
        if (!SqlDialect::exec(m_query)) {
            kdDebug() << "ProjectListModel" << m_query.lastQuery() << m_query.lastError();
            return uids;
        }
        while (m_query.next())
            uids << m_query.value(0).toString();
        // Releases the result set while keeping the statement prepared for the next uid.
        m_query.finish();
        return uids;
    }

private:
    QSqlQuery m_query;
    bool m_prepared = false;
};

// Pre-order walk: each uid is followed by everything below it before its
// next sibling. Parent links that arrive from outside can loop, so every
// uid is taken once and the start never comes back as its own descendant.
QStringList preorder(const QString &start, const std::function<QStringList(const QString &)> &childrenOf)
{
    // The walk keeps its own stack instead of recursing: levels holds the sibling lists from the
    // start down to the current depth, next the position in each. With A and B below the start and
    // A1 below A, the result is A, A1, B; the start itself isn't in it.
    QStringList result;
    QSet<QString> seen{start};
    QVector<QStringList> levels{childrenOf(start)};
    QVector<int> next{0};
    while (!levels.isEmpty()) {
        // This sibling list is used up, so the walk goes back to the one above it.
        if (next.last() >= levels.last().size()) {
            levels.removeLast();
            next.removeLast();
            continue;
        }
        // The position moves on before the walk descends, so that on return it continues with the
        // next sibling. The uid is copied because appending to levels below may move the lists.
        const QString uid = levels.last().at(next.last()++);
        // An empty uid has to be skipped: the callbacks for projects and contexts would answer it
        // with the whole top level.
        if (uid.isEmpty() || seen.contains(uid))
            continue;
        seen.insert(uid);
        result << uid;
        levels << childrenOf(uid);
        next << 0;
    }
    return result;
}

// Keeps the first occurrence of each uid, and with it the order of the query.
QStringList withoutRepeats(const QStringList &uids)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString &uid : uids) {
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            unique << uid;
        }
    }
    return unique;
}

}

QStringList ProjectListModel::getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db)
{
    kdDebug() << "ProjectListModel::getSubprojectUIDListForProjectUID" << uid;
    db = connectionOrMaster(db);
    const QString live = QStringLiteral(" and (deleted_flag=0 or deleted_flag is null) order by id");
    // The top level needs its own statement, since it is stored as empty text or as null and
    // super_uid=? doesn't match null. It is used only when the start is empty, as the walk never
    // descends into an empty uid.
    UidQuery topLevel(db, QStringLiteral("select uid from aiprojects where (super_uid='' or super_uid is null)")
                              + live);
    UidQuery children(db, QStringLiteral("select uid from aiprojects where super_uid=?") + live);
    return preorder(uid, [&](const QString &parent) {
        return parent.isEmpty() ? topLevel.run({}) : children.run({parent});
    });
}

QStringList ProjectListModel::getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db)
{
    kdDebug() << "ProjectListModel::getSwimLaneUIDListForProjectUID" << uid;
    db = connectionOrMaster(db);
    const QString live = QStringLiteral(" and (k.deleted_flag=0 or k.deleted_flag is null)");
    QStringList lanes;
    // Templates from before lane orders existed have no order table.
    if (SqlDialect::tableExists(db, QStringLiteral("aikanbanstreamsorting"))) {
        // min() reduces several saved positions to the lowest, so a lane record gives one row.
        // Lanes without a position get 999999999 and follow in id order: with ids 1, 2, 3 and
        // positions none, 5, 2 the result is 3, 2, 1.
        UidQuery ordered(db, QStringLiteral("select uid from (select k.id, k.uid, coalesce((select min(s.sorting) "
                                            "from aikanbanstreamsorting s where s.ASSOC_TYPE=? "
                                            "and s.ASSOC_TARGET=? and s.aikanbanstreams_uid=k.uid), 999999999) "
                                            "as lane_order from aikanbanstreams k where k.ASSOC_TYPE=? "
                                            "and k.ASSOC_TARGET=?")
                                 + live + QStringLiteral(") lanes order by lane_order, id"));
        // The first pair belongs to the inner select on the order table, the second to the lanes
        // themselves.
        lanes = ordered.run({QStringLiteral("L"), uid, QStringLiteral("P"), uid});
    } else {
        UidQuery unordered(db, QStringLiteral("select k.uid from aikanbanstreams k where k.ASSOC_TYPE=? "
                                              "and k.ASSOC_TARGET=?")
                                   + live + QStringLiteral(" order by k.id"));
        lanes = unordered.run({QStringLiteral("P"), uid});
    }
    // Removed here and put in front below, so the backlog comes exactly once even if a stored lane
    // carries its uid.
    lanes.removeAll(kBacklogLane);
    return QStringList{kBacklogLane} + withoutRepeats(lanes);
}

QStringList ProjectListModel::getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db)
{
    kdDebug() << "ProjectListModel::getTasksUIDListForProjectUID" << uid;
    db = connectionOrMaster(db);
    // aiprojects_uid can hold the uid of another task as well as a project's, so the same
    // statement finds the tasks of the project and those filed under each task. Deleted tasks are
    // included.
    UidQuery filedUnder(db, QStringLiteral("select uid from aiitems where aiprojects_uid=? order by id"));
    return preorder(uid, [&](const QString &parent) { return filedUnder.run({parent}); });
}

QStringList ProjectListModel::getSubcontextUIDListForContextUID(const QString &uid) const
{
    kdDebug() << "ProjectListModel::getSubcontextUIDListForContextUID" << uid;
    const QString live = QStringLiteral(" and (deleted_flag=0 or deleted_flag is null) order by id");
    UidQuery topLevel(m_db, QStringLiteral("select uid from aicontexts where (super_uid='' or super_uid is null)")
                                + live);
    UidQuery children(m_db, QStringLiteral("select uid from aicontexts where super_uid=?") + live);
    // Same walk as for subprojects. A deleted context isn't returned by the statements, so what
    // lies below it isn't reached either.
    return preorder(uid, [&](const QString &parent) {
        return parent.isEmpty() ? topLevel.run({}) : children.run({parent});
    });
}

// The tasks of the context's live links: a removed link, or one whose task
// is in the trash or gone, counts no more than it does in the context's list.
QStringList ProjectListModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db)
{
    UidQuery links(connectionOrMaster(db),
                   QStringLiteral("select l.itemuid from aiitemcontext l join aiitems ai on ai.uid = l.itemuid "
                                  "where l.contextuid=? and coalesce(l.deleted_flag, 0) = 0 "
                                  "and coalesce(ai.deleted_flag, 0) = 0 order by l.id"));
    QStringList tasks = links.run({uid});
    tasks.removeAll(QString());
    return tasks;
}
