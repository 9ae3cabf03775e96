#pragma once

#include "integration/google/signinbrowser.h"

#include <QWebEngineView>

class SignInBrowserListener;

// The sign-in browser on the web engine: a view on GoogleSignInPage in a
// profile of its own, off the record.
class WebEngineSignInBrowser : public QWebEngineView, public SignInBrowser
{
    Q_OBJECT

public:
    WebEngineSignInBrowser(SignInBrowserListener *listener, QWidget *parent);

    QWidget *widget() override { return this; }
    QUrl url() const override { return QWebEngineView::url(); }
    void load(const QUrl &address) override { setUrl(address); }
    void showHtml(const QString &html) override { setHtml(html); }
    void stop() override { QWebEngineView::stop(); }
};
