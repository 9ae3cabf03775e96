// The main window controller from construction to a visible window and
// back to the shutdown, driven through recording window documents (they
// list the calls the controller makes on them) and the real main window
// document.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/library/projectlistmodel.h"
#include "platform/desktopdialogservice.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/app/appfixture.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
QUrl testDocument(const char *name)
{
    // TEST_QML_DIR is joined to the slash at compile time, so the build must define it as a string
    // literal.
    return QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(name));
}

void storeAll(const QVariantMap &values)
{
    // Values that the controller reads while it is constructed or loads its document have to be
    // stored before that, so the cases call this ahead of their Harness.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
}

// The controller with its engine, wired as the start-up wires them.
struct Harness
{
    // Declared before the engine and therefore destroyed after it: the documents, which refer to
    // the controller through context properties, go first.
    MainWindowQMLIntegrated controller;
    QQmlApplicationEngine engine;

    Harness()
    {
        controller.setEngine(&engine);
        // Connected before any load(), because the engine emits objectCreated while it loads a
        // local document; a later connection would miss it.
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
    }

    QObject *load(const QUrl &url)
    {
        // Local and qrc documents load synchronously, so mainQMLObjectCreated() has already run
        // when this returns. value(0) gives null instead of asserting when no root object was
        // made.
        engine.load(url);
        return engine.rootObjects().value(0);
    }

    // An unknown name gives an invalid QVariant, while a published name without an object gives a
    // valid one holding null. engineStartsWithoutSelectionModels() depends on that difference.
    QVariant context(const char *name) const { return engine.rootContext()->contextProperty(QLatin1String(name)); }

    // Needs a created document, since rootObject() is dereferenced; the result is null if the
    // document has no item of that name.
    QObject *layoutItem() const { return controller.rootObject()->findChild<QObject *>("mapLayoutItem"); }
};

QStringList calls(QObject *object)
{
    // A document that has no such property gives an empty list, because an invalid QVariant
    // converts to one. The object itself must not be null.
    return object->property("calls").toStringList();
}
}

class TestMainWindowController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init()
    {
        resetAppStores();
        // No service of an earlier case may remain: dialogsGoToTheWindowOnlyWhenItOffersThem()
        // expects instance() to be the desktop one.
        DialogService::setInstance(nullptr);
        // Past the first run unless a case says otherwise.
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    }

    void constructionSettlesDisplayDefaults_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("taskStyle");
        QTest::addColumn<int>("showPaused");
        QTest::newRow("nothing stored") << QVariantMap() << 3 << 1;
        // A stored -1 counts as not chosen and is replaced by 3, just like a missing value.
        QTest::newRow("unset style") << QVariantMap{{"displayTaskStyleSet", -1}} << 3 << 1;
        // The 0 for paused projects is a choice and not a missing value, so it must survive.
        QTest::newRow("chosen values stay") << QVariantMap{{"displayTaskStyleSet", 2}, {"libraryShowPausedProjects", 0}}
                                            << 2 << 0;
    }

    void constructionSettlesDisplayDefaults()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, taskStyle);
        QFETCH(int, showPaused);
        storeAll(stored);

        // The constructor alone has to settle the values; neither an engine nor a document is
        // involved.
        MainWindowQMLIntegrated controller;

        // Reads the settings directly, so the case sees what was really written and not a default
        // supplied on reading.
        QSettings settings = rawAppSettings();
        QCOMPARE(settings.value("displayTaskStyleSet").toInt(), taskStyle);
        QCOMPARE(settings.value("libraryShowPausedProjects").toInt(), showPaused);
        // No data row stores this key or the next, so both must come out as 1 each time.
        QCOMPARE(settings.value("libraryShowCanceledProjects").toInt(), 1);
        QCOMPARE(settings.value("libraryShowCompletedProjects").toInt(), 1);
        // Follows from init(), which stores the flag that marks the first run as over.
        QVERIFY(!controller.isFirstRun());
    }

    void engineStartsWithoutSelectionModels()
    {
        Harness h;
        for (const char *name : {"QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel"}) {
            // The name must be known but hold no object, so a binding in a document finds null
            // instead of failing on an undefined name.
            QVERIFY2(h.context(name).isValid(), name);
            QVERIFY2(!h.context(name).value<QObject *>(), name);
        }
    }

    void documentCreationNeedsObjectAndEngine()
    {
        // A plain QObject will do, since without an engine the controller must not begin its
        // start-up with it.
        QObject document;
        MainWindowQMLIntegrated withoutEngine;
        withoutEngine.mainQMLObjectCreated(&document, QUrl());
        QVERIFY(!withoutEngine.isStartingUp());
        QVERIFY(!withoutEngine.listController());

        Harness h;
        // This is what the engine reports when a document could not be created: a null object.
        h.controller.mainQMLObjectCreated(nullptr, QUrl());
        QVERIFY(!h.controller.isStartingUp());
        QVERIFY(!h.controller.listController());
    }

    void documentCreationBuildsTheControllerSide()
    {
        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));
        QVERIFY(root);

        // load() has returned, yet the start-up is still open; it ends later, as
        // loadedContainerFinishesStartup() shows.
        QVERIFY(h.controller.isStartingUp());
        QCOMPARE(globalRootObject(), root);
        QCOMPARE(root->property("applicationHandler").value<QObject *>(), &h.controller);
        QCOMPARE(root->property("pixelScaleFactor").toDouble(), 1.0);
        // The whole list is compared, so any further call on the root at this stage fails the
        // case.
        QCOMPARE(calls(root), QStringList{"loadMapExtContainer"});
        QVERIFY(h.controller.sceneController());
        // The same name held null before the document was created; now it leads to the scene
        // controller.
        QCOMPARE(h.context("QtHandler").value<QObject *>(), h.controller.sceneController());
        // Three names for one object: documents may use any of them and reach the main window
        // controller.
        for (const char *name : {"QtWindowHandler", "QtApplicationHandler", "QtMainWindowHandler"})
            QCOMPARE(h.context(name).value<QObject *>(), &h.controller);
        for (const char *name : {"QtPreferencesHandler", "QtCommentHandler", "kdGlobalsHandler"})
            QVERIFY2(h.context(name).value<QObject *>(), name);
        QCOMPARE(h.context("qtEnableInlineSidebars").toBool(), true);
        QCOMPARE(h.context("qtBuildForAppStore").toBool(), false);
        QVERIFY(h.context("sideBarFilterCalendarButtonModel").isValid());

        // The cloud check waits for the first frame.
        QCOMPARE(h.controller.cloudController()->autoUpdateInterval(), 0);
        // Creating the document must not show the window; that is left to the end of the start-up.
        QCOMPARE(root->property("visible").toBool(), false);
    }

    // The hidden window waits for the main window's first frame, and then
    // adds to the list the start-up showed.
    void quickAddWindowIsCreatedHidden()
    {
        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));
        QVERIFY(root);
        // Searches all windows of the application by object name, and gives null if there is none.
        const auto quickAddWindow = [] {
            for (QWindow *window : QGuiApplication::allWindows()) {
                if (window->objectName() == QLatin1String("dialogQuickAddInspector"))
                    return window;
            }
            // The cast gives both return statements the type QWindow *, which the lambda needs to
            // deduce a single return type.
            return static_cast<QWindow *>(nullptr);
        };
        // The event loop has not been turned by the case since load(), so this is the state ahead
        // of the first frame.
        QVERIFY(!quickAddWindow());

        QTRY_VERIFY(root->property("visible").toBool());
        // Being visible is not enough: the work tied to the first frame comes after it, and the
        // checks below need its result.
        QTRY_VERIFY(!h.controller.firstFrameWorkPending());
        QWindow *quickAdd = quickAddWindow();
        QVERIFY(quickAdd);
        QVERIFY(!quickAdd->isVisible());
        QCOMPARE(h.controller.quickAddInspector()->projectUID(), QStringLiteral("GLOBAL INBOX"));
    }

    // The hidden window holds its note editor and pickers back until the
    // main window has drawn its first frame.
    void quickAddWindowMakesItsPartsAfterTheFirstFrame()
    {
        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));
        // The document itself exists right after loading; only the parts named below are made
        // later.
        const QQuickItem *document = h.controller.quickAddInspector()->rootObject();
        QVERIFY(document);
        const QStringList parts{"commentInput", "taskReviewPicker", "pickerContextInlinePicker_"};
        for (const QString &name : parts)
            QVERIFY2(!document->findChild<QObject *>(name), qPrintable(name));

        QTRY_VERIFY(root->property("visible").toBool());
        QTRY_VERIFY(!h.controller.firstFrameWorkPending());
        for (const QString &name : parts)
            QVERIFY2(document->findChild<QObject *>(name), qPrintable(name));
        // Making the parts must not bring the window up.
        QVERIFY(!h.controller.quickAddInspector()->isVisible());
    }

    // The offscreen screen is 800 x 600 at scale 1.
    // The first run, as My Day's introduction tells it, gives the inset
    // frame only until the window was closed once and stored its place.
    void windowGeometryOnCreation_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QRect>("expected");
        // A size without a place, so the position has to be worked out from the screen.
        const QVariantMap size{{"MainWindow/width", 1300}, {"MainWindow/height", 700}};
        const QVariantMap place{
            {"MainWindow/width", 1200}, {"MainWindow/height", 700}, {"MainWindow/x", 40}, {"MainWindow/y", 50}};
        // Insets of 120 at the sides and 100 at top and bottom: 800 - 2 * 120 = 560 and 600 - 2 *
        // 100 = 400.
        QTest::newRow("first run: inset frame") << true << QVariantMap() << QRect(120, 100, 560, 400);
        QTest::newRow("first run, closed once: stored place and size") << true << place << QRect(40, 50, 1200, 700);
        // Centring gives x = (800 - 1300) / 2 = -250. For y it would give (600 - 700) / 2 = -50,
        // but the window is expected at 30. The size is kept although it exceeds the screen.
        QTest::newRow("first run, closed once: stored size, centred") << true << size << QRect(-250, 30, 1300, 700);
        QTest::newRow("later: stored size, centred") << false << size << QRect(-250, 30, 1300, 700);
        QTest::newRow("later: stored place and size") << false << place << QRect(40, 50, 1200, 700);
    }

    void windowGeometryOnCreation()
    {
        QFETCH(bool, firstRun);
        QFETCH(QVariantMap, stored);
        QFETCH(QRect, expected);
        // init() has stored this flag for every row, so a first run is made by taking it away
        // again.
        if (firstRun)
            PreferencesHandler::removeSetting(QStringLiteral("firstRunDialog5Disabled"));
        storeAll(stored);

        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));

        const QRect geometry(root->property("x").toInt(), root->property("y").toInt(),
                             root->property("width").toInt(), root->property("height").toInt());
        QCOMPARE(geometry, expected);
    }

    void libraryVisibilityAtStartup_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariant>("dockAfter");
        QTest::addColumn<bool>("visible");
        // The start-up setting 0 wins over the remembered 1, and the remembered value is
        // overwritten with 0.
        QTest::newRow("always hide") << QVariantMap{{"displayLibraryUIShowOnStartup", 0},
                                                    {"MainWindow/projectDock", 1}}
                                     << QVariant(0) << false;
        QTest::newRow("always show") << QVariantMap{{"displayLibraryUIShowOnStartup", 1},
                                                    {"MainWindow/projectDock", 0}}
                                     << QVariant(1) << true;
        // Nothing remembered means visible, and the start-up must not write a value: the invalid
        // QVariant stands for a key that is still absent.
        QTest::newRow("remember, nothing stored") << QVariantMap() << QVariant() << true;
        // Without a start-up setting the remembered value decides and stays as it is.
        QTest::newRow("remember hidden") << QVariantMap{{"MainWindow/projectDock", 0}} << QVariant(0) << false;
    }

    void libraryVisibilityAtStartup()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariant, dockAfter);
        QFETCH(bool, visible);
        storeAll(stored);

        Harness h;
        QVERIFY(h.load(testDocument("BareMainWindow.qml")));

        // Compared as strings, so that an absent key ("") differs from a stored 0 ("0"). As
        // integers both would be 0.
        QCOMPARE(rawAppSettings().value("MainWindow/projectDock").toString(), dockAfter.toString());
        QCOMPARE(h.context("qtProjectDockVisible").toBool(), visible);
    }

    void loadedContainerFinishesStartup()
    {
        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));
        QObject *loader = root->findChild<QObject *>("applicationWindowLoader_");

        QTRY_VERIFY(root->property("visible").toBool());
        QVERIFY(loader->property("visible").toBool());
        QVERIFY(!h.controller.isStartingUp());
        QVERIFY(!h.controller.sceneController()->isStartingUp());
        // The preload may come some time after the window is shown, hence the waiting comparison.
        QTRY_COMPARE(calls(h.layoutItem()), QStringList{"preloadInspector"});

        // Called directly instead of waiting for it. The comparison covers the order too: the
        // first preload stays in front and the other four follow once each.
        h.controller.delayedStartupOptionsPhase2();
        QCOMPARE(calls(h.layoutItem()),
                 (QStringList{"preloadInspector", "preloadProjectInspector", "preloadContextInspector",
                              "preloadDashboardInspector", "preloadRibbonBackstage"}));
    }

    // The dashboard inspector made by the deferred preloads holds the stored
    // settings at once, before any list is shown again.
    void preloadedDashboardInspectorHoldsTheStoredSettings()
    {
        // Stored before the controller exists, so the value can only reach the inspector through
        // the settings.
        PreferencesHandler::storeSetting(QStringLiteral("dashboardPreviewItems"), 9);
        Harness h;
        QObject *root = h.load(testDocument("DashboardPreloadMainWindow.qml"));
        QVERIFY(root);
        h.controller._finalizeStartup();
        // Finishing the start-up must not make the inspector yet; otherwise the check after phase
        // 2 would not show who made it.
        QVERIFY(!root->findChild<QObject *>(QStringLiteral("mapExtDashboardInspectorDetails")));

        h.controller.delayedStartupOptionsPhase2();

        QObject *details = root->findChild<QObject *>(QStringLiteral("mapExtDashboardInspectorDetails"));
        QVERIFY(details);
        QCOMPARE(details->property("displayPreviewItems").toInt(), 9);
    }

    // The documents read the library's trees themselves: the tabs the first
    // view leaves hidden are read by the first frame's work, asked for or not.
    void theFirstFrameReadsEveryLibraryTree()
    {
        Harness h;
        QObject *root = h.load(testDocument("RecordingMainWindow.qml"));
        QTRY_VERIFY(root->property("visible").toBool());
        QTRY_VERIFY(!h.controller.firstFrameWorkPending());
        // This interval is 0 right after loading, as documentCreationBuildsTheControllerSide()
        // checks, so the first frame's work is what sets it.
        QCOMPARE(h.controller.cloudController()->autoUpdateInterval(), 10000);

        for (const char *name : {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"}) {
            // The cast gives null for a missing or different object, so the pointer is tested
            // before owesLoad() is called on it.
            auto *tree = qobject_cast<ProjectListModel *>(h.context(name).value<QObject *>());
            QVERIFY2(tree && !tree->owesLoad(), name);
        }
    }

    void finishingWithoutNamedItemsStillShowsTheWindow()
    {
        Harness h;
        QObject *root = h.load(testDocument("BareMainWindow.qml"));

        // The three steps are called by hand in their start-up order. The bare document lacks the
        // items they look for, and each step has to cope with that.
        h.controller._finalizeStartup();
        h.controller.delayedStartupOptions();
        h.controller.delayedStartupOptionsPhase2();

        QVERIFY(root->property("visible").toBool());
        QVERIFY(!h.controller.isStartingUp());
    }

    void storedLibraryStateAppliedWhenFinishing()
    {
        PreferencesHandler::storeSetting(QStringLiteral("MainWindow/projectDock"), 0);
        Harness h;
        QObject *root = h.load(testDocument("LayoutMainWindow.qml"));
        QVERIFY(root);
        QObject *layout = root->findChild<QObject *>(QStringLiteral("mapLayoutItem"));
        // The document starts with the dock visible, so the change seen below must come from
        // _finalizeStartup() applying the stored 0.
        QVERIFY(layout->property("projectDockVisible").toBool());

        h.controller._finalizeStartup();

        QVERIFY(!layout->property("projectDockVisible").toBool());
        // The scene controller has to agree with the document about the dock, not just the layout
        // item.
        QVERIFY(!h.controller.sceneController()->projectDockIsVisible());
    }

    // Lower layers' message dialogs wait for a window that can show them.
    void dialogsGoToTheWindowOnlyWhenItOffersThem_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("presenter");
        QTest::newRow("window without dialogs") << "RecordingMainWindow.qml" << false;
        QTest::newRow("window with dialogs") << "DialogMainWindow.qml" << true;
    }

    void dialogsGoToTheWindowOnlyWhenItOffersThem()
    {
        QFETCH(QString, document);
        QFETCH(bool, presenter);
        Harness h;
        QVERIFY(h.load(testDocument(qPrintable(document))));
        // The cast gives null if another kind of service is installed.
        auto *service = dynamic_cast<DesktopDialogService *>(DialogService::instance());
        QVERIFY(service);
        QCOMPARE(service->hasPresenter(), presenter);
    }

    void shutdownOfTheRealWindow_data()
    {
        QTest::addColumn<int>("backupSelection");
        QTest::addColumn<int>("backups");
        QTest::newRow("no backup setting") << 0 << 0;
        // Of the three selections tried, only 1 makes a backup when the application ends.
        QTest::newRow("backup at exit") << 1 << 1;
        QTest::newRow("other backup schedule") << 2 << 0;
    }

    void shutdownOfTheRealWindow()
    {
        QFETCH(int, backupSelection);
        QFETCH(int, backups);
        // Declared before the Harness and so destroyed after it: the folder with the database is
        // still there while the controller shuts down.
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("tasks.tdb"));
        // The text has a zero byte in the middle, so the length is given: 15 + 1 + 15 = 31.
        // Without it the array would end after "format 3".
        const QByteArray content("SQLite format 3\0 and some pages", 31);
        writeFile(database, content);
        const QString attachment = dir.filePath(QStringLiteral("opened-attachment.txt"));
        writeFile(attachment, "note");
        // A folder of its own, apart from the database and the attachment, so that every file
        // found in it later is a backup.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("backups")));
        const QString backupFolder = dir.filePath(QStringLiteral("backups"));
        storeAll({{"prefDBDatabaseSelection", 0}, {"prefDBDatabaseName", database}, {"prefBackupPath", backupFolder},
                  {"prefBackupFrequencySelection", backupSelection}});

        Harness h;
        // The cast also covers a failed load: a null root object stays null and is caught by the
        // next check.
        auto *window = qobject_cast<QQuickWindow *>(h.load(QUrl(QStringLiteral("qrc:///QMLUI/mainWindows.qml"))));
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Tollibar:Me 4"));
        QTRY_VERIFY(window->isVisible());
        // Files registered here are to be removed at shutdown, which is checked after the event
        // loop has ended.
        h.controller.addTemporaryFile(attachment);
        // Neither number is stored beforehand, so finding them in the settings shows that the size
        // at closing was saved.
        window->resize(1250, 720);

        // Closing the window must end the application's event loop (a
        // QEventLoop would not do: after one quit it returns at once).
        QTimer::singleShot(0, window, &QWindow::close);
        // If closing the window does not end the loop, this ends it after 30 seconds with code 1,
        // so the case fails on the comparison below instead of hanging.
        QTimer failsafe;
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(30000);
        QCOMPARE(QCoreApplication::exec(), 0);

        // Only valid after exec() has returned, because the size is stored in the course of
        // closing.
        QCOMPARE(rawAppSettings().value("MainWindow/width").toInt(), 1250);
        QCOMPARE(rawAppSettings().value("MainWindow/height").toInt(), 720);
        QVERIFY(!QFile::exists(attachment));
        const QFileInfoList made = QDir(backupFolder).entryInfoList(QDir::Files);
        QCOMPARE(made.size(), backups);
        // With no backups expected the loop does not run; the size check before it has already
        // covered that row.
        for (const QFileInfo &backup : made) {
            QVERIFY2(backup.fileName().startsWith(QLatin1String("TollibarMe Backup ")), qPrintable(backup.fileName()));
            QCOMPARE(readFile(backup.filePath()), content);
        }
    }

private:
    static void writeFile(const QString &path, const QByteArray &content)
    {
        // The file is closed, and its data flushed, when this object goes out of scope, so the
        // content is on disk once the helper returns.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, which then fails the comparison with
        // the non-empty content. QVERIFY cannot be used here, as it returns without a value.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestMainWindowController)
#include "tst_mainwindowcontroller.moc"
