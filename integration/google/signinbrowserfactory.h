#pragma once

#include <QtPlugin>

class QWidget;
class SignInBrowser;
class SignInBrowserListener;

// The interface of the web view plugin.
class SignInBrowserFactory
{
public:
    virtual ~SignInBrowserFactory() = default;

    // A view inside parent, which owns it, on a profile that keeps nothing
    // on disk.
    virtual SignInBrowser *create(SignInBrowserListener *listener, QWidget *parent) = 0;
};

#define SignInBrowserFactory_iid "com.kandrovell.TollibarMe.SignInBrowserFactory/1.0"
Q_DECLARE_INTERFACE(SignInBrowserFactory, SignInBrowserFactory_iid)
