/*
 * Turns two events of the page, a navigation to the redirect and a certificate error, into signals
 * and refuses both.
 */
#include "integration/google/googlesigninpage.h"

#include "integration/google/googleauthorization.h"

#include <QWebEngineCertificateError>

GoogleSignInPage::GoogleSignInPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

bool GoogleSignInPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (GoogleAuthorization::isRedirect(url)) {
        emit redirected(url);
        // False cancels the navigation, so the address with the code goes only to the signal.
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool GoogleSignInPage::certificateError(const QWebEngineCertificateError &error)
{
    Q_UNUSED(error)
    emit certificateRefused();
    return false;
}
