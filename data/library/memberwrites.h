#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class SyncDispatcher;

// The member lists of shared projects and contexts (aisyncmembers). Each
// write is one transaction with its change-log row and, for a writer that
// hands its changes to sync, its push-queue row; a refused row rolls the
// whole write back.
class MemberWrites
{
public:
    MemberWrites() = delete;

    struct Member
    {
        QString uid;
        QString accessType;
        QString accessUid;
        QString name;
        QString email;
        QString status;
    };
    // The columns a member's edit may change.
    enum class Field { Name, Email, AccessType };

    // Live members of the project (or, with context true, the context),
    // by name; empty when the query fails.
    static QVector<Member> members(QSqlDatabase db, const QString &sharedUid, bool context);
    // A live project member with that address, whatever its letter case.
    static bool isProjectMember(QSqlDatabase db, const QString &sharedUid, const QString &email);

    static bool invite(QSqlDatabase db, const Member &member, SyncDispatcher *dispatcher);
    // Marks the member removed; true also when no row has that uid.
    static bool markRemoved(QSqlDatabase db, const QString &uid, SyncDispatcher *dispatcher);
    static bool setField(QSqlDatabase db, const QString &uid, Field field, const QString &value,
                         SyncDispatcher *dispatcher);

private:
    static bool writeLogged(QSqlDatabase db, const QString &sql, const QVariantList &values,
                            const QString &changetype, const QString &uid, SyncDispatcher *dispatcher);
};
