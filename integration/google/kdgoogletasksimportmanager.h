#pragma once

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/googletasklist.h"

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSslError>
#include <QVariant>

#include <memory>

class GoogleAuthorization;
class GoogleSignInPage;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QPushButton;
class QWebEngineView;
class SyncDispatcher;

// The Google Tasks import window. The caller hands it the library's
// project tree and the current task model, shows it and starts the
// sign-in. Google's sign-in pages show in its web view and return to a
// loopback address that is never loaded; the code is exchanged (with the
// sign-in's state checked and its PKCE verifier) for tokens that stay in
// memory only, then every list becomes a project under one new root
// project, each written whole with its tasks. A later start with a refresh
// token held renews the token and imports at once.
class KDGoogleTasksImportManager : public QDialog
{
    Q_OBJECT

public:
    enum Page { LoadingPage, SignInPage, StartPage, CompletionPage, FailurePage };
    Q_ENUM(Page)

    explicit KDGoogleTasksImportManager(QWidget *parent = nullptr);
    ~KDGoogleTasksImportManager() override;

    void setProjectModel(ProjectListModel *model) { _libraryModel = model; }
    void setActionModel(ActionModel *model) { _taskModel = model; }
    ProjectListModel *projectModel() const { return _libraryModel; }
    ActionModel *actionModel() const { return _taskModel; }
    int loginsStarted() const { return m_loginsStarted; }
    Page shownPage() const { return m_shownPage; }
    bool signInActive() const { return _signInActive; }
    QWebEngineView *webView() const { return _webView; }

    // Bounds on what the service may send.
    static const qint64 kMostReplyBytes = 8 * 1024 * 1024;
    static const int kMostTasksOfAList = 10000;
    static const int kMostPages = 100;

public slots:
    void startLogin(QWidget *parent = nullptr, bool bForce = false);
    void urlChanged(const QUrl &url);
    void titleChanged(const QString &title);
    void codeObtained();
    void accessTokenObtained();
    void loginDone();
    void getAccessTokenFromRefreshToken();
    void replyFinished(QNetworkReply *reply);
    void getMyTaskLists(const QString &access_token);
    void getMyTasks(const QString &access_token, const QString &taskListID);
    void replyGoogleTasksFinished(QNetworkReply *reply);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void resetBrowserView();
    void resetBrowserViewOnFinished();
    void loadStarted();
    void loadFinished(bool ok);

signals:
    void reloadAfterImport();

private:
    void setupWindow();
    void setLoginUrl();
    void showPage(Page page, const QString &text);
    void showFailure();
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
    QPushButton *_closeButton = nullptr;
    QWebEngineView *_webView = nullptr;
    GoogleSignInPage *m_signInPage = nullptr;
    bool _signInActive = false;
    QString _accessToken;
    QString _refreshToken;
    QString _authCode;
    std::unique_ptr<GoogleAuthorization> m_authorization;
    QWidget *_parentWidget = nullptr;
    QString m_importRootUid;
    QMap<QString, QVariant> _importedLists;
    QNetworkAccessManager *_authManager = nullptr;
    QNetworkAccessManager *_tasksManager = nullptr;

    // The import run under way: replies of an earlier one are dropped.
    int m_run = 0;
    QVariantList m_listEntries;
    int m_listPages = 0;
    QHash<QString, GoogleTaskList> m_lists;
    int m_listsOpen = 0;
    bool m_runFailed = false;
    bool m_runDone = false;
    Page m_shownPage = LoadingPage;
    int m_loginsStarted = 0;
};
