/*
 * Drives the import window: it opens the sign-in page, waits for a code or an access token and
 * hands it to the transfer, then shows how the run went. A result comes through the redirect
 * address or the page title, and _signInActive lets only the first one count. With a refresh token
 * in hand the page is left out unless a sign-in is forced. Page changes that follow a result run
 * on short timers, so they check m_runFailed and m_runDone when they fire, not when they are set.
 */
#include "integration/google/kdgoogletasksimportmanager.h"

#include "data/db/kddebugstream.h"
#include "integration/google/googleauthorization.h"
#include "integration/google/signinbrowser.h"
#include "integration/google/signinbrowserfactory.h"
#include "integration/google/signinbrowserloader.h"
#include "platform/serviceaddresses.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kSide = 600;
const int kViewHeight = 580;
const int kScreenMargin = 80;

// The window's own pages: a centred text on light grey.
QString pageHtml(const QString &text, bool lineBreaksAbove)
{
    // Both values go in with one arg call, so a percent sign and digit inside the text is not
    // replaced in turn. The text is inserted as HTML, which lets callers pass line break tags.
    return QStringLiteral("<html><body style=\"background-color:#E0E0E0;font-family:Arial\">%1"
                          "<p align=\"center\">%2</p></body></html>")
        .arg(lineBreaksAbove ? QStringLiteral("<br/><br/><br/>") : QString(), text);
}

} // namespace

KDGoogleTasksImportManager::KDGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
    , m_transfer(new GoogleTasksTransfer(this))
    , _parentWidget(parent)
{
    connect(m_transfer, &GoogleTasksTransfer::reloadAfterImport, this, &KDGoogleTasksImportManager::reloadAfterImport);
    connect(m_transfer, &GoogleTasksTransfer::failed, this, &KDGoogleTasksImportManager::showFailure);
    connect(m_transfer, &GoogleTasksTransfer::completed, this, [this] {
        // Set at once although the page waits 1250 ms, so a start page still due does not appear
        // over a finished run.
        m_runDone = true;
        later(1250, &KDGoogleTasksImportManager::resetBrowserViewOnFinished);
    });
    setupWindow();
}

// The view goes first: it tells this window what it sees until it is gone.
KDGoogleTasksImportManager::~KDGoogleTasksImportManager()
{
    // Left to the QWidget destructor, the view would go only after this class's own members.
    if (m_browser)
        delete m_browser->widget();
}

void KDGoogleTasksImportManager::setupWindow()
{
    setWindowTitle(tr("Google Tasks Import"));
    setSizeGripEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    addBrowser(layout);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(10);
    row->addStretch(100);
    row->addSpacing(10);
    _closeButton = new QPushButton(tr("Close"), this);
    row->addWidget(_closeButton);
    row->addSpacing(10);
    layout->addLayout(row);
    // Closing only hides the window; a transfer under way goes on.
    connect(_closeButton, &QPushButton::clicked, this, &QDialog::hide);
    setFixedSize(kSide, kSide);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window is only ever moved right or down: with a screen area starting at 0, a
        // position of 10 becomes 80 and one of 300 stays.
        move(qMax(pos().x(), area.left() + kScreenMargin), qMax(pos().y(), area.top() + kScreenMargin));
    }
    showPage(LoadingPage, QStringLiteral("Loading Google Login..."));
}

// Without the plugin an empty area of the view's size stands in its place.
void KDGoogleTasksImportManager::addBrowser(QLayout *layout)
{
    QWidget *view = nullptr;
    if (SignInBrowserFactory *factory = SignInBrowserLoader::factory()) {
        m_browser = factory->create(this, this);
        view = m_browser->widget();
    } else {
        view = new QWidget(this);
    }
    view->setFixedSize(kSide, kViewHeight);
    layout->addWidget(view);
}

bool KDGoogleTasksImportManager::isReturnAddress(const QUrl &address) const
{
    return GoogleAuthorization::isRedirect(address);
}

void KDGoogleTasksImportManager::returned(const QUrl &address)
{
    // Listeners hear of each return, even one that urlChanged then ignores.
    emit signInReturned(address);
    urlChanged(address);
}

void KDGoogleTasksImportManager::certificateRefused()
{
    kdDebug() << "KDGoogleTasksImportManager: the sign-in page's certificate is refused";
    if (_signInActive)
        showFailure();
}

void KDGoogleTasksImportManager::pageTitleChanged(const QString &title)
{
    // Off until the first login and again once a code is taken, so the titles and loads of the
    // window's own pages are not read as the sign-in's.
    if (m_watchingLoads)
        titleChanged(title);
}

void KDGoogleTasksImportManager::pageLoadFinished(bool ok)
{
    if (m_watchingLoads)
        loadFinished(ok);
}

void KDGoogleTasksImportManager::startLogin(QWidget *parent, bool bForce)
{
    Q_UNUSED(parent)
    ++m_loginsStarted;
    // The run opens before anything is sent; a request made earlier would carry the old number and
    // its reply would be dropped.
    m_transfer->startRun();
    m_runFailed = false;
    m_runDone = false;
    m_watchingLoads = true;
    _signInActive = true;
    if (m_transfer->hasRefreshToken() && !bForce) {
        // No page takes part in a renewal, so its events must not count as a sign-in.
        _signInActive = false;
        m_transfer->getAccessTokenFromRefreshToken();
        return;
    }
    setLoginUrl();
}

void KDGoogleTasksImportManager::setLoginUrl()
{
    // Each sign-in replaces the last one's object, so a late return of an earlier sign-in no
    // longer matches the state.
    m_authorization = std::make_unique<GoogleAuthorization>();
    const QUrl address = m_authorization->signInAddress();
    if (!ServiceAddresses::isSafeToSend(address) || !ServiceAddresses::isSafeToSend(GoogleAuthorization::redirect())) {
        kdDebug() << "KDGoogleTasksImportManager: the sign-in address is neither https nor loopback";
        showFailure();
        return;
    }
    // Set before the load, because loadFinished tells a failed sign-in page from the window's own
    // pages by it.
    m_shownPage = SignInPage;
    if (!m_browser) {
        showFailure();
        return;
    }
    m_browser->load(address);
}

// The redirect the sign-in returned to (never loaded).
void KDGoogleTasksImportManager::urlChanged(const QUrl &url)
{
    if (!_signInActive || !m_authorization)
        return;
    const GoogleAuthorization::Return back = m_authorization->read(url);
    switch (back.kind) {
    case GoogleAuthorization::Return::Code:
        _authCode = back.value;
        _signInActive = false;
        // codeObtained stops the browser; the timer lets the browser's own callback return first.
        later(50, &KDGoogleTasksImportManager::codeObtained);
        break;
    case GoogleAuthorization::Return::AccessToken:
        _signInActive = false;
        m_transfer->takeAccessToken(back.value);
        break;
    case GoogleAuthorization::Return::Refused:
        _signInActive = false;
        showFailure();
        break;
    case GoogleAuthorization::Return::Nothing:
        // _signInActive stays set, so the true return can still arrive.
        kdDebug() << "KDGoogleTasksImportManager: a return without this sign-in's state is ignored";
        break;
    }
}

// The title form is taken only from a page of the sign-in service itself.
void KDGoogleTasksImportManager::titleChanged(const QString &title)
{
    if (!_signInActive || title.isEmpty())
        return;
    const QUrl page = m_browser ? m_browser->url() : QUrl();
    const QUrl service = ServiceAddresses::address(QStringLiteral("googleAuthorize"));
    // Scheme, host and port must all match; port() gives -1 on both sides when neither address
    // names one.
    if (page.scheme() != service.scheme() || page.host() != service.host() || page.port() != service.port())
        return;
    const QString code = GoogleAuthorization::codeOfTitle(title);
    if (code.isEmpty())
        return;
    _authCode = code;
    _signInActive = false;
    later(50, &KDGoogleTasksImportManager::codeObtained);
}

void KDGoogleTasksImportManager::codeObtained()
{
    if (m_browser)
        m_browser->stop();
    m_watchingLoads = false;
    _signInActive = false;
    later(200, &KDGoogleTasksImportManager::resetBrowserView);
    // The exchange needs the verifier of the same object that made the sign-in address.
    if (m_authorization)
        m_transfer->exchangeCode(m_authorization->codeExchangeBody(_authCode));
    // The code is already in the body and is good for one exchange only, so it is not kept.
    _authCode.clear();
}

void KDGoogleTasksImportManager::loadStarted() {}

// A sign-in page that does not load (no connection, a refused certificate).
void KDGoogleTasksImportManager::loadFinished(bool ok)
{
    // Once a failure page is shown, m_shownPage differs, so one failed sign-in load is not
    // reported again by a later one.
    if (!ok && _signInActive && m_shownPage == SignInPage) {
        kdDebug() << "KDGoogleTasksImportManager: the sign-in page did not load";
        showFailure();
    }
}

void KDGoogleTasksImportManager::showPage(Page page, const QString &text)
{
    // Kept up to date even without a browser.
    m_shownPage = page;
    if (m_browser)
        m_browser->showHtml(pageHtml(text, page != LoadingPage));
}

void KDGoogleTasksImportManager::resetBrowserView()
{
    // By now the run may have failed or finished; its own page then stays.
    if (!m_runFailed && !m_runDone)
        showPage(StartPage, tr("Starting Import.<br/>Please Wait"));
}

void KDGoogleTasksImportManager::resetBrowserViewOnFinished()
{
    if (!m_runFailed)
        showPage(CompletionPage, tr("Import Completed.<br/>Your Google Tasks have been added to the Library."));
}

// A step of the window a moment after its cause, counted until it runs.
void KDGoogleTasksImportManager::later(int ms, void (KDGoogleTasksImportManager::*step)())
{
    ++m_stepsDue;
    // With this as the context, a step still due is dropped when the window is destroyed. The
    // count goes down before the step runs, so a step that sets another is counted correctly.
    QTimer::singleShot(ms, this, [this, step] {
        --m_stepsDue;
        (this->*step)();
    });
}

void KDGoogleTasksImportManager::showFailure()
{
    // Steps still due read this flag and leave the failure page standing.
    m_runFailed = true;
    showPage(FailurePage, tr("Import Failed.<br/>Please check your connection and try again."));
}
