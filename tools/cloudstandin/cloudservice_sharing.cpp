/*
 * Carries changes from a project's owner to its members. A pushed member row becomes an invitation
 * in the account with its address; accepting that records a share with the owner and fills the
 * member's change list; from then on shareOnward() adds the owner's pushes to that list. Rows are
 * not copied to the member: a change carries the owner's database name, and the row stays in the
 * owner's store. Accounts refer to each other by token, database name or address, looked up at
 * each use, and a failed lookup ends the step quietly.
 */
#include "tools/cloudstandin/cloudservice.h"

#include <QJsonDocument>

// Invitations and shared projects as the stand-in plays them.

namespace {

const QString kMembers = QStringLiteral("aisyncmembers");
const QString kProjects = QStringLiteral("aiprojects");
const QString kTasks = QStringLiteral("aiitems");

// Goes through QVariant so that numbers read as text too: deleted_flag 1 and "1" both give "1". A
// missing member gives an empty string.
QString text(const QJsonObject &object, const char *member)
{
    return object.value(QLatin1String(member)).toVariant().toString();
}

StandInAnswer answerOf(const QJsonObject &object)
{
    StandInAnswer answer;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

}

QString CloudService::tokenOfDatabase(const QString &dbName) const
{
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it) {
        if (it->dbName == dbName)
            return it.key();
    }
    return QString();
}

// Give an address to one account only: the hash has no set order, so which of two would be found
// is not fixed.
QString CloudService::tokenOfEmail(const QString &email) const
{
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it) {
        // Accounts without an address are passed over, so an empty e-mail matches none.
        if (!it->email.isEmpty() && it->email.compare(email, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return QString();
}

// The uid of the project a record belongs to, held under a different member in each table: a task
// with aiprojects_uid "p1" gives "p1", and in a member row accessuid is the project. Other tables
// give an empty string, which keeps their records from being shared.
QString CloudService::projectOf(const QString &table, const QJsonObject &record)
{
    if (table == kProjects)
        return text(record, "uid");
    if (table == kTasks)
        return text(record, "aiprojects_uid");
    if (table == kMembers)
        return text(record, "accessuid");
    return QString();
}

StandInAnswer CloudService::invitationList(const Account &account) const
{
    QJsonArray list;
    for (const QJsonObject &invitation : account.invitations)
        list.append(invitation);
    return answerOf({{QStringLiteral("success"), true}, {QStringLiteral("list"), list}});
}

void CloudService::shareOnward(Account &owner, const QString &table, const QJsonObject &record,
                               const QString &changetype)
{
    const QString project = projectOf(table, record);
    if (project.isEmpty())
        return;
    // A member is taken out by pushing its row with this flag set, not by a delete script.
    const bool removedMember = table == kMembers && text(record, "deleted_flag") == QLatin1String("1");
    if (table == kMembers && !removedMember && text(record, "status") == QLatin1String("UNVERIFIED"))
        invite(owner, record);
    QVector<Share> &shares = owner.shares[project];
    // Runs backwards because remove(i) moves the later entries down, and those have been handled
    // already.
    for (int i = shares.size() - 1; i >= 0; --i) {
        const auto member = m_accounts.find(shares.at(i).memberToken);
        if (member == m_accounts.end())
            continue;
        // Appended before the share goes, so a member being removed still gets the change that
        // says so, and nothing of the project after it.
        appendChange(*member, table, text(record, "uid"), owner.accessUID, changetype, owner.dbName);
        if (removedMember && shares.at(i).memberRowUid == text(record, "uid"))
            shares.remove(i);
    }
}

void CloudService::invite(const Account &owner, const QJsonObject &member)
{
    const QString token = tokenOfEmail(text(member, "email"));
    if (token.isEmpty())
        return;
    const QString project = text(member, "accessuid");
    // The name comes from the owner's store, so the project has to be there before the member row;
    // otherwise the invitation has an empty name.
    const QJsonObject projectRecord = owner.store.value(kProjects + QLatin1Char('|') + project);
    // The token was just found among the accounts, so [] adds none here. targetdbname and
    // aisyncmembers_uid together identify the invitation when it is answered.
    m_accounts[token].invitations.append({{QStringLiteral("invitedby"), owner.email},
                                          {QStringLiteral("name"), text(projectRecord, "name")},
                                          {QStringLiteral("invited"), text(member, "email")},
                                          {QStringLiteral("status"), text(member, "status")},
                                          {QStringLiteral("accessuid"), project},
                                          {QStringLiteral("targetdbname"), owner.dbName},
                                          {QStringLiteral("aisyncmembers_uid"), text(member, "uid")}});
}

bool CloudService::addInvitations(const QString &ownerToken, const QString &email, const QString &project,
                                  const QString &projectName, int count)
{
    const auto owner = m_accounts.find(ownerToken);
    if (owner == m_accounts.end() || project.isEmpty() || tokenOfEmail(email).isEmpty())
        return false;
    // Stored without a change, so the owner's list does not name it, and a project already there
    // is cut down to these two members.
    owner->store.insert(kProjects + QLatin1Char('|') + project,
                        {{QStringLiteral("uid"), project}, {QStringLiteral("name"), projectName}});
    // For project "p1" and count 3 the uids are "p1-0" to "p1-2". The member rows serve only to
    // make the invitations and are not stored. A count of 0 still stores the project and returns
    // true.
    for (int i = 0; i < count; ++i)
        invite(*owner, {{QStringLiteral("uid"), QStringLiteral("%1-%2").arg(project).arg(i)},
                        {QStringLiteral("accessuid"), project},
                        {QStringLiteral("email"), email},
                        {QStringLiteral("status"), QStringLiteral("UNVERIFIED")}});
    return true;
}

StandInAnswer CloudService::processInvitation(Account &account, const QString &memberToken, const QByteArray &body)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QString type = text(answer, "actionType");
    for (int i = 0; i < account.invitations.size(); ++i) {
        // A copy, as the entry is removed from the list before acceptInvitation() reads it.
        const QJsonObject invitation = account.invitations.at(i);
        // Both must match, since member rows in two owners' databases could have the same uid.
        if (text(invitation, "aisyncmembers_uid") != text(answer, "actionUID")
            || text(invitation, "targetdbname") != text(answer, "actionDBName"))
            continue;
        if (type == QLatin1String("ACCEPT")) {
            account.invitations.remove(i);
            acceptInvitation(memberToken, invitation);
        } else if (type == QLatin1String("DECLINE") || type == QLatin1String("REMOVE")) {
            account.invitations.remove(i);
        } else {
            // An unknown action type leaves the invitation waiting and is answered with success
            // false.
            break;
        }
        return answerOf({{QStringLiteral("success"), true}});
    }
    return answerOf({{QStringLiteral("success"), false}});
}

// The member's change list names every record of the project in the
// owner's database; the project row is marked as shared.
void CloudService::acceptInvitation(const QString &memberToken, const QJsonObject &invitation)
{
    const auto owner = m_accounts.find(tokenOfDatabase(text(invitation, "targetdbname")));
    if (owner == m_accounts.end())
        return;
    const QString project = text(invitation, "accessuid");
    // The member row's uid is kept so that shareOnward() can tell which share ends when that row
    // is flagged as deleted.
    owner->shares[project].append({memberToken, text(invitation, "aisyncmembers_uid")});
    const QString projectKey = kProjects + QLatin1Char('|') + project;
    QJsonObject projectRecord = owner->store.value(projectKey);
    // Filled once, with the owner's address or else the database name; a later member finds it
    // set. It is done before the loop below, as inserting into the store would upset the
    // iterators.
    if (text(projectRecord, "informonprogress").isEmpty()) {
        projectRecord.insert(QStringLiteral("informonprogress"), owner->email.isEmpty() ? owner->dbName : owner->email);
        owner->store.insert(projectKey, projectRecord);
    }
    Account &member = m_accounts[memberToken];
    for (auto it = owner->store.cbegin(); it != owner->store.cend(); ++it) {
        const QString table = it.key().section(QLatin1Char('|'), 0, 0);
        // With tasks t1 in p1 and t2 in p2, accepting p1 lists p1 and t1. Member rows are left out
        // here, though later pushes of them are passed on. The changes follow the hash's order, so
        // a task may come before its project.
        if (table != kMembers && projectOf(table, it.value()) == project)
            appendChange(member, table, text(it.value(), "uid"), owner->accessUID, QStringLiteral("UPDATE"),
                         owner->dbName);
    }
}
