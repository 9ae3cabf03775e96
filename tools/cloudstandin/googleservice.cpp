/*
 * Plays Google's OAuth sign-in and its task lists from a JSON set-up. answer() is the way in: it
 * takes a fault for the route, if there is one, otherwise lets serve() work out the reply, and
 * logs the pair. A sign-in stores a code with its challenge in m_codes, token() exchanges that
 * code for tokens made by issue(), and the list and task routes demand such an access token.
 * Codes, tokens, faults and the log live in the object, so the order of requests matters.
 */
#include "tools/cloudstandin/googleservice.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

const QString GoogleService::kClientId = QStringLiteral("305162738290-standin.apps.example");
// Holds characters with a meaning in forms: a client that sends the "+" unescaped has it read as a
// blank by fields() and is refused as "invalid_client".
const QString GoogleService::kClientSecret = QStringLiteral("standin_secret+/=");

namespace {

const QByteArray kAuthPath = "/o/oauth2/auth";
const QByteArray kTokenPath = "/o/oauth2/token";
const QByteArray kListsPath = "/tasks/v1/users/@me/lists";
const QByteArray kListPrefix = "/tasks/v1/lists/";
const int kOversizedBytes = 9 * 1024 * 1024;
// Bounds what record() keeps of each body, so that an oversized answer doesn't fill the log.
const int kLoggedBodyBytes = 64 * 1024;

StandInAnswer jsonAnswer(const QJsonObject &object, int status = 200)
{
    StandInAnswer answer;
    answer.status = status;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

StandInAnswer errorAnswer(const QString &error, int status = 400)
{
    return jsonAnswer({{QStringLiteral("error"), error}}, status);
}

// Query and form fields: "+" is a blank, then percent-decoding.
QHash<QString, QString> fields(const QByteArray &text)
{
    QHash<QString, QString> items;
    for (const QByteArray &pair : text.split('&')) {
        // Only the first "=" separates: "a=b=c" gives the value "b=c".
        const int equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Has to come before the percent-decoding, or a "%2B" that stands for a real plus would
        // end up as a blank.
        value.replace('+', ' ');
        // The first of several fields with the same name counts; names are compared as sent,
        // without decoding.
        if (!key.isEmpty() && !items.contains(QString::fromUtf8(key)))
            items.insert(QString::fromUtf8(key), QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return items;
}

// The S256 challenge of PKCE: the SHA-256 of the verifier as Base64url without padding, 43
// characters for the 32 bytes. It has to match what the client sent to the sign-in page.
QString challengeOf(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A page that sends the browser on to address at once.
StandInAnswer pageGoingTo(const QString &address)
{
    StandInAnswer answer;
    answer.contentType = "text/html";
    // A JSON string is also a valid script string, so the encoder does the quoting. The array is
    // there because a JSON document needs an array or object at its root; "[0]" takes the address
    // out again.
    const QByteArray quoted = QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact);
    answer.body = "<html><head><title>Sign in</title></head><body><script>location.replace(" + quoted
        + "[0]);</script></body></html>";
    return answer;
}

QString routeOf(const QByteArray &path)
{
    if (path == kAuthPath)
        return QStringLiteral("auth");
    if (path == kTokenPath)
        return QStringLiteral("token");
    if (path == kListsPath)
        return QStringLiteral("lists");
    // Whatever is left counts as "tasks", so serves() should have accepted the path first.
    return QStringLiteral("tasks");
}

// The page that starts at pageToken (an index) and its next token.
QJsonObject page(const QJsonArray &all, const QHash<QString, QString> &query, int pageSize)
{
    // A missing, unreadable or negative token starts at the first entry.
    const int start = qMax(0, query.value(QStringLiteral("pageToken")).toInt());
    QJsonArray items;
    for (int i = start; i < all.size() && i < start + pageSize; ++i)
        items.append(all.at(i));
    QJsonObject reply{{QStringLiteral("items"), items}};
    // With 5 entries and a page size of 2 the tokens are "2" and "4", and the third page has none,
    // which ends the list. The page size has to be above 0, or the token would never move on.
    if (start + pageSize < all.size())
        reply.insert(QStringLiteral("nextPageToken"), QString::number(start + pageSize));
    return reply;
}

}

bool GoogleService::serves(const QByteArray &path)
{
    return path == kAuthPath || path == kTokenPath || path == kListsPath || path.startsWith(kListPrefix);
}

StandInAnswer GoogleService::answer(const StandInRequest &request, const QByteArray &scheme)
{
    const QString route = routeOf(request.path);
    StandInAnswer answer;
    // Taken before anything is served. A fault that replaces the answer keeps serve() from
    // running, so a failed exchange uses up no code and issues no token.
    const Fault *fault = takeFault(route);
    const QString kind = fault ? fault->kind : QString();
    if (kind == QLatin1String("noreply")) {
        answer.closeWithoutReply = true;
    } else if (kind == QLatin1String("notjson")) {
        answer.body = "<html>not JSON</html>";
    } else if (kind == QLatin1String("empty")) {
        answer.body.clear();
    } else if (kind == QLatin1String("error")) {
        answer = errorAnswer(QStringLiteral("invalid_grant"));
    } else if (kind == QLatin1String("status500")) {
        answer = errorAnswer(QStringLiteral("backendError"), 500);
    } else if (kind == QLatin1String("oversized")) {
        // Still well-formed JSON with an empty list; only the filler makes it large.
        answer.body = "{\"kind\":\"tasks#tasks\",\"items\":[],\"x\":\"" + QByteArray(kOversizedBytes, 'x') + "\"}";
    } else {
        // Also the way for a kind that isn't known here: the answer is the normal one, though the
        // fault has been counted.
        answer = serve(route, request, scheme);
        // Matches because compact JSON has no blanks; it changes the kind of the list and of each
        // entry in it.
        if (kind == QLatin1String("wrongkind"))
            answer.body.replace("\"kind\":\"tasks#", "\"kind\":\"other#");
        if (kind == QLatin1String("delay"))
            answer.delayMs = fault->delayMs;
    }
    record(request, answer);
    return answer;
}

StandInAnswer GoogleService::serve(const QString &route, const StandInRequest &request, const QByteArray &scheme)
{
    const QString base = QString::fromLatin1(scheme + "://" + request.header("Host"));
    if (route == QLatin1String("auth"))
        return signInPage(fields(request.query));
    if (route == QLatin1String("token")) {
        // The media type may carry parameters, as a browser's form does.
        if (request.method != "POST"
            || request.header("Content-Type").split(';').value(0).trimmed() != "application/x-www-form-urlencoded")
            return errorAnswer(QStringLiteral("invalid_request"));
        return token(fields(request.body));
    }
    // Comes after the sign-in and token routes, which a client needs before it has any access
    // token.
    if (!authorized(request))
        return errorAnswer(QStringLiteral("unauthorized"), 401);
    if (route == QLatin1String("lists"))
        return lists(fields(request.query), base);
    // Split before decoding, so a "%2F" within a list id stays part of the id.
    // "/tasks/v1/lists/abc/tasks" gives "abc" and "tasks"; any other shape is not found.
    const QList<QByteArray> parts = request.path.mid(kListPrefix.size()).split('/');
    if (parts.size() != 2 || parts.at(1) != "tasks")
        return errorAnswer(QStringLiteral("notFound"), 404);
    return tasks(QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(0))), fields(request.query), base);
}

StandInAnswer GoogleService::signInPage(const QHash<QString, QString> &query)
{
    const QString redirect = query.value(QStringLiteral("redirect_uri"));
    if (query.value(QStringLiteral("client_id")) != kClientId || redirect.isEmpty()
        || query.value(QStringLiteral("response_type")) != QLatin1String("code")
        || query.value(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
        || query.value(QStringLiteral("code_challenge")).isEmpty())
        return errorAnswer(QStringLiteral("invalid_request"));
    // The first code is "4/0A+c1/de=", whose "+", "/" and "=" show whether the client encodes and
    // decodes it properly.
    const QString code = QStringLiteral("4/0A+c%1/de=").arg(m_codes.size() + 1);
    // Kept so that token() can check the verifier against this challenge.
    m_codes.insert(code, query.value(QStringLiteral("code_challenge")));
    // A state in the set-up replaces the client's own, which lets a caller see how it takes a
    // wrong one.
    const QString state = m_setup.value(QStringLiteral("state")).toString(query.value(QStringLiteral("state")));
    const QString form = m_setup.value(QStringLiteral("signIn")).toString(QStringLiteral("redirect"));
    QUrlQuery back;
    // In this form the browser stays on the page and the code is read from its title.
    if (form == QLatin1String("title")) {
        StandInAnswer answer;
        answer.contentType = "text/html";
        answer.body = "<html><head><title>Success code=" + code.toHtmlEscaped().toUtf8()
            + "</title></head><body>Copy this code.</body></html>";
        return answer;
    }
    if (form == QLatin1String("fragment")) {
        // Here the access token itself goes back in the fragment, without a code to exchange and
        // without a refresh token.
        const StandInAnswer issued = issue(false);
        const QString token = QJsonDocument::fromJson(issued.body).object().value(QStringLiteral("access_token")).toString();
        back.addQueryItem(QStringLiteral("access_token"), token);
        back.addQueryItem(QStringLiteral("token_type"), QStringLiteral("Bearer"));
        back.addQueryItem(QStringLiteral("state"), state);
        QUrl url(redirect);
        url.setFragment(back.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        return pageGoingTo(url.toString(QUrl::FullyEncoded));
    }
    // Any form not handled above, such as the default "redirect", sends the code back.
    if (form == QLatin1String("refuse"))
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
    else
        back.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(state)));
    QUrl url(redirect);
    url.setQuery(back.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return pageGoingTo(url.toString(QUrl::FullyEncoded));
}

StandInAnswer GoogleService::token(const QHash<QString, QString> &form)
{
    // The client is checked for both grants before anything else in the form is looked at.
    if (form.value(QStringLiteral("client_id")) != kClientId
        || form.value(QStringLiteral("client_secret")) != kClientSecret)
        return errorAnswer(QStringLiteral("invalid_client"), 401);
    const QString grant = form.value(QStringLiteral("grant_type"));
    if (grant == QLatin1String("refresh_token")) {
        // A refresh token isn't used up: it stays in the set and can renew again.
        if (!m_refreshTokens.contains(form.value(QStringLiteral("refresh_token"))))
            return errorAnswer(QStringLiteral("invalid_grant"));
        // With this setting a renewal hands out the latest access token again, without a new
        // number; if none has been issued yet, a new one is made.
        if (m_setup.value(QStringLiteral("renewSameToken")).toBool() && !m_lastAccessToken.isEmpty())
            return jsonAnswer({{QStringLiteral("access_token"), m_lastAccessToken},
                               {QStringLiteral("expires_in"), 3599},
                               {QStringLiteral("token_type"), QStringLiteral("Bearer")}});
        return issue(false);
    }
    const QString code = form.value(QStringLiteral("code"));
    // A refused exchange leaves the code in m_codes, so it can be tried again with the right
    // verifier.
    if (grant != QLatin1String("authorization_code") || !m_codes.contains(code)
        || form.value(QStringLiteral("redirect_uri")).isEmpty()
        || challengeOf(form.value(QStringLiteral("code_verifier"))) != m_codes.value(code))
        return errorAnswer(QStringLiteral("invalid_grant"));
    // A code is good for one exchange.
    m_codes.remove(code);
    return issue(true);
}

// One counter numbers both kinds of token and only goes up, so no name comes twice. If the first
// call asks for a refresh token and the second doesn't, the access tokens end in 1 and 2 and the
// refresh token in 1.
StandInAnswer GoogleService::issue(bool withRefresh)
{
    ++m_issued;
    const QString access = QStringLiteral("ya29.standin-access-%1").arg(m_issued);
    m_tokens.insert(access);
    m_lastAccessToken = access;
    QJsonObject reply{{QStringLiteral("access_token"), access},
                      {QStringLiteral("expires_in"), 3599},
                      {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
    if (withRefresh) {
        const QString refresh = QStringLiteral("1//standin-refresh-%1").arg(m_issued);
        m_refreshTokens.insert(refresh);
        reply.insert(QStringLiteral("refresh_token"), refresh);
    }
    return jsonAnswer(reply);
}

// An expired token stays in m_tokens and is refused through m_expired. A refresh token is refused
// too, as it is kept in another set.
bool GoogleService::authorized(const StandInRequest &request) const
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return false;
    const QString token = QString::fromLatin1(header.mid(7));
    return m_tokens.contains(token) && !m_expired.contains(token);
}

StandInAnswer GoogleService::lists(const QHash<QString, QString> &query, const QString &base) const
{
    QJsonArray all;
    for (const QJsonValue &value : m_setup.value(QStringLiteral("lists")).toArray()) {
        const QJsonObject list = value.toObject();
        const QString id = list.value(QStringLiteral("id")).toString();
        // Built anew from the id and title, so the tasks that the set-up keeps in the same entry
        // don't show up in this answer.
        all.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("tasks#taskList")},
                               {QStringLiteral("id"), id},
                               {QStringLiteral("title"), list.value(QStringLiteral("title"))},
                               {QStringLiteral("selfLink"), base + QString::fromLatin1(kListsPath) + '/' + id}});
    }
    QJsonObject reply = page(all, query, m_setup.value(QStringLiteral("listsPageSize")).toInt(100));
    reply.insert(QStringLiteral("kind"), QStringLiteral("tasks#taskLists"));
    return jsonAnswer(reply);
}

StandInAnswer GoogleService::tasks(const QString &listId, const QHash<QString, QString> &query,
                                   const QString &base) const
{
    for (const QJsonValue &value : m_setup.value(QStringLiteral("lists")).toArray()) {
        const QJsonObject list = value.toObject();
        // The first list with the id answers. One without tasks gives an empty page, while an
        // unknown id ends in the 404 below.
        if (list.value(QStringLiteral("id")).toString() != listId)
            continue;
        QJsonArray all;
        for (const QJsonValue &entry : list.value(QStringLiteral("tasks")).toArray()) {
            QJsonObject task = entry.toObject();
            task.insert(QStringLiteral("kind"), QStringLiteral("tasks#task"));
            // A link given in the set-up is kept, whereas "kind" is overwritten; other fields pass
            // through as they are.
            if (!task.contains(QStringLiteral("selfLink")))
                task.insert(QStringLiteral("selfLink"), base + QString::fromLatin1(kListPrefix) + listId
                                                            + QStringLiteral("/tasks/")
                                                            + task.value(QStringLiteral("id")).toString());
            all.append(task);
        }
        QJsonObject reply = page(all, query, m_setup.value(QStringLiteral("pageSize")).toInt(100));
        reply.insert(QStringLiteral("kind"), QStringLiteral("tasks#tasks"));
        return jsonAnswer(reply);
    }
    return errorAnswer(QStringLiteral("notFound"), 404);
}

const GoogleService::Fault *GoogleService::takeFault(const QString &route)
{
    for (Fault &fault : m_faults) {
        // The first fitting fault with uses left wins, and later ones wait for it to run out. A
        // count of 2 goes to 1, then 0, and is skipped from then on; a negative count is never
        // lowered.
        if ((fault.route == route || fault.route == QLatin1String("*")) && fault.times != 0) {
            if (fault.times > 0)
                --fault.times;
            // Points into m_faults, so it may be used only until that list changes; answer() is
            // done with it before it returns.
            return &fault;
        }
    }
    return nullptr;
}

// Called for faults too: a request that got no reply is still logged, with the status its answer
// object held.
void GoogleService::record(const StandInRequest &request, const StandInAnswer &answer)
{
    m_log.append(QJsonObject{
        {QStringLiteral("method"), QString::fromLatin1(request.method)},
        {QStringLiteral("path"), QString::fromLatin1(request.path)},
        {QStringLiteral("query"), QString::fromLatin1(request.query)},
        {QStringLiteral("authorization"), QString::fromLatin1(request.header("Authorization"))},
        {QStringLiteral("contentType"), QString::fromLatin1(request.header("Content-Type"))},
        {QStringLiteral("body"), QString::fromLatin1(request.body.left(kLoggedBodyBytes))},
        {QStringLiteral("status"), answer.status},
        {QStringLiteral("answer"), QString::fromUtf8(answer.body.left(kLoggedBodyBytes))},
    });
}
