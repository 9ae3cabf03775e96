/*
 * Moves tasks to the trash and back and passes two trash commands on to the library. trashRow and
 * restoreRow start from a loaded row of the task model, while trashSubtree and trashTasks take
 * uids and meet in trashSubtreeOf, which runs inside the transaction that trashTasks opens. The
 * Outcome names the tasks, their contexts and the special lists touched, and comes back blank when
 * the write fails, apart from the contexts trashRow has already read.
 */
#include "data/tasks/taskdeletion.h"

#include "data/db/sqltransaction.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"

namespace {
const QString kAll = QStringLiteral("ALL");

QString cellText(const QModelIndex &row, int column)
{
    return row.sibling(row.row(), column).data().toString();
}
}

TaskDeletion::TaskDeletion(ActionModel *tasks, ProjectListModel *library)
    : m_tasks(tasks)
    , m_library(library)
{
}

// The model's row removal is itself the one transaction: it drops the
// loaded row only once the trash is committed.
TaskDeletion::Outcome TaskDeletion::trashRow(const QModelIndex &row)
{
    Outcome outcome;
    if (!m_tasks || !row.isValid() || row.model() != m_tasks)
        return outcome;
    // The uid and the contexts are read first, since the index no longer stands for this task once
    // its row is removed.
    const QString uid = cellText(row, ActionModel::UIDColumn);
    outcome.contexts = m_tasks->getContextUIDListForItemUID(uid, kAll);
    // The parent is taken from the index in column 0, so it makes no difference which cell of the
    // row was passed in.
    const QModelIndex first = row.sibling(row.row(), 0);
    outcome.written = m_tasks->removeRows(first.row(), 1, first.parent());
    if (outcome.written) {
        outcome.uids << uid;
        outcome.lists << SpecialLists::GlobalDeleted;
    }
    return outcome;
}

TaskDeletion::Outcome TaskDeletion::trashSubtree(const QString &uid)
{
    return trashTasks(QStringList{uid});
}

TaskDeletion::Outcome TaskDeletion::trashTasks(const QStringList &uids)
{
    Outcome outcome;
    if (!m_tasks)
        return outcome;
    {
        SqlTransaction transaction(m_tasks->database());
        bool written = transaction.isActive();
        // A blank or read-only task is passed over without touching written, so the others still
        // go through. After a failed subtree the loop runs on but writes nothing more.
        for (const QString &uid : uids) {
            if (written && !uid.isEmpty() && !KDHelper::isTaskReadOnly(m_tasks, uid))
                written = trashSubtreeOf(uid, outcome);
        }
        outcome.written = written && transaction.commit();
    }
    if (!outcome.written)
        return {};
    outcome.lists << SpecialLists::GlobalDeleted;
    return outcome;
}

bool TaskDeletion::trashSubtreeOf(const QString &uid, Outcome &outcome)
{
    QStringList uids = m_tasks->getSubtasksUIDListForTaskUID(uid, QString());
    uids << uid;
    // The first refusal stops the subtree. What outcome holds by then is dropped by trashTasks,
    // which returns a blank one.
    for (const QString &task : qAsConst(uids)) {
        if (!m_tasks->checkAndMarkAsDeleted(task))
            return false;
        outcome.uids << task;
        // Contexts are not made unique here: two tasks linked to x, y and to y add x, y, y.
        outcome.contexts << m_tasks->getContextUIDListForItemUID(task, kAll);
    }
    return true;
}

TaskDeletion::Outcome TaskDeletion::restoreRow(const QModelIndex &row)
{
    Outcome outcome;
    if (!m_tasks || !row.isValid() || row.model() != m_tasks)
        return outcome;
    const QString uid = cellText(row, ActionModel::UIDColumn);
    {
        SqlTransaction transaction(m_tasks->database());
        // Restoring takes up to three writes that stand or fall together: the deleted flag, the
        // link to the parent task if there is one, and undeleteItem by uid. The && chain reaches
        // the commit only when those before it succeeded.
        bool written = transaction.isActive()
            && m_tasks->setData(row.sibling(row.row(), ActionModel::DeletedFlagColumn), QStringLiteral("0"),
                                Qt::EditRole);
        // Without this the task would come back still tied to its former parent, which may itself
        // be in the trash.
        if (written && !cellText(row, ActionModel::SuperUIDColumn).isEmpty())
            written = m_tasks->setData(row.sibling(row.row(), ActionModel::SuperUIDColumn), QStringLiteral(""),
                                       Qt::EditRole);
        outcome.written = written && m_tasks->undeleteItem(uid) && transaction.commit();
    }
    if (!outcome.written) {
        // The loaded row shows what was rolled back.
        m_tasks->reloadItemAtIndex(row);
        return {};
    }
    outcome.uids << uid;
    outcome.contexts = m_tasks->getContextUIDListForItemUID(uid, kAll);
    outcome.lists << SpecialLists::GlobalDeleted;
    return outcome;
}

// Not inside a transaction of ours: emptying the trash compacts the file
// after its commit, which no open transaction allows.
TaskDeletion::Outcome TaskDeletion::emptyTrash()
{
    return libraryCommand(&ProjectListModel::emptyTrash, {SpecialLists::GlobalDeleted});
}

TaskDeletion::Outcome TaskDeletion::moveAllCompletedToTrash()
{
    return libraryCommand(&ProjectListModel::moveAllCompletedToTrash,
                          {SpecialLists::GlobalDeleted, SpecialLists::GlobalCompleted});
}

// Taking the command as a pointer to a member function lets both callers share one check for a
// null library. The commands return nothing, so uids and contexts stay empty.
TaskDeletion::Outcome TaskDeletion::libraryCommand(void (ProjectListModel::*command)(), const QStringList &lists)
{
    Outcome outcome;
    if (!m_library)
        return outcome;
    (m_library->*command)();
    outcome.written = true;
    outcome.lists = lists;
    return outcome;
}
