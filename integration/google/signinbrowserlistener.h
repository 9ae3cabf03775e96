#pragma once

#include <QString>
#include <QUrl>

// What a SignInBrowser tells the window it shows in.
class SignInBrowserListener
{
public:
    // A navigation to such an address is never loaded: it goes to returned().
    virtual bool isReturnAddress(const QUrl &address) const = 0;
    virtual void returned(const QUrl &address) = 0;
    // A certificate error, which is never accepted.
    virtual void certificateRefused() = 0;
    virtual void pageTitleChanged(const QString &title) = 0;
    virtual void pageLoadFinished(bool ok) = 0;

protected:
    ~SignInBrowserListener() = default;
};
