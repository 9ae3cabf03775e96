#include "app/startup.h"

#include "app/apptranslation.h"
#include "app/firstframeprobe.h"
#include "app/fontsubstitutions.h"
#include "app/kdglobalshandler.h"
#include "app/kdtheme.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/sharedglcontext.h"
#include "app/startupglobals.h"
#include "app/startupsplash.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "integration/kdintegrationservices.h"
#include "integration/kdwinsupport.h"
#include "platform/alertpresenter.h"
#include "platform/desktopdialogservice.h"
#include "platform/documenttrace.h"
#include "platform/extracertificates.h"
#include "platform/keychainsecretstore.h"
#include "platform/localzonecache.h"
#include "platform/qtsingleapplication.h"
#include "platform/temporarycopyfolder.h"
#include "platform/widgetmessagedialog.h"
#include "views/aialertviewer.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "data/values/productidentity.h"

#include <QFont>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QUuid>

#include <cstdio>

namespace {
const int kHandOverTimeout = 5000;
const char kMainDocument[] = "mainWindows.qml";

// Tests run the real controllers against the other window variants by
// naming one in TOLLIBAR_MAIN_DOCUMENT; any other value keeps the default.
QUrl mainDocumentUrl()
{
    static const QStringList variants{QStringLiteral("mainWindows.qml"), QStringLiteral("main.qml"),
                                      QStringLiteral("mainWindowsRT.qml"), QStringLiteral("mainOSX.qml")};
    const QString chosen = qEnvironmentVariable("TOLLIBAR_MAIN_DOCUMENT");
    const QString document = variants.contains(chosen) ? chosen : QLatin1String(kMainDocument);
    return QUrl(QStringLiteral("qrc:///QMLUI/") + document);
}

void writeToStandardError(const char *text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

// A later start hands its first argument to the running instance and ends.
// True when this process is not the instance; status is then its exit code.
bool handOverToRunningInstance(QtSingleApplication &app, int argc, char **argv, int *status)
{
    if (!app.isRunning())
        return false;
    *status = 0;
    if (argc < 2)
        return true;
    // Arguments are UTF-8 on this platform; they travel as such.
    if (app.sendMessage(QString::fromUtf8(argv[1]), kHandOverTimeout))
        return true;
    // A second full instance would work on the same database beside it.
    writeToStandardError("Tollibar is already running but did not respond within 5 seconds; "
                         "no second instance was started. Try again when it responds.\n");
    *status = 1;
    return true;
}

void prepareToolkit()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    for (const char *folder : {"", "/platforms", "/plugins", "/QMLUI/imports"})
        QCoreApplication::addLibraryPath(appFolder + QLatin1String(folder));
    QCoreApplication::setApplicationVersion(QLatin1String(kApplicationVersion));
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("kandrovell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kandrovell.example"));
    QCoreApplication::setApplicationName(KDDBHelper::baseName());
    // The launcher entry and the desktop file the shell registration writes.
    QGuiApplication::setDesktopFileName(QStringLiteral("tollibar"));
    SecretStore::setInstance(createPlatformSecretStore());
    ExtraCertificates::addFromEnvironment();
    KDIntegrationServices::install();
}

void installTranslation(QCoreApplication &app)
{
    const int appLanguage = PreferencesHandler::settingValue(QStringLiteral("appLanguage"), 0).toInt();
    AppTranslation::install(app, appLanguage, QLocale::system());
}

void createApplicationObjects()
{
    KDTheme::provideThemeFonts(globalKDTheme());
    globalKDGlobalsHandler();
    globalMyDayHandler();
    globalPreferencesHandler();
    // The side windows and the My Day handler reach the application layer
    // through these.
    KDQMLHelper::setGlobalsHandlerFactory([] { return new KDGlobalsHandler(); });
    AlertPresenter::setFactory([] { return std::make_unique<AIAlertViewer>(globalKDGlobalsHandler()); });
    KDMyDayHandler::setCalendarAccessHooks({globalIOSCalendarRequestAccessGranted,
                                            globalIOSCalendarRequestAccessFailed});
}

// Until the main window's document can ask, a database that cannot be
// opened is asked about in a window of its own; the splash, which stays on
// top, makes way for it and its file dialogs.
class StartupDialogs
{
public:
    explicit StartupDialogs(QQuickView *splash)
        : m_service(dynamic_cast<DesktopDialogService *>(DialogService::instance()))
    {
        if (!m_service || m_service->hasPresenter()) {
            m_service = nullptr;
            return;
        }
        m_service->setPresenter([this, splash](const MessageDialogRequest &request) {
            if (splash && splash->isVisible()) {
                splash->hide();
                m_splashHidden = splash;
            }
            return WidgetMessageDialog::exec(request);
        });
    }

    ~StartupDialogs()
    {
        if (m_service)
            m_service->setPresenter(nullptr);
    }

    void showSplashAgain()
    {
        if (m_splashHidden)
            m_splashHidden->show();
    }

private:
    DesktopDialogService *m_service;
    QQuickView *m_splashHidden = nullptr;
};

bool openDatabase(QQuickView *splash)
{
    writeToStandardError("INSTANTIATE DATABASE AND OPEN CONNECTION\n");
    DBHandler handler;
    StartupDialogs dialogs(splash);
    if (!handler.createAndOpenMasterDBConnection()) {
        const QString message = QStringLiteral(
            "Tollibar cannot open its database. Check the database settings (prefDBDatabaseSelection, "
            "prefDBDatabaseName, and for a server prefDBServerAddress, prefDBLoginUser and the password, given "
            "once as prefDBLoginPassword) in %1.\n").arg(PreferencesHandler::settingsFilePath());
        writeToStandardError(message.toLocal8Bit().constData());
        return false;
    }
    dialogs.showSplashAgain();
    writeToStandardError("INSTANTIATE DATABASE AND OPEN CONNECTION.\n");
    return true;
}

// A window that stays hidden is made once the main window has drawn its
// first frame and the work that waited for it is done.
void openMyDayWindow(MainWindowQMLIntegrated *controller)
{
    const bool shown =
        PreferencesHandler::settingValue(QStringLiteral("restoreStateMyDayViewOnStartup"), 0).toInt() == 1;
    if (shown) {
        initMyDayView();
    } else {
        deferMyDayView();
        QObject::connect(controller, &MainWindowQMLIntegrated::firstFrameWorkDone, controller,
                         &makeDeferredMyDayView, Qt::QueuedConnection);
    }
    controller->initMyDayHandler(globalMyDayHandler());
    if (shown)
        globalShowMyDayView(QString());
    QCoreApplication::processEvents();
}

void connectCalendarHooks()
{
    auto *winSupport = new KDWinSupport();
    setGlobalWinSupport(winSupport);
    winSupport->registerEventStoreChangeHandler(
        PreferencesHandler::settingValue(QStringLiteral("calsidebarScopeSelection"), 1).toInt() == 1);
    QObject::connect(winSupport, &KDWinSupport::eventStoreDidChange, globalMyDayHandler(),
                     &KDMyDayHandler::eventStoreDidChangeInfo);
    initCalendarAccess();
    QCoreApplication::processEvents();
}

// Once the types are registered: the main window's documents compile on
// the engine's loader thread while the splash is made and drawn, the
// database opens and the splash shows the next steps.
QQmlApplicationEngine *createMainEngine(MainWindowQMLIntegrated *controller)
{
    auto *engine = new QQmlApplicationEngine();
    FirstFrameProbe::stepReached("main-engine");
    controller->setEngine(engine);
    KDQMLHelper::prepareEngine(engine);
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, controller,
                     &MainWindowQMLIntegrated::mainQMLObjectCreated);
    controller->prefetchDocuments(mainDocumentUrl());
    return engine;
}

// Before the application object goes: a note still being edited is stored
// while the documents it reloads stand and the scene's items go, then the
// engine frees the documents (their bindings still read the controller's
// objects), then the controller goes.
void shutDown(MainWindowQMLIntegrated *controller, QQmlApplicationEngine *engine)
{
    controller->releaseDocuments();
    delete engine;
    setGlobalMainWindowController(nullptr);
    delete controller;
}

void loadMainWindow(QQmlApplicationEngine *engine, MainWindowQMLIntegrated *controller, QQuickView *splash)
{
    controller->setSplashView(splash);
    QmlTypes::publishContext(engine);
    FirstFrameProbe::documentLoadStarts();
    engine->load(mainDocumentUrl());
}
}

namespace Startup {

// One write of the file for all counters: each flush waits for the disk.
void updateStartupCounters(const QString &shortVersion, const QDate &today)
{
    using P = PreferencesHandler;
    QVariantMap values;
    if (!P::containsSetting(QStringLiteral("UUID")))
        values.insert(QStringLiteral("UUID"), QUuid::createUuid().toString());
    if (!P::containsSetting(QStringLiteral("firstRunDTS")))
        values.insert(QStringLiteral("firstRunDTS"), today);
    values.insert(QStringLiteral("appOpenCounter"), P::settingValue(QStringLiteral("appOpenCounter"), 0).toInt() + 1);
    int versionOpenCounter = P::settingValue(QStringLiteral("currentVersionOpenCounter"), 0).toInt();
    if (P::settingValue(QStringLiteral("lastOpenedVersion")).toString() != shortVersion) {
        values.insert(QStringLiteral("lastOpenedVersion"), shortVersion);
        versionOpenCounter = 0;
    }
    values.insert(QStringLiteral("currentVersionOpenCounter"), versionOpenCounter + 1);
    P::storeSettings(values);
}

namespace {
// Qt's own variables: a value the user set stays.
void chooseUnlessSet(const char *variable, const QByteArray &value)
{
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}
}

// Every update of a window waited 5 ms before it was drawn, a good part of
// a frame's budget for a scroll or swipe step. Updates of one pass of the
// event loop are still drawn together, and the render thread paces the
// frames by the swap.
void startFramesWithoutWait()
{
    chooseUnlessSet("QT_QPA_UPDATE_IDLE_TIME", "0");
}

// Copying a glyph texture by drawing compiles shaders of its own on a
// software renderer: the splash's second text took some 30 ms on its
// render thread, and the start-up waited for it at the splash's next frame.
void growGlyphTexturesFromMemory()
{
    chooseUnlessSet("QML_USE_GLYPHCACHE_WORKAROUND", "1");
}

// The script engine compiles a function to machine code from its third
// call on. Most bindings of the first window run a few dozen times at most
// while it is made, each compile changing page rights in a process of many
// threads: about 15 ms of the interface thread before the first frame.
// What runs often later is compiled as before, a few calls later.
void compileScriptsWhenHot()
{
    chooseUnlessSet("QV4_JIT_CALL_THRESHOLD", "50");
}

// Qt's per-channel text edges read each glyph's distance field five times
// for every pixel: on a software renderer that is the costliest shader of a
// window, 10 ms to compile in each window's first frame and drawn again in
// every frame. Grey edges, as Qt draws on OpenGL ES, read it once.
void shadeTextEdgesInGrey()
{
    chooseUnlessSet("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

int run(int &argc, char **argv)
{
    writeToStandardError("starting kandrovell main...\n");
    // Qt honours these only before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    startFramesWithoutWait();
    growGlyphTexturesFromMemory();
    compileScriptsWhenHot();
    shadeTextEdgesInGrey();
    QtSingleApplication app(argc, argv);
    FirstFrameProbe::stepReached("application");
    LocalZoneCache::install(&app);
    int status = 0;
    if (handOverToRunningInstance(app, argc, argv, &status))
        return status;
    SharedGlContext sharedContext;
    sharedContext.begin();

    prepareToolkit();
    // The copies of a run that was killed can go; those of an instance this
    // one could not reach stay.
    TemporaryCopyFolder::removeLeftOvers();
    DocumentTrace::applyRules(QString());
    installTranslation(app);
    FontSubstitutions::install();
    FontSubstitutions::chooseAppFontFamily();
    createApplicationObjects();
    QmlTypes::registerThemeSingleton();

    auto *controller = new MainWindowQMLIntegrated();
    setGlobalMainWindowController(controller);
    QObject::connect(&app, &QtSingleApplication::messageReceived, controller,
                     &MainWindowQMLIntegrated::parseStartupParameter);
    if (argc > 1)
        controller->setStartupArgument(QString::fromUtf8(argv[1]));
    FirstFrameProbe::listenToMessages(&app);
    QmlTypes::registerAll();
    QQmlApplicationEngine *engine = createMainEngine(controller);
    letTheLoaderGoOn();
    FirstFrameProbe::stepReached("splash-made");
    QQuickView *splash = StartupSplash::show(controller, KDHelper::pixelScaleFactor());
    FirstFrameProbe::stepReached("splash-shown");
    StartupSplash::showProgress(splash, QT_TRANSLATE_NOOP("main", "Establishing Database Connections..."));
    letTheLoaderGoOn();
    if (!openDatabase(splash)) {
        shutDown(controller, engine);
        return -1;
    }
    FirstFrameProbe::stepReached("database-open");

    openMyDayWindow(controller);
    connectCalendarHooks();
    FirstFrameProbe::stepReached("my-day");
    StartupSplash::showProgress(splash, QT_TRANSLATE_NOOP("main", "Loading Resources..."));
    StartupSplash::showProgress(splash, QT_TRANSLATE_NOOP("main", "Loading Preferences..."));
    updateStartupCounters(globalShortVersionString(), QDate::currentDate());
    PreferencesHandler::applyDefaultThemeOnFirstStart();
    FirstFrameProbe::stepReached("counters");
    StartupSplash::showProgress(splash, QT_TRANSLATE_NOOP("main", "Setting up the main window..."));

    sharedContext.finish();
    loadMainWindow(engine, controller, splash);
    FirstFrameProbe::stepReached("main-document");
    FirstFrameProbe::watch(engine);
    StartupSplash::close(splash);
    status = app.exec();
    shutDown(controller, engine);
    return status;
}

}
