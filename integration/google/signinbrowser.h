#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The web view of the Google Tasks import window. It lives in the web view
// plugin (SignInBrowserLoader), so a start that never imports maps no web
// engine; what it sees goes to its SignInBrowserListener.
class SignInBrowser
{
public:
    virtual ~SignInBrowser() = default;

    // Owned by the parent it was made for.
    virtual QWidget *widget() = 0;
    virtual QUrl url() const = 0;
    virtual void load(const QUrl &address) = 0;
    virtual void showHtml(const QString &html) = 0;
    virtual void stop() = 0;
};
