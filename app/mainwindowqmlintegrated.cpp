/*
 * Builds the controller side of the main window and takes it through a staged start. The
 * constructor connects preferences and cloud sync, mainQMLObjectCreated makes the controllers once
 * the root document exists, _finalizeStartup fills the Inbox list and shows the window, and
 * doFirstFrameWork catches up on what was put off for a quick first frame. Two timed steps then
 * load further inspectors. From there on the object is a hub: signals of the list controller, the
 * scene controller and the menus are routed to its slots or directly to each other.
 * sceneController() is null until createCollaborators has made m_actionDockWidget.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/kdglobalshandler.h"
#include "app/firstframeprobe.h"
#include "app/kdupdatemanager.h"
#include "app/preferenceshandler.h"
#include "app/startupcontainerloader.h"
#include "app/startupglobals.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/db/kddbhelper.h"
#include "data/db/writequeue.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/untitledtasks.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "integration/google/kdgoogletasksimportmanager.h"
#include "integration/kdimportmanager.h"
#include "integration/longwork.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "integration/kdprintmanager.h"
#include "integration/kdwinsupport.h"
#include "integration/shellregistrationjob.h"
#include "integration/windowstaskbar.h"
#include "platform/desktopdialogservice.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "sync/syncserver.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "views/aicommentinspectorhandler.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"
#include "views/aiquickaddinspector.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "views/kdtutorialmanager.h"
#include "views/undoredoobject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <utility>

// Construction, the start-up phases and the wiring of the controller side.

namespace {
// The UID that _finalizeStartup passes to goToUID for the first list shown.
const char kInbox[] = "GLOBAL INBOX";
const int kCloudCheckInterval = 10000;
// A window that shows no frame by then (started minimised, say) gets the
// work that waits for its first frame all the same.
const int kFirstFrameWaitMs = 2000;

// A null object is a valid value here: the name then exists in the documents and reads as null,
// where an unset name would raise a reference error in each binding that uses it.
void setContextObject(QQmlContext *context, const char *name, QObject *object)
{
    context->setContextProperty(QLatin1String(name), QVariant::fromValue(object));
}

// A document that lacks the function is left alone.
void invokeIfPresent(QObject *object, const char *function)
{
    // Some callers pass the result of findChild unchecked, so the test has to answer for a null
    // object too. The invoked function runs before this one returns when the object lives on the
    // calling thread.
    if (KDQMLHelper::hasFunction(object, function))
        QMetaObject::invokeMethod(object, function);
}
}

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
    , m_windowTopInset(windowTopInset())
    , m_commentHandler(new AICommentInspectorHandler())
    , m_longWork(new LongWork(this))
{
    // These connections are made before the list and scene controllers exist, so a slot reached
    // through them has to cope with a null sceneController().
    connectPreferences();
    connectDatabaseWatch();
    // Queued: the work's caller has unwound (its transaction rolled back) by then.
    connect(m_longWork, &LongWork::runningChanged, this, [this] {
        // While work is running the flag is left alone, since the first condition already fails.
        // When the work ends, exchange reads and clears it in one step, so one postponed close
        // leads to one call of closingAppWindow.
        if (!m_longWork->isRunning() && std::exchange(m_closeAfterWork, false))
            QMetaObject::invokeMethod(this, &MainWindowQMLIntegrated::closingAppWindow, Qt::QueuedConnection);
    });
    m_cloudController = new KDPrivateCloudSyncController(this);
    // The database is not open yet: the cloud controller looks MASTER up
    // by name when it queries.
    m_cloudController->setDatabase(QSqlDatabase::database(KDDBHelper::masterConnectionName(), false));
    connectCloudController();

    // The presence of the key counts, not its value. applyStartupGeometry uses the result to
    // choose the window's first frame.
    m_firstRun = !PreferencesHandler::containsSetting(QStringLiteral("firstRunDialog5Disabled"));
    QVariantMap missing;
    // Here the value is tested, so a stored -1 is replaced by 3 just like a missing entry.
    if (PreferencesHandler::settingValue(QStringLiteral("displayTaskStyleSet"), -1).toInt() == -1)
        missing.insert(QStringLiteral("displayTaskStyleSet"), 3);
    for (const char *key : {"libraryShowPausedProjects", "libraryShowCanceledProjects",
                            "libraryShowCompletedProjects"}) {
        // Here the presence is tested, so a stored 0 stays 0 and only a key that was never written
        // becomes 1.
        if (!PreferencesHandler::containsSetting(QLatin1String(key)))
            missing.insert(QLatin1String(key), 1);
    }
    // One write of the settings file for all of them.
    PreferencesHandler::storeSettings(missing);
}

// The start-up stores the open notes while the engine stands (the notes
// reload its documents); here only what is left is closed.
MainWindowQMLIntegrated::~MainWindowQMLIntegrated()
{
    storeOpenNotes();
    // The registration job is a child of this object and is destroyed with the other children
    // after this body ends. It therefore has to be finished here, while it can still be waited
    // for.
    finishShellRegistration();
    m_commentHandler->deleteLater();
    // Deleting a null pointer does nothing, so members that were not made in this run, such as the
    // quick add window of a start that ended early, need no test.
    delete m_syncServer;
    delete m_googleTasksImportManager;
    delete m_quickAddInspector;
    delete m_quickAddPopover;
    delete m_printManager;
    delete m_printModel;
    delete m_settingsDialog;
    delete m_aboutDialog;
    delete m_infoViewer;
}

// Routes the changes and requests made in the preferences to this object's slots. The constructor
// calls it once; a second call would double each connection, and each slot would then run twice
// for one signal.
void MainWindowQMLIntegrated::connectPreferences()
{
    using P = PreferencesHandler;
    using M = MainWindowQMLIntegrated;
    P *prefs = globalPreferencesHandler();
    connect(prefs, &P::reviewSettingsChanged, this, &M::reviewSettingsChanged);
    connect(prefs, &P::calSidebarSettingsChanged, this, &M::calSidebarSettingsChanged);
    connect(prefs, &P::iconSettingsChanged, this, &M::updateAppBadge);
    connect(prefs, &P::notificationSettingsChanged, this, &M::reloadReminders);
    connect(prefs, &P::quickAddSettingsChanged, this, &M::setGlobalHotkey);
    connect(prefs, &P::networkSettingsChanged, this, &M::reloadNetworkSettings);
    connect(prefs, &P::displaySettingsChanged, this, &M::displaySettingsChanged);
    connect(prefs, &P::taskListSettingsChanged, this, &M::taskListSettingsChanged);
    connect(prefs, &P::inspectorSettingsChanged, this, &M::inspectorSettingsChanged);
    connect(prefs, &P::databasePreferencesChanged, this, &M::databasePreferencesChanged);
    connect(prefs, &P::cleanUpDatabaseRequested, this, &M::cleanUpDatabaseRequested);
    connect(prefs, &P::resetAllTablesRequested, this, &M::resetAllTablesRequested);
    connect(prefs, &P::runTourRequested, this, &M::runTourRequested);
    connect(prefs, &P::hidePreferencesRequested, this, &M::hidePreferencesRequested);
    connect(prefs, &P::reloadPrivateSyncConnectionRequested, this, &M::reloadPrivateSyncConnectionRequested);
    connect(prefs, &P::resetSyncWithPartnerRequested, this, &M::resetSyncWithPartnerRequested);
    connect(prefs, &P::wifiSettingsChanged, this, &M::reloadWiFiSettings);
    connect(prefs, &P::printCurrentList, this, &M::printCurrentList);
}

void MainWindowQMLIntegrated::connectCloudController()
{
    using C = KDPrivateCloudSyncController;
    using M = MainWindowQMLIntegrated;
    // One signal feeds two slots, and Qt runs them in the order of connection: the lists are
    // reloaded by reloadAfterSync first, then changePropagatorForProjects is called.
    connect(m_cloudController, &C::reloadAfterSyncCompleted, this, &M::reloadAfterSync);
    connect(m_cloudController, &C::reloadAfterSyncCompleted, this, qOverload<>(&M::changePropagatorForProjects));
    connect(m_cloudController, &C::cloudSyncStarted, this, &M::privatecloudSyncStarted);
    // Success and failure end in the same slot name. The overload without arguments takes the
    // success, the one with an int takes the failure, and qOverload is needed to tell them apart.
    connect(m_cloudController, &C::cloudSyncCompleted, this, qOverload<>(&M::privatecloudSyncCompleted));
    connect(m_cloudController, &C::cloudSyncFailed, this, qOverload<int>(&M::privatecloudSyncCompleted));
    connect(m_cloudController, &C::cloudSyncConnectionStatusChanged, this,
            &M::privateCloudSyncConnectionChanged);
}

// Null until createCollaborators has made the list controller, which holds the scene controller.
// Slots that a signal or timer may reach earlier test the result before using it.
AIActionMapWidget *MainWindowQMLIntegrated::sceneController() const
{
    return m_actionDockWidget ? m_actionDockWidget->mapWidget() : nullptr;
}

void MainWindowQMLIntegrated::setEngine(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (!engine)
        return;
    QQmlContext *context = engine->rootContext();
    // The names are set to null before a document is loaded, so that early bindings find them.
    // QtHandler is replaced by the scene controller in mainQMLObjectCreated, once that exists.
    for (const char *name : {"QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
        setContextObject(context, name, nullptr);
}

void MainWindowQMLIntegrated::setSplashView(QQuickView *view)
{
    m_splashView = view;
}

void MainWindowQMLIntegrated::initMyDayHandler(KDMyDayHandler *handler)
{
    if (handler)
        handler->setPrivateCloudSyncController(m_cloudController);
}

// Second phase of the start, run when the root document has been made. The order matters: the
// controllers' names are published before events are processed, the collaborators are made before
// QtHandler is set to the scene controller, and the container document is loaded last, when the
// names published here have their values. The start then goes on in finalizeStartup.
void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *object, const QUrl &url)
{
    kdDebug() << "MainWindowQMLIntegrated::mainQMLObjectCreated " << url.toString();
    // QQmlApplicationEngine reports a document that failed to load with a null object; nothing can
    // be built on it, and without an engine there is no context to publish to.
    if (!object || !m_engine)
        return;
    // Stays set until _finalizeStartup has shown the window, so it also covers the events
    // processed below.
    m_startingUp = true;
    m_rootObject = object;
    setGlobalRootObject(object);
    object->setProperty("pixelScaleFactor", KDHelper::pixelScaleFactor());
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        connect(window, &QWindow::windowStateChanged, this, &MainWindowQMLIntegrated::windowStateChanged);
    FirstFrameProbe::stepReached("main-root");
    publishControllers();
    // Asked for before the controllers are made, so that the loader thread has that whole time to
    // compile. Moved below createCollaborators, it would add its time to the start instead of
    // sharing it.
    prefetchContainer();
    globalStartLoadAnimation();
    // Gives the loading animation a chance to appear before the long work below blocks this
    // thread. Slots that run from here find neither a list nor a scene controller yet.
    QCoreApplication::processEvents();

    createCollaborators();
    FirstFrameProbe::stepReached("controllers");
    applyStartupGeometry();
    QQmlContext *context = m_engine->rootContext();
    // Replaces the null that setEngine stored under this name. It has to happen before
    // loadAppFrontend, whose documents reach the scene controller through it.
    setContextObject(context, "QtHandler", sceneController());
    context->setContextProperty(QStringLiteral("qtBuildForAppStore"), false);
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    publishLibraryVisibility();
    for (const char *name : {"sideBarFilterCalendarButtonModel", "sideBarFilterDurationButtonModel",
                             "calendarSelectionModel"})
        setContextObject(context, name, nullptr);
    installDialogPresenter();
    object->setProperty("applicationHandler", QVariant::fromValue<QObject *>(this));
    loadAppFrontend();
}

// Publishes the objects that exist before createCollaborators has run. This object appears under
// three names, QtMainWindowHandler, QtWindowHandler and QtApplicationHandler, so a change to its
// slots or properties can affect documents that use any of them. The context takes no ownership:
// each object has to outlive the documents that refer to it.
void MainWindowQMLIntegrated::publishControllers()
{
    QQmlContext *context = m_engine->rootContext();
    setContextObject(context, "kdGlobalsHandler", globalKDGlobalsHandler());
    setContextObject(context, "QtMainWindowHandler", this);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), KDHelper::pixelScaleFactor());
    setContextObject(context, "QtPreferencesHandler", globalPreferencesHandler());
    setContextObject(context, "QtCommentHandler", m_commentHandler);
    setContextObject(context, "QtWindowHandler", this);
    // The container's key table calls the controller by this name.
    setContextObject(context, "QtApplicationHandler", this);
}

// Makes the list controller first, because the rest depends on it: the scene controller comes from
// it, the menus and connections refer to both, and the untitled tasks are removed through its
// model. The import, tutorial and print managers follow, then the sync server. Nothing is shown
// yet; the window stays hidden until _finalizeStartup.
void MainWindowQMLIntegrated::createCollaborators()
{
    rememberOpenDatabase();
    m_actionDockWidget = new AIActionDockWidget(KDDBHelper::masterDatabase(), this);
    m_actionDockWidget->setPrivateCloudSyncController(m_cloudController);
    // A blank task an ended run could not remove (a title typed while the
    // database was away) goes before any list shows it.
    UntitledTasks::instance()->takeLeftOfEarlierRun();
    // Needs the list controller's model, which is why it follows the constructor above, and it
    // takes its work from the call before it.
    UntitledTasks::instance()->removeLeft(m_actionDockWidget->model());
    m_actionDockWidget->setLongWork(m_longWork);
    sceneController()->setPrivateCloudSyncController(m_cloudController);
    connect(m_actionDockWidget, &AIActionDockWidget::actionModelChanged, this, &MainWindowQMLIntegrated::changeModel);
    connect(m_actionDockWidget, &AIActionDockWidget::listUnreadableChanged, this,
            &MainWindowQMLIntegrated::databaseNoticeChanged);
    // A refused write's notice speaks of the list it was refused in.
    connect(m_actionDockWidget, &AIActionDockWidget::shownListChanged, LiveParents::instance(), &LiveParents::clear);
    connect(m_actionDockWidget, &AIActionDockWidget::shownListChanged, WriteQueue::instance(),
            &WriteQueue::clearNotStored);

    connect(sceneController(), &AIActionMapWidget::requestShowCalendarPreferences, this,
            &MainWindowQMLIntegrated::showCalendarPreferences);

    createMenuActions();
    // From here on the signals of the list, the scene and the menus reach their slots, so the
    // calls below may already set them off.
    createUIConnections();
    reloadNetworkSettings();

    m_reminders = new KDLoadRemindersFromDatabase(this);
    connect(m_reminders, &KDLoadRemindersFromDatabase::reminderPopupActivated, this,
            &MainWindowQMLIntegrated::goToReviewForTask);
    connect(m_reminders, &KDLoadRemindersFromDatabase::dailyBriefingActivated, this,
            &MainWindowQMLIntegrated::goToReviewNextStepsForDate);
    registerWithShell();
    updateMenuEdit();
    updateMenuView();

    m_updateManager = new KDUpdateManager();
    // This sends a request at most. The reply is handled from the event loop, so a slow or absent
    // network does not hold up the start.
    m_updateManager->autocheckForUpdates();
    m_importManager = new KDImportManager();
    m_importManager->setPrivateCloudSyncController(m_cloudController);
    m_importManager->setLongWork(m_longWork);
    connect(m_importManager, &KDImportManager::importCompleted, this, &MainWindowQMLIntegrated::reloadAfterImport);
    m_tutorialManager = new KDTutorialManager();
    m_tutorialManager->setPrivateCloudSyncController(m_cloudController);
    // New tutorial entries are shown by the same reload that follows a sync.
    connect(m_tutorialManager, &KDTutorialManager::tutorialEntriesCreated, this,
            &MainWindowQMLIntegrated::reloadAfterSync);
    m_printManager = new KDPrintManager();
    m_printManager->setLongWork(m_longWork);
    m_googleTasksImportManager = nullptr;

    m_syncServer = new SyncServer();
    // The server's signals are connected before reloadWiFiSettings is called, so a device that
    // connects as soon as the server listens is not missed.
    connect(m_syncServer, &QTcpServer::newConnection, this, &MainWindowQMLIntegrated::newSyncConnection);
    connect(m_syncServer, &SyncServer::closeConnection, this, &MainWindowQMLIntegrated::closeSyncConnection);
    connect(m_syncServer, &SyncServer::strangerRefused, this, &MainWindowQMLIntegrated::syncStrangerRefused);
    m_bonjourRegistrar = nullptr;
    m_bonjourBrowser = nullptr;
    reloadWiFiSettings();
}

// The registration itself waits for the first frame and runs on a thread
// of its own (its files and the desktop's tools take their time); the
// atoms and the calendar's collaborators are ready at once.
void MainWindowQMLIntegrated::registerWithShell()
{
    m_winSupport = new KDWinSupport();
    m_winSupport->enableDDEService();
    m_actionDockWidget->setWinSupport(m_winSupport);
    if (AIActionMapWidget *scene = sceneController())
        scene->setWinSupport(m_winSupport);
    // Only made and connected here. doFirstFrameWork starts it, or finishShellRegistration if the
    // run ends before that.
    m_shellRegistration = new ShellRegistrationJob(this);
    // With this object as context the lambda runs on this object's thread, where a dialog may be
    // shown, and the connection ends with the object.
    connect(m_shellRegistration, &ShellRegistrationJob::finished, this, [](const QStringList &warnings) {
        for (const QString &warning : warnings)
            KDWinSupport::showRegistryWarningDialog(warning);
    });
}

// A start that ends before its first frame registers too; no window is
// left to tell a failure in then, so it goes to the terminal.
void MainWindowQMLIntegrated::finishShellRegistration()
{
    if (!m_shellRegistration)
        return;
    // Called whether or not doFirstFrameWork has started the job already, so start() has to bear a
    // second call. The wait then holds up the destructor until the warnings are known.
    m_shellRegistration->start();
    for (const QString &warning : m_shellRegistration->waitForFinished())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
}

// The first run's frame serves until the window was closed once: the close
// stores its place and size, whether or not My Day's introduction ended the
// first run.
void MainWindowQMLIntegrated::applyStartupGeometry()
{
    // Both conditions are needed: a first run that already has a stored frame reads that frame,
    // and a later run reads its settings even when no frame was stored.
    if (m_firstRun && !hasStoredWindowGeometry())
        setRootGeometry(firstRunWindowRect(QGuiApplication::primaryScreen()->geometry(), KDHelper::pixelScaleFactor()));
    else
        readWindowSettings();
}

// Turns the start-up choice into the stored dock state and publishes it to the documents. Styles 0
// and 1 overwrite what the last run left; any other style keeps it. With style 0 and a stored 1,
// for example, the setting becomes 0 and the property false. With another style and nothing
// stored, the default true shows the dock. It runs before loadAppFrontend so that the container
// finds the property set.
void MainWindowQMLIntegrated::publishLibraryVisibility()
{
    const QString dockKey = QStringLiteral("MainWindow/projectDock");
    switch (onStartupShowLibraryStyle()) {
    case 0:
        PreferencesHandler::storeSetting(dockKey, 0);
        break;
    case 1:
        PreferencesHandler::storeSetting(dockKey, 1);
        break;
    default:
        break;
    }
    m_engine->rootContext()->setContextProperty(QStringLiteral("qtProjectDockVisible"),
                                                PreferencesHandler::settingValue(dockKey, true).toBool());
}

// Message and input dialogs of the lower layers appear in the main window
// once its document can show them; until then they answer cancel at once.
void MainWindowQMLIntegrated::installDialogPresenter()
{
    // Another implementation of the dialog service, or a main document without message dialogs,
    // keeps the behaviour it has and gets no presenters.
    auto *service = dynamic_cast<DesktopDialogService *>(DialogService::instance());
    if (!service || !KDQMLHelper::applicationOffersMessageDialog())
        return;
    // The presenters capture nothing and make their own helper for each dialog, so the service can
    // keep them without depending on this object's lifetime.
    service->setPresenter([](const MessageDialogRequest &request) {
        KDQMLHelper helper;
        return helper.execDialogForApplication(request.windowTitle, request.text, request.informativeText,
                                               request.detailedText, request.infoButton, request.cancelButton,
                                               request.confirmButton, request.badge);
    });
    service->setInputPresenter([](const MessageDialogRequest &request, const QString &value) {
        KDQMLHelper helper;
        InputDialogAnswer answer;
        // The dialog has to return before the text is read: inputGetLastValue gives what was
        // entered in the dialog just closed, and has to be asked of the same helper.
        answer.code = helper.execInputForApplication(request.windowTitle, request.text, request.informativeText,
                                                     request.detailedText, request.infoButton,
                                                     request.cancelButton, request.confirmButton, value);
        answer.text = helper.inputGetLastValue();
        return answer;
    });
    service->setPickerHider([] { KDQMLHelper::hideAllPicker(); });
    service->setRatingPresenter([](const RatingDialogRequest &request) {
        KDQMLHelper helper;
        RatingDialogAnswer answer;
        // As with the input dialog, the code comes first and the values of the closed dialog are
        // collected afterwards, from the same helper.
        answer.code = helper.execRatingInputForApplication(
            request.windowTitle, request.text, request.localReviewText, request.storeReviewText, request.replyText,
            request.detailedText, request.infoButton, request.cancelButton, request.confirmButton, request.reviewText,
            request.initialRating);
        answer.rating = helper.ratingInputGetLastRatingValue();
        answer.review = helper.ratingInputGetLastReviewValue();
        answer.reply = helper.ratingInputGetLastReplyValue();
        answer.rateOnStore = helper.ratingInputGetLastRateOnAppStoreValue();
        return answer;
    });
}

// Tells the root document to load its container and then has the loader hurry, since from now on
// the start waits for that document instead of working beside it.
void MainWindowQMLIntegrated::loadAppFrontend()
{
    invokeIfPresent(m_rootObject, "loadMapExtContainer");
    if (m_containerLoader)
        m_containerLoader->hurry();
}

// The window documents' loaders name the container so.
const char kContainerDocument[] = "Map/MapExtContainer.qml";

// Begins compiling before a root object exists, so the loader is made without a window;
// prefetchContainer hands it over later. The container's address is derived from the main
// document's: qrc:/ui/Main.qml leads to qrc:/ui/Map/MapExtContainer.qml.
void MainWindowQMLIntegrated::prefetchDocuments(const QUrl &mainDocument)
{
    if (!m_containerLoader)
        m_containerLoader = new StartupContainerLoader(m_engine, nullptr, this);
    m_containerLoader->prefetchAhead(mainDocument);
    m_containerLoader->prefetchAhead(mainDocument.resolved(QUrl(QLatin1String(kContainerDocument))));
}

// The container's types compile on the loader thread while the controllers
// are made, unless they already have.
void MainWindowQMLIntegrated::prefetchContainer()
{
    if (!m_containerLoader)
        m_containerLoader = new StartupContainerLoader(m_engine, m_rootObject, this);
    // A loader made by prefetchDocuments still has a null window at this point, so it is set here
    // for both cases.
    m_containerLoader->setWindow(m_rootObject);
    m_containerLoader->prefetch(QLatin1String(kContainerDocument));
}

// Called when the container is ready. The rest of the start goes through a timer, so that the
// caller has returned before _finalizeStartup begins. The container loader is finished in this
// call, ahead of that step unless it processes events itself.
void MainWindowQMLIntegrated::finalizeStartup()
{
    FirstFrameProbe::stepReached("container");
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_finalizeStartup);
    if (m_containerLoader)
        m_containerLoader->finish();
}

// Third phase of the start: it fills the scene and shows the window. Loads, counts and reloads are
// held back first, the settings are applied while nothing can react to them, and the holds are
// then released one by one so that each list is read once, with its final settings. Only after the
// Inbox is loaded does the window become visible. Moving a setting below its release would cost a
// second load or show the list with the wrong options.
void MainWindowQMLIntegrated::_finalizeStartup()
{
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    QElapsedTimer clock;
    clock.start();
    FirstFrameProbe::stepReached("finishing-step");
    // The first view shows the library's focus tab only: the project and
    // context trees, and their slow counts, wait for the first frame or
    // their first use.
    ProjectListModel::holdBackSlowCounts(true);
    // The trees are read once, with the stored options and look, before
    // the navigation reads them.
    ProjectListModel::holdBackLoads(true);
    // The scene is set up before reloads are let through.
    scene->initSceneView(m_engine, m_rootObject);
    scene->startupFinised();
    scene->initInspector();

    // The Inbox's load below shows the list with every stored setting: the
    // settings change no list before it.
    m_actionDockWidget->holdBackReloads(true);
    // Each of these calls may ask for a reload of the list. They stand between the two
    // holdBackReloads calls so that those requests do not each read the database.
    readSidebarSettings();
    loadLibrarySettings();
    displaySettingsChanged();
    inspectorSettingsChanged();
    setItemSorting(-1);
    loadTaskListSettings();
    // Has to be released before goToUID below, whose load of the Inbox would otherwise be held
    // back as well.
    m_actionDockWidget->holdBackReloads(false);
    // The tab's fresh search reload is owed too, and made with the others.
    scene->selectLibraryTab(0);
    // This hold and the others named for the first frame are lifted in doFirstFrameWork, as is
    // makeOneViewAtOnce. A new one added here needs its release there, or its part of the window
    // stays unfilled.
    scene->holdBackDeckRowsForFirstFrame(true);
    scene->holdBackPanelPagesForFirstFrame(true);
    // The loads are released before the slow counts, with the loading of the shown rows in
    // between: those rows are read while counting is still held back. Releasing the counts first
    // would put their cost before the first frame.
    ProjectListModel::holdBackLoads(false);
    scene->loadHeldBackShownLibraryRows();
    ProjectListModel::holdBackSlowCounts(false);

    // Only the rows in view until the first frame; the margin's follow it.
    scene->makeOneViewAtOnce(true);
    // The list is loaded while the window is still hidden, so the first frame drawn already shows
    // it.
    goToUID(QLatin1String(kInbox), QString(), false);
    FirstFrameProbe::stepReached("inbox");
    scene->holdBackGlassForFirstFrame(true);
    scene->holdBackSlicesForFirstFrame(true);

    // The root object and the window loader inside it are made visible together. A document
    // without that loader is shown by its own property alone.
    if (m_rootObject) {
        if (QObject *loader = m_rootObject->findChild<QObject *>(QStringLiteral("applicationWindowLoader_")))
            loader->setProperty("visible", true);
        m_rootObject->setProperty("visible", true);
    }
    FirstFrameProbe::stepReached("window-shown");
    awaitFirstFrame();
    setNextDaybreakTimer();
    followLocalZoneChanges();
    // The test of m_taskBar keeps a repeated call from making a second object and connecting its
    // signal twice. The cast gives null when the root object is not a window.
    if (isWindows7OrLater() && !m_taskBar) {
        m_taskBar = new WindowsTaskBar();
        m_taskBar->setWindow(qobject_cast<QWindow *>(m_rootObject));
        connect(m_taskBar, &WindowsTaskBar::activated, this, &MainWindowQMLIntegrated::showQuickAddWindow);
        setGlobalHotkey();
    }
    // The two delayed steps are spread out so that making the inspectors does not block the window
    // in one piece. The later one, at 3000 ms, falls after the 2000 ms limit of awaitFirstFrame,
    // so the first frame's work is due before it even in a window that draws nothing.
    QTimer::singleShot(200, this, &MainWindowQMLIntegrated::delayedStartupOptions);
    QTimer::singleShot(3000, this, &MainWindowQMLIntegrated::delayedStartupOptionsPhase2);
    globalEndLoadAnimation();

    // Cleared before the start argument and the pending shortcut are handled, so both run as they
    // would in a window that has been open for a while. The argument is taken out of its member
    // only when the timer fires, which also keeps it from being handled twice.
    m_startingUp = false;
    // The address or file this instance was started with, as a later
    // start's argument is handled.
    if (!m_startupArgument.isEmpty())
        QTimer::singleShot(0, this, [this] { parseStartupParameter(std::exchange(m_startupArgument, QString())); });
    // Copied and cleared before the call, so that an action the call itself puts off is not wiped
    // afterwards. Without a pending action an empty string is passed, which
    // performActionForShortcutItem has to accept.
    const QString pending = m_pendingShortcutAction;
    m_pendingShortcutAction.clear();
    performActionForShortcutItem(pending);
    FirstFrameProbe::finishingStepTook(clock.nsecsElapsed());
}

// Arms two triggers for doFirstFrameWork, the window's first swapped frame and a time limit, and
// the pending flag lets only the earlier one do the work. The slot is connected as a member
// function because a unique connection does not work with a lambda.
void MainWindowQMLIntegrated::awaitFirstFrame()
{
    m_firstFrameWorkPending = true;
    // The render thread swaps; the work runs on this thread.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject))
        connect(window, &QQuickWindow::frameSwapped, this, &MainWindowQMLIntegrated::doFirstFrameWork,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    QTimer::singleShot(kFirstFrameWaitMs, this, &MainWindowQMLIntegrated::doFirstFrameWork);
}

void MainWindowQMLIntegrated::doFirstFrameWork()
{
    // The later trigger ends here. So does a second queued call: two frames may be swapped before
    // this thread gets to the first, and disconnecting does not take back calls already posted.
    if (!std::exchange(m_firstFrameWorkPending, false))
        return;
    // Without this the slot would be called for each further frame of the window's life, only to
    // return at once.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject))
        disconnect(window, &QQuickWindow::frameSwapped, this, &MainWindowQMLIntegrated::doFirstFrameWork);
    if (AIActionMapWidget *scene = sceneController()) {
        // The holds are lifted before the rows are asked for, as rows requested under a hold would
        // be held back again. The library's rows are loaded first and counted second, since a
        // count belongs to a row that is there.
        scene->holdBackGlassForFirstFrame(false);
        scene->holdBackSlicesForFirstFrame(false);
        scene->holdBackDeckRowsForFirstFrame(false);
        scene->makeOneViewAtOnce(false);
        scene->loadHeldBackLibraryRows();
        scene->countHeldBackLibraryRows();
    }
    if (m_rootObject) {
        // The layout item may be missing, in which case the three calls below do nothing.
        QObject *layout = m_rootObject->findChild<QObject *>(QStringLiteral("mapLayoutItem"));
        invokeIfPresent(layout, "makeListPickers");
        invokeIfPresent(layout, "preloadSearchGlyphs");
        invokeIfPresent(layout, "compileHeldBackDocuments");
    }
    // Released apart from the other holds, after the layout has been told to compile its held back
    // documents; keep the two in this order.
    if (AIActionMapWidget *scene = sceneController())
        scene->holdBackPanelPagesForFirstFrame(false);
    // The getter makes the hidden quick add window if no command has needed it yet, so the cost
    // falls here and not on its first use.
    if (AIQuickAddInspector *quickAdd = quickAddInspector())
        quickAdd->makeHeldBackParts();
    loadMenuIcons();
    // Comes after the calls that make hidden documents, because a frame drawn earlier would not
    // include their texts.
    drawFrameForHiddenDocuments();
    if (m_shellRegistration)
        m_shellRegistration->start();
    // The check reads the account from the settings and the secret store.
    m_cloudController->enableAutoUpdate(kCloudCheckInterval);
    // Brings the display of the connection up to date at once, without waiting for the first
    // automatic check to report a change.
    privateCloudSyncConnectionChanged();
    emit firstFrameWorkDone();
}

// The texts of documents made hidden ask for their glyphs at the next
// synchronisation, whose frame draws nothing and is dropped; the glyphs
// then wait for the next frame drawn, the one of the user's next click,
// which pays for their upload. A frame drawn now uploads them.
void MainWindowQMLIntegrated::drawFrameForHiddenDocuments()
{
    // Only asks for a frame; the drawing happens later, in the window's own cycle. Several calls
    // in a row can therefore be served by one frame.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject))
        window->update();
}

// First delayed step, 200 ms after the window is shown. It is not tied to the first frame and can
// run before doFirstFrameWork, so it must not count on anything made there.
void MainWindowQMLIntegrated::delayedStartupOptions()
{
    if (m_rootObject)
        invokeIfPresent(m_rootObject->findChild<QObject *>(QStringLiteral("mapLayoutItem")), "preloadInspector");
    drawFrameForHiddenDocuments();
    updateAppBadge();
}

void MainWindowQMLIntegrated::delayedStartupOptionsPhase2()
{
    // All of this step works on the layout item or what it made, so without one there is nothing
    // left to do.
    QObject *layout = m_rootObject ? m_rootObject->findChild<QObject *>(QStringLiteral("mapLayoutItem")) : nullptr;
    if (!layout)
        return;
    // The functions run one after the other in this order, and one that the layout does not offer
    // is passed over without stopping the rest.
    for (const char *function : {"preloadProjectInspector", "preloadContextInspector", "preloadDashboardInspector",
                                 "preloadRibbonBackstage"})
        invokeIfPresent(layout, function);
    // The dashboard inspector just made takes its settings now, not in the
    // next list's reset, where filling its rows would delay that list.
    if (AIActionMapWidget *scene = sceneController())
        scene->loadProjectDashboardMenuFromSettings();
    // Asked for once after the whole group, so that one frame can upload the glyphs of all the
    // documents made above.
    drawFrameForHiddenDocuments();
}

void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)
{
    kdDebug() << "MainWindowQMLIntegrated::splashQMLStatusChanged " << int(status);
}

void MainWindowQMLIntegrated::closeSplashView()
{
    // The view is hidden and not deleted, so the pointer stays valid for a later call.
    if (m_splashView)
        m_splashView->hide();
}

void MainWindowQMLIntegrated::customEvent(QEvent *event)
{
    // QEvent::User is 1000, so this type lies in the range left to applications. The event is
    // logged and has no other effect.
    if (int(event->type()) == 1001)
        kdDebug() << "MainWindowQMLIntegrated::customEvent 1001";
}

// The hidden window waits for the main window's first frame, unless a
// command needs it before.
AIQuickAddInspector *MainWindowQMLIntegrated::quickAddInspector()
{
    // Makes the window on first use, but only once the list controller exists, as
    // makeQuickAddWindow takes its model and slots from it. Before that the result is null and
    // callers have to test for it.
    if (!m_quickAddInspector && m_actionDockWidget)
        makeQuickAddWindow();
    return m_quickAddInspector;
}

void MainWindowQMLIntegrated::makeQuickAddWindow()
{
    // The window is fully set up before it is given a target: the model comes first, then the two
    // signals that hand new lists and tasks to the list controller.
    m_quickAddInspector = new AIQuickAddInspector(AIQuickAddInspector::StandAloneStyle);
    m_quickAddInspector->setObjectName(QStringLiteral("dialogQuickAddInspector"));
    m_quickAddInspector->setModel(m_actionDockWidget->model());
    connect(m_quickAddInspector, &AIQuickAddInspector::quickAddList, m_actionDockWidget,
            &AIActionDockWidget::addNewQuickList);
    connect(m_quickAddInspector, &AIQuickAddInspector::quickAddTask, m_actionDockWidget,
            &AIActionDockWidget::addNewQuickTask);
    // A target chosen before the window existed is kept in m_quickAddTarget and passed on here, so
    // making the window late does not lose it.
    if (!m_quickAddTarget.isEmpty())
        m_quickAddInspector->showForProject(m_quickAddTarget, false, 0, 0, false);
}

// Wires the controllers to this object and to each other. It is called once from
// createCollaborators, after both controllers and the menu actions are made. The connections are
// plain ones, so calling it again would make each slot run twice for one signal.
void MainWindowQMLIntegrated::createUIConnections()
{
    // The object's own signal leads to its own slot so that another thread can ask for the update:
    // emitted there, the automatic connection queues the call to this object's thread.
    connect(this, &MainWindowQMLIntegrated::requestUpdateAppBadgeOnUIThread, this,
            &MainWindowQMLIntegrated::updateAppBadge);
    connectListController();
    connectContextMenus();
    connect(m_actionDockWidget, &AIActionDockWidget::shareTriggered, m_actionDockWidget,
            &AIActionDockWidget::sendCurrentListByEmail);
    connectSceneController();
    connectSceneToListController();

    QClipboard *clipboard = QGuiApplication::clipboard();
    // A change of the ordinary clipboard emits both changed and dataChanged, so one copy reaches
    // both slots. A change of the selection reaches clipboardContentChanged and updateMenuEdit.
    connect(clipboard, &QClipboard::changed, this, &MainWindowQMLIntegrated::clipboardContentChanged);
    connect(clipboard, &QClipboard::dataChanged, this, &MainWindowQMLIntegrated::clipboardDataChanged);
    connect(clipboard, &QClipboard::selectionChanged, this, &MainWindowQMLIntegrated::updateMenuEdit);
    // The signals report later changes only, so what the clipboard already holds at the start has
    // to be read here.
    readClipboardOffer();
}

void MainWindowQMLIntegrated::connectListController()
{
    using L = AIActionDockWidget;
    using M = MainWindowQMLIntegrated;
    L *list = m_actionDockWidget;
    // The signal and the slot each have several signatures. qOverload picks the one with the two
    // flags; connectSceneController connects the scene to the one that takes the index alone.
    connect(list, qOverload<const QModelIndex &, bool, bool>(&L::itemSelectionChanged), this,
            qOverload<const QModelIndex &, bool, bool>(&M::itemSelectionChanged));
    connect(list, &L::undoableActionTriggered, this, &M::gotNewUndoObject);
    connect(list, &L::resetAllTablesRequested, this, &M::resetAllTablesRequested);
    connect(list, &L::reloadPrivateSyncConnectionRequested, this, &M::reloadPrivateSyncConnectionRequested);
    connect(list, &L::showPrivateSyncSettingsRequested, this, &M::showCloudSyncPreferences);
    connect(list, &L::filterCompletedMenuStatusChanged, this, &M::filterCompletedRefresh);
    connect(list, &L::filterTaskStructureMenuStatusChanged, this, &M::filterTaskStructureRefresh);
    connect(list, &L::filterInPlaceSubfoldersMenuStatusChanged, this, &M::filterInPlaceSubfoldersRefresh);
    connect(list, &L::filterShareMenuStatusChanged, this, &M::filterShareRefresh);
    connect(list, &L::rescheduleDisplayBarTypeChanged, this, &M::updateMenuView);
    connect(list, qOverload<const QString &, const QString &>(&L::itemCountInListChanged), this,
            qOverload<const QString &, const QString &>(&M::itemCountInCurrentListChanged));
    connect(list, &L::itemCountForContextUIDChanged, this, &M::itemCountForContextUIDChanged);
    // A changed date can make a task due or no longer due, so the badge is worked out again.
    connect(list, &L::itemDateChanged, this, &M::updateAppBadge);
    connect(list, &L::previewQuickAdd, this, &M::toggleQuickAddWindow);
    connect(list, &L::itemListNeedsReload, this, &M::reloadCurrentProjectSelection);
    connect(list, &L::toggleCompletedTriggered, this, &M::viewToggleCompletedButtonTriggered);
    connect(list, &L::toggleTaskStructureTriggered, this, &M::viewToggleTaskStructureButtonTriggered);
    connect(list, &L::closeInputPickerRequested, this, &M::closeInputPicker);
    // The same slot follows a cloud sync and an import, so all three bring the project lists up to
    // date in one way.
    connect(list, &L::actionModelInvalidated, this, qOverload<>(&M::changePropagatorForProjects));
}

void MainWindowQMLIntegrated::connectContextMenus()
{
    using T = AIActionDockContextMenuProxy;
    using P = AIProjectDockContextMenuProxy;
    using M = MainWindowQMLIntegrated;
    // The proxies belong to the list controller, yet their commands go three ways: to this object
    // when the window takes part, to the scene when something is edited in place, and to the list
    // controller when tasks are moved or removed.
    T *taskMenu = m_actionDockWidget->contextMenuProxy();
    connect(taskMenu, &T::showTaskInspectorRequested, this, qOverload<>(&M::showActionDetailsWindow));
    connect(taskMenu, &T::showCommentInspectorRequested, this, qOverload<const QString &>(&M::showCommentInspector));
    connect(taskMenu, &T::saveAttachmentsForSelectionRequested, this, &M::saveAttachmentsForSelection);
    connect(taskMenu, &T::newItemAsAction, this, qOverload<>(&M::addNewItemAsAction));
    connect(taskMenu, &T::newItemAsInformation, this, qOverload<>(&M::addNewItemAsInformation));
    connect(taskMenu, &T::newItemAsDecision, this, qOverload<>(&M::addNewItemAsDecision));
    connect(taskMenu, &T::goToProjectRequested, this, &M::goToProject);
    connect(taskMenu, &T::convertItemToProjectRequested, this, qOverload<const QString &>(&M::convertItemToProject));
    connect(taskMenu, &T::addAttachmentToSelection, sceneController(), &AIActionMapWidget::addAttachmentToSelection);

    P *libraryMenu = m_actionDockWidget->libraryContextMenuProxy();
    connect(libraryMenu, &P::projectStatusChanged, this, qOverload<const QString &>(&M::projectDataChanged));
    connect(libraryMenu, &P::reloadAfterImportRequested, this, &M::reloadAfterSync);
    connect(libraryMenu, &P::shareOnCloud, this, &M::shareCurrentListOnCloud);
    AIActionMapWidget *scene = sceneController();
    connect(libraryMenu, &P::showInspector, scene, &AIActionMapWidget::showLibraryInspectorForUID);
    connect(libraryMenu, &P::editCurrentItem, scene, &AIActionMapWidget::editLibraryRow);
    // The lambda calls addProject without arguments, whatever the signal carries. With the scene
    // as context, the connection ends when the scene is destroyed, so the captured pointer is not
    // used after that.
    connect(libraryMenu, &P::addProject, scene, [scene] { scene->addProject(); });
    connect(libraryMenu, &P::addProjectFromTemplate, scene, &AIActionMapWidget::addProjectFromTemplate);
    connect(libraryMenu, &P::exportSelectedProject, scene, &AIActionMapWidget::exportSelectedProject);
    connect(libraryMenu, &P::addContext, scene, [scene] { scene->addContext(); });
    connect(libraryMenu, &P::delSelectedItem, scene, &AIActionMapWidget::deleteLibraryRow);
    connect(libraryMenu, &P::emptyTrash, m_actionDockWidget, &AIActionDockWidget::emptyTrash);
    connect(libraryMenu, &P::moveAllCompletedToTrash, m_actionDockWidget, &AIActionDockWidget::moveAllCompletedToTrash);
}

void MainWindowQMLIntegrated::connectSceneController()
{
    using S = AIActionMapWidget;
    using M = MainWindowQMLIntegrated;
    S *scene = sceneController();
    connect(scene, &S::selectionChanged, this, qOverload<const QModelIndex &>(&M::itemSelectionChanged));
    connect(scene, &S::addAttachmentToItemRequested, this, &M::addAttachmentToItem);
    connect(scene, qOverload<const QString &, const QString &>(&S::itemCountInListChanged), this,
            qOverload<const QString &, const QString &>(&M::itemCountInCurrentListChanged));
    connect(scene, &S::itemListNeedsReload, this, &M::reloadCurrentProjectSelection);
    // Goes straight to the list controller, which reloads its list and keeps the place; this
    // object has no part in it.
    connect(scene, &S::shownListReloadRequested, m_actionDockWidget, &AIActionDockWidget::reloadKeepingPlace);
    connect(scene, &S::undoableActionTriggered, this, &M::gotNewUndoObject);
    // My Day's lists unlock and lock with the main window's.
    connect(scene, &S::authenticationLevelChanged, this, [](int level) {
        // The handler is looked up each time the signal arrives, since My Day may be made after
        // this connection or not at all.
        if (KDMyDayHandler *myDay = globalMyDayHandler())
            myDay->setAuthenticationLevel(level);
    });
    connect(scene, &S::projectInvalidated, this, &M::projectWithUIDInvalidated);
    connect(scene, &S::contextInvalidated, this, &M::contextWithUIDInvalidated);
    connect(scene, &S::showTaskInspectorRequested, this, qOverload<>(&M::showActionDetailsWindow));
    connect(scene, &S::showLibraryInspectorRequested, this, &M::showCollectionDetailsEditor);
    connect(scene, &S::showCommentInspectorRequested, this, qOverload<const QString &>(&M::showCommentInspector));
    connect(scene, &S::showCommentInspectorForProjectRequested, this, &M::showCommentInspectorForProject);
    connect(scene, &S::showCommentInspectorForContextRequested, this, &M::showCommentInspectorForContext);
    connect(scene, &S::itemDateChanged, this, &M::updateAppBadge);
    connect(scene, &S::itemTitleChanged, this, &M::updateAppBadge);
    connect(scene, &S::itemCountForContextUIDChanged, this, &M::itemCountForContextUIDChanged);
    connect(scene, &S::contextModelInvalidated, this, &M::reloadContexts);
    connect(scene, &S::closeActionBarPickerRequested, this, &M::mapRequestsClosePicker);
    connect(scene, &S::goToProjectRequested, this, &M::goToProject);
    connect(scene, &S::goToContextRequested, this, &M::goToContext);
    connect(scene, &S::goToReviewNextStepsForDateRequested, this, &M::goToReviewNextStepsForDate);
    connect(scene, qOverload<const QString &, const QString &>(&S::projectSelectionChanged), this,
            qOverload<const QString &, const QString &>(&M::projectSelectionChanged));
    connect(scene, &S::toggleProjectDashboardRequested, this, &M::toggleProjectDashboard);
    connect(scene, &S::toggleViewLibrary, this, &M::toggleProjectDock);
    // This signal is connected a second time at the end of this function. As after a cloud sync,
    // reloadAfterSync runs first and changePropagatorForProjects after it, because Qt keeps the
    // order of connection.
    connect(scene, &S::reloadAfterImportRequested, this, &M::reloadAfterSync);
    connect(scene, &S::projectSortOrderChanged, this, &M::setProjectsSortOrder);
    connect(scene, &S::contextSortOrderChanged, this, &M::setContextsSortOrder);
    connect(scene, &S::taskSortOrderChanged, this, &M::setItemSorting);
    connect(scene, &S::aidFilterChanged, this, qOverload<int>(&M::setAIDFilter));
    connect(scene, &S::showActionsSingleLine, this, &M::toggleShowActionsSingleLine);
    connect(scene, &S::showActionsCompact, this, &M::toggleShowActionsCompact);
    connect(scene, &S::showActionsExpanded, this, &M::toggleShowActionsExpanded);
    connect(scene, &S::requestDuplicate, this, qOverload<>(&M::duplicate));
    connect(scene, &S::requestDuplicatePlain, this, qOverload<>(&M::duplicatePlain));
    connect(scene, &S::requestShowPreferences, this, &M::showPreferences);
    connect(scene, &S::requestHidePreferences, this, &M::hidePreferences);
    connect(scene, &S::exitButtonPressed, this, &M::quit);
    connect(scene, &S::printButtonPressed, this, &M::print);
    connect(scene, &S::shareButtonPressed, this, &M::shareCurrentListOnCloud);
    connect(scene, &S::importFromOSXReminderButtonPressed, this, &M::importFromOSXReminders);
    connect(scene, &S::importFromIOSReminderButtonPressed, this, &M::importFromIOSReminders);
    connect(scene, &S::importFromOutlookButtonPressed, this, &M::importFromOutlookTasks);
    connect(scene, &S::importFromGoogleTasksButtonPressed, this, &M::importFromGoogleTasks);
    connect(scene, &S::importMindMapButtonPressed, this, &M::importMindMap);
    connect(scene, &S::importMindManagerMapButtonPressed, this, &M::importMindManagerMap);
    connect(scene, &S::importTaskListCSVButtonPressed, this, &M::importTaskListCSV);
    connect(scene, &S::importTaskListJSONButtonPressed, this, &M::importTaskListJSON);
    connect(scene, &S::importTaskListXMLButtonPressed, this, &M::importTaskListXML);
    connect(scene, &S::showOnlineManualButtonPressed, this, &M::showOnlineManual);
    connect(scene, &S::showOnlineSupportButtonPressed, this, &M::showOnlineSupportSystem);
    connect(scene, &S::checkForUpdatesButtonPressed, this, &M::checkForUpdate);
    connect(scene, &S::convertItemToProjectRequested, this, qOverload<const QString &>(&M::convertItemToProject));
    connect(scene, &S::automateMoveAllOverdueToToday, this, &M::moveAllOverdueToToday);
    // The slot that the constructor also calls when long work ends with a close still waiting, so
    // both ways of closing take the same path.
    connect(scene, &S::appWindowClosing, this, &M::closingAppWindow);
    connect(scene, &S::openViewerForAttachment, this, &M::openViewerForAttachment);
    connect(scene, &S::saveAttachmentRequested, this, &M::saveAttachment);
    connect(scene, &S::openAttachmentRequested, this, &M::openAttachment);
    connect(scene, &S::viewAttachmentRequested, this, &M::viewAttachment);
    connect(scene, &S::shareAttachmentRequested, this, &M::shareAttachment);
    connect(scene, &S::taskListSettingsChanged, this, &M::taskListSettingsChanged);
    connect(scene, &S::itemNeedsReload, this, &M::changePropagatorForTasks);
    connect(scene, &S::reloadAfterImportRequested, this, qOverload<>(&M::changePropagatorForProjects));
}

// Exports, mails and the trash commands need only the list, so the scene's signals go to the list
// controller directly. The overloads without arguments are chosen for the exports, as these
// commands always mean the current list.
void MainWindowQMLIntegrated::connectSceneToListController()
{
    using S = AIActionMapWidget;
    using L = AIActionDockWidget;
    S *scene = sceneController();
    L *list = m_actionDockWidget;
    connect(scene, &S::exportAsReportButtonPressed, list, &L::exportWithManager);
    connect(scene, &S::exportAsImageButtonPressed, list, qOverload<>(&L::exportCurrentListAsImage));
    connect(scene, &S::exportAsCSVButtonPressed, list, qOverload<>(&L::exportCurrentListAsCSV));
    connect(scene, &S::exportAsXMLButtonPressed, list, qOverload<>(&L::exportCurrentListAsXML));
    connect(scene, &S::exportAsJSONButtonPressed, list, qOverload<>(&L::exportCurrentListAsJSON));
    connect(scene, &S::sendListByMailButtonPressed, list, &L::sendCurrentListByEmail);
    connect(scene, &S::sendCurrentTaskByMailButtonPressed, list, &L::sendCurrentTaskByEmail);
    connect(scene, &S::automateMoveAllCompletedToTrash, list, &L::moveAllCompletedToTrash);
    connect(scene, &S::automateEmptyTrash, list, &L::emptyTrash);
}

// --- small forwarding slots ---

void MainWindowQMLIntegrated::endEdit(bool success)
{
    // The argument has no influence: the edit is ended with true in either case. The short timer
    // lets the caller, often the editor itself, return before its edit is closed.
    Q_UNUSED(success)
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_endEditSuccess);
}

void MainWindowQMLIntegrated::_endEditSuccess()
{
    // The slot runs from a timer, so the controller is tested at the moment of use and not when
    // the timer was set.
    if (sceneController())
        sceneController()->endEdit(true);
}

void MainWindowQMLIntegrated::shareCurrentListOnCloud()
{
    // The delay lets the menu or button that asked for sharing finish its own handling before the
    // picker opens over the window.
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_shareCurrentListOnCloud);
}

void MainWindowQMLIntegrated::_shareCurrentListOnCloud()
{
    if (sceneController())
        sceneController()->showShareOnCloudPicker();
}

void MainWindowQMLIntegrated::contextTreeCollapseAll()
{
    if (sceneController())
        sceneController()->contextTreeCollapseAll();
}

void MainWindowQMLIntegrated::contextTreeExpandAll()
{
    if (sceneController())
        sceneController()->contextTreeExpandAll();
}

void MainWindowQMLIntegrated::delSelectedItem()
{
    if (m_actionDockWidget)
        m_actionDockWidget->delSelectedItem();
}

int MainWindowQMLIntegrated::itemSorting() const
{
    // Without a scene controller the answer is 0, which a caller cannot tell from a stored sort
    // order of 0.
    return sceneController() ? sceneController()->itemSortOrder() : 0;
}

void MainWindowQMLIntegrated::mapRequestsClosePicker()
{
    // Uses the member and not quickAddInspector(), which would make the whole window just to close
    // pickers that cannot be open.
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
}
