// Parents and children of tasks, the filter bar's counts, notes as HTML and
// the reminder events of a model.

#include "data/tasks/actionmodel.h"

#include "data/db/kddbhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// Works on the parent link super_uid of the table aiitems and on the rows the model has loaded.
// Subtree reads go down the link level by level, the drop check goes up it, and both keep a set of
// uids so that a loop in the data ends. The tests for children share one helper that takes an SQL
// condition, and parent changes go through one chunked write inside a transaction. The counts ask
// the database, while the event and project lists at the end start from the loaded rows.
const QString kItems = QStringLiteral("aiitems");
// A NULL deleted_flag counts as not deleted. The text joins its tests by "and" alone, so it can
// stand next to further "and" conditions without brackets.
const QString kOpenAndLive = QStringLiteral("completed_dt is null and coalesce(deleted_flag, 0) = 0");

// Only the date columns the filter bar counts by may be named.
bool isCountableDateColumn(const QString &column)
{
    // The name becomes part of the SQL text, where it cannot be bound as a value, so it is
    // compared with fixed names. The comparison is case-sensitive.
    return column == QLatin1String("review_dt") || column == QLatin1String("start_dt")
        || column == QLatin1String("end_dt");
}

bool isRichText(const QVariant &flag)
{
    // NULL, an empty text and a text that is no number all convert to 0 and so mean plain text.
    return flag.toString().toInt() != 0;
}

} // namespace

QString ActionModel::getSuperUIDForUID(const QString &uid) const
{
    return readField(kItems, QStringLiteral("super_uid"), uid).toString();
}

QStringList ActionModel::getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid) const
{
    // One statement for every level, prepared once.
    QSqlQuery children(m_db);
    // The same query object serves the whole recursion. An empty projectuid leaves the project
    // test out, so children from any project are followed.
    children.setForwardOnly(true);
    QString sql = QStringLiteral("select uid from aiitems where super_uid=?");
    if (!projectuid.isEmpty())
        sql += QStringLiteral(" and aiprojects_uid=?");
    if (!SqlDialect::prepare(children, sql + QStringLiteral(" order by id")))
        return {};
    // Starting with the task itself keeps it out of its own result: with A under B and B under A,
    // asking for A gives just B.
    QSet<QString> path{uid};
    QStringList result;
    collectSubtaskUIDs(children, uid, projectuid, path, result);
    return result;
}

// Pre-order. path holds the tasks above, so a parent loop (from sync) ends.
void ActionModel::collectSubtaskUIDs(QSqlQuery &children, const QString &uid, const QString &projectuid,
                                     QSet<QString> &path, QStringList &result) const
{
    // The rows are copied here before going deeper, because the recursive call runs the same query
    // object again and would lose the rows not yet read.
    QStringList found;
    // A section header is no parent in super_uid; the tasks of the project, of whatever level,
    // stand in as its children.
    if (uid == SpecialLists::InternalSectionHeader) {
        SqlStatement statement;
        statement.add(QStringLiteral("select uid from aiitems where aiprojects_uid=? order by id"), {projectuid});
        readColumn(statement, found);
    } else {
        // The values are bound in the order of the placeholders: the parent, then the project if
        // the text has that test.
        children.addBindValue(uid);
        if (!projectuid.isEmpty())
            children.addBindValue(projectuid);
        if (!SqlDialect::exec(children))
            return;
        while (children.next())
            found << children.value(0).toString();
    }
    for (const QString &child : qAsConst(found)) {
        // result is this call's own list, as the level below fills a fresh one. The path test is
        // what ends a loop.
        if (child.isEmpty() || result.contains(child) || path.contains(child))
            continue;
        // The child comes before its own subtree: for A with children B and C, and D under B, the
        // result is B, D, C.
        result << child;
        path.insert(child);
        QStringList below;
        collectSubtaskUIDs(children, child, projectuid, path, below);
        // Taken off again so that path holds the ancestors of the current task and not the
        // siblings already walked.
        path.remove(child);
        result += below;
    }
}

bool ActionModel::hasChildMatching(const QString &uid, const QString &condition) const
{
    SqlStatement statement;
    // condition is pasted in as SQL, so it must be fixed text and never user input; just the uid
    // is bound.
    statement.add(QStringLiteral("select uid from aiitems where super_uid=? and ") + condition, {uid});
    QStringList children;
    readColumn(statement, children);
    // An empty and a null QString compare equal, so this drops children whose uid is NULL as well
    // as those with an empty one.
    children.removeAll(QString());
    return !children.isEmpty();
}

bool ActionModel::hasSubtasks(const QString &uid) const
{
    // The helper's text ends in "and", so a condition that is true for all rows has to complete
    // it.
    return hasChildMatching(uid, QStringLiteral("1=1"));
}

bool ActionModel::hasUndeletedSubtasks(const QString &uid) const
{
    // Completed children count here, unlike in hasOpenSubtasks.
    return hasChildMatching(uid, QStringLiteral("coalesce(deleted_flag, 0) = 0"));
}

bool ActionModel::hasOpenSubtasks(const QString &uid) const
{
    return hasChildMatching(uid, kOpenAndLive);
}

bool ActionModel::hasClosedSupertasks(const QString &uid) const
{
    const QString parent = getSuperUIDForUID(uid);
    // Looks one level up: the task must name a parent, and that parent's uid must read back from
    // the table.
    return !parent.isEmpty() && !readField(kItems, QStringLiteral("uid"), parent).isNull();
}

bool ActionModel::isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID) const
{
    QSet<QString> visited;
    QString target = dropTargetUID;
    while (!visited.contains(target)) {
        // Compared before the state of target is looked at, so a task counts as above itself and a
        // completed ancestor is still found; the ones above it are not. With C under B under A and
        // B completed, B gives true for C, and A gives false.
        if (target == dropUID)
            return true;
        visited.insert(target);
        // The walk stops at the first completed or deleted task.
        target
            = getValueForSQL(QStringLiteral("select super_uid from aiitems where uid=? and ") + kOpenAndLive, {target})
                  .toString();
        if (target.isEmpty())
            return false;
    }
    return false;
}

bool ActionModel::setSuperUIDForUID(const QString &superUID, const QString &uid, const QString &projectuid,
                                    bool disableReload)
{
    if (!writeSuperUIDForUIDList(superUID, {uid}, projectuid))
        return false;
    // With disableReload the database has the new parent but the model is not reloaded here; that
    // is left to the caller.
    if (!disableReload) {
        reloadItems();
        emit layoutChanged();
    }
    return true;
}

bool ActionModel::writeSuperUIDForUIDList(const QString &superUID, const QStringList &uids, const QString &projectuid)
{
    // No parent is written as a typed NULL, not as an empty text. Without a projectuid the task's
    // project and its marker stay as they are.
    QVector<FieldValue> fields
        = {{QStringLiteral("super_uid"), superUID.isEmpty() ? QVariant(QVariant::String) : superUID}};
    if (!projectuid.isEmpty()) {
        const QString marker = projectMarker(projectuid);
        fields.append({QStringLiteral("aiprojects_uid"), projectuid});
        fields.append({QStringLiteral("informonprogress"), marker.isEmpty() ? QVariant(QVariant::String) : marker});
    }
    // Bound values per statement are limited; a few hundred tasks a write.
    const int chunk = 400;
    SqlTransaction transaction(m_db);
    for (int first = 0; first < uids.size(); first += chunk) {
        // 950 uids make writes of 400, 400 and 150. Leaving on a failure skips the commit for all
        // of them, so no part of the list gets the new parent alone.
        if (!writeFields(kItems, fields, uids.mid(first, chunk)))
            return false;
    }
    return transaction.commit();
}

int ActionModel::getItemCountForDuration(int startDuration, int endDuration) const
{
    SqlStatement count;
    // The table has the alias ai here, while getItemCountForTimespan uses none and passes an empty
    // second argument to protectionCondition.
    count.add(QStringLiteral("select count(*) from aiitems ai where ") + kOpenAndLive)
        .add(durationRangeCondition(startDuration, endDuration))
        .add(protectionCondition(m_authenticationLevel));
    return getValueForSQL(count.sql, count.values).toInt();
}

int ActionModel::getItemCountForTimespan(const QString &refField, const QDateTime &startSpan,
                                         const QDateTime &endSpan) const
{
    if (!isCountableDateColumn(refField))
        return 0;
    // Stored dates are UTC texts of one width, so text order is time order.
    SqlStatement count;
    // The start belongs to the span and the end does not, so a date on the border of two adjoining
    // spans is counted once, in the later one. A NULL date fails both comparisons and is not
    // counted.
    count.add(QStringLiteral("select count(*) from aiitems where %1 and %2 >= ? and %2 < ?").arg(kOpenAndLive, refField),
              {KDHelper::dateTimeToSQLString(startSpan), KDHelper::dateTimeToSQLString(endSpan)})
        .add(protectionCondition(m_authenticationLevel, QString()));
    return getValueForSQL(count.sql, count.values).toInt();
}

QString ActionModel::getItemHTMLCommentForUID(const QString &uid) const
{
    SqlStatement statement;
    // delegatedto is read as the flag that says whether the comment is rich text.
    statement.add(QStringLiteral("select comment, delegatedto from aiitems where uid=? order by id"), {uid});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString note;
    bool richText = false;
    if (runStatement(query, statement)) {
        while (query.next()) {
            // Each row overwrites the one before, so for a uid stored twice the row with the
            // highest id decides. With no row the note stays empty and is treated as plain text.
            note = query.value(0).toString();
            richText = isRichText(query.value(1));
        }
    }
    return richText ? note : KDDBHelper::textToHTML(note);
}

QList<ActionModel::NotificationEvent> ActionModel::getNotificationListForModel() const
{
    QList<NotificationEvent> events;
    const QList<const TreeItem *> rows = allRows();
    QStringList projects;
    for (const TreeItem *row : rows)
        projects << row->data(ProjectUIDColumn).toString();
    projects.removeDuplicates();
    // The names are fetched in one call for the distinct projects, not row by row.
    const QHash<QString, QString> projectNames = getProjectNamesForProjectUIDs(projects, true);
    for (const TreeItem *row : rows) {
        if (row->data(UIDColumn).toString().isEmpty())
            continue;
        NotificationEvent event;
        event.uid = row->data(UIDColumn).toString();
        event.name = row->data(NameColumn).toString();
        event.projectUID = row->data(ProjectUIDColumn).toString();
        event.projectName = projectNames.value(event.projectUID);
        const QString note = row->data(CommentColumn).toString();
        // A rich note is flattened and trimmed; a plain one is passed on unchanged.
        event.note = isRichText(row->data(DelegatedToColumn)) ? KDDBHelper::flattenHTML(note, true).trimmed() : note;
        event.reviewDate = KDHelper::sqlStringToDateTime(row->data(ReviewDateColumn).toString());
        event.startDate = KDHelper::sqlStringToDateTime(row->data(StartDateColumn).toString());
        event.dueDate = KDHelper::sqlStringToDateTime(row->data(EndDateColumn).toString());
        event.instanceDate = KDHelper::sqlStringToDateTime(row->data(RepeatDateColumn).toString());
        events << event;
    }
    return events;
}

QStringList ActionModel::getProjectsUIDListForModel() const
{
    // The list keeps the order of first appearance and the set makes the lookup fast: rows with
    // P2, P1, P2 and no project give P2, P1.
    QStringList uids;
    QSet<QString> seen;
    for (const TreeItem *row : allRows()) {
        const QString uid = row->data(ProjectUIDColumn).toString();
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            uids << uid;
        }
    }
    return uids;
}
