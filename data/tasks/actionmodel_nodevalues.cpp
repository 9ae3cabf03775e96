#include "data/tasks/actionmodel.h"

#include "data/db/keptstatement.h"
#include "data/db/sqldialect.h"

#include <QSqlQuery>

// Values a scene build shows for every task, read for the whole list at
// once: one statement per kind instead of one per task.

void ActionModel::readForUIDs(const QStringList &uids, const QString &text,
                              const std::function<void(const QSqlQuery &)> &read) const
{
    if (uids.isEmpty())
        return;
    // One text a caller, the list bound as one value: on the file it is
    // prepared once a session, not at each of the rows' reads.
    KeptStatement statement(m_db, text.arg(SqlDialect::textListSubquery(SqlDialect::engineOf(m_db))),
                            KeptStatement::FileOnly);
    if (!statement.exec({SqlDialect::textListValue(uids)}))
        return;
    while (statement.query().next())
        read(statement.query());
}

// As hasOpenSubtasks: a child counts when it has a uid.
QSet<QString> ActionModel::getUIDsWithOpenSubtasks(const QStringList &uids) const
{
    QSet<QString> parents;
    readForUIDs(uids,
                // Looked up by parent: nearly every row is open, and SQLite
                // would walk the completion date index (coalesce keeps it off).
                QStringLiteral("select distinct super_uid from aiitems where super_uid in (%1) "
                               "and coalesce(completed_dt, completed_dt) is null and coalesce(deleted_flag, 0) = 0 "
                               "and uid is not null and uid <> ''"),
                [&](const QSqlQuery &query) { parents.insert(query.value(0).toString()); });
    return parents;
}

QHash<QString, QString> ActionModel::readItemColumnForUIDs(const QString &column, const QStringList &uids) const
{
    QHash<QString, QString> values;
    readForUIDs(uids, QStringLiteral("select uid, %1 from aiitems where uid in (%2) order by id").arg(column, QStringLiteral("%1")),
                [&](const QSqlQuery &query) { values.insert(query.value(0).toString(), query.value(1).toString()); });
    return values;
}

QHash<QString, QString> ActionModel::getCreatedDTSForUIDs(const QStringList &uids) const
{
    return readItemColumnForUIDs(QStringLiteral("created_dt"), uids);
}

QHash<QString, QString> ActionModel::getSuperUIDsForUIDs(const QStringList &uids) const
{
    return readItemColumnForUIDs(QStringLiteral("super_uid"), uids);
}

QHash<QString, QString> ActionModel::getProjectUIDsForUIDs(const QStringList &uids) const
{
    return readItemColumnForUIDs(QStringLiteral("aiprojects_uid"), uids);
}

// As hasSubtasks: a child counts when it has a uid.
QSet<QString> ActionModel::getUIDsWithSubtasks(const QStringList &uids) const
{
    QSet<QString> parents;
    readForUIDs(uids,
                QStringLiteral("select distinct super_uid from aiitems where super_uid in (%1) "
                               "and uid is not null and uid <> ''"),
                [&](const QSqlQuery &query) { parents.insert(query.value(0).toString()); });
    return parents;
}
