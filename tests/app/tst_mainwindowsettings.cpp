// Settings the main window controller applies while the program runs: the
// application proxy (checked on the wire against a stand-in on 127.0.0.1),
// the local-network server with its announcement and browser, and a
// database switch that fails.

#include "app/kdupdatemanager.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "platform/scripteddialogservice.h"
#include "platform/serviceaddresses.h"
#include "sync/aibonjourbrowser.h"
#include "sync/aibonjourregistrar.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "platform/secretstore.h"
#include "sync/syncserver.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "tests/support/standinserver.h"
#include "tests/support/testdatabase.h"

#include <QAction>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Stores the values without announcing them. The caller has to emit the matching settings signal,
// or call the reload itself, before a running controller takes them up.
void storeAll(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
}

using Started = MainWindowHarness;
using M = MainWindowQMLIntegrated;


// Calls the QML function press() of the test window, which acts as a button press in the named
// dialog handler. The arguments are wrapped as QVariant because that is the type untyped QML
// function parameters have in the meta object.
void press(QObject *window, const char *handler, const char *slot)
{
    QMetaObject::invokeMethod(window, "press", Q_ARG(QVariant, QString::fromLatin1(handler)),
                              Q_ARG(QVariant, QString::fromLatin1(slot)));
}
}

class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QmlTypes::registerAll();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.9.54.0"));
    }

    void init()
    {
        resetStoresPastFirstRun();
        // Dialogs go to a scripted service that records them; the test of the refused listen takes
        // it out again to reach the QML dialog.
        DialogService::setInstance(new ScriptedDialogService());
    }

    void cleanup()
    {
        // Proxy settings, environment and dialog service belong to the whole process, so whatever
        // a test changed would otherwise carry over into the next one.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        qunsetenv("http_proxy");
        DialogService::setInstance(nullptr);
        TestDatabase::closeAll();
    }

    // The version service is named by a host that only the proxy knows;
    // without a proxy the stand-in itself is the service.
    void updateRequestTakesTheConfiguredRoute_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<bool>("systemProxy");
        QTest::addColumn<QStringList>("log");
        const QString request = QStringLiteral("/cloud/check/kdlatestversion.php?PLATFORM=WINDOWS");
        // Mode 2 of networkUseSystemProxy takes the manual values, 1 the system's proxy and 0
        // none. User and password are present here without the authentication flag, so the first
        // SOCKS5 row also shows that they stay unsent until the flag is set.
        const QVariantMap manual{{"networkUseSystemProxy", 2},
                                 {"networkManualProxyConnectionAddress", "127.0.0.1"},
                                 {"networkManualProxyConnectionUser", "ada"},
                                 {"networkManualProxyConnectionPassword", "s3cret"}};
        QVariantMap socks = manual;
        socks.insert("networkManualProxyConnectionType", 1);
        QTest::newRow("manual SOCKS5 without credentials")
            << socks << false << QStringList{"SOCKS5 updates.test:80", "GET " + request};
        socks.insert("networkManualProxyConnectionNeedsAuthentication", 1);
        QTest::newRow("manual SOCKS5 with credentials")
            << socks << false << QStringList{"user ada:s3cret", "SOCKS5 updates.test:80", "GET " + request};
        // An HTTP proxy gets the full URL in the request line, which tells these rows from a
        // direct request.
        QVariantMap http = manual;
        http.insert("networkManualProxyConnectionType", 0);
        QTest::newRow("manual HTTP") << http << false << QStringList{"GET http://updates.test" + request};
        QTest::newRow("system proxy") << QVariantMap{{"networkUseSystemProxy", 1}} << true
                                      << QStringList{"GET http://updates.test" + request};
        // The environment names a proxy here too, yet the request must arrive as a direct one:
        // mode 0 has to override the system's setting.
        QTest::newRow("none") << QVariantMap{{"networkUseSystemProxy", 0}} << true << QStringList{"GET " + request};
    }

    void updateRequestTakesTheConfiguredRoute()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(bool, systemProxy);
        QFETCH(QStringList, log);
        StandInServer server;
        server.body = R"({"release":"4.9.54.0"})";
        const bool direct = settings.value("networkUseSystemProxy").toInt() == 0;
        settings.insert("networkManualProxyConnectionPort", QString::number(server.port()));
        settings.insert(ServiceAddresses::settingsKey(QStringLiteral("update")),
                        direct ? server.baseUrl() : QStringLiteral("http://updates.test"));
        storeAll(settings);
        if (systemProxy) {
            // On platforms without a proxy setting of their own Qt looks at http_proxy. A no_proxy
            // inherited from the shell could exempt the host and is removed.
            qputenv("http_proxy", server.baseUrl().toUtf8());
            qunsetenv("no_proxy");
        }
        // Has to exist before the signal is emitted, since it is the controller that turns the
        // stored values into the application proxy.
        MainWindowQMLIntegrated controller;

        emit globalPreferencesHandler()->networkSettingsChanged();
        KDUpdateManager manager;
        QSignalSpy finished(manager.networkAccessManager(), &QNetworkAccessManager::finished);
        manager.checkForUpdate(false);
        QVERIFY(finished.wait(10000));

        // The whole log is compared, so an additional request or a second attempt by another route
        // fails as well.
        QCOMPARE(server.log, log);
    }

    // Odd manual values, checked on the application proxy itself without a connection. The port
    // "abc" is no number and becomes 0, and the user is left out because authentication is not
    // switched on.
    void manualProxyValues()
    {
        storeAll({{"networkUseSystemProxy", 2}, {"networkManualProxyConnectionType", 1},
                  {"networkManualProxyConnectionAddress", "proxy.lan"}, {"networkManualProxyConnectionPort", "abc"},
                  {"networkManualProxyConnectionUser", "ada"}});
        MainWindowQMLIntegrated controller;
        controller.reloadNetworkSettings();
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("proxy.lan"));
        QCOMPARE(proxy.port(), quint16(0));
        QVERIFY(proxy.user().isEmpty());

        // 7 is none of the modes 0, 1 and 2; the reload then leaves the proxy set before in place,
        // as the unchanged host name shows.
        PreferencesHandler::storeSetting(QStringLiteral("networkUseSystemProxy"), 7);
        controller.reloadNetworkSettings();
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.lan"));
    }

    // Follows the server through on, unchanged and off. Server, registrar and browser come and go
    // together, and all checks stand directly after the signal, so the controller must have
    // finished its work when emit returns.
    void localNetworkServerFollowsItsSetting()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        SyncServer *server = s.controller.syncServer();
        QVERIFY(!server->isListening());
        QVERIFY(!s.controller.bonjourRegistrar());

        PreferencesHandler::storeSetting(QStringLiteral("enableWiFiServer"), 1);
        emit globalPreferencesHandler()->wifiSettingsChanged();
        QVERIFY(server->isListening());
        AIBonjourRegistrar *registrar = s.controller.bonjourRegistrar();
        QVERIFY(registrar && registrar->isRegistered());
        const AIBonjourRecord expected{"Tollibar:Win " + QHostInfo::localHostName(), "_vantorelle1._tcp", QString()};
        QCOMPARE(registrar->registeredRecord(), expected);
        // The announced port is compared with the one the server really listens on, as other
        // devices connect to what was announced.
        QCOMPARE(registrar->registeredPort(), server->serverPort());
        QCOMPARE(s.controller.bonjourBrowser()->browsingType(), QStringLiteral("_vantorelle1._tcp"));

        // A second signal with the setting unchanged must leave the running server alone: same
        // registrar object, same port. A restart could move the port and cut off whoever is
        // connected.
        const quint16 port = server->serverPort();
        emit globalPreferencesHandler()->wifiSettingsChanged();
        QCOMPARE(s.controller.bonjourRegistrar(), registrar);
        QCOMPARE(server->serverPort(), port);

        // The QPointer turns null when the object is destroyed. No event loop runs between the
        // signal and the check, so the registrar must be deleted at once, not merely dropped or
        // scheduled for deletion.
        QPointer<AIBonjourRegistrar> gone = registrar;
        PreferencesHandler::storeSetting(QStringLiteral("enableWiFiServer"), 0);
        emit globalPreferencesHandler()->wifiSettingsChanged();
        QVERIFY(!server->isListening());
        QVERIFY(gone.isNull());
        QVERIFY(!s.controller.bonjourRegistrar());
        QVERIFY(!s.controller.bonjourBrowser());
    }

    // The server is started by hand here, so there is no registrar. Withdrawing must then leave
    // the server as it is, unlike switching the setting off, which stops both.
    void withdrawingWithoutAnnouncementKeepsListening()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        // Port 0 lets the system choose a free one, so tests do not collide over a fixed number.
        QVERIFY(s.controller.syncServer()->listen(QHostAddress::LocalHost, 0));
        s.controller.deregisterBonjourService();
        QVERIFY(s.controller.syncServer()->isListening());
    }

    void refusedListenShowsTheNoticeAndAnnouncesNothing()
    {
        // Without the scripted service the notice goes to the QML window, whose
        // DialogMainWindow.qml keeps the arguments of the dialog calls in its "shown" property.
        DialogService::setInstance(nullptr);
        Started s("DialogMainWindow.qml");
        QTRY_VERIFY(s.root->property("visible").toBool());
        // A server that listens already cannot be told to listen again.
        QVERIFY(s.controller.syncServer()->listen(QHostAddress::LocalHost, 0));

        // Queued before the call because registerBonjourService() waits for the answer to its
        // notice; the timer fires while the dialog is open and presses Cancel. Queued after it,
        // the test would hang.
        QTimer::singleShot(0, [&] { press(s.root, "messageDialogHandler", "dialogCancelButtonClicked"); });
        // Besides silencing the warning this demands it: QtTest fails the test if the message does
        // not come, so the refusal is known to stem from listening twice.
        QTest::ignoreMessage(QtWarningMsg, "QTcpServer::listen() called when already listening");
        s.controller.registerBonjourService();

        // Entry 1 of the recorded arguments is the title and entry 2 the text. value() gives an
        // empty value when nothing was recorded, so a missing dialog shows up as a failed
        // comparison.
        const QVariantList shown = s.root->property("shown").toMap().value("prepMessageDialog").toList();
        QCOMPARE(shown.value(1).toString(), QStringLiteral("Sync Server not started"));
        QVERIFY(shown.value(2).toString().startsWith(QStringLiteral("The WiFi Sync Server has not been started.")));
        // The server's reason follows on a line of its own.
        QVERIFY(shown.value(2).toString().contains(QStringLiteral("<br><br>Error: ")));
        QVERIFY(!s.controller.bonjourRegistrar());
    }

    void failedDatabaseSwitchKeepsThePreviousDatabase()
    {
        QSqlDatabase db = TestDatabase::openEmpty(TestDatabase::sqlite());
        const QString previous = db.databaseName();
        // Settings and master connection point at a working database before the window starts;
        // this is the one the controller has to come back to.
        TestDatabase::writeSettingsFor(TestDatabase::sqlite(), db);
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());

        QTemporaryDir dir;
        const QString unreadable = dir.filePath(QStringLiteral("notes.tdb"));
        QFile file(unreadable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // SQLite opens a file without looking into it and reports a foreign format only when it
        // first reads from it, so such a file gets further than a missing one would.
        file.write("this is no database at all, just some words in a file");
        file.close();
        PreferencesHandler::storeSetting(QStringLiteral("prefDBDatabaseName"), unreadable);
        emit globalPreferencesHandler()->databasePreferencesChanged();

        // The stored name must be put back as well as the connection, or the next start would try
        // the unreadable file again.
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("prefDBDatabaseName")).toString(), previous);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        QSqlDatabase master = KDDBHelper::masterDatabase();
        QVERIFY(master.isOpen());
        QCOMPARE(master.databaseName(), previous);
        // An open connection with the right name could still be unusable, so a row is written
        // through it.
        QSqlQuery write(master);
        write.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"));
        write.addBindValue(QStringLiteral("after switch"));
        write.addBindValue(QStringLiteral("written after the failed switch"));
        write.addBindValue(QStringLiteral("GLOBAL INBOX"));
        QVERIFY(write.exec());

        // Reads the row back through a second connection to the file. That sees committed data
        // only, so it proves that the write reached the previous database and was not left in an
        // open transaction.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(previous);
        QVERIFY(check.open());
        QCOMPARE(TestDatabase::scalar(check, QStringLiteral("select count(*) from aiitems where uid=?"),
                                      {QStringLiteral("after switch")}).toInt(), 1);
        check.close();
        // Lets go of the last handle, as removeDatabase() warns about a connection still in use.
        check = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    void displaySettingsReachTheScene_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("wallpaper");
        // The size pairs the tab size as width with the font size as height. In the stored row
        // they are 3 and 0, so a stored 0 has to arrive as 0 and not fall back to the default 1.
        QTest::newRow("defaults") << QVariantMap() << 5 << QSize(1, 1) << QColor(Qt::white) << QString();
        QTest::newRow("stored") << QVariantMap{{"displayLibraryUIWindowsStyleV5Selection", 2},
                                               {"displayLibraryUITabSize5Selection", 3},
                                               {"displayLibraryUIFontSize5Selection", 0},
                                               {"displayUIBackgroundColorCode5Selection", "#203040"},
                                               {"displayUIBackgroundImageIntegrated5Selection", "Sea 1"}}
                                << 2 << QSize(3, 0) << QColor(0x20, 0x30, 0x40) << QStringLiteral("Sea 1");
    }

    void displaySettingsReachTheScene()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(int, style);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QFETCH(QString, wallpaper);
        Started s;
        QTRY_VERIFY(s.finished());
        // Stored after startup has finished, so the values can reach the scene only through the
        // signal below.
        storeAll(settings);

        emit globalPreferencesHandler()->displaySettingsChanged();

        AIActionMapWidget *scene = s.controller.sceneController();
        QCOMPARE(scene->libraryUIStyle(), style);
        QCOMPARE(scene->libraryUISize(), size);
        QCOMPARE(scene->backgroundColor(), background);
        QCOMPARE(scene->backgroundImageName(), wallpaper);
        QCOMPARE(scene->barStyleLoads().last(), QStringLiteral("loadInspectorUIStyle"));
    }

    void barStylesLoadInOrder()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        emit globalPreferencesHandler()->inspectorSettingsChanged();
        // For each bar the background style comes before the style, and the bars follow as
        // inspector, filter bar, top bar and action bar. The record is compared in full, so a load
        // that is missing, added or out of turn fails.
        const QStringList order{"loadInspectorUIBackgroundStyle", "loadInspectorUIStyle",
                                "loadFilterBarUIBackgroundStyle", "loadFilterBarUIStyle",
                                "loadTopBarUIBackgroundStyle",    "loadTopBarUIStyle",
                                "loadActionBarUIBackgroundStyle", "loadActionBarUIStyle"};
        QCOMPARE(s.controller.sceneController()->barStyleLoads(), order);
    }

    void libraryOnStartup_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("style");
        // An absent setting answers 2, which keeps it apart from a stored 0. Text that is no
        // number converts to 0 and therefore counts as hidden.
        QTest::newRow("absent") << QVariant() << 2;
        QTest::newRow("hidden") << QVariant(0) << 0;
        QTest::newRow("shown") << QVariant(1) << 1;
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 0;
    }

    void libraryOnStartup()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, style);
        // For the absent row nothing is written at all, since storing an invalid value would not
        // be the same as having no entry.
        if (stored.isValid())
            PreferencesHandler::storeSetting(QStringLiteral("displayLibraryUIShowOnStartup"), stored);
        MainWindowQMLIntegrated controller;
        int answer = -1;
        // Called by name through the meta object, as QML does it, so the check also fails if the
        // method is no longer invokable or stops returning an int. The start value -1 is no answer
        // in the table.
        QVERIFY(QMetaObject::invokeMethod(&controller, "onStartupShowLibraryStyle", Q_RETURN_ARG(int, answer)));
        QCOMPARE(answer, style);
    }

    // The calendar settings reach the backstage; only Next Steps shows the
    // calendar, so only there is the scene built again.
    void calendarSettingsReloadNextStepsOnly_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("next steps") << QStringLiteral("INTERNAL REVIEW NEXT STEPS") << true;
        QTest::newRow("inbox") << QStringLiteral("GLOBAL INBOX") << false;
    }

    void calendarSettingsReloadNextStepsOnly()
    {
        QFETCH(QString, list);
        QFETCH(bool, rebuilt);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addTask(QStringLiteral("task"), QStringLiteral("GLOBAL INBOX"), {{"review_dt", localDay(0)}});
        Started s;
        QTRY_VERIFY(s.finished());
        s.controller.projectSelectionChanged(QStringLiteral("P"), list);
        AIActionMapWidget *scene = s.controller.sceneController();
        // The task map asks the scroll view where it stands on every rebuild.
        QQmlComponent component(&s.engine);
        component.setData("import QtQuick 2.0\nItem { objectName: \"mapScrollView\"; property int asked: 0;"
                          " function mapX() { asked++; return 0 } function mapY() { return 0 } }",
                          QUrl());
        QScopedPointer<QObject> scrollView(component.create());
        QVERIFY2(scrollView, qPrintable(component.errorString()));
        // Makes the item a child of the scene's root, where it can be found by its object name.
        // The scoped pointers are declared after the window and so delete the items first; the
        // parent then has nothing left to delete twice.
        scrollView->setParent(scene->sceneRootItem());

        // The backstage shows its calendar page.
        QQmlComponent backstageComponent(&s.engine);
        backstageComponent.setData("import QtQuick 2.0\nItem { objectName: \"mapExtRibbonBackstage\";"
                                   " property int reloads: 0; function reloadSettingsForCalendar() { reloads++ } }",
                                   QUrl());
        QScopedPointer<QObject> backstage(backstageComponent.create());
        QVERIFY2(backstage, qPrintable(backstageComponent.errorString()));
        backstage->setParent(scene->sceneRootItem());

        emit globalPreferencesHandler()->calSidebarSettingsChanged();

        // The backstage is told exactly once for both lists, while the rebuild of the scene
        // depends on the list. How often a rebuild asks for the position is left open, hence the
        // comparison with 0.
        QCOMPARE(backstage->property("reloads").toInt(), 1);
        QCOMPARE(scrollView->property("asked").toInt() > 0, rebuilt);
    }

    // After either maintenance the Inbox is shown and the counters of Inbox,
    // Completed and Trash are read again at once; the wait cursor shows
    // while the work runs and is gone after it.
    void maintenanceShowsTheInboxAndRecounts_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("counts");
        // Counts in the order Inbox, Completed, Trash. After the clean up the Inbox has "in inbox"
        // and "synced", the other two have "done" and "gone"; "in project" appears in none of
        // them. The reset empties all three.
        QTest::newRow("clean up") << false << QStringList{"2", "1", "1"};
        QTest::newRow("reset") << true << QStringList{"0", "0", "0"};
    }

    void maintenanceShowsTheInboxAndRecounts()
    {
        QFETCH(bool, reset);
        QFETCH(QStringList, counts);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addTask(QStringLiteral("in inbox"), QStringLiteral("GLOBAL INBOX"));
        fixture.addTask(QStringLiteral("done"), QStringLiteral("P"), {{"completed_dt", localDay(-1)}});
        fixture.addTask(QStringLiteral("gone"), QStringLiteral("P"), {{"deleted_flag", 1}});
        fixture.addTask(QStringLiteral("in project"), QStringLiteral("P"));
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        Started s;
        QTRY_VERIFY(s.finished());
        // Starts from a project, so that the Inbox shown later is the result of the maintenance
        // and not of startup.
        s.controller.goToProject(QStringLiteral("P"));
        QCOMPARE(s.controller.listController()->model()->currentProjectUID(), QStringLiteral("P"));
        // Counters as they stood before tasks arrived from elsewhere.
        fixture.addTask(QStringLiteral("synced"), QStringLiteral("GLOBAL INBOX"));
        // A filter is switched on to see that the maintenance also turns it off.
        s.controller.menuAction(M::ActionAIDFilterAction)->setChecked(true);
        // Stays at -1 if the model never changes, which matches no cursor shape expected below.
        int cursorDuringWork = -1;
        // Runs inside the maintenance call, when the model changes, and notes the cursor at that
        // moment. Without an override cursor it records the arrow, so a wait cursor that is
        // missing or removed too early is noticed.
        connect(s.controller.listController(), &AIActionDockWidget::actionModelChanged, this, [&] {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cursorDuringWork = cursor ? int(cursor->shape()) : int(Qt::ArrowCursor);
        });

        if (reset)
            emit globalPreferencesHandler()->resetAllTablesRequested();
        else
            emit globalPreferencesHandler()->cleanUpDatabaseRequested();

        QCOMPARE(s.controller.listController()->model()->currentProjectUID(), QStringLiteral("GLOBAL INBOX"));
        QVERIFY(s.controller.isMenuChecked(M::ActionAIDFilterOff));
        QVERIFY(!s.controller.isMenuChecked(M::ActionAIDFilterAction));
        QStringList shown;
        for (const char *uid : {"GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED"})
            shown << libraryCount(s.controller, QLatin1String(uid));
        QCOMPARE(shown, counts);
        QCOMPARE(cursorDuringWork, int(Qt::WaitCursor));
        // Override cursors form a stack; a null result means that each one set during the work was
        // restored.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void partnerResetForgetsOnlyThatPartner()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.insert(QStringLiteral("aisync"), {{"syncpartner", "phone"}, {"success", "1"}});
        fixture.insert(QStringLiteral("aisync"), {{"syncpartner", "tablet"}, {"success", "1"}});
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        // Replaces the service from init() to keep a pointer whose recorded messages can be read.
        auto *dialogs = new ScriptedDialogService();
        DialogService::setInstance(dialogs);
        MainWindowQMLIntegrated controller;

        emit globalPreferencesHandler()->resetSyncWithPartnerRequested(QStringLiteral("phone"));

        // Both partners have a row of the same shape, so a delete without the partner's name in
        // its condition would remove "tablet" too.
        QCOMPARE(fixture.rows(QStringLiteral("select syncpartner from aisync")), QStringList{"tablet"});
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().windowTitle, QStringLiteral("Application Sync Reset Completed"));
    }

    void cloudConnectionByMergeType_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QStringList>("operations");
        // With a valid connection 0 starts the automatic update, 1 requests the merge list and
        // other numbers do neither. Without one, -1 clears the traces of the membership in three
        // steps, and 0 and 1 do nothing.
        QTest::newRow("valid, 0") << true << 0 << true << QStringList();
        QTest::newRow("valid, 1") << true << 1 << false << QStringList{"processCloudMergeList"};
        QTest::newRow("valid, -1") << true << -1 << false << QStringList();
        QTest::newRow("valid, 5") << true << 5 << false << QStringList();
        QTest::newRow("invalid, 0") << false << 0 << false << QStringList();
        QTest::newRow("invalid, 1") << false << 1 << false << QStringList();
        QTest::newRow("invalid, -1") << false << -1 << false
                                     << QStringList{"clearSyncBacklog", "resetSyncMember", "removeSharedProjects"};
    }

    void cloudConnectionByMergeType()
    {
        QFETCH(bool, valid);
        QFETCH(int, mergeType);
        QFETCH(bool, autoUpdate);
        QFETCH(QStringList, operations);
        // The connection is valid once server, account and token are present. The token is written
        // to the secret store, not to the settings like the other two.
        if (valid) {
            PreferencesHandler::storeSetting(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("127.0.0.1:1"));
            PreferencesHandler::storeSetting(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("account-1"));
            SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("token"));
        }
        MainWindowQMLIntegrated controller;
        KDPrivateCloudSyncController *cloud = controller.cloudController();
        cloud->reloadSyncConnection();
        // The automatic update is started beforehand, so the rows that expect it off show that the
        // signal stopped it. Without a valid connection it does not start, as the next check
        // states.
        cloud->enableAutoUpdate(5000);
        QCOMPARE(cloud->isAutoUpdateActive(), valid);

        emit globalPreferencesHandler()->reloadPrivateSyncConnectionRequested(mergeType);

        QCOMPARE(cloud->isAutoUpdateActive(), autoUpdate);
        if (autoUpdate)
            QCOMPARE(cloud->autoUpdateInterval(), 10000);
        // The list is compared in order, so the three steps after a lost membership must also be
        // requested in the sequence given in the table.
        QCOMPARE(cloud->requestedOperations(), operations);
    }
};

QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
