#pragma once

#include "data/tasks/listkind.h"
#include "data/values/kdhelper.h"

#include <QDateTime>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class ActionModel;

// What a move wrote, for the caller's undo record, recounts and reloads.
// The lists run in the order of uids.
struct TaskMoveOutcome
{
    // False: nothing of the move was stored.
    bool written = false;
    QStringList uids;
    QStringList oldParents;
    QStringList newParents;
    QStringList oldProjects;
    QStringList newProjects;
    // Subtasks written through the rows model the caller shows.
    QStringList shownSubtasks;
    // The model's rows were read again while the move was written.
    bool modelReloaded = false;
};

// One drop of a task on the scene, as the scene reads it from the pointer:
// the task goes under parent (none: the top level) in project, and into
// the list's manual order next to or first under reference.
struct TaskDrop
{
    QString uid;
    QString parent;
    QString project;
    QString reference;
    int orderPosition = 1;
    // False in lists that show tasks by context or by date: only the manual
    // order changes.
    bool moves = true;
    bool subtasksFollow = false;
};

// A task made by a drop: name, link and note, and the values the list it
// lands in gives it.
struct DroppedTask
{
    QString name;
    QString link;
    QString note;
    QString review;
};

// The writes of moving tasks: drops on rows, on projects and on the list,
// multi-selection moves, parent changes undone, the manual order, and the
// tasks drops make. Each call is one transaction on the model's database
// with the model's own change-log writes; nothing of a failed call stays,
// and sync hears of it only after the outermost commit. No task of a
// read-only shared project moves, and none moves into one.
class TaskMoves
{
public:
    explicit TaskMoves(ActionModel *model);

    // --- moves (taskmoves.cpp) ---
    // One task dropped on the scene; the manual order too when the list is
    // sorted by hand. When the moved subtree changes the rows the order is
    // built from, the move is written again from the rows after it.
    TaskMoveOutcome dropTask(const TaskDrop &drop);
    // The writable tasks of uids to the top level of project, their
    // subtasks following them; a few statements for any number of tasks.
    TaskMoveOutcome moveTasksToProject(const QStringList &uids, const QString &project);
    // uid under parent in project (none: it keeps its project); its
    // subtasks follow into project when subtasksFollow is set.
    TaskMoveOutcome reparentTask(const QString &uid, const QString &parent, const QString &project,
                                 bool subtasksFollow);
    // uid to the top level of project with its subtasks (subtasksFollow).
    // Subtasks shown in rows are written through that model, so its view
    // follows; the others in one write.
    TaskMoveOutcome moveTaskWithSubtasks(const QString &uid, const QString &project, bool subtasksFollow,
                                         ActionModel *rows);
    // items under parents (pairwise), each into its project of projects when
    // one is given, a task that changes project with its subtasks: all of
    // them or none. Lists of different lengths change nothing.
    TaskMoveOutcome applyParents(const QStringList &parents, const QStringList &items, const QStringList &projects);
    // The list controller's drop of uids onto, next to or below target (or
    // on the list), with the list's manual order. Shows the read-only
    // warning once when a task is kept back.
    TaskMoveOutcome moveToIndex(const QStringList &uids, const QModelIndex &target, int segment);
    // Each moved task followed by its moved subtasks; each task with its
    // subtasks in a transaction of its own.
    QStringList moveListToProject(const QStringList &uids, const QString &project, bool resetInformOnProgress);
    // The tasks under newParent in project, subtasks of tasks from another
    // project following them; part of the caller's transaction.
    bool writeMoves(const QStringList &uids, const QString &newParent, const QString &project);

    // uids into the manual order of the list (KDHelper::manualOrderKey)
    // next to (0 before, 1 after) or first under (2) reference; the group's
    // old positions go with it. Part of the caller's transaction.
    void storeManualOrder(const KDHelper::ManualOrderKey &key, const QString &parent, const QStringList &uids,
                          const QString &reference, int position);

    // --- tasks made by drops (taskmoves_drops.cpp) ---
    // A task next to (above, after) or below index in list, the kind of
    // list deciding where it goes; its place in the manual order. The new
    // uid, or the empty text when nothing was made.
    QString addDroppedTask(const QModelIndex &index, int segment, const QString &list, ListKind loadflag,
                           const DroppedTask &task);
    // A task dropped on empty space of list: the Inbox for the review
    // lists (marked as the list marks), the list itself otherwise.
    QString addDroppedTaskToList(int segment, const QString &list, ListKind loadflag, const DroppedTask &task,
                                 const QString &duration, bool urlDrop);
    // A mail item dropped on the list next to target.
    QString addMailItem(const QModelIndex &target, const QString &subject, const QString &body,
                        const QString &review);
    // A mail item dropped on a library project: through the rows when the
    // project is the list shown, else into the project with the context.
    QString addMailItemToProject(const QString &project, bool shown, const QString &subject, const QString &body,
                                 const QString &review, const QString &context);

private:
    QString appendDroppedTask(const QModelIndex &index, int segment, const QString &list, ListKind loadflag,
                              const DroppedTask &task);
    QString inboxTask(const DroppedTask &task, const QString &review);
    bool setTaskField(const QString &uid, const QString &field, const QVariant &value);
    void writeOrderOfNewTask(const QString &uid, const QString &target, int segment);
    void rewriteManualOrder(const QStringList &moved, const QString &reference, int segment, const QString &project);
    bool moveTask(const QString &uid, const QString &project, QStringList *movedSubtasks);

    ActionModel *m_model;
};
