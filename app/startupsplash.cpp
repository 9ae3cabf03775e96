/*
 * Runs the splash window of the start-up: show builds the view and returns it, and the caller
 * hands that pointer to showProgress for each message and finally to close. The view's
 * SplashFrames object is looked up from the pointer on each call, so nothing is kept here between
 * calls. Events are processed by hand along the way, since the start-up itself occupies the
 * interface thread.
 */
#include "app/startupsplash.h"

#include "app/kdglobalshandler.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/splashframes.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "views/kdqmlhelper.h"
#include "data/values/productidentity.h"

#include <QCoreApplication>
#include <QFont>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace {
QFont splashFont(const QString &styleName, int pixelSize)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setStyleName(styleName);
    font.setPointSize(11);
    // In pixels, so the text grows with the scale factor and not with the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

void setRootProperties(QQuickItem *root, double s)
{
    root->setProperty("pixelScaleFactor", s);
    root->setProperty("baseColor", productAccentColor());
    root->setProperty("productLabel", productLabel());
    // Sizes are cut to whole pixels: at scale 1.25 the three fonts get 60, 22 and 17.
    root->setProperty("productLabelFont", splashFont(QStringLiteral("Thin"), int(48 * s)));
    root->setProperty("startupCompanyFont", splashFont(QStringLiteral("Normal"), int(18 * s)));
    root->setProperty("startupInfoFont", splashFont(QStringLiteral("Normal"), int(14 * s)));
}

void placeOnScreen(QQuickView *view, double s)
{
    const int w = int(517 * s);
    const int h = int(210 * s);
    const QSize screen = view->screen()->size();
    view->setGeometry((screen.width() - w) / 2, (screen.height() - h) / 2, w, h);
}
}

namespace StartupSplash {

QUrl documentUrl()
{
    return QUrl(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml"));
}

QQuickView *show(MainWindowQMLIntegrated *controller, double scale, const QUrl &document)
{
    auto *view = new QQuickView();
    letTheLoaderGoOn();
    // Set before setSource, so the document's bindings find the name when they are first
    // evaluated.
    view->rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    KDQMLHelper::prepareEngine(view->engine());
    letTheLoaderGoOn();
    // Connected before setSource, which can change the status before it returns.
    QObject::connect(view, &QQuickView::statusChanged, controller, &MainWindowQMLIntegrated::splashQMLStatusChanged);
    view->setSource(document);
    if (!view->errors().isEmpty())
        kdDebug() << "SPLASH ERROR ++++++++++++ " << view->errors().first().toString();
    view->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::processEvents();

    placeOnScreen(view, scale);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    if (QQuickItem *root = view->rootObject())
        setRootProperties(root, scale);
    new SplashFrames(view);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

void showProgress(QQuickView *splash, const char *text)
{
    if (SplashFrames *frames = SplashFrames::of(splash))
        frames->showMessage(QCoreApplication::translate("main", text));
    QCoreApplication::processEvents();
}

// When closeOnceDrawn returns true the deletion is left to it; otherwise the view is deleted here.
// Either way the caller must not use the pointer afterwards.
void close(QQuickView *splash)
{
    SplashFrames *frames = SplashFrames::of(splash);
    if (!frames || !frames->closeOnceDrawn())
        delete splash;
}

}
