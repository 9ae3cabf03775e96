/*
 * Holds the objects the program shares and runs the My Day window: making it at once or later,
 * showing, hiding and toggling it. The main window controller, the window and similar start-up
 * state sit in one record, while the theme and the handlers are made on first use. The window
 * comes either from initMyDayView() or from deferMyDayView() and then makeDeferredMyDayView();
 * both ways connect the handler to the main window controller, which has to be set before. Show,
 * hide and toggle first make a deferred window, then store whether it is shown, and the next start
 * reads that to choose between the two ways.
 */
#include "app/startupglobals.h"

#include "app/kdglobalshandler.h"
#include "app/kdtheme.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "integration/kdwinsupport.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "data/values/productidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <utility>

namespace {
const char kMyDayDocument[] = "qrc:///myday/QMLUI/MyDay/KDMyDayOverlay.qml";
const QString kRestoreMyDayKey = QStringLiteral("restoreStateMyDayViewOnStartup");
const QString kCalendarScopeKey = QStringLiteral("calsidebarScopeSelection");
const QString kCalendarDockKey = QStringLiteral("MainWindow/calendarDock");

// Plain pointers: the setters only replace them and delete nothing. Whoever deletes such an object
// clears its entry, as shutDown() does for the controller.
struct StartupGlobals
{
    QString activeLanguage;
    MainWindowQMLIntegrated *mainWindowController = nullptr;
    KDWinSupport *winSupport = nullptr;
    QQuickView *myDayView = nullptr;
    // Set while a hidden window waits for the main window's first frame.
    bool myDayViewDeferred = false;
};

StartupGlobals &globals()
{
    static StartupGlobals instance;
    return instance;
}

// Cuts the fraction off instead of rounding: 320 at a scale of 1.333 is 426.56 and gives 426.
int scaled(double scale, int size)
{
    return int(size * scale);
}

bool myDayViewExists()
{
    return globals().myDayView && globalMyDayHandler();
}

// Does nothing while there is no window or when its document failed to load, so callers need not
// check for either.
void setMyDayRootProperty(const char *name, const QVariant &value)
{
    if (globals().myDayView && globals().myDayView->rootObject())
        globals().myDayView->rootObject()->setProperty(name, value);
}

void rememberMyDayShown(bool shown)
{
    PreferencesHandler::storeSetting(kRestoreMyDayKey, shown ? QStringLiteral("1") : QStringLiteral("0"));
}

// Shows the window with the given list preselected.
void showMyDayView(const QString &preloadTaskList)
{
    // The window must exist; callers make sure of it with myDayViewReady().
    QQuickView *view = globals().myDayView;
    view->show();
    // After show(): handle() is null until the platform window has been created.
    globalMyDayHandler()->setVibrancy(view->handle());
    // Without a loaded document there is nothing to preselect, and the window is not remembered as
    // shown.
    if (!view->rootObject())
        return;
    QMetaObject::invokeMethod(view->rootObject(), "showAsOverlay", Q_ARG(QVariant, preloadTaskList));
    rememberMyDayShown(true);
    globalKDTheme()->loadNativeStatusBarColorForMyDayView();
}

}

// Changes made in My Day go to the controller, and the controller's own come back as requests to
// reload. Connections are added without looking for existing ones, so a second call for the same
// pair would run each slot twice.
void connectMyDayToController(KDMyDayHandler *handler, MainWindowQMLIntegrated *controller)
{
    QObject::connect(handler, &KDMyDayHandler::invalidateProject, controller,
                     &MainWindowQMLIntegrated::projectWithUIDInvalidated);
    QObject::connect(handler, &KDMyDayHandler::invalidateTask, controller,
                     qOverload<const QString &, bool>(&MainWindowQMLIntegrated::taskWithUIDInvalidated));
    QObject::connect(controller, &MainWindowQMLIntegrated::propagateChangesToTask, handler,
                     qOverload<const QString &>(&KDMyDayHandler::reloadModelRequested));
    QObject::connect(controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects, handler,
                     qOverload<>(&KDMyDayHandler::reloadModelRequested));
    handler->setMainWindowController(controller);
    QObject::connect(handler, &KDMyDayHandler::processDropURLOnMap, controller,
                     &MainWindowQMLIntegrated::dropURLOnMap);
    QObject::connect(handler, &KDMyDayHandler::goToProject, controller, &MainWindowQMLIntegrated::goToProject);
    QObject::connect(handler, &KDMyDayHandler::requestShowCalendarPreferences, controller,
                     &MainWindowQMLIntegrated::showCalendarPreferences);
}

namespace {

QQuickView *createMyDayView(KDMyDayHandler *handler)
{
    auto *view = new QQuickView();
    // The context properties are set before setSource(), because the document's bindings read them
    // while it loads.
    view->rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    view->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), handler);
    KDQMLHelper::prepareEngine(view->engine());
    view->setSource(QUrl(QLatin1String(kMyDayDocument)));
    // The document is a local resource and loads within setSource(), so its errors are known here.
    // The window is returned even then, with a null root object.
    for (const QQmlError &error : view->errors())
        kdDebug() << "My Day document: " << error.toString();
    view->setFlags(Qt::Tool);
    QCoreApplication::processEvents();
    return view;
}
}

void letTheLoaderGoOn()
{
    // The loader thread passes part of its work to the interface thread as events; until
    // app.exec() runs they wait for a pass like this one.
    QCoreApplication::processEvents();
}

KDTheme *globalKDTheme()
{
    // Made by the first call and never deleted, so no destructor runs at exit after the
    // application object has gone. The three handlers below are kept the same way.
    static KDTheme *theme = new KDTheme();
    return theme;
}

KDGlobalsHandler *globalKDGlobalsHandler()
{
    static KDGlobalsHandler *handler = new KDGlobalsHandler();
    return handler;
}

KDMyDayHandler *globalMyDayHandler()
{
    static KDMyDayHandler *handler = new KDMyDayHandler();
    return handler;
}

PreferencesHandler *globalPreferencesHandler()
{
    static PreferencesHandler *handler = new PreferencesHandler();
    return handler;
}

QObject *globalRootObject()
{
    return KDQMLHelper::applicationRootObject();
}

void setGlobalRootObject(QObject *root)
{
    // The dialog helper finds the window's dialogs through it.
    KDQMLHelper::setApplicationRootObject(root);
}

MainWindowQMLIntegrated *globalMainWindowController()
{
    return globals().mainWindowController;
}

void setGlobalMainWindowController(MainWindowQMLIntegrated *controller)
{
    globals().mainWindowController = controller;
}

KDWinSupport *globalWinSupport()
{
    return globals().winSupport;
}

void setGlobalWinSupport(KDWinSupport *winSupport)
{
    globals().winSupport = winSupport;
}

QString globalActiveLanguage()
{
    return globals().activeLanguage;
}

void setGlobalActiveLanguage(const QString &languageCode)
{
    globals().activeLanguage = languageCode;
}

QString globalAppFontFamily()
{
    return KDHelper::appFontFamily();
}

// Keeps the first two parts of the version: "App" and "3.12.4" give "App 3.12", and "3" gives "App
// 3". updateStartupCounters() compares this text, so going from 3.12.4 to 3.12.5 does not restart
// the count for the version.
QString shortVersionString(const QString &applicationName, const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QString result = applicationName + QLatin1Char(' ') + parts.first();
    if (parts.size() > 1)
        result += QLatin1Char('.') + parts.at(1);
    return result;
}

QString globalShortVersionString()
{
    return shortVersionString(KDDBHelper::baseName(), QString::fromLatin1(kApplicationVersion));
}

// Places the window at the top right, 100 scaled pixels from both edges; width and height are
// taken as already scaled. For an area of 1920 by 1040 at 0,0, a scale of 1.5 and a width of 400,
// y is 150 and x is 1919 - 400 - 150 = 1369, as right() is the last column inside the area.
QRect myDayWindowRect(const QRect &availableArea, double scale, int width, int height)
{
    const int y = availableArea.top() + scaled(scale, 100);
    const int x = int(availableArea.right() - width - 100 * scale);
    return QRect(x, y, width, height);
}

QQuickView *globalMyDayView()
{
    return globals().myDayView;
}

namespace {
// What the window's commands and the controllers reach before the window
// itself is made.
void connectMyDayHandler(KDMyDayHandler *handler)
{
    if (globals().mainWindowController)
        connectMyDayToController(handler, globals().mainWindowController);
    // The controllers below the application layer reach the window this way.
    KDQMLHelper::setMyDayHooks({globalShowMyDayView, globalHideMyDayView, globalToggleMyDayView,
                                globalIsMyDayViewVisible, [handler] { handler->updateModelForMyDay(); }});
}

void makeMyDayView(KDMyDayHandler *handler)
{
    // Only the presence of the key counts, not its value.
    const bool firstRun = !PreferencesHandler::containsSetting(QStringLiteral("firstRunDialog5Disabled"));
    QQuickView *view = createMyDayView(handler);
    // Stored before the properties are set, since setMyDayRootProperty() finds the window through
    // globals().
    globals().myDayView = view;

    const double s = KDHelper::pixelScaleFactor();
    setMyDayRootProperty("pixelScaleFactor", s);
    setMyDayRootProperty("baseColor", QStringLiteral("#e2000000"));
    setMyDayRootProperty("_firstRun", firstRun);
    _loadMyDayViewSettings();

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumHeight(scaled(s, 260));
    view->setMinimumWidth(scaled(s, 320));
    // Connected before setGeometry() below, so the handler also hears of the first size if that
    // changes the window's.
    QObject::connect(view, &QWindow::widthChanged, handler, &KDMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(view, &QWindow::heightChanged, handler, &KDMyDayHandler::windowPrefsHeightChanged);
    QObject::connect(view, &QQuickWindow::closing, handler, &KDMyDayHandler::closing);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    view->setGeometry(myDayWindowRect(area, s, handler->windowPrefsWidth(), handler->windowPrefsHeight()));
    handler->setRootObject(view->rootObject());
}

// A command that comes before the deferred window was made makes it first.
bool myDayViewReady()
{
    makeDeferredMyDayView();
    return myDayViewExists();
}
}

// Called once, and not together with deferMyDayView(): each of them connects the handler.
void initMyDayView()
{
    KDMyDayHandler *handler = globalMyDayHandler();
    makeMyDayView(handler);
    connectMyDayHandler(handler);
}

void deferMyDayView()
{
    // The hooks are set although no window exists yet, so a command that comes early can make it
    // through myDayViewReady().
    connectMyDayHandler(globalMyDayHandler());
    globals().myDayViewDeferred = true;
}

void makeDeferredMyDayView()
{
    // Cleared before the window is made, because making it runs the event loop and a command
    // handled there would otherwise make a second one. Whichever comes first, the main window's
    // signal or a command, makes the window; the later call finds false.
    if (std::exchange(globals().myDayViewDeferred, false))
        makeMyDayView(globalMyDayHandler());
}

void globalShowMyDayView(const QString &preloadTaskList)
{
    if (myDayViewReady())
        showMyDayView(preloadTaskList);
}

void globalHideMyDayView()
{
    if (!myDayViewReady())
        return;
    if (globals().myDayView->isVisible())
        globals().myDayView->hide();
    // Stored even if the window was hidden already, so the next start defers it.
    rememberMyDayShown(false);
}

void globalToggleMyDayView(const QString &preloadTaskList)
{
    if (!myDayViewReady())
        return;
    if (globals().myDayView->isVisible()) {
        globals().myDayView->hide();
        rememberMyDayShown(false);
        return;
    }
    showMyDayView(preloadTaskList);
}

bool globalIsMyDayViewVisible()
{
    // Asking does not make a deferred window; it counts as not visible.
    return myDayViewExists() && globals().myDayView->isVisible();
}

void globalStartLoadAnimation()
{
    setMyDayRootProperty("showLoadAnimation", true);
}

void globalEndLoadAnimation()
{
    setMyDayRootProperty("showLoadAnimation", false);
}

void _loadMyDayViewSettings()
{
    KDMyDayHandler *handler = globalMyDayHandler();
    // 0 and 1 overwrite the stored dock state each time the window is made; the default, 2, keeps
    // what was stored last.
    switch (PreferencesHandler::settingValue(QStringLiteral("displayCalSidebarUIShowOnStartup"), 2).toInt()) {
    case 0:
        PreferencesHandler::storeSetting(kCalendarDockKey, 0);
        break;
    case 1:
        PreferencesHandler::storeSetting(kCalendarDockKey, 1);
        break;
    default:
        break;
    }
    // A dock state that was never stored counts as shown; only a stored false value hides the
    // sidebar.
    const bool hidden = PreferencesHandler::containsSetting(kCalendarDockKey)
                        && !PreferencesHandler::settingValue(kCalendarDockKey).toBool();
    if (hidden)
        handler->hideCalendarSidebar();
    else
        handler->showCalendarSidebar();
}

void initCalendarAccess()
{
    // Granted unless something other than 1 was stored; the two functions at the end write this
    // key.
    const bool granted = PreferencesHandler::settingValue(kCalendarScopeKey, 1).toInt() == 1;
    if (globals().winSupport)
        globals().winSupport->registerEventStoreChangeHandler(granted);
    // Access given again reads the calendar again: what was shown while
    // it was refused is empty.
    if (granted) {
        // Enabled before the reload that reads the calendar.
        globalMyDayHandler()->setGlobalEventStoreEnabled(true);
        globalMyDayHandler()->reloadCalendar();
    } else {
        globalMyDayHandler()->setEventStore(nullptr);
    }
}

// Only stores the answer; it takes effect when initCalendarAccess() next reads it.
void globalIOSCalendarRequestAccessGranted()
{
    PreferencesHandler::storeSetting(kCalendarScopeKey, 1);
}

void globalIOSCalendarRequestAccessFailed()
{
    PreferencesHandler::storeSetting(kCalendarScopeKey, 0);
}
