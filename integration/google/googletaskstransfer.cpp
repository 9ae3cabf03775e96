/*
 * Runs the import as a chain of asynchronous replies: a token, the pages of task lists, the pages
 * of each list's tasks, then the database writes. The slot that takes a reply decides the next
 * request, and a page token asks for one more page before the chain moves on. A run number stamped
 * on the replies tells those of earlier runs apart, and m_listsOpen counts the lists still going.
 * startRun has to come before the token step, because the replies and the failure flag belong to
 * the run it opens.
 */
#include "integration/google/googletaskstransfer.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/taskimports.h"
#include "data/values/json.h"
#include "data/values/kdhelper.h"
#include "integration/google/googleauthorization.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/googletasksreply.h"
#include "platform/serviceaddresses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

// A request that gets no answer ends after this.
const int kTransferTimeoutMs = 30000;

} // namespace

const char *const GoogleTasksTransfer::kRunProperty = "googleImportRun";
const char *const GoogleTasksTransfer::kListProperty = "googleTaskList";

GoogleTasksTransfer::GoogleTasksTransfer(QObject *parent)
    : QObject(parent)
    , _authManager(new QNetworkAccessManager(this))
    , _tasksManager(new QNetworkAccessManager(this))
{
    // Each manager has its own slot, so a token reply cannot be read as a Tasks page.
    connect(_authManager, &QNetworkAccessManager::finished, this, &GoogleTasksTransfer::replyFinished);
    connect(_tasksManager, &QNetworkAccessManager::finished, this, &GoogleTasksTransfer::replyGoogleTasksFinished);
    connect(_authManager, &QNetworkAccessManager::sslErrors, this, &GoogleTasksTransfer::handleSslErrors);
    connect(_tasksManager, &QNetworkAccessManager::sslErrors, this, &GoogleTasksTransfer::handleSslErrors);
}

void GoogleTasksTransfer::startRun()
{
    // A reply sent in run 1 that arrives in run 2 carries 1 against m_run 2 and is dropped, though
    // it is still counted down in m_openReplies.
    ++m_run;
    // Only the flag is reset here; the lists of the earlier run are emptied in getMyTaskLists once
    // a token is there.
    m_runFailed = false;
}

void GoogleTasksTransfer::exchangeCode(const QByteArray &body)
{
    sendToken(body);
}

void GoogleTasksTransfer::takeAccessToken(const QString &token)
{
    _accessToken = token;
    loginDone();
}

void GoogleTasksTransfer::getAccessTokenFromRefreshToken()
{
    sendToken(GoogleAuthorization::renewalBody(_refreshToken));
}

void GoogleTasksTransfer::loginDone()
{
    getMyTaskLists(_accessToken);
}

void GoogleTasksTransfer::fail()
{
    // The flag outlasts the signal: listEnded reads it to hold back completed when the remaining
    // lists end well.
    m_runFailed = true;
    emit failed();
}

void GoogleTasksTransfer::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: the reply fails.
    Q_UNUSED(reply)
    kdDebug() << "GoogleTasksTransfer: refused certificate," << errors.size() << "errors";
}

QString GoogleTasksTransfer::tasksBase() const
{
    // Trailing slashes are cut because the paths added to the base begin with one, and because the
    // same base is compared with the selfLinks.
    QString base = ServiceAddresses::text(QStringLiteral("googleTasks")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QNetworkReply *GoogleTasksTransfer::send(QNetworkAccessManager *manager, QNetworkRequest request,
                                                const QByteArray &body)
{
    // The check stands before the request is made, so neither a token nor a form body leaves for a
    // refused address. The failure is reported here; callers only have to cope with the null.
    if (!ServiceAddresses::isSafeToSend(request.url())) {
        kdDebug() << "GoogleTasksTransfer: a Google address is neither https nor loopback";
        fail();
        return nullptr;
    }
    request.setTransferTimeout(kTransferTimeoutMs);
    // A redirect is not followed, as its target has not passed the check above. It comes back with
    // a 3xx status, which readReply turns down.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The default body is null and means GET; an empty body that is not null would still be
    // posted.
    QNetworkReply *reply = body.isNull() ? manager->get(request) : manager->post(request, body);
    reply->setProperty(kRunProperty, m_run);
    // Counted down first thing in both finished slots, before the run is compared, so that dropped
    // replies leave the count too.
    ++m_openReplies;
    // A reply larger than the bound is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMostReplyBytes)
            reply->abort();
    });
    return reply;
}

bool GoogleTasksTransfer::readReply(QNetworkReply *reply, QByteArray &body) const
{
    if (reply->property(kRunProperty).toInt() != m_run)
        return false;
    // An aborted or timed out transfer carries an error, so half a body is never parsed. The size
    // is tested once more before reading: 8388608 bytes pass, one more does not.
    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200
        || reply->bytesAvailable() > kMostReplyBytes)
        return false;
    body = reply->readAll();
    return true;
}

void GoogleTasksTransfer::sendToken(const QByteArray &body)
{
    QNetworkRequest request(ServiceAddresses::address(QStringLiteral("googleToken")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(_authManager, request, body);
}

// Token replies; nothing of a failed reply is kept.
void GoogleTasksTransfer::replyFinished(QNetworkReply *reply)
{
    // The reply is the object that has just signalled, so it is deleted from the event loop and
    // stays usable to the end of this slot.
    reply->deleteLater();
    --m_openReplies;
    // This comes before anything is stored, so a late answer cannot replace the tokens of the
    // current run or make it fail.
    if (reply->property(kRunProperty).toInt() != m_run)
        return;
    QByteArray body;
    // A reply that cannot be read gives an empty map, so network errors, error statuses and
    // answers without a token all take the branch below.
    const QVariantMap answer = readReply(reply, body) ? Json().rawdecode(QString::fromUtf8(body)) : QVariantMap();
    const QString access = answer.value(QStringLiteral("access_token")).toString();
    if (access.isEmpty()) {
        // Without an HTTP answer the status is 0, so a lost connection does not cost the refresh
        // token.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        kdDebug() << "GoogleTasksTransfer: no access token, status" << status;
        // A refresh token the service refuses (revoked, expired) is let go,
        // so that the next start signs in again.
        if (status == 400 || status == 401)
            _refreshToken.clear();
        fail();
        return;
    }
    // A renewal may be answered without a new refresh token; the one in hand then stays.
    const QString refresh = answer.value(QStringLiteral("refresh_token")).toString();
    if (!refresh.isEmpty())
        _refreshToken = refresh;
    // Only a start asks for a token, so every token starts its import,
    // the same one as before too.
    _accessToken = access;
    loginDone();
}

void GoogleTasksTransfer::getMyTaskLists(const QString &access_token)
{
    // The parameter is not used: the requests read _accessToken, which has to be set before this
    // call.
    Q_UNUSED(access_token)
    m_listEntries.clear();
    m_listPages = 0;
    m_lists.clear();
    m_listsOpen = 0;
    requestListsPage(QString());
}

void GoogleTasksTransfer::requestListsPage(const QString &pageToken)
{
    // The page token is percent-encoded first because QUrlQuery leaves a plus sign as it is: a+b
    // has to go out as a%2Bb.
    QUrl address(tasksBase() + QStringLiteral("/tasks/v1/users/@me/lists"));
    if (!pageToken.isEmpty())
        address.setQuery(QUrlQuery{{QStringLiteral("pageToken"), QString::fromLatin1(QUrl::toPercentEncoding(pageToken))}});
    QNetworkRequest request(address);
    request.setRawHeader("Authorization", "Bearer " + _accessToken.toUtf8());
    send(_tasksManager, request);
}

void GoogleTasksTransfer::getMyTasks(const QString &access_token, const QString &taskListID)
{
    Q_UNUSED(access_token)
    requestTasksPage(taskListID, QString());
}

void GoogleTasksTransfer::requestTasksPage(const QString &listId, const QString &pageToken)
{
    QUrl address(tasksBase());
    address.setPath(address.path() + QStringLiteral("/tasks/v1/lists/")
                    + QString::fromLatin1(QUrl::toPercentEncoding(listId)) + QStringLiteral("/tasks"));
    if (!pageToken.isEmpty())
        address.setQuery(QUrlQuery{{QStringLiteral("pageToken"), QString::fromLatin1(QUrl::toPercentEncoding(pageToken))}});
    QNetworkRequest request(address);
    request.setRawHeader("Authorization", "Bearer " + _accessToken.toUtf8());
    // The list id is put on the reply because the slot gets nothing else to tell it by. A null
    // reply has already been reported by send.
    QNetworkReply *reply = send(_tasksManager, request);
    if (reply)
        reply->setProperty(kListProperty, listId);
}

void GoogleTasksTransfer::replyGoogleTasksFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    --m_openReplies;
    if (reply->property(kRunProperty).toInt() != m_run)
        return;
    // Only requestTasksPage sets this property, so an invalid value marks a page of task lists.
    const QVariant listId = reply->property(kListProperty);
    QByteArray body;
    if (!readReply(reply, body)) {
        kdDebug() << "GoogleTasksTransfer: a Tasks request failed, status"
                  << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() << reply->error();
        // A failed tasks page ends its own list and the others go on; without the task lists there
        // is nothing to go on with.
        if (listId.isValid())
            listEnded(true);
        else
            fail();
        return;
    }
    if (listId.isValid())
        takeTasksPage(listId.toString(), body);
    else
        takeListsPage(body);
}

void GoogleTasksTransfer::takeListsPage(const QByteArray &body)
{
    const GoogleTasksReply page(body, QLatin1String(GoogleTasksReply::kListsKind));
    // Only a valid page raises the count: the 100th is taken, the 101st fails the run, which also
    // ends a chain of page tokens that would not stop.
    if (!page.isValid() || ++m_listPages > kMostPages) {
        fail();
        return;
    }
    m_listEntries += page.items();
    if (!page.nextPageToken().isEmpty()) {
        requestListsPage(page.nextPageToken());
        return;
    }
    startListImports();
}

// The root project goes first, alone; each list's project is written with
// its tasks once all their pages are in.
void GoogleTasksTransfer::startListImports()
{
    if (!_libraryModel) {
        kdDebug() << "GoogleTasksTransfer: no library to import into";
        return;
    }
    TaskImports::Records root;
    root.root = root.newUid();
    root.projects << TaskImports::Project{root.root, QCoreApplication::translate("KDGoogleTasksImportManager", "Google Tasks Import"), QString()};
    const TaskImports::Outcome outcome = TaskImports(KDDBHelper::masterDatabase(), dispatcher()).write(root);
    if (!outcome.written) {
        fail();
        return;
    }
    m_importRootUid = outcome.root;
    for (const QVariant &entry : qAsConst(m_listEntries)) {
        const QVariantMap list = entry.toMap();
        const QString id = list.value(QStringLiteral("id")).toString();
        // A repeated id is taken once, so that m_listsOpen matches the number of lists that will
        // end.
        if (id.isEmpty() || m_lists.contains(id))
            continue;
        const QString uid = root.newUid();
        _importedLists.insert(id, uid);
        m_lists.insert(id, GoogleTaskList(id, list.value(QStringLiteral("title")).toString(), uid));
    }
    m_listsOpen = m_lists.size();
    if (m_lists.isEmpty()) {
        emit reloadAfterImport();
        // The count is already 0 here, so this call goes straight to emitting completed.
        listEnded(false);
        return;
    }
    // Every list has its project uid before the first tasks request.
    const QStringList ids = m_lists.keys();
    // The first pages of all lists are asked for together; within one list a page is requested
    // only after the one before it.
    for (const QString &id : ids)
        getMyTasks(_accessToken, id);
}

void GoogleTasksTransfer::takeTasksPage(const QString &listId, const QByteArray &body)
{
    auto list = m_lists.find(listId);
    if (list == m_lists.end())
        return;
    const GoogleTasksReply page(body, QLatin1String(GoogleTasksReply::kTasksKind));
    // Both bounds are tested before the page is added: 9950 tasks and a page of 50 make 10000 and
    // pass, a page of 51 ends the list.
    if (!page.isValid() || list->pages() >= kMostPages
        || list->taskCount() + page.items().size() > kMostTasksOfAList) {
        listEnded(true);
        return;
    }
    list->addPage(page.items());
    if (!page.nextPageToken().isEmpty()) {
        requestTasksPage(listId, page.nextPageToken());
        return;
    }
    writeList(*list);
}

void GoogleTasksTransfer::writeList(const GoogleTaskList &list)
{
    const QString now = KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
    const TaskImports::Records records = list.records(m_importRootUid, tasksBase(), now);
    const TaskImports::Outcome outcome = TaskImports(KDDBHelper::masterDatabase(), dispatcher()).write(records);
    if (!outcome.written) {
        listEnded(true);
        return;
    }
    if (_libraryModel) {
        const QModelIndex index = _libraryModel->indexForUID(list.projectUid());
        if (index.isValid())
            _libraryModel->updateCountForIndex(index);
    }
    // Sent before listEnded, so the last reload comes ahead of completed.
    emit reloadAfterImport();
    listEnded(false);
}

void GoogleTasksTransfer::listEnded(bool failed)
{
    if (failed)
        fail();
    // With three lists and the second one failing, the count still runs 3, 2, 1, 0 and the other
    // two are stored, but m_runFailed keeps completed from being emitted. The guard covers a run
    // without lists.
    if (m_listsOpen > 0)
        --m_listsOpen;
    if (m_listsOpen == 0 && !m_runFailed)
        emit completed();
}

SyncDispatcher *GoogleTasksTransfer::dispatcher() const
{
    // The pointer clears itself when the model is destroyed, so the write then gets a null
    // dispatcher.
    return _taskModel ? _taskModel->privateCloudSyncController() : nullptr;
}
