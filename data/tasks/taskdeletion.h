#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QStringList>

class ActionModel;
class ProjectListModel;

// Moving tasks to the Trash and back, and the trash commands of the
// library. Each call writes one request in one transaction, with the
// change-log rows of every task; sync hears of it only after the commit. A
// failed step leaves nothing of the request.
class TaskDeletion
{
public:
    struct Outcome
    {
        // Committed. False: nothing of the request is stored, uids is empty.
        bool written = false;
        // The tasks trashed or restored, in writing order.
        QStringList uids;
        // Their contexts, for the counts.
        QStringList contexts;
        // The special lists whose counts change.
        QStringList lists;
    };

    explicit TaskDeletion(ActionModel *tasks, ProjectListModel *library = nullptr);

    // The row, through its model: the loaded list loses it.
    Outcome trashRow(const QModelIndex &row);
    // The task and its subtasks, the subtasks first.
    Outcome trashSubtree(const QString &uid);
    // The subtree of each task; tasks the user may only read are left alone.
    Outcome trashTasks(const QStringList &uids);
    // A trashed row back as a top-level task of its project.
    Outcome restoreRow(const QModelIndex &row);

    // The library's commands write all or nothing on their own and report
    // no tasks.
    Outcome emptyTrash();
    Outcome moveAllCompletedToTrash();

private:
    bool trashSubtreeOf(const QString &uid, Outcome &outcome);
    Outcome libraryCommand(void (ProjectListModel::*command)(), const QStringList &lists);

    QPointer<ActionModel> m_tasks;
    QPointer<ProjectListModel> m_library;
};
