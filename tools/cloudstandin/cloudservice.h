#pragma once

#include "tools/cloudstandin/standinrequest.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The cloud sync service as the stand-in plays it, under "/nimba4": the
// check, the change list (after a change id, or every record), the record
// read and every push script. Each account (token) keeps a change list of
// rising ids, the pusher's access uid as its sync partner, and a store of
// records by table and uid: a push replaces or removes the record, appends
// one change and echoes what it did, so a push sent again leaves one
// record. Faults given per script (or for every one) change the answers;
// every request is logged with its answer.
//
// Sharing: each account has a database name and may have an e-mail
// address. A pushed member row with status "UNVERIFIED" becomes an
// invitation for the account with that address; accepting it lists the
// project's records in the member's change list with the owner's database
// name, and later pushes of those records by the owner reach the member the
// same way until the owner removes the member.
//
// Accounts of people: users keyed by e-mail (letter case ignored), each
// with a password, a token and a "deactivated" switch, signed in with
// "loginuser.php" and made with "createuser.php" under "/nimba4", and
// "/manage/getTaskByMailAddress.php" (fault route
// "manage/getTaskByMailAddress.php"); GETs over TLS only. A user's token is
// also an account of the sync service.
class CloudService
{
public:
    struct Fault
    {
        // A script ("task/update.php") or "*".
        QString route;
        // "noreply", "hold", "failure" (success false), "notjson" (an HTML
        // error page), "status500", "delay", "oversized" (a 65 MiB body),
        // "body" (the bytes given), "lostreply" (done, then the connection
        // closes), "short" (a body of 8 characters), "hostiletoken" (a
        // log-in reply whose token would split the query).
        QString kind;
        // How many requests it meets; negative: every one.
        int times = -1;
        int delayMs = 0;
        QByteArray body;
    };

    void addAccount(const QString &token, const QString &email = QString());
    void addUser(const QString &email, const QString &password, const QString &token, bool deactivated = false);
    QString databaseName(const QString &token) const { return m_accounts.value(token).dbName; }
    void addFault(const Fault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    // A change made elsewhere: stored and listed as that partner's, and
    // shared on as a pushed one (a new member row invites its address).
    bool putRecord(const QString &token, const QString &table, const QString &uid, const QJsonObject &record,
                   const QString &syncPartner);
    // The invitations count pushed member rows of one project of the
    // owner's would make for the account of that address, uids
    // "<project>-0" on; the project is stored under that name.
    bool addInvitations(const QString &ownerToken, const QString &email, const QString &project,
                        const QString &projectName, int count);

    // scheme: "http" or "https", as the request arrived.
    StandInAnswer answer(const StandInRequest &request, const QByteArray &scheme = "http");

    QJsonArray log() const { return m_log; }
    void clearLog() { m_log = QJsonArray(); }
    // "table|uid" to the record; empty for an unknown token.
    QJsonObject store(const QString &token) const;
    QJsonArray changes(const QString &token) const;

    // Scripts below "/nimba4" and the table each push script writes.
    static QString tableOfPushScript(const QString &script);
    static QString actionOfPushScript(const QString &script);

private:
    struct User
    {
        QString password;
        QString token;
        bool deactivated = false;
    };
    struct Share
    {
        QString memberToken;
        // The owner's member row that stands for the member.
        QString memberRowUid;
    };
    struct Account
    {
        QVector<QJsonObject> changes;
        QHash<QString, QJsonObject> store;
        QHash<QString, bool> removed;
        int nextId = 1;
        QString email;
        QString dbName;
        QString accessUID;
        QVector<QJsonObject> invitations;
        // Project uid to the members it is shared with.
        QHash<QString, QVector<Share>> shares;
    };

    StandInAnswer serve(const QString &script, const QHash<QString, QString> &query, const QByteArray &body,
                        bool *apply);
    // The scripts of people's accounts; false in *served for another.
    StandInAnswer serveUser(const QString &script, const QHash<QString, QString> &query, bool *served);
    StandInAnswer login(const QHash<QString, QString> &query) const;
    StandInAnswer createUser(const QHash<QString, QString> &query);
    StandInAnswer taskByMailAddress(const QHash<QString, QString> &query) const;
    static bool isUserScript(const QString &script);
    StandInAnswer check(Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer list(Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer read(const Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer push(Account &account, const QString &script, const QString &partner, const QByteArray &body);
    StandInAnswer invitationList(const Account &account) const;
    StandInAnswer processInvitation(Account &account, const QString &memberToken, const QByteArray &body);
    // A pushed record of a shared project: an invitation for a new member,
    // a change for every member it is shared with.
    void shareOnward(Account &owner, const QString &table, const QJsonObject &record, const QString &changetype);
    void invite(const Account &owner, const QJsonObject &member);
    void acceptInvitation(const QString &memberToken, const QJsonObject &invitation);
    QString tokenOfDatabase(const QString &dbName) const;
    QString tokenOfEmail(const QString &email) const;
    static QString projectOf(const QString &table, const QJsonObject &record);
    void appendChange(Account &account, const QString &table, const QString &uid, const QString &partner,
                      const QString &changetype, const QString &ownerDb = QString());
    // The first fault for the script that still has requests to meet.
    const Fault *takeFault(const QString &script);
    void record(const StandInRequest &request, const QByteArray &scheme, const StandInAnswer &answer);

    QHash<QString, Account> m_accounts;
    // By e-mail in lower case.
    QHash<QString, User> m_users;
    QVector<Fault> m_faults;
    QJsonArray m_log;
};
