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

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kProject = QStringLiteral("LIVE-SETTINGS-PROJECT");
const QString kProjectTitle = QStringLiteral("Garden <shed>");
const QString kProjectNote = QStringLiteral("Paint the door\nand fix the roof");
// Stored tiles, and the switches they tick.
const QStringList kTiles{QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW FLAGGED"),
                         QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH")};
const char *const kTicked[] = {"displayToday", "displayFlagged", "displayStatsCompletionCurrentMonth"};
const char *const kUnticked[] = {"displayInbox", "displayOverdue", "displayStatsCompletionDaily"};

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
        QQuickItem *title = namedItem(project, "extInspectorTitleInput");
        QVERIFY(title);
        QCOMPARE(title->property("itemTitle").toString(), kProjectTitle);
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
        QCOMPARE(shownValue(dashboard, "dashboardSettingsRows", "Today").toBool(), true);
        QCOMPARE(shownValue(dashboard, "dashboardSettingsRows", "Inbox").toBool(), false);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard.png"))));
        scene->hideLibraryInspector();
        QVERIFY(!dashboardHost->isVisible());

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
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
