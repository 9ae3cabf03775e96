// Moving dragged tasks onto, next to or below a row, to the top level of a
// list or into a project: the writes are the task-moves service's.

#include "data/values/kdhelper.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/taskmoves.h"

bool KDHelper::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                  ActionModel *actionmodel)
{
    // Only the result's written flag reaches the caller; the TaskMoves object lives just for this
    // call.
    return TaskMoves(actionmodel).moveToIndex(uidlist, droptargetIndex, dropInSegment).written;
}

// Input order and duplicates are kept, empty uids dropped. refusedProject ends up holding the last
// refused project and stays untouched when none is refused, so the caller must set it beforehand.
QStringList KDHelper::tasksOfWritableProjects(ActionModel *model, const QStringList &uids, QString *refusedProject)
{
    const QHash<QString, QString> projects = model->getProjectUIDsForUIDs(uids);
    // Remembers the answer per project, so ten tasks of one project cost one isProjectReadOnly
    // call.
    QHash<QString, bool> readOnly;
    QStringList writable;
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
        // A uid missing from the hash gives an empty project, which is checked and remembered like
        // the others.
        const QString project = projects.value(uid);
        auto known = readOnly.find(project);
        if (known == readOnly.end())
            known = readOnly.insert(project, isProjectReadOnly(model, false, project));
        if (!known.value())
            writable << uid;
        else if (refusedProject)
            *refusedProject = project;
    }
    return writable;
}

// Results pair with uids by index: a uid without a value yields an empty string, so uids a, b with
// only a=1 give "1", "".
QStringList KDHelper::valuesInOrder(const QStringList &uids, const QHash<QString, QString> &values)
{
    QStringList result;
    result.reserve(uids.size());
    for (const QString &uid : uids)
        result << values.value(uid);
    return result;
}

QStringList KDHelper::moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                           ActionModel *actionmodel, bool resetInformOnProgress)
{
    return TaskMoves(actionmodel).moveListToProject(taskuidlist, projectuid, resetInformOnProgress);
}
