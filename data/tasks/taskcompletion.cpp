/*
 * Completes and reopens tasks, one SqlTransaction for each request, and reports in an Outcome what
 * was committed. completeRow works on loaded rows: it writes through setData, goes down the child
 * rows by recursion and reads the rows back when the request fails. The other calls take uids and
 * use the model's own complete and uncomplete methods. Each path collects uids while it writes and
 * empties them when no commit follows, so a caller can act on uids without looking at half-done
 * work.
 */
#include "data/tasks/taskcompletion.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"

namespace {
const QString kAll = QStringLiteral("ALL");
}

TaskCompletion::TaskCompletion(ActionModel *model)
    : m_model(model)
{
}

TaskCompletion::Outcome TaskCompletion::completeRow(const QModelIndex &row, bool withSubtasks)
{
    Outcome outcome;
    // An index of another model, such as a proxy over this one, is refused: its row numbers and
    // parents mean nothing to m_model.
    if (!m_model || !row.isValid() || row.model() != m_model)
        return outcome;
    // One moment for the whole subtree.
    outcome.completedAt = QDateTime::currentDateTime();
    // Persistent indexes, because a write may move or drop rows before the list is used for the
    // reload.
    QVector<QPersistentModelIndex> touched;
    {
        // This block ends the transaction before the reload below, so the rows are read back after
        // the rollback and not in the middle of it.
        SqlTransaction transaction(m_model->database());
        outcome.written = transaction.isActive() && completeRowsFrom(row, withSubtasks, outcome, touched)
            && transaction.commit();
    }
    if (!outcome.written) {
        // The rows already written in memory show what was rolled back.
        for (const QPersistentModelIndex &index : qAsConst(touched)) {
            if (index.isValid())
                m_model->reloadItemAtIndex(index);
        }
        outcome.uids.clear();
    }
    return outcome;
}

bool TaskCompletion::completeRowsFrom(const QModelIndex &row, bool withSubtasks, Outcome &outcome,
                                      QVector<QPersistentModelIndex> &touched)
{
    const QString uid = row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
    outcome.contexts << m_model->getContextUIDListForItemUID(uid, kAll);
    // Noted before the write, so that a row whose own setData fails is reloaded as well.
    touched << QPersistentModelIndex(row);
    if (!m_model->setData(row.sibling(row.row(), ActionModel::CompletedDateColumn), outcome.completedAt,
                          Qt::EditRole))
        return false;
    outcome.uids << uid;
    if (!withSubtasks)
        return true;
    // Child rows hang from the index in column 0, while row may point at a cell in another column.
    const QModelIndex parent = row.sibling(row.row(), 0);
    for (int child = 0; child < m_model->rowCount(parent); ++child) {
        const QModelIndex below = m_model->index(child, 0, parent);
        if (below.isValid() && !completeRowsFrom(below, true, outcome, touched))
            return false;
    }
    return true;
}

TaskCompletion::Outcome TaskCompletion::completeTask(const QString &uid, bool withSubtasks)
{
    if (!m_model || uid.isEmpty())
        return {};
    QStringList uids;
    if (withSubtasks)
        uids = m_model->getSubtasksUIDListForTaskUID(uid, QString());
    // The task goes last: for a task P with subtasks A and B the list is A, B, P, whereas
    // completeRow writes the parent first.
    uids << uid;
    return completeTasks(uids);
}

TaskCompletion::Outcome TaskCompletion::completeTasks(const QStringList &uids)
{
    Outcome outcome;
    if (!m_model)
        return outcome;
    SqlTransaction transaction(m_model->database());
    bool written = transaction.isActive();
    for (const QString &uid : uids) {
        if (!written)
            break;
        if (uid.isEmpty())
            continue;
        written = m_model->checkAndMarkAsCompleted(uid);
        // Added even when the call just failed; the clear after the loop takes it out again.
        outcome.uids << uid;
    }
    outcome.written = written && transaction.commit();
    if (!outcome.written)
        outcome.uids.clear();
    return outcome;
}

TaskCompletion::Outcome TaskCompletion::reopenTasks(const QStringList &uids)
{
    Outcome outcome;
    if (!m_model)
        return outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive())
        return outcome;
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
        // Read while the task still carries its completion text. It is kept only when the task was
        // really reopened, so that uids and reopenedFrom stay paired by position.
        const QString completed
            = m_model->getValueForSQL(QStringLiteral("select completed_dt from aiitems where uid=?"), {uid}).toString();
        // False for an open task too: a failed write is seen at the commit,
        // since it leaves the transaction unable to commit.
        if (m_model->uncompleteItem(uid)) {
            outcome.uids << uid;
            outcome.reopenedFrom << completed;
        }
    }
    outcome.written = transaction.commit();
    if (!outcome.written) {
        outcome.uids.clear();
        outcome.reopenedFrom.clear();
    }
    return outcome;
}

TaskCompletion::Outcome TaskCompletion::setCompletions(const QVariantMap &completedAt)
{
    Outcome outcome;
    if (!m_model)
        return outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive())
        return outcome;
    // The map runs in key order, not in the order the caller filled it: with keys b and a, the
    // task a is written first and stands first in uids.
    for (auto it = completedAt.cbegin(); it != completedAt.cend(); ++it) {
        const QString completed = it.value().toString();
        if (it.key().isEmpty())
            continue;
        // An open task stays open: only a failed write ends the request.
        if (completed.isEmpty())
            m_model->uncompleteItem(it.key());
        else if (!m_model->completeItem(it.key(), completed))
            return {};
        outcome.uids << it.key();
    }
    outcome.written = transaction.commit();
    if (!outcome.written)
        outcome.uids.clear();
    return outcome;
}
