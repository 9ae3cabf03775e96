#pragma once

#include "integration/google/signinbrowserfactory.h"

#include <QObject>

// The web view plugin's entry: the only place that makes web engine views
// for the widgets.
class WebViewPlugin : public QObject, public SignInBrowserFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SignInBrowserFactory_iid FILE "webviewplugin.json")
    Q_INTERFACES(SignInBrowserFactory)

public:
    SignInBrowser *create(SignInBrowserListener *listener, QWidget *parent) override;
};
