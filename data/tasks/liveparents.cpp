#include "data/tasks/liveparents.h"

#include "data/db/sqldialect.h"

#include <QSqlQuery>
#include <QTimer>

namespace {

QStringList named(const QStringList &uids)
{
    QStringList result;
    for (const QString &uid : uids) {
        if (!uid.isEmpty() && !result.contains(uid))
            result << uid;
    }
    return result;
}

QString placeholders(int count)
{
    return QStringLiteral("?, ").repeated(count).chopped(2);
}

QVariantList values(const QStringList &uids)
{
    return QVariantList(uids.cbegin(), uids.cend());
}

} // namespace

LiveParents *LiveParents::instance()
{
    static LiveParents *parents = new LiveParents;
    return parents;
}

bool LiveParents::covers(const QString &table)
{
    return table == QLatin1String("aiitems") || table == QLatin1String("aiprojects");
}

// A uid that names no project (the built-in lists) is live; of projects
// stored twice under one uid, one deleted row is enough.
QString LiveParents::deletedOfRow(const QString &table)
{
    if (table == QLatin1String("aiprojects"))
        return QStringLiteral("case when coalesce(aiprojects.deleted_flag, 0) <> 0 then %1 else %2 end")
            .arg(ProjectGone)
            .arg(Live);
    // A project's deletion trashes its tasks too: its mark comes first.
    return QStringLiteral("case when exists (select 1 from aiprojects p where p.uid = aiitems.aiprojects_uid "
                          "and coalesce(p.deleted_flag, 0) <> 0) then %1 "
                          "when coalesce(aiitems.deleted_flag, 0) <> 0 then %2 else %3 end")
        .arg(ProjectGone)
        .arg(TaskGone)
        .arg(Live);
}

// Not a share lock: two writers of one row would each hold it and then
// wait for the other at their updates.
QString LiveParents::rowLock(const QSqlDatabase &db, const QString &table)
{
    return SqlDialect::engineOf(db) == SqlDialect::PostgreSQL ? QStringLiteral(" for no key update of ") + table
                                                               : QString();
}

bool LiveParents::hold(QSqlDatabase db, const QStringList &projects, const QStringList &tasks)
{
    bool projectGone = false;
    bool taskGone = false;
    if (!readDeleted(db, QStringLiteral("aiprojects"), projects, projectGone)
        || !readDeleted(db, QStringLiteral("aiitems"), tasks, taskGone))
        return false;
    if (projectGone || taskGone)
        refuse(projectGone ? ProjectGone : TaskGone);
    return !projectGone && !taskGone;
}

// A share lock: writers under the same row do not wait for each other.
bool LiveParents::readDeleted(QSqlDatabase db, const QString &table, const QStringList &uids, bool &deleted)
{
    const QStringList rows = named(uids);
    if (rows.isEmpty())
        return true;
    const QString lock = SqlDialect::engineOf(db) == SqlDialect::PostgreSQL ? QStringLiteral(" for share") : QString();
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query,
                               QStringLiteral("select coalesce(deleted_flag, 0) from %1 where uid in (%2)%3")
                                   .arg(table, placeholders(rows.size()), lock),
                               values(rows)))
        return false;
    while (query.next())
        deleted = deleted || query.value(0).toInt() != 0;
    return true;
}

bool LiveParents::holdForDeletion(QSqlDatabase db, const QString &table, const QStringList &uids)
{
    const QStringList rows = named(uids);
    if (rows.isEmpty() || SqlDialect::engineOf(db) != SqlDialect::PostgreSQL)
        return true;
    QSqlQuery query(db);
    return SqlDialect::execBound(
        query, QStringLiteral("select uid from %1 where uid in (%2) for update").arg(table, placeholders(rows.size())),
        values(rows));
}

void LiveParents::refuse(Gone gone)
{
    LiveParents *parents = instance();
    if (!parents->m_refused || parents->m_gone != gone) {
        parents->m_refused = true;
        parents->m_gone = gone;
        emit parents->refusedChanged();
    }
    // The writer is still on the stack: a reload must wait for it.
    QTimer::singleShot(0, parents, &LiveParents::refused);
}

void LiveParents::clear()
{
    if (!m_refused)
        return;
    m_refused = false;
    emit refusedChanged();
}
