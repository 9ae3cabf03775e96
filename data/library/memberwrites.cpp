/*
 * Reads and changes the rows of aisyncmembers that tie a person to a shared project or context.
 * The two reads skip rows flagged as deleted. The three changes only choose a statement, its
 * values and a change type, then hand them to writeLogged, which runs the statement and its
 * change-log entry in one transaction.
 */
#include "data/library/memberwrites.h"

#include "data/db/changelog.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

namespace {

const QString kMembers = QStringLiteral("aisyncmembers");

}

QVector<MemberWrites::Member> MemberWrites::members(QSqlDatabase db, const QString &sharedUid, bool context)
{
    // The prefix match takes every access type that begins with the word, and a null deleted_flag
    // counts as live. The selected columns stand in the order of Member's fields, because the rows
    // are turned into Members by position below.
    const QString sql = context ? QStringLiteral("select uid, accesstype, accessuid, name, email, status from "
                                                 "aisyncmembers where accesstype like 'CONTEXT%' and accessuid = ? "
                                                 "and (deleted_flag = 0 or deleted_flag is null) order by name")
                                : QStringLiteral("select uid, accesstype, accessuid, name, email, status from "
                                                 "aisyncmembers where accesstype like 'PROJECT%' and accessuid = ? "
                                                 "and (deleted_flag = 0 or deleted_flag is null) order by name");
    QVector<Member> found;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, sql, {sharedUid})) {
        kdDebug() << "MemberWrites: the members could not be read";
        return found;
    }
    while (query.next()) {
        found.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                      query.value(3).toString(), query.value(4).toString(), query.value(5).toString()});
    }
    return found;
}

// False also when the query fails, so it does not prove that the address is absent.
bool MemberWrites::isProjectMember(QSqlDatabase db, const QString &sharedUid, const QString &email)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("select uid from aisyncmembers where accessuid = ? and lower(email) = lower(?) "
                                       "and (deleted_flag = 0 or deleted_flag is null) and accesstype like 'PROJECT%'");
    if (!SqlDialect::execBound(query, sql, {sharedUid, email}))
        return false;
    // Several rows may match; one with an empty or null uid does not count as a member, so the
    // search goes on past it.
    while (query.next()) {
        if (!query.value(0).toString().isEmpty())
            return true;
    }
    return false;
}

bool MemberWrites::invite(QSqlDatabase db, const Member &member, SyncDispatcher *dispatcher)
{
    return writeLogged(db,
                       QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, status, "
                                      "deleted_flag) values (?, ?, ?, ?, ?, ?, 0)"),
                       {member.uid, member.accessType, member.accessUid, member.name, member.email, member.status},
                       QStringLiteral("INSERT"), member.uid, dispatcher);
}

// The row stays in the table with its flag set, which is why the change is logged as an UPDATE and
// not a DELETE.
bool MemberWrites::markRemoved(QSqlDatabase db, const QString &uid, SyncDispatcher *dispatcher)
{
    return writeLogged(db, QStringLiteral("update aisyncmembers set deleted_flag = 1 where uid = ?"), {uid},
                       QStringLiteral("UPDATE"), uid, dispatcher);
}

bool MemberWrites::setField(QSqlDatabase db, const QString &uid, Field field, const QString &value,
                            SyncDispatcher *dispatcher)
{
    // Indexed by the Field value, so the order must follow the enum: Field::Email is 1 and picks
    // the email statement. A column name cannot be a bound value, hence one fixed text per field.
    static const QString byField[] = {
        QStringLiteral("update aisyncmembers set name = ? where uid = ?"),
        QStringLiteral("update aisyncmembers set email = ? where uid = ?"),
        QStringLiteral("update aisyncmembers set accesstype = ? where uid = ?"),
    };
    return writeLogged(db, byField[int(field)], {value, uid}, QStringLiteral("UPDATE"), uid, dispatcher);
}

bool MemberWrites::writeLogged(QSqlDatabase db, const QString &sql, const QVariantList &values,
                               const QString &changetype, const QString &uid, SyncDispatcher *dispatcher)
{
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    // The chain stops at the first failure, so a failed statement gets no change-log entry and
    // commit is reached only after both succeeded.
    const bool written = transaction.isActive() && SqlDialect::execBound(query, sql, values)
                         && ChangeLog::write(db, changetype, kMembers, {uid}, dispatcher) && transaction.commit();
    if (!written)
        kdDebug() << "MemberWrites: a member change was not written";
    return written;
}
