/*
 * Watches the navigations of the sign-in page and reports to the listener, which it does not own
 * and which must outlive it. The return address is caught before any request is sent for it.
 */
#include "integration/webview/googlesigninpage.h"

#include "integration/google/signinbrowserlistener.h"

#include <QWebEngineCertificateError>

GoogleSignInPage::GoogleSignInPage(SignInBrowserListener *listener, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_listener(listener)
{
}

bool GoogleSignInPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (m_listener->isReturnAddress(url)) {
        m_listener->returned(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool GoogleSignInPage::certificateError(const QWebEngineCertificateError &error)
{
    Q_UNUSED(error)
    m_listener->certificateRefused();
    // False rejects the certificate, so the load fails; the listener has been told by then.
    return false;
}
