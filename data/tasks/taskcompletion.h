#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class ActionModel;

// Completing and reopening tasks. Each call writes one request in one
// transaction, with the change-log rows of every task; sync hears of it
// only after the commit. A failed step leaves nothing of the request.
class TaskCompletion
{
public:
    struct Outcome
    {
        // Committed. False: nothing of the request is stored, uids is empty.
        bool written = false;
        // In writing order: the tasks completed (or found completed
        // already), or the tasks reopened.
        QStringList uids;
        // The moment stored on rows completed through completeRow.
        QDateTime completedAt;
        // The contexts of rows completed through completeRow, for their
        // counts; read before the write.
        QStringList contexts;
        // The stored completion text of each task reopened, in the order
        // of uids, for the caller's undo record.
        QStringList reopenedFrom;
    };

    explicit TaskCompletion(ActionModel *model);

    // The row and, with subtasks, the rows below it in the model, parents
    // first. Written through the model, so the loaded rows follow; after a
    // failure they are read back.
    Outcome completeRow(const QModelIndex &row, bool withSubtasks);
    // The task by uid; with subtasks, its subtasks first.
    Outcome completeTask(const QString &uid, bool withSubtasks);
    // The tasks as given; completed ones keep their time, blanks are skipped.
    Outcome completeTasks(const QStringList &uids);
    // Those of the tasks that are completed; open ones are left alone.
    Outcome reopenTasks(const QStringList &uids);
    // Each task of the map back to its completion text: an empty one
    // reopens it, a date completes it at that moment. Undo and Redo of a
    // reopened chain of tasks.
    Outcome setCompletions(const QVariantMap &completedAt);

private:
    bool completeRowsFrom(const QModelIndex &row, bool withSubtasks, Outcome &outcome,
                          QVector<QPersistentModelIndex> &touched);

    QPointer<ActionModel> m_model;
};
