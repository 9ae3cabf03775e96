#pragma once

#include <QUrl>
#include <QWebEnginePage>

class SignInBrowserListener;

// The page of the sign-in window. A navigation to the address the sign-in
// returns to is never loaded (nothing listens there): the listener gets
// the address instead. A certificate error is never accepted.
class GoogleSignInPage : public QWebEnginePage
{
    Q_OBJECT

public:
    GoogleSignInPage(SignInBrowserListener *listener, QWebEngineProfile *profile, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;

private:
    SignInBrowserListener *m_listener;
};
