#include "data/library/shareendremoval.h"

#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

namespace {

bool run(QSqlDatabase db, const QString &sql, const QString &uid)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query, sql, {uid});
}

}

bool ShareEndRemoval::isSharedProject(QSqlDatabase db, const QString &projectUid)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, QStringLiteral("select informonprogress from aiprojects where uid = ?"),
                               {projectUid}))
        return false;
    while (query.next()) {
        if (!query.value(0).toString().isEmpty())
            return true;
    }
    return false;
}

bool ShareEndRemoval::removeSharedProject(QSqlDatabase db, const QString &projectUid)
{
    kdDebug() << "REMOVE SHARED PROJECT: " << projectUid;
    if (projectUid.isEmpty() || !isSharedProject(db, projectUid))
        return true;
    kdDebug() << "SHARED PROJECT FOUND - REMOVING PROJECT CONTENTS";
    static const QStringList statements = {
        QStringLiteral("delete from aiattachments where itemuid in (select uid from aiitems where aiprojects_uid = ?)"),
        QStringLiteral("delete from aiitemcontext where itemuid in (select uid from aiitems where aiprojects_uid = ?)"),
        QStringLiteral("delete from aiitems where aiprojects_uid = ?"),
        QStringLiteral("delete from aiprojectcontext where projectuid = ?"),
        QStringLiteral("delete from aiprojects where uid = ?"),
    };
    SqlTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    for (const QString &sql : statements) {
        if (!run(db, sql, projectUid))
            return false;
    }
    return transaction.commit();
}
