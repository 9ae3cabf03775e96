#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The page of the sign-in window. A navigation to the loopback redirect is
// never loaded (nothing listens there): its address is handed on instead.
// A certificate error is never accepted.
class GoogleSignInPage : public QWebEnginePage
{
    Q_OBJECT

public:
    GoogleSignInPage(QWebEngineProfile *profile, QObject *parent = nullptr);

signals:
    void redirected(const QUrl &address);
    void certificateRefused();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
};
