#include "data/tasks/taskadds.h"

#include "data/db/namelimit.h"
#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"

namespace {

const QString kComment = QStringLiteral("comment");
const QString kRichFlag = QStringLiteral("delegatedto");

QModelIndex cellOf(const QModelIndex &row, const QString &field)
{
    return row.sibling(row.row(), ActionModel::getColumnIndexForField(field));
}

void appendOnce(QStringList &list, const QString &value)
{
    if (!value.isEmpty() && !list.contains(value))
        list << value;
}

} // namespace

TaskAdds::TaskAdds(ActionModel *model)
    : m_model(model)
{
}

// The steps after the insert run in the order the request gives them. A
// step the model refuses ends the add as a failed statement does: a task
// without the values it was made with is not kept.
TaskAdds::Outcome TaskAdds::addBeside(const Beside &request)
{
    if (!m_model)
        return Outcome();
    QString uid;
    bool committed = false;
    // The note written after the insert keeps the whole of a name too long
    // for its column, as the insert's own note does.
    const QString note = request.note.isEmpty() || NameLimit::fits(request.name)
        ? request.note
        : NameLimit::noteWith(request.note, request.noteIsHTML, request.name);
    {
        SqlTransaction transaction(m_model->database());
        if (!transaction.isActive())
            return Outcome();
        uid = m_model->appendRowAsSibling(-1, request.anchor, request.aidType, request.name, request.url, request.review,
                                          request.project, request.shown);
        const bool steps = !uid.isEmpty() && writeFields(uid, request.fields, request.shown)
            && (request.lane.isEmpty() || m_model->setSwimLaneForTaskUID(request.lane, uid))
            && (request.context.isEmpty() || m_model->addContextToItemUID(request.context, uid, QString()))
            && (note.isEmpty() || writeNote(uid, note, request.noteIsHTML, request.shown));
        committed = steps && transaction.commit();
    }
    return finish(committed, {uid}, request.shown);
}

TaskAdds::Outcome TaskAdds::file(const Filing &request)
{
    if (!m_model || request.tasks.isEmpty())
        return Outcome();
    QStringList uids;
    bool committed = false;
    {
        SqlTransaction transaction(m_model->database());
        if (!transaction.isActive())
            return Outcome();
        bool steps = true;
        for (const FiledTask &task : request.tasks) {
            if (!steps)
                break;
            const QString uid = m_model->appendRowToCollection(request.project, task.name, task.url, task.review,
                                                               task.start, task.end, task.comment, QString());
            uids << uid;
            if (!request.templateUID.isEmpty())
                m_model->transferTemplateContextsToItemUID(request.templateUID, uid, QString());
            steps = !uid.isEmpty() && (!request.review.isValid() || m_model->setReviewDateForUID(request.review, uid))
                && writeFields(uid, request.fields, false) && (!task.completed || m_model->completeItem(uid, QString()));
        }
        committed = steps && transaction.commit();
    }
    Outcome outcome = finish(committed, uids, false);
    if (outcome.written)
        appendOnce(outcome.projects, request.project);
    return outcome;
}

bool TaskAdds::writeFields(const QString &uid, const QVector<Field> &fields, bool throughRow)
{
    for (const Field &field : fields) {
        if (!throughRow) {
            if (!m_model->setValueForUID(uid, field.name, field.value))
                return false;
            continue;
        }
        // A row the list does not show has nothing to take the value.
        const QModelIndex row = m_model->indexForUID(uid);
        if (row.isValid() && !m_model->setData(cellOf(row, field.name), field.value, Qt::EditRole))
            return false;
    }
    return true;
}

bool TaskAdds::writeNote(const QString &uid, const QString &note, bool isHTML, bool throughRow)
{
    if (!throughRow)
        return isHTML ? m_model->setRichCommentForUID(uid, note) : m_model->setCommentForUID(uid, note);
    return writeFields(uid, isHTML ? QVector<Field>{{kComment, note}, {kRichFlag, 1}} : QVector<Field>{{kComment, note}},
                       true);
}

// A rolled-back add may have left rows or values in the tree that are not
// stored: the model shows what is. The new rows go first, as a list that
// cannot be read again keeps the rest as it was read.
TaskAdds::Outcome TaskAdds::finish(bool committed, const QStringList &uids, bool shown)
{
    Outcome outcome;
    if (!m_model)
        return outcome;
    if (!committed) {
        for (const QString &uid : uids) {
            const QModelIndex row = uid.isEmpty() ? QModelIndex() : m_model->indexForUID(uid);
            if (row.isValid())
                m_model->removeRowFromView(row.row(), row.parent());
        }
        m_model->reloadItems();
        outcome.reloaded = true;
        return outcome;
    }
    outcome.written = true;
    outcome.uids = uids;
    for (const QString &uid : uids) {
        appendOnce(outcome.projects, m_model->getProjectUIDForUID(uid));
        for (const QString &context : m_model->getContextUIDListForItemUID(uid, QStringLiteral("ALL")))
            appendOnce(outcome.contexts, context);
    }
    if (shown && m_model->indexForUID(uids.value(0)).isValid())
        outcome.selectUID = uids.value(0);
    return outcome;
}
