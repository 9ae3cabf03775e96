/*
 * Wraps the given model in a short-lived helper object for each action and returns just the
 * written flag of the helper's result, so a caller learns whether the action was written and
 * nothing else.
 */
#include "tests/data/crash/crashactions.h"

#include "data/library/librarydeletion.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/kanbanlanes.h"
#include "data/tasks/taskmoves.h"

namespace CrashActions {

bool moveSelection(ActionModel *model, const QStringList &uids, const QString &project)
{
    return TaskMoves(model).moveTasksToProject(uids, project).written;
}

bool deleteProject(ProjectListModel *library, const QString &uid)
{
    return LibraryDeletion(library).deleteProject(uid).written;
}

bool dragLane(ActionModel *model, const QString &project, const QStringList &boardOrder)
{
    return KanbanLanes(model).writeLaneOrder(project, boardOrder).written;
}

}
