// The main container in the real main window under Xvfb, with the real
// main window and scene controllers over a fixture database, at the
// interface scales 1 and 1.5: where the task area lies between the ribbon,
// the top bar and the library, a picture of the window kept under
// artefacts/container, and real key presses sent by xdotool whose effects
// are read back from the database. The right side bar starts open with the
// real task inspector, follows the selection, sets a flag, serves the
// duration picker, shows the shortcut help, closes on the Back key and
// collapses from real mouse clicks. The scene tests' node documents stand
// in for the task rows. No by-name look-up of the scene controller may
// miss during the run. The live fixture starts each case on a new database
// with no warning of Qt's SQL layer, which fails a case.

#include "app/preferenceshandler.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/tracecapture.h"
#include "tests/views/scenestage.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <cmath>

namespace {

const QStringList kFixtureTasks{QStringLiteral("LIVE-TASK-1"), QStringLiteral("LIVE-TASK-2"),
                                QStringLiteral("LIVE-TASK-3")};

}

class TestContainerLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void liveContainer_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 0 << 1.0;
        QTest::newRow("1.5") << 1 << 1.5;
    }

    void liveContainer()
    {
        QFETCH(int, scaleSetting);
        QFETCH(double, scale);
        // A new database for each scale.
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), scaleSetting}}));
        QVERIFY(addInboxTasks(kFixtureTasks));

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodes().size() >= kFixtureTasks.size(), 20000);

        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        // The task inspector is made shortly after the start.
        auto *loader = root->findChild<QQuickItem *>(QStringLiteral("sbrInspectorLoader_"));
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QQuickItem *>());
        // From here on, with the container in place, no look-up may miss.
        SceneTrace lookups;
        QCOMPARE(root->property("pixelScaleFactor").toDouble(), scale);
        checkSideBarStartsOpen(root, scale);
        checkTaskAreaPlace(window, root, scale);

        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        addTaskByCtrlN(scene);
        inspectorFollowsDown(window, root, scene, scale);
        importantButtonSetsTheFlag(root, scene);
        durationPickerFromTheInspector(window, root, scene, scale);
        helpOverlayShowsTheShortcuts(window, root, scene, scale);
        deleteAndUndoByKeys(scene);
        backKeyCollapsesTheSideBar(root);
        scene->showTaskInspector();
        QTRY_COMPARE(part(root, "mapSideBarRight")->width(), 300 * scale);
        captionClickCollapses(root);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // With nothing clicked in between, the keys still reach the list once
    // its row has gone to the Trash and once the search has closed. The
    // Inbox starts empty, so no other row is there to take them.
    void keysReachTheListWithNothingClicked()
    {
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        // Added, named, deleted and undone by keys alone.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}));
        QTRY_VERIFY(!scene->currentUID().isEmpty());
        const QString added = scene->currentUID();
        QTRY_VERIFY(scene->isEditing());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("Named")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), added), QStringLiteral("Named"));
        QTRY_VERIFY(!scene->isEditing());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));
        const QString deleted = QStringLiteral("deleted_flag");
        QTRY_COMPARE(taskColumn(deleted, added).toInt(), 1);
        QTRY_VERIFY(!scene->nodeForUID(added));
        const int changes = taskChangeRows(added);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(taskColumn(deleted, added).toInt(), 0);
        QCOMPARE(taskChangeRows(added), changes + 1);
        QTRY_VERIFY(scene->nodeForUID(added));

        // Searched, closed by Escape, and Next Actions reached by its key.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+f")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("F")}));
        QTRY_VERIFY(!scene->model()->searchString().isEmpty());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(scene->model()->searchString().isEmpty());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+2")}));
        QTRY_COMPARE(scene->currentProjectUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Asked at the start, the side bar stays shut and the choice is kept.
    void sideBarStartsCollapsedWhenAsked()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemUIShowInspectorOnStartup"), 0},
                                    {QStringLiteral("SideBarInspectorVisible"), 1}}));

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        auto *bar = window->findChild<QQuickItem *>(QStringLiteral("mapSideBarRight"));
        QVERIFY(bar);
        QTRY_VERIFY(rawAppSettings().value(QStringLiteral("SideBarInspectorVisible")).toInt() == 0);
        QCOMPARE(bar->state(), QStringLiteral("collapsed"));
        QQuickItem *root = mapLayoutItem(window);
        QCOMPARE(bar->width(), 32 * root->property("pixelScaleFactor").toDouble());
        QVERIFY(bar->isVisible());
    }

    // The parts made after the first frame stay hidden: once they are
    // made and drawn and the start's short animations have ended, nothing
    // on screen changes, and the window asks for no frame while no input
    // comes (the preloads three seconds after the start are left out of
    // the second watched).
    void aSettledStartAsksForNoFrame()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks(kFixtureTasks));
        QElapsedTimer sinceShown;
        MainWindowHarness harness(mainDocument());
        auto *shownWindow = qobject_cast<QQuickWindow *>(harness.root);
        QVERIFY(shownWindow);
        connect(shownWindow, &QWindow::visibleChanged, this, [&sinceShown](bool visible) {
            if (visible && !sinceShown.isValid())
                sinceShown.start();
        });
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        QVERIFY(sinceShown.isValid());
        std::atomic<int> asked{0};
        const QMetaObject::Connection counted = connect(
            window, &QQuickWindow::beforeSynchronizing, window, [&asked] { ++asked; }, Qt::DirectConnection);
        // The frame that takes in what the first frame's work made, and the
        // start's own short animations.
        QTRY_VERIFY(asked > 0);
        QTest::qWait(400);
        const qint64 watched = qMin<qint64>(1000, 2800 - sinceShown.elapsed());
        QVERIFY2(watched >= 500, "the start took too long to leave a watched half second before the preloads");
        asked = 0;
        QTest::qWait(int(watched));
        disconnect(counted);
        QCOMPARE(asked.load(), 0);
    }

    // Three new databases in a row, each given a task: each starts without
    // the task of the one before, and Qt's SQL layer writes nothing, as it
    // would if a handle still held the connection made anew.
    void threeNewDatabasesInARowStartClean()
    {
        QStringList written;
        {
            const TraceCapture capture(false);
            for (int round = 0; round < 3; ++round) {
                QVERIFY(startOnNewDatabase({}));
                QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid like 'FRESH-%'")).toInt(), 0);
                QVERIFY(addInboxTasks({QStringLiteral("FRESH-%1").arg(round)}));
            }
            written = TraceCapture::messages();
        }
        QCOMPARE(written.filter(QStringLiteral("QSql")), QStringList());
    }

private:
    QQuickItem *part(QQuickItem *root, const char *name)
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

    // The default start keeps the side bar open, telling that no task is
    // selected.
    void checkSideBarStartsOpen(QQuickItem *root, double scale)
    {
        QQuickItem *bar = part(root, "mapSideBarRight");
        QCOMPARE(bar->state(), QStringLiteral("expanded"));
        QTRY_COMPARE(bar->width(), 300 * scale);
        QQuickItem *message = part(root, "noSelectionLabel");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("text").toString(), QStringLiteral("No item selected.<br>Click to hide."));
        QVERIFY(!part(root, "sbrInspectorLoader_")->isVisible());
        QVERIFY(part(root, "sbrCollapsedFrame")->property("visible").toBool() == false);
    }

    // Down selects the next task; the inspector shows it and its buttons.
    void inspectorFollowsDown(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene, double scale)
    {
        const QString first = scene->currentUID();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
        QTRY_VERIFY(scene->currentUID() != first);
        QQuickItem *loader = part(root, "sbrInspectorLoader_");
        auto *inspector = loader->property("item").value<QQuickItem *>();
        QTRY_COMPARE(inspector->property("itemUID").toString(), scene->currentUID());
        QTRY_VERIFY(inspector->isVisible());
        QVERIFY(!part(root, "noSelectionLabel")->isVisible());
        QVERIFY(part(root, "navBarImportantButton_")->isVisible());
        QVERIFY(part(root, "navBarNextTaskButton_")->isVisible());
        const QString title = scalar(QStringLiteral("select name from aiitems where uid = ?"),
                                     {scene->currentUID()}).toString();
        QCOMPARE(inspector->property("itemTitle").toString(), title);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("container-inspector-%1.png").arg(scale))));
    }

    // The star button sets bit 0 of the task's flags, with one log row.
    void importantButtonSetsTheFlag(QQuickItem *root, AIActionMapWidget *scene)
    {
        const QString uid = scene->currentUID();
        const QString flagged = QStringLiteral("select flagged from aiitems where uid = ?");
        const QString logged = QStringLiteral("select count(*) from aisynclog where uid = ?");
        const int before = scalar(flagged, {uid}).toInt();
        QVERIFY((before & 1) == 0);
        const int logBefore = scalar(logged, {uid}).toInt();
        QVERIFY(clickOn(part(root, "navBarImportantButton_")));
        QTRY_COMPARE(scalar(flagged, {uid}).toInt(), before | 1);
        QCOMPARE(scalar(logged, {uid}).toInt(), logBefore + 1);
        QTRY_VERIFY(part(root, "navBarImportantButton_")->property("isImportant").toBool());
        QCOMPARE(scene->currentUID(), uid);
    }

    // The inspector asks for the duration picker, as a tap on its row does:
    // it opens left of the side bar, pointing at the timeline row; a chosen
    // duration is stored in minutes, and a press on the shade closes it.
    void durationPickerFromTheInspector(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene,
                                        double scale)
    {
        auto *inspector = part(root, "sbrInspectorLoader_")->property("item").value<QQuickItem *>();
        QVERIFY(inspector);
        QQuickItem *picker = part(root, "taskDurationPicker");
        QQuickItem *bar = part(root, "mapSideBarRight");
        QVERIFY(QMetaObject::invokeMethod(inspector, "showDurationPicker"));
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(part(root, "pickerBackgroundOverlay")->isVisible());
        QCOMPARE(picker->x() + picker->width(), bar->x() + 6 * scale);
        QCOMPARE(picker->width(), 380 * scale);
        const double rowY = root->mapFromItem(inspector, QPointF(0, inspector->property("timelineLineY").toDouble())).y();
        QCOMPARE(picker->property("pointToY").toDouble(),
                 rowY + std::floor(inspector->property("labelLineHeight").toDouble() / 2));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("container-picker-%1.png").arg(scale))));

        const QString uid = scene->currentUID();
        const QString logged = QStringLiteral("select count(*) from aisynclog where uid = ?");
        const int logBefore = scalar(logged, {uid}).toInt();
        part(picker, "dateTumblerColumn")->setProperty("currentIndex", 1);
        part(picker, "hourTumblerColumn")->setProperty("currentIndex", 2);
        part(picker, "minunteTumblerColumn")->setProperty("currentIndex", 3);
        QVERIFY(QMetaObject::invokeMethod(picker, "setPressed"));
        QTRY_COMPARE(scalar(QStringLiteral("select duration from aiitems where uid = ?"), {uid}).toInt(), 1575);
        QCOMPARE(scalar(logged, {uid}).toInt(), logBefore + 1);
        QTRY_COMPARE(inspector->property("itemDurationInMinutes").toInt(), 1575);
        QVERIFY(picker->isVisible());

        // A press beside the picker, over the task area.
        QQuickItem *taskArea = part(root, "mapScrollView");
        const QPoint at = taskArea->mapToGlobal(QPointF(20 * scale, taskArea->height() - 20 * scale)).toPoint();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(!picker->isVisible());
        QVERIFY(!part(root, "pickerBackgroundOverlay")->isVisible());
        QCOMPARE(scene->currentUID(), uid);
    }

    void helpOverlayShowsTheShortcuts(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene, double scale)
    {
        QVERIFY(QMetaObject::invokeMethod(scene, "showHelpOverlay"));
        auto *overlay = part(root, "helpOverlayLoader_")->property("item").value<QQuickItem *>();
        QVERIFY(overlay);
        QQuickItem *text = overlay->findChild<QQuickItem *>(QStringLiteral("helpOverlayText_"));
        QVERIFY(text);
        const QString page = text->property("text").toString();
        QVERIFY(page.contains(QLatin1String("<h1>Keyboard Shortcuts</h1>")));
        for (const char *heading : {"Switching between views", "Adding new Items", "Edit", "Navigate",
                                    "Filter Task List", "Printing"})
            QVERIFY2(page.contains(QStringLiteral("<h3>%1</h3>").arg(QLatin1String(heading))), heading);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("container-help-%1.png").arg(scale))));
        scene->hideHelpOverlay();
        QTRY_VERIFY(!part(root, "helpOverlayLoader_")->property("item").value<QQuickItem *>());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
    }

    // The platform's Back key closes the expanded side bar, and the choice
    // is kept for the next start.
    void backKeyCollapsesTheSideBar(QQuickItem *root)
    {
        QQuickItem *bar = part(root, "mapSideBarRight");
        QCOMPARE(bar->state(), QStringLiteral("expanded"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("XF86Back")}));
        QTRY_COMPARE(bar->state(), QStringLiteral("collapsed"));
        QCOMPARE(rawAppSettings().value(QStringLiteral("SideBarInspectorVisible")).toBool(), false);
    }

    // A click on the caption collapses the bar and keeps that for the next
    // start.
    void captionClickCollapses(QQuickItem *root)
    {
        QQuickItem *bar = part(root, "mapSideBarRight");
        QCOMPARE(bar->state(), QStringLiteral("expanded"));
        QVERIFY(clickOn(part(root, "sbrNavigationBarLabel")));
        QTRY_COMPARE(bar->state(), QStringLiteral("collapsed"));
        QTRY_COMPARE(bar->width(), 32 * root->property("pixelScaleFactor").toDouble());
        QCOMPARE(rawAppSettings().value(QStringLiteral("SideBarInspectorVisible")).toBool(), false);
    }

    void checkTaskAreaPlace(QQuickWindow *window, QQuickItem *root, double scale)
    {
        const QRectF ribbon = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBar")));
        const QRectF topBar = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapSideBarTop")));
        const QRectF dock = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("projectDock_")));
        const QRectF taskArea = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapScrollView")));
        QVERIFY(!taskArea.isEmpty());
        QCOMPARE(taskArea.top(), topBar.bottom());
        QVERIFY(topBar.top() >= ribbon.bottom());
        // Nothing stored: the library opens at its default width.
        QCOMPARE(dock.width(), std::trunc(280 * scale));
        QCOMPARE(taskArea.left(), dock.right());
        QCOMPARE(topBar.left(), dock.right());
        QVERIFY(taskArea.right() <= window->width());

        const QImage picture = window->grabWindow();
        QVERIFY(picture.save(artefact(QStringLiteral("container-%1.png").arg(scale))));
        const qreal ratio = picture.width() / qreal(window->width());
        auto pixel = [&](const QRectF &area) {
            return picture.pixelColor((area.center() * ratio).toPoint());
        };
        // The ribbon and the library are drawn, both dark in the default
        // colour style, where the ribbon follows the library's style: the
        // ribbon's tab row (between its tabs and its search field) and the
        // library; the task area's own background shows between the task
        // rows and the side bar's strip.
        const QRectF field = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("searchFieldFrame")));
        const QRectF tabRow(field.left() - 12 * scale, ribbon.top() + 4 * scale, 4, 4);
        QCOMPARE(pixel(tabRow), QColor(QStringLiteral("#252525")));
        QCOMPARE(pixel(dock), QColor(QStringLiteral("#252525")));
        const QRectF free(taskArea.right() - 8 * scale, taskArea.bottom() - 8 * scale, 4, 4);
        QVERIFY(pixel(free) != QColor(QStringLiteral("#f0eff5")));
    }

    void addTaskByCtrlN(AIActionMapWidget *scene)
    {
        const int before = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), before + 1);
        const QString added = scalar(QStringLiteral("select uid from aiitems where aiprojects_uid = ? and uid not in "
                                                    "(?, ?, ?)"),
                                     {QStringLiteral("GLOBAL INBOX"), kFixtureTasks[0], kFixtureTasks[1],
                                      kFixtureTasks[2]})
                                  .toString();
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"),
                        {QStringLiteral("GLOBAL INBOX")}).toInt(), kFixtureTasks.size() + 1);
        QVERIFY(!added.isEmpty());
        QVERIFY(scalar(QStringLiteral("select count(*) from aisynclog where uid = ?"), {added}).toInt() >= 1);
        QTRY_COMPARE(scene->currentUID(), added);
        // The new task opens for editing; Escape ends that.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTest::qWait(100);
    }

    void deleteAndUndoByKeys(AIActionMapWidget *scene)
    {
        const QString first = scene->currentUID();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
        QTRY_VERIFY(scene->currentUID() != first);
        const QString chosen = scene->currentUID();
        QVERIFY(!chosen.isEmpty());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));
        const QString deleted = QStringLiteral("select deleted_flag from aiitems where uid = ?");
        QTRY_COMPARE(scalar(deleted, {chosen}).toInt(), 1);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(scalar(deleted, {chosen}).toInt(), 0);
    }
};

QTEST_MAIN(TestContainerLive)

#include "tst_containerlive.moc"
