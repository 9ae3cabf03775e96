#include "integration/webview/webenginesigninbrowser.h"

#include "integration/google/signinbrowserlistener.h"
#include "integration/webview/googlesigninpage.h"

#include <QWebEngineProfile>

WebEngineSignInBrowser::WebEngineSignInBrowser(SignInBrowserListener *listener, QWidget *parent)
    : QWebEngineView(parent)
{
    // Off the record: nothing of the sign-in is kept on disk. The page
    // holds the profile, which must outlive it.
    auto *profile = new QWebEngineProfile;
    auto *page = new GoogleSignInPage(listener, profile, this);
    profile->setParent(page);
    setPage(page);
    connect(this, &QWebEngineView::titleChanged, this, [listener](const QString &title) { listener->pageTitleChanged(title); });
    connect(this, &QWebEngineView::loadFinished, this, [listener](bool ok) { listener->pageLoadFinished(ok); });
}
