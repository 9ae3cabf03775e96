/*
 * Clears a project that another user shared out of the local database. The uid readers and the
 * removal share one test, a filled informonprogress column, so a project without it is left alone.
 * removeSharedProject checks that first, then sends a fixed list of delete statements through one
 * helper inside a single transaction. The order of the list matters, because the later deletes
 * take away rows that the earlier ones look up.
 */
#include "data/library/shareendremoval.h"

#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

namespace {

// Every placeholder of the statement stands for the project's uid.
bool run(QSqlDatabase db, const QString &sql, const QString &uid)
{
    QVariantList values;
    // The bound list is as long as the count of question marks: the aiitemsorting statement has
    // three, so the uid is bound three times. A question mark inside a quoted text would be
    // counted too.
    for (int i = sql.count(QLatin1Char('?')); i > 0; --i)
        values << uid;
    QSqlQuery query(db);
    return SqlDialect::execBound(query, sql, values);
}

// The rows that name the project's tasks go first, then the tasks, then the
// rows that name the project, then the project.
const QStringList &removalStatements()
{
    static const QString tasks = QStringLiteral(" (select uid from aiitems where aiprojects_uid = ?)");
    static const QString lanes = QStringLiteral(" (select uid from aikanbanstreams where ASSOC_TARGET = ?)");
    // The subselects read aiitems and aikanbanstreams, so both tables must still hold the
    // project's rows when they run. Deleting aiitems earlier would make them match nothing and
    // leave the attachments and reminders behind.
    static const QStringList statements = {
        QStringLiteral("delete from aiattachments where itemuid in") + tasks,
        QStringLiteral("delete from aiitemcontext where itemuid in") + tasks,
        QStringLiteral("delete from aiitemprogress where itemuid in") + tasks,
        QStringLiteral("delete from aireminders where itemuid in") + tasks,
        QStringLiteral("delete from aiitemdependencies where source_uid in") + tasks + QStringLiteral(" or dest_uid in")
            + tasks,
        QStringLiteral("delete from aiitemsorting where aiprojects_uid = ? or itemuid in") + tasks
            + QStringLiteral(" or super_uid in") + tasks,
        QStringLiteral("delete from aikanbanstreamsorting where ASSOC_TARGET = ? or ASSOC_TARGET in") + tasks
            + QStringLiteral(" or aikanbanstreams_uid in") + lanes,
        QStringLiteral("delete from aiitems where aiprojects_uid = ?"),
        QStringLiteral("delete from aikanbanstreams where ASSOC_TARGET = ?"),
        QStringLiteral("delete from aiprojectcontext where projectuid = ?"),
        QStringLiteral("delete from aiprojects where uid = ?"),
    };
    return statements;
}

}

bool ShareEndRemoval::isSharedProject(QSqlDatabase db, const QString &projectUid)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query gives the same answer as a project that is not shared, so removeSharedProject
    // then deletes nothing.
    if (!SqlDialect::execBound(query, QStringLiteral("select informonprogress from aiprojects where uid = ?"),
                               {projectUid}))
        return false;
    while (query.next()) {
        if (!query.value(0).toString().isEmpty())
            return true;
    }
    return false;
}

QStringList ShareEndRemoval::sharedProjectUids(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList uids;
    // A failed query gives an empty list, which a caller cannot tell from having no shared
    // projects.
    if (!SqlDialect::execBound(query, QStringLiteral("select uid from aiprojects where informonprogress is not null "
                                                     "and informonprogress <> '' order by id")))
        return uids;
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

bool ShareEndRemoval::removeSharedProject(QSqlDatabase db, const QString &projectUid)
{
    kdDebug() << "REMOVE SHARED PROJECT: " << projectUid;
    // Nothing to remove counts as success, so calling this twice for the same project returns true
    // both times.
    if (projectUid.isEmpty() || !isSharedProject(db, projectUid))
        return true;
    kdDebug() << "SHARED PROJECT FOUND - REMOVING PROJECT CONTENTS";
    SqlTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    for (const QString &sql : removalStatements()) {
        // The first failing statement ends the work before commit is reached.
        if (!run(db, sql, projectUid))
            return false;
    }
    return transaction.commit();
}
