/*
 * Answers cloud sync requests from memory. answer() turns a request into a script name, lets a
 * matching fault change the outcome and hands the rest to serve(), which finds the account by its
 * TOKEN and picks the reader or writer. Writers keep an account's store, its marks of removed
 * records and its change list in step; the ids in that list decide what check() and list() report.
 * A change names a record without its row, which read() gives on request. Each request is logged
 * last, once a fault has had its effect, so the log shows the answer as it leaves here.
 */
#include "tools/cloudstandin/cloudservice.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QMap>

namespace {

// The closing slash is part of the match and is cut off with the rest, so
// "/nimba4/task/update.php" becomes "task/update.php", the form that fault routes and the push
// script tables use.
const QByteArray kPrefix = "/nimba4/";
// These words go out to the client, as ACTION in a record read and as changetype in the change
// list, so their spelling is part of the protocol.
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kDelete = QStringLiteral("DELETE");
// Larger than any reply the client reads.
const int kOversizedBytes = 65 * 1024 * 1024;
// Replies larger than this are logged by their size alone.
const int kLoggedReplyBytes = 1024 * 1024;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

StandInAnswer jsonAnswer(const QJsonObject &object, int status = 200)
{
    StandInAnswer answer;
    answer.status = status;
    answer.body = json(object);
    return answer;
}

// A refusal inside the protocol: the status stays 200 and only "success" tells the client. The 403
// and 404 answers are built apart from this one.
StandInAnswer failure()
{
    return jsonAnswer({{QStringLiteral("success"), false}});
}

// Splits at '&' and '=' before decoding the value, so an encoded separator stays inside it:
// "TOKEN=a%26b&X" gives TOKEN "a&b" and X with an empty value. Keys are taken undecoded, and '+'
// stays a plus sign.
QHash<QString, QString> parsedQuery(const QByteArray &query)
{
    QHash<QString, QString> items;
    for (const QByteArray &pair : query.split('&')) {
        const int equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // The first of two equal keys wins; a later one is dropped.
        if (!key.isEmpty() && !items.contains(QString::fromUtf8(key)))
            items.insert(QString::fromUtf8(key), QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return items;
}

// The one key form of the store and the removed marks, such as "aiitems|u1". The sharing code
// builds project keys the same way and reads the table back from the part before '|', so a change
// here must be made there too.
QString keyOf(const QString &table, const QString &uid)
{
    return table + QLatin1Char('|') + uid;
}

// Headers become an array of pairs, not an object, so repeated names and their order survive in
// the log.
QJsonArray headersOf(const StandInRequest &request)
{
    QJsonArray headers;
    for (const auto &pair : request.headers)
        headers.append(QJsonArray{QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return headers;
}

}

// Calling this again for a known token keeps its records, changes and database name; only a
// non-empty e-mail replaces the old one.
void CloudService::addAccount(const QString &token, const QString &email)
{
    if (!m_accounts.contains(token)) {
        Account account;
        // Taken from the count before the insert, so the first account is "userdb1". Sharing finds
        // owners by this name, so it has to stay unique.
        account.dbName = QStringLiteral("userdb%1").arg(m_accounts.size() + 1);
        m_accounts.insert(token, account);
    }
    if (!email.isEmpty())
        m_accounts[token].email = email;
}

QString CloudService::tableOfPushScript(const QString &script)
{
    static const QHash<QString, QString> folders{
        {QStringLiteral("list"), QStringLiteral("aiprojects")},
        {QStringLiteral("context"), QStringLiteral("aicontexts")},
        {QStringLiteral("attachment"), QStringLiteral("aiattachments")},
        {QStringLiteral("task"), QStringLiteral("aiitems")},
        {QStringLiteral("sorting"), QStringLiteral("aiitemsorting")},
        {QStringLiteral("progress"), QStringLiteral("aiitemprogress")},
        {QStringLiteral("taskdependencies"), QStringLiteral("aiitemdependencies")},
        {QStringLiteral("kanbanstreams"), QStringLiteral("aikanbanstreams")},
        {QStringLiteral("kanbanstreamsorting"), QStringLiteral("aikanbanstreamsorting")},
        {QStringLiteral("member"), QStringLiteral("aisyncmembers")},
    };
    const QString folder = script.section(QLatin1Char('/'), 0, 0);
    // The file name is checked before the folder, so a known folder with another file, such as
    // "task/read.php", yields no table and serve() does not take it for a push.
    if (actionOfPushScript(script).isEmpty())
        return QString();
    // One folder serves two tables, told apart by the file: "create_p.php" writes the project's
    // contexts, "create.php" the task's.
    if (folder == QLatin1String("contextassignment"))
        return script.endsWith(QLatin1String("_p.php")) ? QStringLiteral("aiprojectcontext")
                                                        : QStringLiteral("aiitemcontext");
    return folders.value(folder);
}

QString CloudService::actionOfPushScript(const QString &script)
{
    const QString file = script.section(QLatin1Char('/'), 1);
    // Exactly one slash is wanted: "task/update.php" is a push, while "updatecheck.php" and deeper
    // paths are not.
    if (script.count(QLatin1Char('/')) != 1)
        return QString();
    if (file == QLatin1String("create.php") || file == QLatin1String("create_p.php"))
        return kInsert;
    if (file == QLatin1String("update.php") || file == QLatin1String("update_p.php"))
        return kUpdate;
    if (file == QLatin1String("delete.php"))
        return kDelete;
    return QString();
}

// Faults are tried in the order they were added, so an earlier "*" comes before a later fault for
// the script until it is used up. With times 2 a fault meets two requests, then stays in the list
// at 0 and is passed over; a negative count is left as it is. The pointer leads into m_faults and
// holds only while that list is unchanged.
const CloudService::Fault *CloudService::takeFault(const QString &script)
{
    for (Fault &fault : m_faults) {
        if (fault.times == 0 || (fault.route != script && fault.route != QLatin1String("*")))
            continue;
        if (fault.times > 0)
            --fault.times;
        return &fault;
    }
    return nullptr;
}

StandInAnswer CloudService::answer(const StandInRequest &request, const QByteArray &scheme)
{
    StandInAnswer answer;
    const bool taskByMail = request.path == "/manage/getTaskByMailAddress.php";
    // Requests turned away here or by the check for people's scripts return before takeFault(), so
    // they use up none of a fault's count, but they are still logged.
    if (!request.path.startsWith(kPrefix) && !taskByMail) {
        answer = jsonAnswer({{QStringLiteral("success"), false}}, 404);
        record(request, scheme, answer);
        return answer;
    }
    // The path outside the prefix loses only its leading slash, giving
    // "manage/getTaskByMailAddress.php".
    const QString script = QString::fromUtf8(taskByMail ? request.path.mid(1) : request.path.mid(kPrefix.size()));
    if (isUserScript(script) && (scheme != "https" || request.method != "GET")) {
        answer = jsonAnswer({{QStringLiteral("success"), false}}, 403);
        record(request, scheme, answer);
        return answer;
    }
    const Fault *fault = takeFault(script);
    const QString kind = fault ? fault->kind : QString();
    // Only these kinds let the request reach the accounts. With the other kinds nothing is stored
    // or listed, so a repeat of the request starts from the same state.
    bool apply = kind.isEmpty() || kind == QLatin1String("delay") || kind == QLatin1String("lostreply");
    if (apply)
        answer = serve(script, parsedQuery(request.query), request.body, &apply);
    // Both close the connection, but after "lostreply" the push has been carried out. A client
    // that sends it again replaces the same record and adds a second change.
    if (kind == QLatin1String("noreply") || kind == QLatin1String("lostreply")) {
        answer.closeWithoutReply = true;
    } else if (kind == QLatin1String("hold")) {
        answer.holdWithoutReply = true;
    } else if (kind == QLatin1String("failure")) {
        answer = failure();
    } else if (kind == QLatin1String("notjson")) {
        answer.contentType = "text/html";
        answer.body = "<html><body>Service unavailable</body></html>";
    } else if (kind == QLatin1String("status500")) {
        answer = jsonAnswer({{QStringLiteral("success"), false}}, 500);
    } else if (kind == QLatin1String("oversized")) {
        // Still well-formed JSON, so only its size sets it apart. Being over the log's limit, it
        // is logged without its bytes.
        answer.body = "{\"success\":true,\"pad\":\"" + QByteArray(kOversizedBytes, 'a') + "\"}";
    } else if (kind == QLatin1String("body")) {
        answer.body = fault->body;
    } else if (kind == QLatin1String("short")) {
        answer.body = "{\"a\":12}";
    } else if (kind == QLatin1String("hostiletoken")) {
        // Put into a query unencoded, this token arrives as TOKEN=a and TOKEN=b, of which
        // parsedQuery() keeps "a".
        answer = jsonAnswer({{QStringLiteral("success"), true}, {QStringLiteral("token"), QStringLiteral("a&TOKEN=b")}});
    } else if (kind == QLatin1String("delay")) {
        answer.delayMs = fault->delayMs;
    }
    record(request, scheme, answer);
    return answer;
}

StandInAnswer CloudService::serve(const QString &script, const QHash<QString, QString> &query,
                                  const QByteArray &body, bool *apply)
{
    bool served = false;
    // Tried before the token lookup, so signing in works without a TOKEN.
    const StandInAnswer user = serveUser(script, query, &served);
    if (served)
        return user;
    const auto found = m_accounts.find(query.value(QStringLiteral("TOKEN")));
    if (found == m_accounts.end()) {
        *apply = false;
        return failure();
    }
    if (script == QLatin1String("updatecheck.php"))
        return check(*found, query);
    if (script == QLatin1String("updatelist.php"))
        return list(*found, query);
    // Kept for sharing, which names this uid as the partner of changes passed on to members, so it
    // must be set before push() runs. The check and the list have returned by now and leave it
    // alone.
    found->accessUID = query.value(QStringLiteral("ACCESSUID"));
    if (script == QLatin1String("readupdate.php")) {
        // A database that no account has is read as the caller's own.
        const QString owner = tokenOfDatabase(query.value(QStringLiteral("shareddbname")));
        return read(owner.isEmpty() ? *found : m_accounts[owner], query);
    }
    if (script == QLatin1String("invitationlist.php"))
        return invitationList(*found);
    if (script == QLatin1String("invitation/process.php"))
        return processInvitation(*found, found.key(), body);
    if (!tableOfPushScript(script).isEmpty())
        return push(*found, script, query.value(QStringLiteral("ACCESSUID")), body);
    *apply = false;
    return jsonAnswer({{QStringLiteral("success"), false}}, 404);
}

// Counts what others changed after LASTID. With LASTID 5 and changes 4 by B, 6 by A and 7 by B, a
// caller A gets 1. A missing LASTID reads as 0 and so takes in the whole list. Changes from shared
// projects sit in the same list and count under "updates".
StandInAnswer CloudService::check(Account &account, const QHash<QString, QString> &query) const
{
    const int lastId = query.value(QStringLiteral("LASTID")).toInt();
    const QString partner = query.value(QStringLiteral("ACCESSUID"));
    int updates = 0;
    for (const QJsonObject &change : qAsConst(account.changes)) {
        if (change.value(QStringLiteral("id")).toInt() > lastId
            && change.value(QStringLiteral("syncpartner")).toString() != partner)
            ++updates;
    }
    return jsonAnswer({{QStringLiteral("success"), true}, {QStringLiteral("updates"), updates},
                       {QStringLiteral("sharedupdates"), 0}});
}

// With LASTID the changes after it; without, the latest change of every
// record, for a full merge.
StandInAnswer CloudService::list(Account &account, const QHash<QString, QString> &query) const
{
    QJsonArray list;
    if (query.contains(QStringLiteral("LASTID"))) {
        const int lastId = query.value(QStringLiteral("LASTID")).toInt();
        // Unlike check(), this does not leave out the caller's own changes.
        for (const QJsonObject &change : qAsConst(account.changes)) {
            if (change.value(QStringLiteral("id")).toInt() > lastId)
                list.append(change);
        }
    } else {
        // Keyed by change id, so the reply comes out in rising order: changes 1 to a, 2 to b and 3
        // to a leave 2 and 3. Removed records stay in, as their last change is how a full merge
        // learns of them.
        QMap<int, QJsonObject> latest;
        QHash<QString, int> latestId;
        for (const QJsonObject &change : qAsConst(account.changes)) {
            const QString key = keyOf(change.value(QStringLiteral("tablename")).toString(),
                                      change.value(QStringLiteral("uid")).toString());
            // For a record not met before this looks up 0, which removes nothing because ids start
            // at 1.
            latest.remove(latestId.value(key));
            const int id = change.value(QStringLiteral("id")).toInt();
            latestId.insert(key, id);
            latest.insert(id, change);
        }
        for (const QJsonObject &change : qAsConst(latest))
            list.append(change);
    }
    return jsonAnswer({{QStringLiteral("success"), true}, {QStringLiteral("list"), list}});
}

// A stored record is answered as an update, a removed one as a delete with an empty record list,
// and one that was neither as a failure. Writers clear one state when they set the other, so the
// first two cannot both hold.
StandInAnswer CloudService::read(const Account &account, const QHash<QString, QString> &query) const
{
    const QString table = query.value(QStringLiteral("TABLE"));
    const QString uid = query.value(QStringLiteral("UID"));
    const QString key = keyOf(table, uid);
    QJsonObject reply{{QStringLiteral("success"), true}, {QStringLiteral("ACTIONTABLE"), table},
                      {QStringLiteral("ACTIONUID"), uid}};
    if (account.store.contains(key)) {
        reply.insert(QStringLiteral("ACTION"), kUpdate);
        reply.insert(QStringLiteral("record"), QJsonArray{account.store.value(key)});
    } else if (account.removed.value(key)) {
        reply.insert(QStringLiteral("ACTION"), kDelete);
        reply.insert(QStringLiteral("record"), QJsonArray());
    } else {
        return failure();
    }
    return jsonAnswer(reply);
}

StandInAnswer CloudService::push(Account &account, const QString &script, const QString &partner,
                                 const QByteArray &body)
{
    const QString table = tableOfPushScript(script);
    const QString action = actionOfPushScript(script);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    const QString uid = object.value(QStringLiteral("uid")).toString();
    // A uid that is not a JSON string reads as empty and is refused too, before anything has
    // changed.
    if (!document.isObject() || uid.isEmpty())
        return failure();
    const QString key = keyOf(table, uid);
    if (action == kDelete) {
        // A delete names its table in the body as well, and it must agree with the script's.
        if (object.value(QStringLiteral("table")).toString() != table)
            return failure();
        account.store.remove(key);
        // Set even when the record was not stored, so deleting an unknown uid succeeds and later
        // reads as removed.
        account.removed.insert(key, true);
        // Only sorting rows are listed as removed; another removed record
        // is listed as changed and read as removed.
        appendChange(account, table, uid, partner, table == QLatin1String("aiitemsorting") ? kDelete : kUpdate);
    } else {
        // The pushed object replaces the stored one whole; members it lacks are gone. The action
        // comes from the script, so a create for a known uid is still listed as INSERT.
        account.store.insert(key, object);
        account.removed.remove(key);
        appendChange(account, table, uid, partner, action);
        shareOnward(account, table, object, action);
    }
    return jsonAnswer({{QStringLiteral("success"), true}, {QStringLiteral("action"), action},
                       {QStringLiteral("table"), table}, {QStringLiteral("uid"), uid}});
}

void CloudService::appendChange(Account &account, const QString &table, const QString &uid, const QString &partner,
                                const QString &changetype, const QString &ownerDb)
{
    // Ids start at 1 in each account and rise in list order, which LASTID relies on. An empty
    // ownerdbname marks a change to the account's own data; a shared one carries the owner's
    // database name.
    account.changes.append({{QStringLiteral("id"), account.nextId++},
                            {QStringLiteral("tablename"), table},
                            {QStringLiteral("uid"), uid},
                            {QStringLiteral("syncpartner"), partner},
                            {QStringLiteral("ownerdbname"), ownerDb},
                            {QStringLiteral("changetype"), changetype}});
}

// Listed as UPDATE even when the record is new. The record needs its own "uid" member equal to
// uid, because sharing names the change by that member. On false nothing has changed.
bool CloudService::putRecord(const QString &token, const QString &table, const QString &uid,
                             const QJsonObject &record, const QString &syncPartner)
{
    const auto found = m_accounts.find(token);
    if (found == m_accounts.end() || table.isEmpty() || uid.isEmpty())
        return false;
    found->store.insert(keyOf(table, uid), record);
    found->removed.remove(keyOf(table, uid));
    appendChange(*found, table, uid, syncPartner, kUpdate);
    shareOnward(*found, table, record, kUpdate);
    return true;
}

QJsonObject CloudService::store(const QString &token) const
{
    QJsonObject store;
    // A local copy, so that both iterators of the loop belong to the same hash. An unknown token
    // gives an empty account.
    const Account account = m_accounts.value(token);
    for (auto it = account.store.cbegin(); it != account.store.cend(); ++it)
        store.insert(it.key(), it.value());
    return store;
}

QJsonArray CloudService::changes(const QString &token) const
{
    QJsonArray changes;
    for (const QJsonObject &change : m_accounts.value(token).changes)
        changes.append(change);
    return changes;
}

// Bodies are kept as base64 so that bytes which are not text survive in JSON. replySize is there
// even when the reply itself is left out.
void CloudService::record(const StandInRequest &request, const QByteArray &scheme, const StandInAnswer &answer)
{
    QJsonObject entry{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                      {QStringLiteral("scheme"), QString::fromLatin1(scheme)},
                      {QStringLiteral("path"), QString::fromLatin1(request.path)},
                      {QStringLiteral("query"), QString::fromLatin1(request.query)},
                      {QStringLiteral("headers"), headersOf(request)},
                      {QStringLiteral("body"), QString::fromLatin1(request.body.toBase64())},
                      {QStringLiteral("status"), answer.status},
                      {QStringLiteral("replySize"), answer.body.size()}};
    if (answer.body.size() <= kLoggedReplyBytes)
        entry.insert(QStringLiteral("reply"), QString::fromLatin1(answer.body.toBase64()));
    m_log.append(entry);
}
