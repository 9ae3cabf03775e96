#pragma once

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/googletaskstransfer.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class GoogleAuthorization;
class GoogleSignInPage;
class QPushButton;
class QWebEngineView;

// The Google Tasks import window. The caller hands it the library's
// project tree and the current task model, shows it and starts the
// sign-in. Google's sign-in pages show in its web view and return to a
// loopback address that is never loaded; with the sign-in's state checked,
// its code goes to the transfer (GoogleTasksTransfer) with the PKCE
// verifier, and every list becomes a project under one new root project.
// A later start with a refresh token held renews the token and imports at
// once. The window shows the start, completion and failure pages.
class KDGoogleTasksImportManager : public QDialog
{
    Q_OBJECT

public:
    enum Page { LoadingPage, SignInPage, StartPage, CompletionPage, FailurePage };
    Q_ENUM(Page)

    explicit KDGoogleTasksImportManager(QWidget *parent = nullptr);
    ~KDGoogleTasksImportManager() override;

    void setProjectModel(ProjectListModel *model) { m_transfer->setProjectModel(model); }
    void setActionModel(ActionModel *model) { m_transfer->setActionModel(model); }
    ProjectListModel *projectModel() const { return m_transfer->projectModel(); }
    ActionModel *actionModel() const { return m_transfer->actionModel(); }
    int loginsStarted() const { return m_loginsStarted; }
    Page shownPage() const { return m_shownPage; }
    bool signInActive() const { return _signInActive; }
    QWebEngineView *webView() const { return _webView; }
    // No reply is awaited and no page is due: the page shown stays.
    bool isSettled() const { return m_stepsDue == 0 && !m_transfer->hasOpenReplies(); }

public slots:
    void startLogin(QWidget *parent = nullptr, bool bForce = false);
    void urlChanged(const QUrl &url);
    void titleChanged(const QString &title);
    void codeObtained();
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
    void later(int ms, void (KDGoogleTasksImportManager::*step)());

    QPushButton *_closeButton = nullptr;
    QWebEngineView *_webView = nullptr;
    GoogleSignInPage *m_signInPage = nullptr;
    GoogleTasksTransfer *m_transfer;
    bool _signInActive = false;
    QString _authCode;
    std::unique_ptr<GoogleAuthorization> m_authorization;
    QWidget *_parentWidget = nullptr;
    bool m_runFailed = false;
    bool m_runDone = false;
    Page m_shownPage = LoadingPage;
    int m_loginsStarted = 0;
    int m_stepsDue = 0;
};
