/*
 * Makes the sign-in view on the web engine, as a child of the given parent.
 */
#include "integration/webview/webviewplugin.h"

#include "integration/webview/webenginesigninbrowser.h"

SignInBrowser *WebViewPlugin::create(SignInBrowserListener *listener, QWidget *parent)
{
    return new WebEngineSignInBrowser(listener, parent);
}
