#pragma once

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "integration/google/googletaskstransfer.h"
#include "integration/google/signinbrowserlistener.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class GoogleAuthorization;
class QPushButton;
class SignInBrowser;

// The Google Tasks import window. The caller hands it the library's
// project tree and the current task model, shows it and starts the
// sign-in. Google's sign-in pages show in its web view (of the web view
// plugin, opened when the first window is made) and return to a
// loopback address that is never loaded; with the sign-in's state checked,
// its code goes to the transfer (GoogleTasksTransfer) with the PKCE
// verifier, and every list becomes a project under one new root project.
// A later start with a refresh token held renews the token and imports at
// once. The window shows the start, completion and failure pages.
class KDGoogleTasksImportManager : public QDialog, private SignInBrowserListener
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
    // Null when the web view plugin cannot be opened.
    SignInBrowser *signInBrowser() const { return m_browser; }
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
    // The sign-in navigated to the address it returns to.
    void signInReturned(const QUrl &address);

private:
    bool isReturnAddress(const QUrl &address) const override;
    void returned(const QUrl &address) override;
    void certificateRefused() override;
    void pageTitleChanged(const QString &title) override;
    void pageLoadFinished(bool ok) override;
    void setupWindow();
    void addBrowser(QLayout *layout);
    void setLoginUrl();
    void showPage(Page page, const QString &text);
    void showFailure();
    void later(int ms, void (KDGoogleTasksImportManager::*step)());

    QPushButton *_closeButton = nullptr;
    SignInBrowser *m_browser = nullptr;
    // The page's loads and titles count from a login's start to its code.
    bool m_watchingLoads = false;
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
