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
class CloudService
{
public:
    struct Fault
    {
        // A script ("task/update.php") or "*".
        QString route;
        // "noreply", "hold", "failure" (success false), "notjson",
        // "status500", "delay", "oversized" (a 65 MiB body), "body" (the
        // bytes given), "lostreply" (done, then the connection closes).
        QString kind;
        // How many requests it meets; negative: every one.
        int times = -1;
        int delayMs = 0;
        QByteArray body;
    };

    void addAccount(const QString &token);
    void addFault(const Fault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    // A change made elsewhere: stored and listed as that partner's.
    bool putRecord(const QString &token, const QString &table, const QString &uid, const QJsonObject &record,
                   const QString &syncPartner);

    StandInAnswer answer(const StandInRequest &request);

    QJsonArray log() const { return m_log; }
    void clearLog() { m_log = QJsonArray(); }
    // "table|uid" to the record; empty for an unknown token.
    QJsonObject store(const QString &token) const;
    QJsonArray changes(const QString &token) const;

    // Scripts below "/nimba4" and the table each push script writes.
    static QString tableOfPushScript(const QString &script);
    static QString actionOfPushScript(const QString &script);

private:
    struct Account
    {
        QVector<QJsonObject> changes;
        QHash<QString, QJsonObject> store;
        QHash<QString, bool> removed;
        int nextId = 1;
    };

    StandInAnswer serve(const QString &script, const QHash<QString, QString> &query, const QByteArray &body,
                        bool *apply);
    StandInAnswer check(Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer list(Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer read(Account &account, const QHash<QString, QString> &query) const;
    StandInAnswer push(Account &account, const QString &script, const QString &partner, const QByteArray &body);
    void appendChange(Account &account, const QString &table, const QString &uid, const QString &partner,
                      const QString &changetype);
    // The first fault for the script that still has requests to meet.
    const Fault *takeFault(const QString &script);
    void record(const StandInRequest &request, const StandInAnswer &answer);

    QHash<QString, Account> m_accounts;
    QVector<Fault> m_faults;
    QJsonArray m_log;
};
