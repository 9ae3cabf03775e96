#include "tests/data/crash/crashactions.h"

#include "data/db/sqltransaction.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

namespace CrashActions {

bool moveSelection(ActionModel *model, const QStringList &uids, const QString &project)
{
    const QStringList moving = KDHelper::tasksOfWritableProjects(model, uids);
    SqlTransaction transaction(model->database());
    return KDHelper::writeTaskMoves(model, moving, QString(), project) && transaction.commit();
}

bool deleteProject(ProjectListModel *library, QSqlDatabase db, const QString &uid)
{
    QStringList projects = ProjectListModel::getSubprojectUIDListForProjectUID(uid, db);
    projects << uid;
    SqlTransaction transaction(db);
    for (const QString &project : qAsConst(projects)) {
        library->moveTasksOfProjectToTrash(project);
        library->removeProject(project);
    }
    return transaction.commit();
}

bool dragLane(ActionModel *model, const QString &project, const QStringList &laneOrder)
{
    SqlTransaction transaction(model->database());
    if (!model->removeManualSortingForSwimLanesInProject(project))
        return false;
    for (int i = 0; i < laneOrder.size(); ++i) {
        if (!model->saveSwimLaneSortOrderInProject(laneOrder.at(i), QString(), project, i))
            return false;
    }
    return transaction.commit();
}

}
