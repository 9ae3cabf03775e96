// Trash and bulk task operations: purging the trash, moving every completed
// task to the trash, moving every overdue task to now, and the guarded soft
// deletion of one task.

#include "data/library/projectlistmodel.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

using namespace SpecialLists;

namespace {

const QString kTasks = QStringLiteral(" from aiitems ai where ");

ProjectListModel::Statement fromActionModel(const ActionModel::SqlStatement &statement)
{
    return ProjectListModel::Statement().add(statement.sql, statement.values);
}

QString now()
{
    return KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
}

}

// --- which tasks ---

ProjectListModel::Statement ProjectListModel::trashedCondition() const
{
    return Statement()
        .add(QStringLiteral("(ai.super_uid=? or ai.deleted_flag=1 or ai.aiprojects_uid=?)"),
             {GlobalDeleted, GlobalDeleted})
        .add(fromActionModel(ActionModel::protectionCondition(m_authenticationLevel)));
}

// Completed as the task lists show it, not hidden by the protection level.
ProjectListModel::Statement ProjectListModel::completedCondition() const
{
    return Statement()
        .add(ActionModel::liveTaskCondition() + QStringLiteral(" and ") + ActionModel::completedTaskCondition())
        .add(fromActionModel(ActionModel::protectionCondition(m_authenticationLevel)));
}

// Open tasks whose review date lies before today's local midnight.
ProjectListModel::Statement ProjectListModel::overdueCondition() const
{
    const QString midnight = KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate(), QTime(0, 0)));
    return Statement()
        .add(QStringLiteral("ai.review_dt < ? and"), {midnight})
        .add(ActionModel::liveTaskCondition() + QStringLiteral(" and not (")
             + ActionModel::completedTaskCondition() + QStringLiteral(")"))
        .add(fromActionModel(ActionModel::protectionCondition(m_authenticationLevel)));
}

QStringList ProjectListModel::itemsDeleted() const
{
    QStringList uids = readUIDs(Statement().add(QStringLiteral("select ai.uid") + kTasks).add(trashedCondition()).add(
        QStringLiteral(" order by ai.id")));
    uids.removeDuplicates();
    return uids;
}

QStringList ProjectListModel::itemsCompleted() const
{
    QStringList uids = readUIDs(Statement().add(QStringLiteral("select ai.uid") + kTasks).add(completedCondition()).add(
        QStringLiteral(" order by ai.id")));
    uids.removeDuplicates();
    return uids;
}

// --- writes ---

QStringList ProjectListModel::updateTasksWhere(const Statement &assignments, const Statement &condition)
{
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return {};
    QStringList uids
        = readUIDs(Statement().add(QStringLiteral("select ai.uid") + kTasks).add(condition).add(
            QStringLiteral(" order by ai.id")));
    uids.removeDuplicates();
    uids.removeAll(QString());
    if (!uids.isEmpty()) {
        // One statement for the set; the same condition inside the same
        // transaction selects the same tasks as the list just read.
        const Statement update = Statement()
                                     .add(QStringLiteral("update aiitems set "))
                                     .add(assignments)
                                     .add(QStringLiteral(" where uid in (select ai.uid") + kTasks)
                                     .add(condition)
                                     .add(QStringLiteral(")"));
        if (!runCommand(update.sql, update.values))
            return {};
        for (const QString &uid : qAsConst(uids))
            if (!addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid))
                return {};
    }
    return transaction.commit() ? uids : QStringList();
}

void ProjectListModel::emptyTrash()
{
    // Purged rows stay, so their attachments stay; only attachments whose
    // task row is gone are removed. That removal is not logged: an
    // attachment can arrive by sync before its task, and a logged delete
    // would remove it on every device.
    const QString orphans = QStringLiteral("select a.uid from aiattachments a where a.itemuid is not null and "
                                           "not exists (select 1 from aiitems ai where ai.uid = a.itemuid)");
    {
        SqlTransaction transaction(m_db);
        if (!transaction.isActive())
            return;
        updateTasksWhere(Statement().add(QStringLiteral("deleted_flag=?"), {2}), trashedCondition());
        runCommand(QStringLiteral("delete from aiattachments where uid in (") + orphans + QStringLiteral(")"));
        if (!transaction.commit())
            return;
    }
    SqlDialect::compact(m_db);
}

void ProjectListModel::moveAllCompletedToTrash()
{
    // The deletion date stays as it is: the trash shows when they were done.
    updateTasksWhere(Statement().add(QStringLiteral("deleted_flag=?"), {1}), completedCondition());
}

void ProjectListModel::moveAllOverdueToToday()
{
    // Every moved task gets the same moment, taken once.
    updateTasksWhere(Statement().add(QStringLiteral("review_dt=?"), {now()}), overdueCondition());
}

void ProjectListModel::checkAndMarkItemAsDeleted(const QString &uid)
{
    if (uid.isEmpty())
        return;
    updateTasksWhere(Statement().add(QStringLiteral("deleted_flag=?, deleted_dt=?"), {1, now()}),
                     Statement().add(QStringLiteral("ai.uid=? and"), {uid}).add(ActionModel::liveTaskCondition()));
}

bool ProjectListModel::moveTasksOfProjectToTrash(const QString &uid)
{
    bool completed = false;
    trashTasksOfProject(uid, &completed);
    return completed;
}

QStringList ProjectListModel::trashTasksOfProject(const QString &uid, bool *completedAmong)
{
    const Statement ofProject =
        Statement().add(QStringLiteral("ai.aiprojects_uid=? and"), {uid}).add(ActionModel::liveTaskCondition());
    *completedAmong = getValueForSQL(QStringLiteral("select count(*)") + kTasks + ofProject.sql
                                         + QStringLiteral(" and") + ActionModel::completedTaskCondition(),
                                     ofProject.values)
                          .toInt()
        > 0;
    return updateTasksWhere(Statement().add(QStringLiteral("deleted_flag=?, deleted_dt=?"), {1, now()}), ofProject);
}
