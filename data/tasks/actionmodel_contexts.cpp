// Context links of tasks and projects with their role letters, and the
// progress entries of tasks.

#include "data/db/connectionwatch.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/treeitem.h"

#include "data/values/kdhelper.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace {

// These names are spliced into statement text by arg() and not bound as values, so only fixed
// table names belong here.
const QString kItemContext = QStringLiteral("aiitemcontext");
const QString kProjectContext = QStringLiteral("aiprojectcontext");
// PostgreSQL pads an empty char(1) to a blank; both engines read "" here.
const QString kLetter = QStringLiteral("coalesce(trim(l.type), '')");
// Enough uids per statement for a big model, well below both engines'
// limits on bound values.
const int kUIDsPerStatement = 500;

// A role letter as compared; never NULL, which would match nothing.
QString letterOf(const QString &type)
{
    // A null type and one of blanks both end as "", which is also what kLetter makes of a NULL or
    // blank column, so plain links compare equal on both sides.
    const QString letter = type.trimmed();
    return letter.isNull() ? QStringLiteral("") : letter;
}

// Positions inside one link's QStringList. They follow the select order in contextLinks and the
// append in getContextRACIUIDListsForUIDs; reordering either query means reordering this too.
enum LinkColumn
{
    ContextUID,
    Letter,
    Subject
};

// Letters descending (R, I, C, A, then plain), each by subject.
void sortByRoleAndSubject(QList<QStringList> &links)
{
    // An empty letter is less than any other, so descending order puts plain links last: "", "A",
    // "R" becomes "R", "A", "". Subjects compare by character code, which places "Zoo" before
    // "apple". Links equal in both keep the order in which the query returned them.
    std::stable_sort(links.begin(), links.end(), [](const QStringList &a, const QStringList &b) {
        if (a.at(Letter) != b.at(Letter))
            return a.at(Letter) > b.at(Letter);
        return a.at(Subject) < b.at(Subject);
    });
}

// The next tasks of rows from next on, each asked once.
QStringList nextTaskUIDs(const QList<const TreeItem *> &rows, int &next, QSet<QString> &asked)
{
    QStringList uids;
    // next moves past every row looked at, also those skipped as empty or already asked, so the
    // following call resumes where this one stopped. The loop ends only at a full chunk or at the
    // last row, hence an empty result means that no task is left. 1200 different tasks come as
    // 500, 500, 200 and then an empty list.
    for (; next < rows.size() && uids.size() < kUIDsPerStatement; ++next) {
        const QString uid = rows.at(next)->data(ActionModel::UIDColumn).toString();
        if (!uid.isEmpty() && !asked.contains(uid)) {
            asked.insert(uid);
            uids << uid;
        }
    }
    return uids;
}

} // namespace

bool ActionModel::addContextToItemUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    // The role plays no part in this check: a task linked to the context as "R" keeps that link
    // unchanged when "A" is asked for, and the call still returns true. Links marked deleted do
    // not count, so adding a context again after its removal inserts a new row.
    const QVariant live = getValueForSQL(QStringLiteral("select uid from aiitemcontext where itemuid=? and "
                                                        "contextuid=? and coalesce(deleted_flag, 0) = 0"),
                                         {itemuid, contextuid});
    if (!live.isNull())
        return true;
    const QString uid = KDHelper::createUID(QString());
    SqlStatement insert;
    insert.add(QStringLiteral("insert into aiitemcontext (itemuid, contextuid, uid, "
                              "type) values (?, ?, ?, ?)"),
               {itemuid, contextuid, uid, type.isNull() ? QStringLiteral("") : type});
    return runWithChangeLog(insert, QStringLiteral("INSERT"), kItemContext, {uid});
}

bool ActionModel::removeContextForTypeFromUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    return removeContextLink(kItemContext, QStringLiteral("itemuid"), contextuid, itemuid, type);
}

bool ActionModel::removeContextForTypeFromProjectUID(const QString &contextuid, const QString &projectuid,
                                                     const QString &type)
{
    return removeContextLink(kProjectContext, QStringLiteral("projectuid"), contextuid, projectuid, type);
}

// The newest live link of exactly that role; a plain link may hold NULL or ''.
bool ActionModel::removeContextLink(const QString &table, const QString &ownerColumn, const QString &contextuid,
                                    const QString &owneruid, const QString &type)
{
    SqlStatement select;
    // Ascending ids put the newest link last, where constLast() takes it. Of two equal live links
    // one call marks only that one; the older stays live until the next call.
    select.add(QStringLiteral("select l.uid from %1 l where l.%2=? and l.contextuid=? "
                              "and coalesce(l.deleted_flag, 0) = 0 and %3=? order by l.id")
                   .arg(table, ownerColumn, kLetter),
               {owneruid, contextuid, letterOf(type)});
    QStringList links;
    readColumn(select, links);
    if (!links.isEmpty())
        writeFields(table, {{QStringLiteral("deleted_flag"), QStringLiteral("1")}}, {links.constLast()});
    return true;
}

QList<QStringList> ActionModel::contextLinks(const QString &table, const QString &ownerColumn, const QString &uid,
                                             const QString &contextType, bool raciOnly) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select l.contextuid, %1, c.subject from %2 l join aicontexts c "
                                 "on c.uid = l.contextuid where l.%3=? and coalesce(l.deleted_flag, "
                                 "0) = 0 "
                                 "and coalesce(c.deleted_flag, 0) = 0")
                      .arg(kLetter, table, ownerColumn),
                  {uid});
    // Only the exact text "ALL" lifts the role filter. Anything else is taken as one role, so an
    // empty or null contextType yields the plain links alone, and raciOnly then has no effect.
    if (contextType == QLatin1String("ALL")) {
        // Participant letters of projects are no responsibility roles.
        if (raciOnly)
            statement.add(QStringLiteral(" and %1 in ('', 'R', 'A', 'C', 'I')").arg(kLetter));
    } else {
        // This value is bound second, after the owner's uid, matching the order of the question
        // marks in the text.
        statement.add(QStringLiteral(" and %1=?").arg(kLetter), {letterOf(contextType)});
    }
    QList<QStringList> links;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A failed statement gives the same empty list as an owner without links, and the rows come in
    // no set order; callers sort them as they need.
    if (runStatement(query, statement)) {
        while (query.next())
            links.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    }
    return links;
}

QList<QStringList> ActionModel::getContextRACIUIDListForItemUID(const QString &uid, const QString &contextType) const
{
    // The read comes before the connection check on purpose: if the loss shows during this very
    // read, its empty result is neither returned nor stored over the last good list.
    QList<QStringList> links = contextLinks(kItemContext, QStringLiteral("itemuid"), uid, contextType, true);
    // The role is part of the key because each filter gives a different list for the same task. A
    // pair never read before yields an empty list while the server is away.
    const QString key = contextType + QLatin1Char('/') + uid;
    // A task's chips stay as they were read while the server is away.
    if (ConnectionWatch::isLost(m_db.connectionName()))
        return m_readItemLinks.value(key);
    sortByRoleAndSubject(links);
    m_readItemLinks.insert(key, links);
    return links;
}

QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(const QString &uid, const QString &contextType) const
{
    // Projects keep no earlier reading, so a failed read shows as no links.
    QList<QStringList> links = contextLinks(kProjectContext, QStringLiteral("projectuid"), uid, contextType, true);
    sortByRoleAndSubject(links);
    return links;
}

QHash<QString, QList<QStringList>> ActionModel::getContextRACIUIDListsForUIDs(const QStringList &uids) const
{
    // Tasks without a matching link get no entry at all. The conditions must stay equal to those
    // of contextLinks for "ALL" with raciOnly, or a task's links would differ between the single
    // and the bulk read.
    QHash<QString, QList<QStringList>> links;
    // The uids go in as one bound list: thousands of placeholders cost
    // more to parse than the statement takes to run.
    const QString text = QStringLiteral("select l.itemuid, l.contextuid, ") + kLetter
        + QStringLiteral(", c.subject from aiitemcontext l join aicontexts c on c.uid = l.contextuid "
                         "where coalesce(l.deleted_flag, 0) = 0 and coalesce(c.deleted_flag, 0) = 0 and ")
        + kLetter + QStringLiteral(" in ('', 'R', 'A', 'C', 'I') and l.itemuid in (%1)");
    readForUIDs(uids, text, [&](const QSqlQuery &query) {
        // Column 0 is the task, so the link's own values start at 1 and land in LinkColumn order.
        links[query.value(0).toString()].append(
            {query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
    });
    for (auto it = links.begin(); it != links.end(); ++it)
        sortByRoleAndSubject(it.value());
    return links;
}

QStringList ActionModel::getContextUIDListForItemUID(const QString &uid, const QString &contextType) const
{
    // With raciOnly false, "ALL" takes links of any letter. A context linked twice under different
    // letters appears twice in the result.
    QList<QStringList> links = contextLinks(kItemContext, QStringLiteral("itemuid"), uid, contextType, false);
    std::stable_sort(links.begin(), links.end(),
                     [](const QStringList &a, const QStringList &b) { return a.at(Subject) < b.at(Subject); });
    QStringList uids;
    for (const QStringList &link : qAsConst(links))
        uids << link.at(ContextUID);
    return uids;
}

QStringList ActionModel::getContextsUIDListForModel(bool includeRoles) const
{
    const QString roles = includeRoles ? QString() : QStringLiteral(" and %1 = ''").arg(kLetter);
    // The live contexts with a live link of the kind asked: all that can
    // be found. A big list has found them all long before its last tasks.
    SqlStatement linked;
    linked.add(QStringLiteral("select c.uid from aicontexts c where coalesce(c.deleted_flag, 0) = 0 and exists "
                              "(select 1 from aiitemcontext l where l.contextuid = c.uid and "
                              "coalesce(l.deleted_flag, 0) = 0%1)")
                   .arg(roles));
    QStringList candidates;
    readColumn(linked, candidates);
    const QSet<QString> findable(candidates.cbegin(), candidates.cend());
    const QList<const TreeItem *> rows = allRows();
    int next = 0;
    QSet<QString> asked;
    QStringList contexts;
    QSet<QString> seen;
    // Stops as soon as every findable context has turned up, or when the rows run out. With three
    // findable contexts all linked within the first 500 tasks, one link statement is enough; with
    // none, no such statement runs.
    while (seen.size() < findable.size()) {
        const QStringList chunk = nextTaskUIDs(rows, next, asked);
        if (chunk.isEmpty())
            break;
        // The links alone: whether their context is live is known above.
        SqlStatement statement;
        statement.add(QStringLiteral("select distinct l.contextuid from aiitemcontext l where "
                                     "coalesce(l.deleted_flag, 0) = 0") + roles);
        // The last chunk is usually shorter, so the placeholders are counted anew for each
        // statement.
        statement.add(QStringLiteral(" and l.itemuid in (%1)").arg(ActionModel::placeholders(chunk.size())),
                      toVariants(chunk));
        QStringList found;
        readColumn(statement, found);
        for (const QString &context : qAsConst(found)) {
            // "distinct" holds within one statement only, so later chunks can bring the same
            // context again. Testing findable also keeps links to deleted contexts out of seen,
            // whose size the loop condition relies on. The result is in order of discovery, not by
            // subject.
            if (findable.contains(context) && !seen.contains(context)) {
                seen.insert(context);
                contexts << context;
            }
        }
    }
    return contexts;
}

bool ActionModel::addProgressForUID(const QString &uid, const QString &processedby, const QString &results,
                                    const QString &nextsteps, int progress)
{
    const QString entryUID = KDHelper::createUID(QString());
    SqlStatement insert;
    insert.add(QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, "
                              "results, nextsteps, "
                              "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?, ?)"),
               {entryUID, uid, processedby, results, nextsteps, progress,
                KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc())});
    // The entry is stored first; if that fails, the task's shown percent stays untouched.
    if (!runWithChangeLog(insert, QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), {entryUID}))
        return false;
    // A task shown here takes the new percent; others keep theirs.
    const QModelIndex task = indexForUID(uid);
    if (task.isValid())
        setData(task.sibling(task.row(), getColumnIndexForField(QStringLiteral("progresspercent"))), progress,
                Qt::EditRole);
    return true;
}
