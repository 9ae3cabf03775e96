// The tasks that text, links, files and mail items dropped on a list or a
// project make: each with its note, its list's marks and its place in the
// manual order, in one transaction.

#include "data/tasks/taskmoves.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"

namespace {

using namespace SpecialLists;

// The fixed lists and the Inbox stand where a uid would; none is a context.
bool isSpecialList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// The uid when the transaction holds, else the empty text.
QString committed(SqlTransaction &transaction, const QString &uid)
{
    return !uid.isEmpty() && transaction.commit() ? uid : QString();
}

} // namespace

// Through the model's edit of the row, so the view follows; a task the
// view does not hold is written directly.
bool TaskMoves::setTaskField(const QString &uid, const QString &field, const QVariant &value)
{
    const QModelIndex row = m_model->indexForUID(uid);
    if (row.isValid())
        return m_model->setData(row.sibling(row.row(), ActionModel::getColumnIndexForField(field)), value,
                                Qt::EditRole);
    return m_model->setValueForUID(uid, field, value);
}

// The new task's place in the list's manual order, next to or first under
// the target, in the group the task really went into.
void TaskMoves::writeOrderOfNewTask(const QString &uid, const QString &target, int segment)
{
    if (uid.isEmpty() || !KDHelper::isTaskUID(target))
        return;
    const QString project = m_model->getProjectUIDForUID(uid);
    const QString parent = m_model->getSuperUIDForUID(uid);
    const int position = KDHelper::manualOrderPositionForSegment(segment);
    if (project.isEmpty() || (position == 2) != (parent == target))
        return;
    storeManualOrder(KDHelper::manualOrderKey(m_model, project), parent, {uid}, target, position);
}

// The task next to or below index; part of the caller's transaction.
QString TaskMoves::appendDroppedTask(const QModelIndex &index, int segment, const QString &list, ListKind loadflag,
                                     const DroppedTask &task)
{
    if (loadflag == ListKind::Context) {
        // The model links the context shown; a drop on the window names the
        // Inbox here, which is no context.
        const QString uid
            = m_model->appendRowAsSibling(-1, index, -1, task.name, task.link, task.review, GlobalInbox, true);
        if (!uid.isEmpty() && !isSpecialList(list) && !m_model->addContextToItemUID(list, uid, QString()))
            return QString();
        return uid;
    }
    if (loadflag != ListKind::Project && loadflag != ListKind::SharedProject)
        return QString();
    // The new task goes into list: its own project decides.
    if (KDHelper::isProjectReadOnly(m_model, true, list))
        return QString();
    const QString target = index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                                           : QString();
    QString uid;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        uid = m_model->appendRowAsChild(0, index, -1, task.name, task.link, task.review, list, true);
    else if (segment == ActionModel::DroppedOnNodeSegmentAbove)
        uid = m_model->appendRowAsSibling(index.row(), index, -1, task.name, task.link, task.review, list, true);
    else
        uid = m_model->appendRowAsSibling(index.row() + 1, index, -1, task.name, task.link, task.review, list,
                                          true);
    if (KDHelper::isManuallySorted(m_model))
        writeOrderOfNewTask(uid, target, segment);
    return uid;
}

QString TaskMoves::addDroppedTask(const QModelIndex &index, int segment, const QString &list, ListKind loadflag,
                                  const DroppedTask &task)
{
    if (!m_model)
        return QString();
    SqlTransaction transaction(m_model->database());
    const QString uid = appendDroppedTask(index, segment, list, loadflag, task);
    if (!uid.isEmpty() && !task.note.isEmpty() && !m_model->setCommentForUID(uid, task.note))
        return QString();
    return committed(transaction, uid);
}

QString TaskMoves::inboxTask(const DroppedTask &task, const QString &review)
{
    const QString uid
        = m_model->appendRowAsSibling(-1, QModelIndex(), -1, task.name, task.link, review, GlobalInbox, true);
    if (!uid.isEmpty() && !task.note.isEmpty() && !m_model->setCommentForUID(uid, task.note))
        return QString();
    return uid;
}

QString TaskMoves::addDroppedTaskToList(int segment, const QString &list, ListKind loadflag, const DroppedTask &task,
                                        const QString &duration, bool urlDrop)
{
    if (!m_model)
        return QString();
    const QString inboxReview = urlDrop ? task.review : QString();
    SqlTransaction transaction(m_model->database());
    // A dropped file is attached through its link ("file:" address).
    if (list == InternalReviewNextSteps)
        return committed(transaction, inboxTask(task, task.review));
    if (list == InternalReviewDuration) {
        const QString uid = inboxTask(task, inboxReview);
        if (!uid.isEmpty() && !duration.isEmpty() && !setTaskField(uid, QStringLiteral("duration"), duration))
            return QString();
        return committed(transaction, uid);
    }
    const KDHelper::ListPreset marking = KDHelper::markingPresetForList(list);
    if (!marking.field.isEmpty()) {
        const QString uid = inboxTask(task, inboxReview);
        if (!uid.isEmpty() && !setTaskField(uid, marking.field, marking.value))
            return QString();
        return committed(transaction, uid);
    }
    if (list == InternalReviewEverything || list == InternalReviewRepeating)
        return committed(transaction, inboxTask(task, inboxReview));
    const bool takesTasks
        = loadflag == ListKind::Project || loadflag == ListKind::Context || loadflag == ListKind::SharedProject;
    if (!takesTasks)
        return QString();
    const QString uid = appendDroppedTask(QModelIndex(), segment, list, loadflag, task);
    if (uid.isEmpty())
        return uid;
    if (!task.note.isEmpty() && !m_model->setCommentForUID(uid, task.note))
        return QString();
    if (urlDrop && !duration.isEmpty() && !setTaskField(uid, QStringLiteral("duration"), duration))
        return QString();
    return committed(transaction, uid);
}

QString TaskMoves::addMailItem(const QModelIndex &target, const QString &subject, const QString &body,
                               const QString &review)
{
    if (!m_model)
        return QString();
    SqlTransaction transaction(m_model->database());
    const QString uid = m_model->appendRowAsSibling(-1, target, 1, subject, QString(), review, QString(), true);
    if (!uid.isEmpty() && !body.isEmpty() && !m_model->setCommentForUID(uid, body))
        return QString();
    return committed(transaction, uid);
}

QString TaskMoves::addMailItemToProject(const QString &project, bool shown, const QString &subject,
                                        const QString &body, const QString &review, const QString &context)
{
    if (!m_model)
        return QString();
    SqlTransaction transaction(m_model->database());
    const QString uid = shown
        ? m_model->appendRowAsSibling(-1, QModelIndex(), -1, subject, QString(), review, project, true)
        : m_model->appendRowToCollection(project, subject, QString(), review, QString(), QString(), QString(),
                                         QString());
    if (uid.isEmpty() || (!body.isEmpty() && !m_model->setCommentForUID(uid, body))
        || (!shown && !context.isEmpty() && !m_model->addContextToItemUID(context, uid, QString())))
        return QString();
    return committed(transaction, uid);
}
