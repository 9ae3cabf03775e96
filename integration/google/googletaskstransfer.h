#pragma once

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/googletasklist.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class SyncDispatcher;

// The network half of the Google Tasks import, without a window: the code
// exchange and the renewal at the token service, then the task lists and
// each list's tasks page by page. The root project is written first, then
// each list's project with its tasks in one write once all its pages are
// in. Tokens stay in memory only. Any failure (TLS, network, an error
// reply, a reply out of bounds) emits failed; nothing of a failed list is
// stored.
class GoogleTasksTransfer : public QObject
{
    Q_OBJECT

public:
    explicit GoogleTasksTransfer(QObject *parent = nullptr);

    void setProjectModel(ProjectListModel *model) { _libraryModel = model; }
    void setActionModel(ActionModel *model) { _taskModel = model; }
    ProjectListModel *projectModel() const { return _libraryModel; }
    ActionModel *actionModel() const { return _taskModel; }
    bool hasRefreshToken() const { return !_refreshToken.isEmpty(); }
    // Whether a request of any run still waits for its reply.
    bool hasOpenReplies() const { return m_openReplies > 0; }

    // A new import: replies of an earlier one are dropped from now on.
    void startRun();
    void exchangeCode(const QByteArray &body);
    // An access token the sign-in returned itself.
    void takeAccessToken(const QString &token);

    // The properties that mark a reply as a run's and, for tasks, a list's.
    static const char *const kRunProperty;
    static const char *const kListProperty;
    int run() const { return m_run; }

    // Bounds on what the service may send.
    static const qint64 kMostReplyBytes = 8 * 1024 * 1024;
    static const int kMostTasksOfAList = 10000;
    static const int kMostPages = 100;

public slots:
    void getAccessTokenFromRefreshToken();
    void replyFinished(QNetworkReply *reply);
    void getMyTaskLists(const QString &access_token);
    void getMyTasks(const QString &access_token, const QString &taskListID);
    void replyGoogleTasksFinished(QNetworkReply *reply);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

signals:
    // After the commit of each list.
    void reloadAfterImport();
    // Every list of the run is in.
    void completed();
    void failed();

private:
    void loginDone();
    void fail();
    void sendToken(const QByteArray &body);
    void requestListsPage(const QString &pageToken);
    void requestTasksPage(const QString &listId, const QString &pageToken);
    QNetworkReply *send(QNetworkAccessManager *manager, QNetworkRequest request, const QByteArray &body = {});
    // The body of a whole, successful reply of this import run; false otherwise.
    bool readReply(QNetworkReply *reply, QByteArray &body) const;
    void takeListsPage(const QByteArray &body);
    void takeTasksPage(const QString &listId, const QByteArray &body);
    void startListImports();
    void writeList(const GoogleTaskList &list);
    void listEnded(bool failed);
    QString tasksBase() const;
    SyncDispatcher *dispatcher() const;

    QPointer<ProjectListModel> _libraryModel;
    QPointer<ActionModel> _taskModel;
    QString _accessToken;
    QString _refreshToken;
    QString m_importRootUid;
    QMap<QString, QVariant> _importedLists;
    QNetworkAccessManager *_authManager;
    QNetworkAccessManager *_tasksManager;

    int m_run = 0;
    QVariantList m_listEntries;
    int m_listPages = 0;
    QHash<QString, GoogleTaskList> m_lists;
    int m_listsOpen = 0;
    bool m_runFailed = false;
    int m_openReplies = 0;
};
