#pragma once

#include "tools/cloudstandin/cloudservice.h"
#include "tools/cloudstandin/standinrequest.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVector>

// Google's sign-in, token and Tasks services as the stand-in plays them.
// "/o/oauth2/auth" is the sign-in page: it checks the client, the redirect,
// the state and the S256 challenge, then sends the browser back to the
// redirect with a code and the state, or shows the code in its title
// ("Success code=…"), or returns a token in the fragment, or a refusal.
// "/o/oauth2/token" takes form bodies: the code grant (client, secret,
// redirect, code and the verifier of its challenge) and the refresh grant.
// "/tasks/v1/users/@me/lists" and "/tasks/v1/lists/ID/tasks" answer a
// valid Bearer token with pages of pageSize entries and nextPageToken; an
// expired token gets 401. Faults per route ("auth", "token", "lists",
// "tasks" or "*"); every request is logged.
class GoogleService
{
public:
    // The cloud service's faults; the kinds here are "noreply", "notjson",
    // "empty", "wrongkind", "error" (400 with an error object),
    // "status500", "delay" and "oversized" (9 MiB).
    using Fault = CloudService::Fault;

    // Lists: [{"id", "title", "tasks": [task objects]}]; "pageSize" of
    // the tasks and "listsPageSize" of the lists (100 each by default);
    // "signIn": "redirect" (default), "title", "fragment", "refuse";
    // "state": a state to send back in place of the one asked with;
    // "renewSameToken": the refresh grant answers the last access token.
    void setUp(const QJsonObject &setup) { m_setup = setup; }
    void addFault(const Fault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    // Every access token issued so far gets 401 from now on.
    void expireTokens() { m_expired += m_tokens; }

    // Whether the path is one of this service's.
    static bool serves(const QByteArray &path);
    // scheme: of the server the request came to, for the selfLinks.
    StandInAnswer answer(const StandInRequest &request, const QByteArray &scheme);

    QJsonArray log() const { return m_log; }
    void clearLog() { m_log = QJsonArray(); }

    static const QString kClientId;
    static const QString kClientSecret;

private:
    StandInAnswer serve(const QString &route, const StandInRequest &request, const QByteArray &scheme);
    StandInAnswer signInPage(const QHash<QString, QString> &query);
    StandInAnswer token(const QHash<QString, QString> &form);
    StandInAnswer issue(bool withRefresh);
    StandInAnswer lists(const QHash<QString, QString> &query, const QString &base) const;
    StandInAnswer tasks(const QString &listId, const QHash<QString, QString> &query, const QString &base) const;
    bool authorized(const StandInRequest &request) const;
    const Fault *takeFault(const QString &route);
    void record(const StandInRequest &request, const StandInAnswer &answer);

    QJsonObject m_setup;
    QVector<Fault> m_faults;
    QJsonArray m_log;
    // Code to the challenge it was asked with.
    QHash<QString, QString> m_codes;
    QSet<QString> m_refreshTokens;
    QSet<QString> m_tokens;
    QSet<QString> m_expired;
    QString m_lastAccessToken;
    int m_issued = 0;
};
