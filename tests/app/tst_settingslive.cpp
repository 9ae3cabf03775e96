// The project and dashboard settings inspectors in the real main window
// under Xvfb, with the real main window and scene controllers over a new
// database: on a project list the controller opens the project settings
// inspector filled from the database, on the project dashboard the
// dashboard settings inspector with the tiles stored in the settings; a
// press on the shade closes it again. Pictures of the window are kept
// under artefacts/settings. No by-name look-up of the scene controller may
// miss on the way.

#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QString kProject = QStringLiteral("LIVE-SETTINGS-PROJECT");
const QString kProjectTitle = QStringLiteral("Garden <shed>");
const QString kProjectNote = QStringLiteral("Paint the door\nand fix the roof");
// Stored tiles, and the switches they tick.
const QStringList kTiles{QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW FLAGGED"),
                         QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH")};
const char *const kTicked[] = {"displayToday", "displayFlagged", "displayStatsCompletionCurrentMonth"};
const char *const kUnticked[] = {"displayInbox", "displayOverdue", "displayStatsCompletionDaily"};
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");

bool startWithAProjectAndTiles()
{
    if (!startOnNewDatabase({{QStringLiteral("dashboardPreviewItems"), 4}}))
        return false;
    storeDashboardTiles(kTiles);
    return execBound(QStringLiteral("insert into aiprojects (uid, name, comment) values (?, ?, ?)"),
                     {kProject, kProjectTitle, kProjectNote});
}
}

class TestSettingsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void settingsInspectorsInTheRealWindow()
    {
        QVERIFY(startWithAProjectAndTiles());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;
        QQuickItem *topBar = namedItem(root, "mapExtTopBar");
        QVERIFY(topBar);

        // A project list enables the project inspector only.
        scene->goToProject(kProject);
        QTRY_COMPARE(topBar->property("projectTitle").toString(), kProjectTitle);
        QTRY_VERIFY(topBar->property("projectActionEnabled").toBool());
        QVERIFY(!topBar->property("contextActionEnabled").toBool());
        QVERIFY(!topBar->property("dashboardActionEnabled").toBool());
        scene->showLibraryInspector();
        QQuickItem *projectHost = namedItem(root, "mapExtPSInspector");
        QVERIFY(projectHost && projectHost->isVisible());
        QVERIFY(scene->isLibraryInspectorVisible());
        QQuickItem *project = namedItem(root, "mapExtPSInspectorDetails");
        QVERIFY(project && project->isVisible());
        QCOMPARE(project->property("projectUID").toString(), kProject);
        QCOMPARE(project->property("projectTitle").toString(), kProjectTitle);
        QCOMPARE(project->property("projectNote").toString(), kProjectNote);
        QVERIFY(project->property("projectHasNote").toBool());
        QVERIFY(!project->property("itemIsLoading").toBool());
        QCOMPARE(shownValue(project, "projectSettingsRows", "Title").toString(), kProjectTitle);
        QCOMPARE(shownValue(project, "projectSettingsRows", "Note").toString(), kProjectNote);
        // Right of the library dock, under the bars.
        QQuickItem *dock = namedItem(root, "projectDock_");
        QVERIFY(dock);
        if (dock->isVisible())
            QCOMPARE(projectHost->x(), dock->width());
        QVERIFY(projectHost->y() > 0);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project.png"))));

        // A press on the shade closes it and keeps the inspector.
        QQuickItem *shade = namedItem(root, "inspectorBackgroundOverlay");
        QVERIFY(shade && shade->isVisible());
        const QRectF area = sceneRect(shade);
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        const QPoint at = window->mapToGlobal(QPointF(area.right() - 40, area.center().y()).toPoint());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(!projectHost->isVisible());
        QVERIFY(!scene->isLibraryInspectorVisible());
        QCOMPARE(namedItem(root, "mapExtPSInspectorDetails"), project);

        // The dashboard enables the dashboard inspector, which shows the
        // tiles stored in the settings.
        harness.controller.goToProjectDashboard();
        QTRY_VERIFY(topBar->property("dashboardActionEnabled").toBool());
        QVERIFY(!topBar->property("projectActionEnabled").toBool());
        scene->showLibraryInspector();
        QQuickItem *dashboardHost = namedItem(root, "mapExtDashboardInspector");
        QVERIFY(dashboardHost && dashboardHost->isVisible());
        QVERIFY(!projectHost->isVisible());
        QQuickItem *dashboard = namedItem(root, "mapExtDashboardInspectorDetails");
        QVERIFY(dashboard && dashboard->isVisible());
        for (const char *name : kTicked)
            QVERIFY2(dashboard->property(name).toBool(), name);
        for (const char *name : kUnticked)
            QVERIFY2(!dashboard->property(name).toBool(), name);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 4);
        QCOMPARE(panelSwitch(dashboard, 2)->property("segmentSelected").toBool(), true);
        QCOMPARE(panelSwitch(dashboard, 0)->property("segmentSelected").toBool(), false);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard.png"))));
        scene->hideLibraryInspector();
        QVERIFY(!dashboardHost->isVisible());

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The inspector's rows reach the real controllers: a switch clicked
    // twice stores the panels as they were, a panel switched off and on
    // goes last, a preview size is stored and shown, and a fill of
    // unchanged settings changes nothing in the document.
    void dashboardSettingsDriveTheRealControllers()
    {
        QVERIFY(startOnNewDatabase({}));
        storeDashboardTiles({kInbox, QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW OVERDUE")});
        QVERIFY(addInboxTasks(taskUIDs(10)));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *dashboard = openedDashboardInspector(harness, root);
        QVERIFY(dashboard);

        const QStringList stored = storedDashboardTiles();
        const QPointer<QQuickItem> inboxSwitch = panelSwitch(dashboard, 0);
        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 5), "triggered", Q_ARG(int, 0)));
        QCOMPARE(storedDashboardTiles(), stored + QStringList{kSomeday});
        QCOMPARE(panelUIDs(scene).last(), kSomeday);
        QVERIFY(panelSwitch(dashboard, 5)->property("segmentSelected").toBool());
        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 5), "triggered", Q_ARG(int, 0)));
        QCOMPARE(storedDashboardTiles(), stored);
        QVERIFY(!panelSwitch(dashboard, 5)->property("segmentSelected").toBool());

        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 0), "triggered", Q_ARG(int, 0)));
        QVERIFY(!panelSwitch(dashboard, 0)->property("segmentSelected").toBool());
        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 0), "triggered", Q_ARG(int, 0)));
        const QStringList inboxLast{QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW OVERDUE"),
                                    kInbox};
        QCOMPARE(storedDashboardTiles(), inboxLast);
        QCOMPARE(panelUIDs(scene), inboxLast);
        QVERIFY(panelSwitch(dashboard, 0)->property("segmentSelected").toBool());

        QQuickItem *picker = namedItem(dashboard, "extInspectorDefaultsPicker");
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, 2)));
        QCOMPARE(appSettings().value(QStringLiteral("dashboardPreviewItems")).toInt(), 8);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 8);
        QCOMPARE(picker->property("segmentSelected").toInt(), 2);
        QCOMPARE(rowsOfPanel(scene, kInbox), 8);
        for (const QString &uid : panelUIDs(scene))
            QVERIFY2(rowsOfPanel(scene, uid) <= 8, qPrintable(uid));

        ChangeCounter changes(dashboard);
        scene->loadProjectDashboardMenuFromSettings();
        QCOMPARE(changes.count(), 0);
        // Every reload wrote flags into the rows made at the start.
        QCOMPARE(panelSwitch(dashboard, 0), inboxSwitch.data());
    }

    // The dashboard inspector over the default panels in the real window,
    // clicked through the X server: the stored panels' switches are
    // highlighted, Someday goes on last and off again, a smaller preview
    // shrinks every list panel, a wheel turn over the inspector closes an
    // open panel menu, and the inspector opened again shows what is stored.
    void dashboardInspectorInTheRealWindow()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks(taskUIDs(7)));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;
        QQuickItem *dashboard = openedDashboardInspector(harness, root);
        QVERIFY(dashboard);
        QVERIFY(focusWindow(window));
        QVERIFY(!storedDashboardTiles().isEmpty());
        QCOMPARE(highlightedPanels(dashboard), storedDashboardTiles());

        scrollDetailsTo(dashboard, namedItem(dashboard, "extInspectorPanel7"), true);
        QVERIFY(clickOn(panelSwitch(dashboard, 5)));
        QTRY_COMPARE(panelUIDs(scene).last(), kSomeday);
        QCOMPARE(storedDashboardTiles().last(), kSomeday);
        QTRY_VERIFY(panelSwitch(dashboard, 5)->property("segmentSelected").toBool());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard-someday-light.png"))));
        PreferencesHandler::storeSetting(QStringLiteral("itemInspectorUIStyle"), 5);
        scene->loadInspectorUIStyle();
        QTRY_VERIFY(dashboard->property("inspectorDarkUIStyle").toBool());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard-someday-dark.png"))));
        PreferencesHandler::storeSetting(QStringLiteral("itemInspectorUIStyle"), 4);
        scene->loadInspectorUIStyle();
        QTRY_VERIFY(!dashboard->property("inspectorDarkUIStyle").toBool());
        QVERIFY(clickOn(panelSwitch(dashboard, 5)));
        QTRY_VERIFY(!panelUIDs(scene).contains(kSomeday));
        QVERIFY(!storedDashboardTiles().contains(kSomeday));

        // The Inbox panel lists more tasks than a small preview shows.
        QVERIFY(clickOn(panelSwitch(dashboard, 0)));
        QTRY_COMPARE(rowsOfPanel(scene, kInbox), 6);
        QQuickItem *picker = namedItem(dashboard, "extInspectorDefaultsPicker");
        QVERIFY(picker);
        QQuickItem *fourItems = visualItem(picker, "segment0MouseArea");
        QVERIFY(fourItems);
        QVERIFY(clickOn(fourItems));
        QTRY_COMPARE(rowsOfPanel(scene, kInbox), 4);
        for (const QString &uid : panelUIDs(scene))
            QVERIFY2(rowsOfPanel(scene, uid) <= 4, qPrintable(uid));

        scene->dashboardShowOptionsForPanel(kInbox);
        QQuickItem *menu = nullptr;
        QTRY_VERIFY((menu = root->findChild<QQuickItem *>(QStringLiteral("dashboardPanelActionPicker")))
                    && menu->isVisible());
        // The container's shade over an open menu takes the pointer's wheel
        // turns and presses, so the content is flicked by hand. Scrolled to
        // the bottom before, it moves up.
        QQuickItem *view = namedItem(dashboard, "extInspectorScrollView");
        const qreal scrolled = view->property("contentY").toReal();
        QVERIFY(scrolled > 0);
        QVERIFY(QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 1500)));
        QTRY_VERIFY(view->property("contentY").toReal() < scrolled);
        QTRY_VERIFY(!menu->isVisible());

        QVERIFY(QMetaObject::invokeMethod(namedItem(root, "mapExtRibbonBar"), "toggleInspector"));
        QTRY_VERIFY(!dashboard->isVisible());
        QVERIFY(QMetaObject::invokeMethod(namedItem(root, "mapExtRibbonBar"), "toggleInspector"));
        QTRY_VERIFY(dashboard->isVisible());
        QCOMPARE(highlightedPanels(dashboard), storedDashboardTiles());
        QCOMPARE(picker->property("segmentSelected").toInt(), 0);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 4);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // The panels whose switches are highlighted, in the order the settings
    // list them.
    static QStringList highlightedPanels(QQuickItem *dashboard)
    {
        const QStringList stored = storedDashboardTiles();
        QStringList shown;
        for (QQuickItem *row : dashboard->findChildren<QQuickItem *>()) {
            const QVariant code = row->property("panelCode");
            QQuickItem *button = row->findChild<QQuickItem *>(QStringLiteral("panelSwitch"));
            if (code.isValid() && button && button->property("segmentSelected").toBool())
                shown << MainWindowQMLIntegrated::dashboardPanelUID(code.toInt());
        }
        std::sort(shown.begin(), shown.end(), [&stored](const QString &a, const QString &b) {
            return stored.indexOf(a) < stored.indexOf(b);
        });
        return shown;
    }

    // The change signals of the document's own properties, counted.
    class ChangeCounter
    {
    public:
        explicit ChangeCounter(QObject *item)
        {
            const QMetaObject *meta = item->metaObject();
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                if (meta->property(i).hasNotifySignal())
                    m_spies.push_back(std::make_unique<QSignalSpy>(item, meta->property(i).notifySignal()));
            }
        }
        int count() const
        {
            int changes = 0;
            for (const auto &spy : m_spies)
                changes += spy->count();
            return changes;
        }

    private:
        std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    };

    static QStringList taskUIDs(int count)
    {
        QStringList uids;
        for (int i = 0; i < count; ++i)
            uids << QStringLiteral("LIVE-DASHBOARD-TASK-%1").arg(i);
        return uids;
    }

    static QSettings appSettings() { return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")); }

    static QStringList panelUIDs(const AIActionMapWidget *scene)
    {
        QStringList uids;
        for (const QQuickItem *panel : scene->panels())
            uids << panel->property("uid").toString();
        return uids;
    }

    static int rowsOfPanel(const AIActionMapWidget *scene, const QString &uid)
    {
        int rows = 0;
        for (const QQuickItem *node : scene->nodes())
            rows += node->property("panelUID").toString() == uid ? 1 : 0;
        return rows;
    }

    // The switch of the panel of that code in the dashboard inspector.
    static QQuickItem *panelSwitch(QQuickItem *dashboard, int code)
    {
        QQuickItem *row = dashboard->findChild<QQuickItem *>(QStringLiteral("extInspectorPanel%1").arg(code));
        return row ? row->findChild<QQuickItem *>(QStringLiteral("panelSwitch")) : nullptr;
    }

    // The dashboard chosen in the library and its inspector opened by the
    // ribbon's toggle; null if it did not show.
    static QQuickItem *openedDashboardInspector(MainWindowHarness &harness, QQuickItem *root)
    {
        harness.controller.goToProjectDashboard();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *topBar = namedItem(root, "mapExtTopBar");
        QQuickItem *ribbon = namedItem(root, "mapExtRibbonBar");
        if (!topBar || !ribbon
            || !QTest::qWaitFor([topBar, scene] {
                   return topBar->property("dashboardActionEnabled").toBool() && !scene->panels().isEmpty();
               }, 10000)
            || !QMetaObject::invokeMethod(ribbon, "toggleInspector"))
            return nullptr;
        QQuickItem *host = namedItem(root, "mapExtDashboardInspector");
        QQuickItem *dashboard = namedItem(root, "mapExtDashboardInspectorDetails");
        return host && host->isVisible() && dashboard && dashboard->isVisible() ? dashboard : nullptr;
    }

    // The value the inspector's row of that label was given: its text, or
    // whether its switch is ticked.
    static QVariant shownValue(QQuickItem *inspector, const char *rowsName, const QString &label)
    {
        auto *rows = inspector->findChild<QQuickItem *>(QLatin1String(rowsName));
        const QVariantList shown = rows ? rows->property("rows").toList() : QVariantList();
        for (const QVariant &row : shown) {
            if (row.toMap().value(QStringLiteral("label")) == label)
                return row.toMap().value(QStringLiteral("value"));
        }
        return QVariant();
    }
};

QTEST_MAIN(TestSettingsLive)
#include "tst_settingslive.moc"
