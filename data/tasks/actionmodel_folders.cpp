// Sub-projects and sub-contexts of a list, and the date windows of the
// review perspectives.

#include "data/tasks/actionmodel.h"

#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"

#include <QSqlQuery>

using namespace SpecialLists;

QStringList ActionModel::getSubprojectUIDListForProjectUID(const QString &uid, bool directOnly) const
{
    // The false picks projects over contexts. The result never contains uid itself.
    return descendantFolders(uid, false, directOnly);
}

QStringList ActionModel::getSubcontextUIDListForContextUID(const QString &uid, bool directOnly) const
{
    return descendantFolders(uid, true, directOnly);
}

QStringList ActionModel::descendantFolders(const QString &uid, bool contexts, bool directOnly) const
{
    // Seeded with the starting uid, so a loop leading back to it does not list it. If P holds A
    // and B, and A holds A1, the result is A, A1, B; with directOnly it is A, B.
    QSet<QString> seen{uid};
    QStringList result;
    collectFolders(uid, contexts, directOnly, seen, result);
    return result;
}

// Pre-order: each folder followed by its own. Parent links that loop (by
// sync) are followed once.
void ActionModel::collectFolders(const QString &uid, bool contexts, bool directOnly, QSet<QString> &seen,
                                 QStringList &result) const
{
    // subfolders() returns a complete list, so no query stays open while the recursion runs
    // further ones.
    for (const Folder &folder : subfolders(uid, contexts)) {
        if (seen.contains(folder.uid))
            continue;
        seen.insert(folder.uid);
        result << folder.uid;
        if (!directOnly)
            collectFolders(folder.uid, contexts, false, seen, result);
    }
}

// By name as the library lists them, alike on both engines; equal names in
// the order they were stored.
QVector<ActionModel::Folder> ActionModel::subfolders(const QString &uid, bool contexts) const
{
    // Projects sort by colorder before the name, contexts by subject alone. Nulls first is spelled
    // out because database engines differ in where they put nulls by default. The engine also
    // decides the expression that replaces %1.
    const SqlDialect::Engine engine = SqlDialect::engineOf(m_db);
    SqlStatement statement;
    statement.add(contexts ? QStringLiteral("select uid, subject from aicontexts where super_uid=? "
                                            "and coalesce(deleted_flag, 0) = 0 order by %1 asc nulls first, id")
                                 .arg(SqlDialect::caselessByteOrder(engine, QStringLiteral("subject")))
                           : QStringLiteral("select uid, name from aiprojects where super_uid=? "
                                            "and coalesce(deleted_flag, 0) = 0 "
                                            "order by colorder asc nulls first, %1 asc nulls first, id")
                                 .arg(SqlDialect::caselessByteOrder(engine, QStringLiteral("name"))),
                  {uid});
    QVector<Folder> folders;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (runStatement(query, statement)) {
        while (query.next())
            folders.append({query.value(0).toString(), query.value(1).toString()});
    }
    // A failed query gives an empty list, which callers cannot tell from a folder without
    // children.
    return folders;
}

QHash<QString, QString> ActionModel::projectNames() const
{
    // Reads all projects at once, including those marked as deleted, as the query has no filter.
    // If a uid occurs twice, the row read last wins.
    QHash<QString, QString> names;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    SqlStatement statement;
    statement.sql = QStringLiteral("select uid, name from aiprojects");
    if (runStatement(query, statement)) {
        while (query.next())
            names.insert(query.value(0).toString(), query.value(1).toString());
    }
    return names;
}

QString ActionModel::getContextNameForContextUID(const QString &uid) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    SqlStatement statement;
    statement.add(QStringLiteral("select subject from aicontexts where uid=?"), {uid});
    // Stays empty when the uid is unknown or the query fails.
    QString name;
    if (runStatement(query, statement)) {
        while (query.next())
            name = query.value(0).toString();
    }
    return name;
}

// Start of the window in local time. Any uid not listed, today's included, starts at today's
// midnight.
QDateTime ActionModel::getStartDateForReviewPerspective(const QString &uid)
{
    const QDate today = QDate::currentDate();
    const QTime midnight(0, 0);
    if (uid == InternalReviewTomorrow)
        return QDateTime(today.addDays(1), midnight);
    if (uid == InternalReviewPlus2Days)
        return QDateTime(today.addDays(2), midnight);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. On a Wednesday this goes back 3 days to
    // the preceding Sunday, and on a Sunday a full 7 days.
    if (uid == InternalReviewThisWeek)
        return QDateTime(today.addDays(-today.dayOfWeek()), midnight);
    if (uid == InternalReviewOverdue)
        return QDateTime(QDate(1901, 1, 1), midnight);
    // A null QDateTime means no date bound; the end date method returns the same for this
    // perspective.
    if (uid == InternalReviewSomeday)
        return QDateTime();
    return QDateTime(today, midnight);
}

QDateTime ActionModel::getEndDateForReviewPerspective(const QString &uid)
{
    const QDate today = QDate::currentDate();
    const QTime endOfDay(23, 59, 0);
    if (uid == InternalReviewToday)
        return QDateTime(today, endOfDay);
    if (uid == InternalReviewTomorrow)
        return QDateTime(today.addDays(1), endOfDay);
    if (uid == InternalReviewPlus2Days)
        return QDateTime(today.addDays(2), endOfDay);
    // On a Wednesday this adds 7 - 3 = 4 days and reaches the coming Sunday; on a Sunday it adds
    // none.
    if (uid == InternalReviewThisWeek)
        return QDateTime(today.addDays(7 - today.dayOfWeek()), endOfDay);
    // Ends at the midnight where today begins, so today's own hours lie outside the overdue
    // window.
    if (uid == InternalReviewOverdue)
        return QDateTime(today, QTime(0, 0));
    if (uid == InternalReviewSomeday)
        return QDateTime();
    // An unlisted uid ends at the present moment, not at the end of the day.
    return QDateTime::currentDateTime();
}
