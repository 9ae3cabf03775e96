// Moving tasks: onto, next to or below a row, to the top level of a list
// or a project, with their subtasks and the list's manual order.

#include "data/tasks/taskmoves.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"

#include <QSet>

namespace {

// Each move runs the same course: refuse what may not move, record the old parents and projects
// with before(), write inside one SqlTransaction, commit, then read the new values with written().
// Leaving a method before its commit drops the whole move, and the outcome then still says written
// is false. Helpers here pick the new parent, the destination project and the tasks allowed to
// move. The old values must be read before the first write, since they decide which subtasks
// follow and fill the caller's undo record.
QString valueAt(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// A task dropped on the target becomes its child (below) or its sibling.
QString newParentFor(const QModelIndex &target, int segment)
{
    // Stays empty when the target has no parent row and the drop is beside it, which means the top
    // level.
    QString parent;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        parent = valueAt(target, ActionModel::UIDColumn);
    else if (target.parent().isValid())
        parent = valueAt(target.parent(), ActionModel::UIDColumn);
    // A parent row need not be a task, for example a section heading; such a drop also lands at
    // the top level.
    return KDHelper::isTaskUID(parent) ? parent : QString();
}

// Only a stored project may receive tasks: a section of a context list
// carries a context uid, a built-in list its own placeholder.
QString destinationProject(const ActionModel *model, const QString &uid)
{
    // For moveToIndex() an empty result means that no project is written, while
    // moveListToProject() takes it as a refusal.
    if (uid.isEmpty() || uid.startsWith(QLatin1String("INTERNAL")) || !model->projectExists(uid))
        return QString();
    return uid;
}

// newParent and the tasks above it: none of them may move below it.
QSet<QString> selfAndAncestors(const ActionModel *model, const QString &newParent)
{
    QSet<QString> chain;
    // Also stops at a uid already seen, so stored parents that form a ring cannot loop forever.
    // With C under B under A, a drop on C gives {C, B, A}, and A can then not be moved below C. An
    // empty newParent gives an empty set, which holds nothing back.
    for (QString uid = newParent; !uid.isEmpty() && !chain.contains(uid); uid = model->getSuperUIDForUID(uid))
        chain.insert(uid);
    return chain;
}

// The uids that may move under newParent: no task onto itself or below
// itself, none out of a read-only shared project. Shows the read-only
// warning once when it refused one.
QStringList movableTasks(ActionModel *model, const QStringList &uids, const QString &newParent)
{
    const QSet<QString> chain = selfAndAncestors(model, newParent);
    QStringList candidates;
    QSet<QString> taken;
    for (const QString &uid : uids) {
        // A uid given twice is kept once, at its first place.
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
    // Without a project the tasks change only their parent, so no subtask has to follow.
    if (project.isEmpty())
        return subtasks;
    // Must run before the tasks are written: afterwards they would all seem to be in project
    // already and no subtask would be found.
    const QHash<QString, QString> oldProjects = model->getProjectUIDsForUIDs(moved);
    const QSet<QString> parents = model->getUIDsWithSubtasks(moved);
    for (const QString &uid : moved) {
        // With project P, a parent task from Q brings its subtasks along; a parent task already in
        // P adds nothing, and neither does a task without subtasks.
        if (parents.contains(uid) && oldProjects.value(uid) != project)
            subtasks << model->getSubtasksUIDListForTaskUID(uid, QString());
    }
    return subtasks;
}

// The same rows, whatever their order, leaving out the moved task.
bool sameRowsBesides(QStringList rows, QStringList others, const QString &moved)
{
    // Both lists are copies, so removing and sorting leave the caller's lists as they were. With m
    // moved, [a, m, b] and [b, a] both become [a, b] and count as the same.
    rows.removeAll(moved);
    others.removeAll(moved);
    rows.sort();
    others.sort();
    return rows == others;
}

// The parents and projects of uids before the move.
TaskMoveOutcome before(const ActionModel *model, const QStringList &uids)
{
    // written stays false here, so a method can return this outcome unchanged when a later step
    // fails.
    TaskMoveOutcome outcome;
    outcome.uids = uids;
    outcome.oldParents = KDHelper::valuesInOrder(uids, model->getSuperUIDsForUIDs(uids));
    outcome.oldProjects = KDHelper::valuesInOrder(uids, model->getProjectUIDsForUIDs(uids));
    return outcome;
}

// ... and after it, once it is written.
TaskMoveOutcome &written(const ActionModel *model, TaskMoveOutcome &outcome)
{
    // Call this only after a successful commit. The new values are read back from the model
    // instead of being taken from the request, so tasks that kept their project show the one they
    // really have.
    outcome.written = true;
    outcome.newParents = KDHelper::valuesInOrder(outcome.uids, model->getSuperUIDsForUIDs(outcome.uids));
    outcome.newProjects = KDHelper::valuesInOrder(outcome.uids, model->getProjectUIDsForUIDs(outcome.uids));
    return outcome;
}

} // namespace

TaskMoves::TaskMoves(ActionModel *model)
    : m_model(model)
{
}

bool TaskMoves::writeMoves(const QStringList &uids, const QString &newParent, const QString &project)
{
    // Collected before the next statement changes the projects this list is worked out from.
    const QStringList subtasks = subtasksLeavingTheirProject(m_model, uids, project);
    // The second write is skipped when the first fails. False leaves the caller to end its
    // transaction without a commit.
    return m_model->writeSuperUIDForUIDList(newParent, uids, project)
        && (subtasks.isEmpty() || m_model->writeProjectUIDForUIDList(project, subtasks));
}

TaskMoveOutcome TaskMoves::dropTask(const TaskDrop &drop)
{
    ActionModel *model = m_model;
    // Both ends are checked: the project the task goes to and the one it comes from. Nothing has
    // been written yet, so the empty outcome is exact.
    if (!model || drop.uid.isEmpty() || KDHelper::isProjectReadOnly(model, false, drop.project)
        || KDHelper::tasksOfWritableProjects(model, {drop.uid}).isEmpty())
        return TaskMoveOutcome();
    TaskMoveOutcome outcome = before(model, {drop.uid});
    const bool sorted = KDHelper::isManuallySorted(model);
    // The order is built from the rows as shown. Subtasks that change
    // project may change the rows of a flat list; then it is built from the
    // rows after the move, which costs a second reload.
    const bool subtreeMoves = sorted && drop.moves && drop.subtasksFollow && model->hasSubtasks(drop.uid);
    // When rows are grouped by project, a subtree that changes project is taken to change the
    // rows, so the first pass already builds the order from the moved ones.
    bool orderFromMovedRows = subtreeMoves && model->isGroupedByProject();
    // Taken before any write, as the rows to compare with after the reload.
    const QStringList shownRows
        = subtreeMoves ? model->manualOrderRowUIDs(drop.reference, drop.orderPosition) : QStringList();
    // Runs at most twice: a second pass starts only while orderFromMovedRows is false, and sets
    // it. A repeated pass makes three reloads in all, one in the first pass and two in the second.
    for (;;) {
        // Declared inside the loop so that each pass has a transaction of its own; the one rolled
        // back below is not used again.
        SqlTransaction transaction(model->database());
        if (drop.moves && !model->setSuperUIDForUID(drop.parent, drop.uid, drop.project, true))
            return outcome;
        // Without a project the task keeps its own, and its subtasks have nothing to follow.
        if (drop.moves && drop.subtasksFollow && !drop.project.isEmpty()) {
            const QStringList subtasks = model->getSubtasksUIDListForTaskUID(drop.uid, QString());
            if (!subtasks.isEmpty() && !model->writeProjectUIDForUIDList(drop.project, subtasks))
                return outcome;
        }
        // The reload has to come after the move and before storeManualOrder(), so that the order
        // is built from rows that already show the move.
        if (orderFromMovedRows) {
            model->reloadItems();
            outcome.modelReloaded = true;
        }
        if (sorted)
            storeManualOrder(KDHelper::manualOrderKey(model, drop.project), drop.parent, {drop.uid}, drop.reference,
                             drop.orderPosition);
        // Brings the rows up to date with the move and its order, and gives the comparison below
        // its second list.
        if (subtreeMoves) {
            model->reloadItems();
            outcome.modelReloaded = true;
            if (!orderFromMovedRows
                && !sameRowsBesides(model->manualOrderRowUIDs(drop.reference, drop.orderPosition), shownRows,
                                    drop.uid)) {
                // The order just stored was built from rows that no longer match. Move and order
                // are both undone, and the next pass writes them again.
                transaction.rollback();
                orderFromMovedRows = true;
                continue;
            }
        }
        // On failure written stays false, but modelReloaded may be true: the rows were read again
        // although nothing was stored.
        if (!transaction.commit())
            return outcome;
        break;
    }
    return written(model, outcome);
}

TaskMoveOutcome TaskMoves::moveTasksToProject(const QStringList &uids, const QString &project)
{
    if (!m_model || KDHelper::isProjectReadOnly(m_model, false, project))
        return TaskMoveOutcome();
    // Tasks of read-only projects drop out here, and the outcome lists only the remaining ones, so
    // undo and recounts leave the others alone.
    TaskMoveOutcome outcome = before(m_model, KDHelper::tasksOfWritableProjects(m_model, uids));
    if (outcome.uids.isEmpty())
        return TaskMoveOutcome();
    SqlTransaction transaction(m_model->database());
    // The empty parent is the top level. The commit is reached only when the writes succeeded.
    if (!writeMoves(outcome.uids, QString(), project) || !transaction.commit())
        return outcome;
    return written(m_model, outcome);
}

TaskMoveOutcome TaskMoves::reparentTask(const QString &uid, const QString &parent, const QString &project,
                                        bool subtasksFollow)
{
    // Refuses a parent that is the task itself or lies below it: with B under A, moving A under B
    // would cut both off from the top level in a ring.
    if (!m_model || uid.isEmpty() || uid == parent || KDHelper::isTaskOrAncestorOf(m_model, uid, parent)
        || KDHelper::isProjectReadOnly(m_model, false, project)
        || KDHelper::tasksOfWritableProjects(m_model, {uid}).isEmpty())
        return TaskMoveOutcome();
    TaskMoveOutcome outcome = before(m_model, {uid});
    SqlTransaction transaction(m_model->database());
    if (!m_model->setSuperUIDForUID(parent, uid, project, true))
        return outcome;
    if (subtasksFollow && !project.isEmpty()) {
        const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, QString());
        if (!subtasks.isEmpty() && !m_model->setProjectUIDForUIDList(project, subtasks, false))
            return outcome;
    }
    if (!transaction.commit())
        return outcome;
    return written(m_model, outcome);
}

TaskMoveOutcome TaskMoves::moveTaskWithSubtasks(const QString &uid, const QString &project, bool subtasksFollow,
                                                ActionModel *rows)
{
    if (!m_model || uid.isEmpty() || KDHelper::isTaskReadOnly(m_model, uid)
        || KDHelper::isProjectReadOnly(m_model, false, project))
        return TaskMoveOutcome();
    TaskMoveOutcome outcome = before(m_model, {uid});
    SqlTransaction transaction(m_model->database());
    if (!m_model->setSuperUIDForUID(QString(), uid, project, true))
        return outcome;
    if (subtasksFollow) {
        QStringList notShown;
        QStringList shown;
        for (const QString &subtask : m_model->getSubtasksUIDListForTaskUID(uid, QString())) {
            // Looked up anew for each subtask, right before its own write, because an earlier
            // write may have rebuilt the rows. Without a rows model every subtask counts as not
            // shown.
            const QModelIndex row = rows ? rows->indexForUID(subtask) : QModelIndex();
            if (!row.isValid()) {
                notShown << subtask;
                continue;
            }
            if (!rows->setData(row.sibling(row.row(), ActionModel::ProjectUIDColumn), project, Qt::EditRole))
                return outcome;
            shown << subtask;
        }
        if (!notShown.isEmpty() && !m_model->setProjectUIDForUIDList(project, notShown, false))
            return outcome;
        // Set only once all subtasks are written, so the failures above return an empty list.
        outcome.shownSubtasks = shown;
    }
    if (!transaction.commit()) {
        // The commit failed, so the caller must not treat these subtasks as moved.
        outcome.shownSubtasks.clear();
        return outcome;
    }
    return written(m_model, outcome);
}

TaskMoveOutcome TaskMoves::applyParents(const QStringList &parents, const QStringList &items,
                                        const QStringList &projects)
{
    // Reported as written with empty lists: there was nothing to do, which is not a failure.
    if (!m_model || parents.size() != items.size()) {
        TaskMoveOutcome unchanged;
        unchanged.written = true;
        return unchanged;
    }
    TaskMoveOutcome outcome = before(m_model, items);
    SqlTransaction transaction(m_model->database());
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        // projects may be shorter than items: value() gives an empty text past its end. With three
        // items and one project, the second and third change only their parent.
        const QString project = projects.value(i);
        // Compared before the item is written; afterwards its project would already equal the new
        // one and its subtasks would stay behind.
        const QStringList subtasks = !project.isEmpty() && m_model->getProjectUIDForUID(item) != project
            ? m_model->getSubtasksUIDListForTaskUID(item, QString())
            : QStringList();
        // One failed item ends the loop without a commit, which also undoes the items before it.
        if (!m_model->setSuperUIDForUID(parents.at(i), item, project, false)
            || (!subtasks.isEmpty() && !m_model->setProjectUIDForUIDList(project, subtasks, false)))
            return outcome;
    }
    if (!transaction.commit())
        return outcome;
    return written(m_model, outcome);
}

TaskMoveOutcome TaskMoves::moveToIndex(const QStringList &uids, const QModelIndex &target, int segment)
{
    ActionModel *model = m_model;
    TaskMoveOutcome outcome;
    if (!model) {
        outcome.written = true;
        return outcome;
    }
    // Read the target before writing: a write may rebuild the model's rows.
    const bool onRow = target.isValid();
    const QString reference = onRow ? valueAt(target, ActionModel::UIDColumn) : QString();
    const QString newParent = onRow ? newParentFor(target, segment) : QString();
    const ListKind loadflag = model->currentLoadflag();
    const bool projectList = loadflag == ListKind::Project || loadflag == ListKind::SharedProject;
    // On empty space only a project list names a destination. In other lists the text is empty and
    // the tasks go to the top level of the project they are in.
    const QString project = destinationProject(
        model, onRow ? valueAt(target, ActionModel::ProjectUIDColumn)
                     : (projectList ? model->currentProjectUID() : QString()));
    // The warning has been shown here, so the refusal counts as dealt with: written is true and
    // the lists are empty.
    if (KDHelper::isProjectReadOnly(model, true, project)) {
        outcome.written = true;
        return outcome;
    }
    // One transaction and a few statements for the whole drop: a write per
    // task made a drop of hundreds of tasks take seconds. A task and its
    // subtasks move together or not at all.
    outcome = before(model, movableTasks(model, uids, newParent));
    SqlTransaction transaction(model->database());
    if (!writeMoves(outcome.uids, newParent, project))
        return outcome;
    // Uses outcome.uids, not uids, so tasks that were held back get no new place. A drop on empty
    // space has no reference row to order by.
    if (onRow && KDHelper::isManuallySorted(model))
        rewriteManualOrder(outcome.uids, reference, segment, project);
    if (!transaction.commit())
        return outcome;
    return written(model, outcome);
}

void TaskMoves::rewriteManualOrder(const QStringList &moved, const QString &reference, int segment,
                                   const QString &project)
{
    const QString referenceProject = m_model->getProjectUIDForUID(reference);
    // A section heading or a reference without a project gives no group to order in; the move
    // itself still stands.
    if (moved.isEmpty() || !KDHelper::isTaskUID(reference) || referenceProject.isEmpty())
        return;
    const int position = KDHelper::manualOrderPositionForSegment(segment);
    // Position 2 places the tasks first under the reference, so the group is its children. For 0
    // and 1 it is the reference's siblings, found through its parent.
    const QString orderParent = position == 2 ? reference : m_model->getSuperUIDForUID(reference);
    // Without a destination project the order is kept under the reference's project.
    storeManualOrder(KDHelper::manualOrderKey(m_model, project.isEmpty() ? referenceProject : project), orderParent,
                     moved, reference, position);
}

void TaskMoves::storeManualOrder(const KDHelper::ManualOrderKey &key, const QString &parent, const QStringList &uids,
                                 const QString &reference, int position)
{
    m_model->replaceManualSortOrderForTasksIn(key.aitype, key.listUID, key.from, key.till, parent, uids, reference,
                                              position);
}

// The task at the top level of project; its subtasks follow it. Each
// write is the model's own, logged.
bool TaskMoves::moveTask(const QString &uid, const QString &project, QStringList *movedSubtasks)
{
    // A task and its subtasks move together or not at all.
    SqlTransaction transaction(m_model->database());
    // Read before the write below, which would make the comparison with project always equal.
    const QString oldProject = m_model->getProjectUIDForUID(uid);
    if (!m_model->setSuperUIDForUID(QString(), uid, project, true))
        return false;
    // Within the same project the subtasks need no write, and movedSubtasks gets nothing.
    if (oldProject != project) {
        const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, QString());
        if (!subtasks.isEmpty() && !m_model->setProjectUIDForUIDList(project, subtasks, false))
            return false;
        *movedSubtasks << subtasks;
    }
    return transaction.commit();
}

QStringList TaskMoves::moveListToProject(const QStringList &uids, const QString &project,
                                         bool resetInformOnProgress)
{
    QStringList result;
    // Unlike moveToIndex(), a destination that is not a stored project refuses the whole call.
    if (!m_model || destinationProject(m_model, project).isEmpty()
        || KDHelper::isProjectReadOnly(m_model, true, project))
        return result;
    const QString informOnProgress = resetInformOnProgress
        ? m_model->getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"), {project})
              .toString()
        : QString();
    // With an empty new parent no task is held back as an ancestor; only repeated uids and tasks
    // of read-only projects drop out.
    for (const QString &uid : movableTasks(m_model, uids, QString())) {
        QStringList subtasks;
        // A task that fails is left out of the result, and the others still move.
        if (!moveTask(uid, project, &subtasks))
            continue;
        for (const QString &moved : QStringList(uid) + subtasks) {
            // Runs after the task's own transaction has been committed, so it is not part of that
            // transaction.
            if (resetInformOnProgress)
                m_model->setInformOnProgressForUID(informOnProgress, moved);
            // A subtask may also be in uids. With A and its subtask A1 both given, A takes A1
            // along, then A1 has its own turn and goes to the top level; the result is still A,
            // A1.
            if (!result.contains(moved))
                result << moved;
        }
    }
    return result;
}
