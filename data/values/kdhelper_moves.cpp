// Moving dragged tasks onto, next to or below a row, to the top level of a
// list or into a project, with their subtasks and the list's manual order.

#include "data/values/kdhelper.h"

#include "data/tasks/actionmodel.h"
#include "data/db/sqltransaction.h"

namespace {

QString valueAt(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// A task dropped on the target becomes its child (below) or its sibling.
QString newParentFor(const QModelIndex &target, int segment)
{
    QString parent;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        parent = valueAt(target, ActionModel::UIDColumn);
    else if (target.parent().isValid())
        parent = valueAt(target.parent(), ActionModel::UIDColumn);
    return KDHelper::isTaskUID(parent) ? parent : QString();
}

// Only a stored project may receive tasks: a section of a context list
// carries a context uid, a built-in list its own placeholder.
QString destinationProject(const ActionModel *model, const QString &uid)
{
    if (uid.isEmpty() || uid.startsWith(QLatin1String("INTERNAL")) || !model->projectExists(uid))
        return QString();
    return uid;
}

// The task under newParent, in project when one is given; its subtasks
// follow it into the project. Each write is the model's own, logged.
bool moveTask(ActionModel *model, const QString &uid, const QString &newParent, const QString &project,
              QStringList *movedSubtasks = nullptr)
{
    // A task and its subtasks move together or not at all.
    SqlTransaction transaction(model->database());
    const QString oldProject = model->getProjectUIDForUID(uid);
    if (!model->setSuperUIDForUID(newParent, uid, project, true))
        return false;
    if (!project.isEmpty() && oldProject != project) {
        const QStringList subtasks = model->getSubtasksUIDListForTaskUID(uid, QString());
        if (!subtasks.isEmpty() && !model->setProjectUIDForUIDList(project, subtasks, false))
            return false;
        if (movedSubtasks)
            *movedSubtasks << subtasks;
    }
    return transaction.commit();
}

void rewriteManualOrder(ActionModel *model, const QStringList &moved, const QString &reference, int segment,
                        const QString &project)
{
    const QString referenceProject = model->getProjectUIDForUID(reference);
    if (moved.isEmpty() || !KDHelper::isTaskUID(reference) || referenceProject.isEmpty())
        return;
    const int position = KDHelper::manualOrderPositionForSegment(segment);
    const QString orderParent = position == 2 ? reference : model->getSuperUIDForUID(reference);
    KDHelper::storeManualOrder(model, KDHelper::manualOrderKey(model, project.isEmpty() ? referenceProject : project),
                               orderParent, moved, reference, position);
}

// newParent and the tasks above it: none of them may move below it.
QSet<QString> selfAndAncestors(const ActionModel *model, const QString &newParent)
{
    QSet<QString> chain;
    for (QString uid = newParent; !uid.isEmpty() && !chain.contains(uid); uid = model->getSuperUIDForUID(uid))
        chain.insert(uid);
    return chain;
}

// The uids that may move under newParent: no task onto itself or below
// itself, none out of or into a read-only shared project. Shows the
// read-only warning once when it refused one.
QStringList movableTasks(ActionModel *model, const QStringList &uids, const QString &newParent)
{
    const QSet<QString> chain = selfAndAncestors(model, newParent);
    QStringList candidates;
    QSet<QString> taken;
    for (const QString &uid : uids) {
        if (!taken.contains(uid) && !chain.contains(uid)) {
            candidates << uid;
            taken.insert(uid);
        }
    }
    QString refusedProject;
    const QStringList movable = KDHelper::tasksOfWritableProjects(model, candidates, &refusedProject);
    if (!refusedProject.isEmpty())
        KDHelper::isProjectReadOnly(model, true, refusedProject);
    return movable;
}

// The subtasks of the moved tasks that come from another project; they
// follow their tasks into project.
QStringList subtasksLeavingTheirProject(const ActionModel *model, const QStringList &moved, const QString &project)
{
    QStringList subtasks;
    if (project.isEmpty())
        return subtasks;
    const QHash<QString, QString> oldProjects = model->getProjectUIDsForUIDs(moved);
    const QSet<QString> parents = model->getUIDsWithSubtasks(moved);
    for (const QString &uid : moved) {
        if (parents.contains(uid) && oldProjects.value(uid) != project)
            subtasks << model->getSubtasksUIDListForTaskUID(uid, QString());
    }
    return subtasks;
}

} // namespace

bool KDHelper::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                  ActionModel *actionmodel)
{
    if (!actionmodel)
        return true;
    // Read the target before writing: a write may rebuild the model's rows.
    const bool onRow = droptargetIndex.isValid();
    const QString reference = onRow ? valueAt(droptargetIndex, ActionModel::UIDColumn) : QString();
    const QString newParent = onRow ? newParentFor(droptargetIndex, dropInSegment) : QString();
    const ListKind loadflag = actionmodel->currentLoadflag();
    const bool projectList = loadflag == ListKind::Project || loadflag == ListKind::SharedProject;
    const QString project = destinationProject(
        actionmodel, onRow ? valueAt(droptargetIndex, ActionModel::ProjectUIDColumn)
                           : (projectList ? actionmodel->currentProjectUID() : QString()));
    if (isProjectReadOnly(actionmodel, true, project))
        return true;

    // One transaction and a few statements for the whole drop: a write per
    // task made a drop of hundreds of tasks take seconds. A task and its
    // subtasks move together or not at all.
    SqlTransaction transaction(actionmodel->database());
    const QStringList moved = movableTasks(actionmodel, uidlist, newParent);
    if (!writeTaskMoves(actionmodel, moved, newParent, project))
        return false;
    if (onRow && isManuallySorted(actionmodel))
        rewriteManualOrder(actionmodel, moved, reference, dropInSegment, project);
    return transaction.commit();
}

QStringList KDHelper::tasksOfWritableProjects(ActionModel *model, const QStringList &uids, QString *refusedProject)
{
    const QHash<QString, QString> projects = model->getProjectUIDsForUIDs(uids);
    QHash<QString, bool> readOnly;
    QStringList writable;
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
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

bool KDHelper::writeTaskMoves(ActionModel *model, const QStringList &uids, const QString &newParent,
                              const QString &project)
{
    const QStringList subtasks = subtasksLeavingTheirProject(model, uids, project);
    return model->writeSuperUIDForUIDList(newParent, uids, project)
        && (subtasks.isEmpty() || model->writeProjectUIDForUIDList(project, subtasks));
}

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
    QStringList result;
    if (!actionmodel || destinationProject(actionmodel, projectuid).isEmpty()
        || isProjectReadOnly(actionmodel, true, projectuid))
        return result;
    const QString informOnProgress = resetInformOnProgress
        ? actionmodel->getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"),
                                      {projectuid})
              .toString()
        : QString();
    for (const QString &uid : movableTasks(actionmodel, taskuidlist, QString())) {
        QStringList subtasks;
        if (!moveTask(actionmodel, uid, QString(), projectuid, &subtasks))
            continue;
        for (const QString &moved : QStringList(uid) + subtasks) {
            if (resetInformOnProgress)
                actionmodel->setInformOnProgressForUID(informOnProgress, moved);
            if (!result.contains(moved))
                result << moved;
        }
    }
    return result;
}
