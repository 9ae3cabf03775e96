// The project, context and dashboard settings inspectors in the real main
// window under Xvfb, with the real main window and scene controllers over a
// new database: on a project list the controller opens the project settings
// inspector filled from the database, on a context list the context
// settings inspector, on the project dashboard the dashboard settings
// inspector with the tiles stored in the settings; a press on the shade
// closes it again. Pictures of the window are kept under
// artefacts/settings. No by-name look-up of the scene controller may miss
// on the way.

#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/standinserver.h"
#include "tests/views/scenestage.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The uid stands both for the row in aiprojects and for the list to open: it goes to goToProject()
// and is later compared with the inspector's projectUID.
const QString kProject = QStringLiteral("LIVE-SETTINGS-PROJECT");
// The angle brackets are there on purpose. A title taken for markup on its way would lose
// "<shed>", and the top bar, the inspector and its title field are each compared with this exact
// text.
const QString kProjectTitle = QStringLiteral("Garden <shed>");
// Two lines, so that a note cut at the line break or joined into one line on its way from the
// database to projectNote would fail the comparison.
const QString kProjectNote = QStringLiteral("Paint the door\nand fix the roof");
// Stored tiles, and the switches they tick.
const QStringList kTiles{QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW FLAGGED"),
                         QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH")};
// Boolean properties of the dashboard inspector. The name doubles as the failure message of the
// loop that reads it, so a failed run says which switch was wrong.
const char *const kTicked[] = {"displayToday", "displayFlagged", "displayStatsCompletionCurrentMonth"};
// Switches whose tiles are not among the stored ones. Without them the test would also pass on an
// inspector that ticks every switch whatever the settings hold.
const char *const kUnticked[] = {"displayInbox", "displayOverdue", "displayStatsCompletionDaily"};
// One string serves as the stored tile, as the uid of the shown panel and as the argument of
// dashboardShowOptionsForPanel(); the tests compare the stored list with panelUIDs() and so rely
// on the two being equal.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// The tile that the switch of panel code 5 adds and removes. The tests reach the switch by its
// code and the result by this uid, so the two have to be changed together.
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");

// Settings and rows are written before the caller builds its MainWindowHarness, so the window
// starts on them. False means that the new database or the insert failed.
bool startWithAProjectAndTiles()
{
    // Four preview items are stored so that the test can tell a value read from the settings from
    // the six rows the Inbox panel shows in the test that stores no size.
    if (!startOnNewDatabase({{QStringLiteral("dashboardPreviewItems"), 4}}))
        return false;
    // The tiles go in after the new database has been started and before the window exists; the
    // dashboard part of the test expects just these three to be ticked.
    storeDashboardTiles(kTiles);
    return execBound(QStringLiteral("insert into aiprojects (uid, name, comment) values (?, ?, ?)"),
                     {kProject, kProjectTitle, kProjectNote});
}

// Also the stem of the task uids: the tests append "-T0", "-T1" and so on, and build the names of
// the per-project settings from it.
const QString kEditable = QStringLiteral("LIVE-SETTINGS-EDITABLE");
// The tests open this one as ListKind::SharedProject and wait for projectIsReadOnly before they
// try to change it, since a change tried earlier could still meet the project shown before.
const QString kShared = QStringLiteral("LIVE-SETTINGS-SHARED");

// A project of forty tasks, enough for the task view to scroll, and a
// project shared by its owner that this user may only read.
bool startWithEditableAndSharedProjects()
{
    if (!startOnNewDatabase({}))
        return false;
    // The inserts are joined by &&, so the first that fails ends the chain, leaves ok false and
    // keeps the loop below from running at all. The "owner" and "0" in the second row belong to
    // the shared, read-only project; the plain one leaves both columns unset.
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kEditable, QStringLiteral("Allotment")})
              && execBound(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) "
                                          "values (?, ?, ?, ?)"),
                           {kShared, QStringLiteral("Shared plans"), QStringLiteral("owner"), QStringLiteral("0")})
              && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                           {kShared + QStringLiteral("-T0"), QStringLiteral("Shared step"), kShared});
    // The loop runs from 0 to 39, so the last uid ends in "-T39". The project test waits for the
    // node of that uid as the sign that the long list is loaded; another number of tasks needs
    // that wait changed too.
    for (int i = 0; ok && i < 40; ++i)
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {kEditable + QStringLiteral("-T%1").arg(i), QStringLiteral("Bed %1").arg(i), kEditable});
    return ok;
}

// The parent and defaults rows' projects and contexts.
const QString kRowsEstate = QStringLiteral("LIVE-ROWS-ESTATE");
// A child of kEditable in the project tree. Chosen as the parent of kEditable it would close a
// loop, which is why the test expects that choice to change nothing.
const QString kRowsBeds = QStringLiteral("LIVE-ROWS-BEDS");
// The "A" here and the "B" in the next uid settle their order: rowsTaskLinks() sorts by context
// uid, and the expected text names the phone context ahead of the person.
const QString kRowsPhone = QStringLiteral("LIVE-ROWS-A-PHONE");
const QString kRowsAnn = QStringLiteral("LIVE-ROWS-B-ANN");

// contextColumn() and contextUpdates() are tied to this uid, so the context test can check stored
// values of this context alone; the other two serve as choices in the parent picker.
const QString kContext = QStringLiteral("LIVE-SETTINGS-CONTEXT");
const QString kContextParent = QStringLiteral("LIVE-SETTINGS-OFFICES");
const QString kContextChild = QStringLiteral("LIVE-SETTINGS-DESK");

// A context with a note, another to move it under, and one of its own
// children.
bool startWithContexts()
{
    // Has to succeed before the inserts, which go into the database it starts. On failure the
    // function stops here and the test ends at its first QVERIFY.
    if (!startOnNewDatabase({}))
        return false;
    // The note is stored as markup and gives the clear button something to remove. The third row
    // points to the first through super_uid, so "Desk" lies under "Bern", while "Offices" stands
    // on its own.
    return execBound(QStringLiteral("insert into aicontexts (uid, subject, comment) values (?, ?, ?)"),
                     {kContext, QStringLiteral("Bern"), QStringLiteral("<p>Call first</p>")})
           && execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                        {kContextParent, QStringLiteral("Offices")})
           && execBound(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
                        {kContextChild, QStringLiteral("Desk"), kContext});
}

// The column is put into the statement's text, as SQL cannot bind a name. That also lets callers
// pass an expression such as "coalesce(comment, '')", which turns a null into an empty string.
// Pass it only text written in the test, never a value from outside.
QVariant contextColumn(const char *column)
{
    return scalar(QStringLiteral("select %1 from aicontexts where uid=?").arg(QLatin1String(column)), {kContext});
}

// Callers read the count once, then compare with ++updates after each action. From 0, a first
// change must give 1 and a second 2, so an action that logs nothing fails, and so does one that
// logs twice.
int contextUpdates()
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aicontexts' and uid=? "
                                 "and changetype='UPDATE'"),
                  {kContext})
        .toInt();
}

// The change-log rows of a project's updates.
int projectUpdates(const QString &uid)
{
    // Rows of other projects and of other change types are left out. The checks that a read-only
    // project logs nothing therefore count the whole of aisynclog instead, where a row of any
    // table would show.
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiprojects' and uid=? "
                                 "and changetype='UPDATE'"),
                  {uid})
        .toInt();
}
}

// Drives the inspectors of the real window and checks both what they show and what reaches the
// database and the settings. Each test makes its own database first and builds its harness after
// that, so no test depends on rows left by another. The sections alternate for a reason: Qt Test
// runs the private slots that take no arguments as tests, so helpers have to stay under plain
// "private".
class TestSettingsLive : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name, once, ahead of the first test, so what it prepares is shared
    // by the whole class.
    void initTestCase() { setUpLiveDocuments(); }

    // One window goes through two inspectors in turn, which also shows that opening the second
    // leaves the first closed. The project half ends with a real press on the shade, the dashboard
    // half with a call to the controller.
    void settingsInspectorsInTheRealWindow()
    {
        QVERIFY(startWithAProjectAndTiles());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        // Made before the first inspector is opened and read on the last line, so look-ups missed
        // in the project half and in the dashboard half both count.
        SceneTrace lookups;
        QQuickItem *topBar = namedItem(root, "mapExtTopBar");
        QVERIFY(topBar);

        // A project list enables the project inspector only.
        scene->goToProject(kProject);
        // The list comes up after goToProject() has returned, so the title is polled. The two
        // checks that the other actions are off follow the wait for the project action; asked
        // sooner, they could pass just because nothing was enabled yet.
        QTRY_COMPARE(topBar->property("projectTitle").toString(), kProjectTitle);
        QTRY_VERIFY(topBar->property("projectActionEnabled").toBool());
        QVERIFY(!topBar->property("contextActionEnabled").toBool());
        QVERIFY(!topBar->property("dashboardActionEnabled").toBool());
        // The call names no inspector: the list on show decides. Here it brings up the project
        // settings, and the same call on the dashboard further down brings up the dashboard
        // settings.
        scene->showLibraryInspector();
        QQuickItem *projectHost = namedItem(root, "mapExtPSInspector");
        // Checked without a wait, so the inspector has to be visible and filled by the time
        // showLibraryInspector() returns. A change that loads it later would fail here.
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
        // The property on the inspector and the text handed on to its title field are two steps;
        // this checks the second, so a broken binding between them is noticed.
        QCOMPARE(title->property("itemTitle").toString(), kProjectTitle);
        // Right of the library dock, under the bars.
        QQuickItem *dock = namedItem(root, "projectDock_");
        QVERIFY(dock);
        // The offset is tested only while the dock is shown. With a visible dock 250 wide, for
        // example, the inspector has to start at x = 250.
        if (dock->isVisible())
            QCOMPARE(projectHost->x(), dock->width());
        QVERIFY(projectHost->y() > 0);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project.png"))));

        // A press on the shade closes it and keeps the inspector.
        QQuickItem *shade = namedItem(root, "inspectorBackgroundOverlay");
        QVERIFY(shade && shade->isVisible());
        // The press goes 40 inside the shade's right edge at half its height, away from the
        // inspector, which stands at the left. For a shade from 0 to 1200 that is x = 1160. The
        // rectangle is in scene coordinates, and xdotool needs screen ones, hence mapToGlobal().
        const QRectF area = sceneRect(shade);
        // With --sync xdotool waits for the focus to arrive before it returns, so the press that
        // follows does not race the window manager.
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        const QPoint at = window->mapToGlobal(QPointF(area.right() - 40, area.center().y()).toPoint());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        // The press travels through the X server and is handled by the event loop later, so hiding
        // is polled. Once the host is hidden, the controller's own view of it is compared at once.
        QTRY_VERIFY(!projectHost->isVisible());
        QVERIFY(!scene->isLibraryInspectorVisible());
        // The same item, compared by pointer: closing hides the inspector and does not destroy it,
        // so look-ups made before stay valid when it is shown again.
        QCOMPARE(namedItem(root, "mapExtPSInspectorDetails"), project);

        // The dashboard enables the dashboard inspector, which shows the
        // tiles stored in the settings.
        harness.controller.goToProjectDashboard();
        QTRY_VERIFY(topBar->property("dashboardActionEnabled").toBool());
        QVERIFY(!topBar->property("projectActionEnabled").toBool());
        scene->showLibraryInspector();
        QQuickItem *dashboardHost = namedItem(root, "mapExtDashboardInspector");
        QVERIFY(dashboardHost && dashboardHost->isVisible());
        // The project host was closed by the shade before; this checks that opening the inspector
        // for the dashboard did not bring it back beside the new one.
        QVERIFY(!projectHost->isVisible());
        QQuickItem *dashboard = namedItem(root, "mapExtDashboardInspectorDetails");
        QVERIFY(dashboard && dashboard->isVisible());
        for (const char *name : kTicked)
            QVERIFY2(dashboard->property(name).toBool(), name);
        for (const char *name : kUnticked)
            QVERIFY2(!dashboard->property(name).toBool(), name);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 4);
        // The loops above read the inspector's properties; these two lines read the switch items
        // themselves, one that should be highlighted and one that should not, to show that the
        // properties reach the buttons.
        QCOMPARE(panelSwitch(dashboard, 2)->property("segmentSelected").toBool(), true);
        QCOMPARE(panelSwitch(dashboard, 0)->property("segmentSelected").toBool(), false);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard.png"))));
        scene->hideLibraryInspector();
        QVERIFY(!dashboardHost->isVisible());

        // The missed names are joined into the failure message, since isEmpty() alone would not
        // say which look-up failed.
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The inspector's rows reach the real controllers: a switch clicked
    // twice stores the panels as they were, a panel switched off and on
    // goes last, a preview size is stored and shown, and a fill of
    // unchanged settings changes nothing in the document.
    void dashboardSettingsDriveTheRealControllers()
    {
        QVERIFY(startOnNewDatabase({}));
        // Three tiles in a known order, Inbox first. The order matters as much as the content:
        // later steps expect Inbox to move from first place to last.
        storeDashboardTiles({kInbox, QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW OVERDUE")});
        // Ten tasks, two more than the preview of eight picked below. With eight or fewer the row
        // count would not show whether the limit works.
        QVERIFY(addInboxTasks(taskUIDs(10)));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *dashboard = openedDashboardInspector(harness, root);
        QVERIFY(dashboard);

        // Read back from the settings and kept, so that the second click can be compared with what
        // was really stored at the start.
        const QStringList stored = storedDashboardTiles();
        // A QPointer turns null when its item is destroyed. If a reload rebuilt the rows instead
        // of updating them, the last comparison of the test would see null against a new item and
        // fail.
        const QPointer<QQuickItem> inboxSwitch = panelSwitch(dashboard, 0);
        // Raises the switch's signal directly with no pointer involved, so neither scrolling nor
        // focus is needed. The switch is looked up anew for each step and not kept, so the step
        // does not rely on the row surviving the last reload.
        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 5), "triggered", Q_ARG(int, 0)));
        QCOMPARE(storedDashboardTiles(), stored + QStringList{kSomeday});
        QCOMPARE(panelUIDs(scene).last(), kSomeday);
        QVERIFY(panelSwitch(dashboard, 5)->property("segmentSelected").toBool());
        QVERIFY(QMetaObject::invokeMethod(panelSwitch(dashboard, 5), "triggered", Q_ARG(int, 0)));
        // Appending and removing have to cancel out: Inbox, Today, Overdue gains Someday at its
        // end and loses it again, and the three that were there keep their order.
        QCOMPARE(storedDashboardTiles(), stored);
        QVERIFY(!panelSwitch(dashboard, 5)->property("segmentSelected").toBool());

        // Switching off takes Inbox out and leaves Today, Overdue; switching on appends it, which
        // gives Today, Overdue, Inbox. The old place is not remembered, and both the settings and
        // the shown panels have to follow.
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
        // The argument is the index of the segment, not the number of rows. Index 2 is stored as
        // 8, and the checks below read both: 8 in the settings and the inspector, 2 on the picker.
        QVERIFY(QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, 2)));
        QCOMPARE(appSettings().value(QStringLiteral("dashboardPreviewItems")).toInt(), 8);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 8);
        QCOMPARE(picker->property("segmentSelected").toInt(), 2);
        // Ten Inbox tasks cut to eight rows, so the limit has to have reached the scene and not
        // just the settings. The loop after it allows fewer, as other panels may have fewer tasks.
        QCOMPARE(rowsOfPanel(scene, kInbox), 8);
        for (const QString &uid : panelUIDs(scene))
            QVERIFY2(rowsOfPanel(scene, uid) <= 8, qPrintable(uid));

        // The spies are attached here, after the clicks, so the changes those made are not
        // counted. The reload writes the values already shown; a sum of zero means that no
        // property of the inspector announced a change.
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
        // No tiles are stored by the test, so the panels are those the program shows by default.
        // The expectations are therefore read from storedDashboardTiles() and not written out.
        QVERIFY(startOnNewDatabase({}));
        // Seven tasks are one more than the first preview of six and three more than the later one
        // of four, so both counts come from the limit and not from a shortage of tasks.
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
        // Guards the comparison that follows: with nothing stored and nothing highlighted, two
        // empty lists would be equal and prove nothing.
        QVERIFY(!storedDashboardTiles().isEmpty());
        QCOMPARE(highlightedPanels(dashboard), storedDashboardTiles());

        // A real click goes to a place on the screen, so the rows have to be scrolled before the
        // switch can be hit. The other dashboard test raises the signal itself and can do without
        // this.
        scrollDetailsTo(dashboard, namedItem(dashboard, "extInspectorPanel7"), true);
        QVERIFY(clickOn(panelSwitch(dashboard, 5)));
        // Panels, settings and highlight are three results of one click. The first is polled
        // because the click arrives through the X server, and the highlight is polled again on its
        // own.
        QTRY_COMPARE(panelUIDs(scene).last(), kSomeday);
        QCOMPARE(storedDashboardTiles().last(), kSomeday);
        QTRY_VERIFY(panelSwitch(dashboard, 5)->property("segmentSelected").toBool());
        // A frame is awaited before the grab, so the picture shows the highlight that was just
        // checked and not the frame drawn before it.
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-dashboard-someday-light.png"))));
        // Style 5 turns the inspector dark and 4 turns it light again, as inspectorDarkUIStyle
        // shows. Storing the number is one step and loadInspectorUIStyle() the other, which has
        // the open inspector take it up without being opened anew.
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
        // Six rows out of seven tasks: the preview size in force before one is picked.
        QTRY_COMPARE(rowsOfPanel(scene, kInbox), 6);
        QQuickItem *picker = namedItem(dashboard, "extInspectorDefaultsPicker");
        QVERIFY(picker);
        QQuickItem *fourItems = visualItem(picker, "segment0MouseArea");
        QVERIFY(fourItems);
        // Clicks the first segment by its own mouse area, with the index 0 standing for four rows.
        // Six rows then become four, and no other panel may list more.
        QVERIFY(clickOn(fourItems));
        QTRY_COMPARE(rowsOfPanel(scene, kInbox), 4);
        for (const QString &uid : panelUIDs(scene))
            QVERIFY2(rowsOfPanel(scene, uid) <= 4, qPrintable(uid));

        scene->dashboardShowOptionsForPanel(kInbox);
        QQuickItem *menu = nullptr;
        // The menu is looked up again on every try, because it may not exist when the call
        // returns. The assignment inside the condition leaves the found item in "menu" for the
        // check further down that it has closed.
        QTRY_VERIFY((menu = root->findChild<QQuickItem *>(QStringLiteral("dashboardPanelActionPicker")))
                    && menu->isVisible());
        // The container's shade over an open menu takes the pointer's wheel
        // turns and presses, so the content is flicked by hand. Scrolled to
        // the bottom before, it moves up.
        QQuickItem *view = namedItem(dashboard, "extInspectorScrollView");
        // The position has to be above zero, or the flick below would have no way to go and the
        // wait for a smaller value would run out.
        const qreal scrolled = view->property("contentY").toReal();
        QVERIFY(scrolled > 0);
        // A positive vertical velocity moves the content down and so makes contentY smaller, which
        // is what the next line waits for. The menu has to close because the rows moved, as
        // nothing else is pressed.
        QVERIFY(QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 1500)));
        QTRY_VERIFY(view->property("contentY").toReal() < scrolled);
        QTRY_VERIFY(!menu->isVisible());

        // Called twice, this hides the inspector and shows it again. Each call waits for its
        // effect, as a second toggle sent too soon would meet an inspector not yet hidden.
        QVERIFY(QMetaObject::invokeMethod(namedItem(root, "mapExtRibbonBar"), "toggleInspector"));
        QTRY_VERIFY(!dashboard->isVisible());
        QVERIFY(QMetaObject::invokeMethod(namedItem(root, "mapExtRibbonBar"), "toggleInspector"));
        QTRY_VERIFY(dashboard->isVisible());
        QCOMPARE(highlightedPanels(dashboard), storedDashboardTiles());
        // Index 0 and the value 4 are the two sides of the same choice; after reopening, both have
        // to agree with the size picked before.
        QCOMPARE(picker->property("segmentSelected").toInt(), 0);
        QCOMPARE(dashboard->property("displayPreviewItems").toInt(), 4);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The project inspector opened from the list's title, as a user does:
    // a tab and a typed name are stored with one change-log row each, a
    // wheel turn over it leaves the task view where it is, and a read-only
    // shared project stores nothing.
    void projectInspectorStoresTheUsersChanges()
    {
        // The forty tasks of the editable project matter only for the wheel part of the test,
        // which needs a task view with room to scroll.
        QVERIFY(startWithEditableAndSharedProjects());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        // Keys sent by xdotool go to the window that holds the focus, so typing below depends on
        // this step.
        QVERIFY(focusWindow(window));
        QVERIFY(showProjectList(harness, kEditable));
        // The node of the last inserted task is awaited for up to ten seconds, so the wheel part
        // does not start on a half loaded list.
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kEditable + QStringLiteral("-T39")), 10000);
        QQuickItem *projectHost = namedItem(root, "mapExtPSInspector");
        QVERIFY(projectHost);
        QQuickItem *titlePicker = namedItem(root, "mapExtTopBarProjectTitlePickerMouseArea");
        QVERIFY(titlePicker);
        QTRY_VERIFY(namedItem(root, "mapExtTopBar")->property("projectActionEnabled").toBool());
        // The list's title opens its menu, whose Edit opens the inspector.
        QVERIFY(clickOn(titlePicker));
        QQuickItem *menu = namedItem(root, "actionBarActionPicker");
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // The row is looked up by the lambda and not before the call, so a menu still opening or
        // moving is looked at again until its first row can be hit.
        QVERIFY(clickWhenSettled([menu] { return pickerRow(menu, "pickerForActionListRows_", 0); }));
        QTRY_VERIFY(projectHost->isVisible());
        QQuickItem *details = namedItem(root, "mapExtPSInspectorDetails");
        QVERIFY(details);
        QTRY_COMPARE(details->property("projectUID").toString(), kEditable);
        QVERIFY(!details->property("itemIsLoading").toBool());
        QCOMPARE(namedItem(details, "extInspectorTypePicker")->property("segmentSelected").toInt(), 0);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project-header.png"))));

        // The base for the counts that follow. The stored value is always waited for first and the
        // log compared after it, so the count is not read before the change was made.
        int updates = projectUpdates(kEditable);
        QQuickItem *folder = tab(details, "segment_1");
        QVERIFY(folder);
        QVERIFY(clickOn(folder));
        // The tab's index is the stored category: "segment_1" gives 1. The property is compared
        // too, so the open inspector has to follow what was stored.
        QTRY_COMPARE(scalar(QStringLiteral("select category from aiprojects where uid=?"), {kEditable}).toInt(), 1);
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QCOMPARE(details->property("projectCategory").toInt(), 1);

        // Clicking the preview text turns the title into a field. The wait for isEditing matters,
        // since keys sent before the field has the focus would go astray.
        QVERIFY(clickOn(namedItem(details, "textPreview")));
        QTRY_VERIFY(details->property("isEditing").toBool());
        // Moves the cursor behind the present name, so the typed " bed", with its leading blank,
        // makes "Allotment bed" and does not replace or split "Allotment".
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral(" bed")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(scalar(QStringLiteral("select name from aiprojects where uid=?"), {kEditable}).toString(),
                     QStringLiteral("Allotment bed"));
        QVERIFY(!details->property("isEditing").toBool());
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project-stored.png"))));

        // The task view scrolls under a wheel turn of its own, never under
        // one over the inspector.
        QQuickItem *tasks = namedItem(root, "flickableItem");
        QVERIFY(tasks);
        // The position the task view must still have after the turns over the inspector, and must
        // exceed after the turns made over the view itself.
        const qreal taskY = tasks->property("contentY").toReal();
        QQuickItem *rows = namedItem(details, "extInspectorScrollView");
        QVERIFY(pointerTo(rows->mapToGlobal(QPointF(rows->width() / 2, rows->height() / 2)).toPoint()));
        // X11 reports the wheel as buttons, and button 5 is one turn down. Three turns are sent so
        // that a leak to the view behind would move it clearly.
        for (int turn = 0; turn < 3; ++turn)
            QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("5")}));
        // A plain wait, because the expected result is that nothing happens and there is no change
        // to poll for. It gives a wrongly passed on turn time to take effect.
        QTest::qWait(200);
        QCOMPARE(tasks->property("contentY").toReal(), taskY);
        scene->hideLibraryInspector();
        QTRY_VERIFY(!projectHost->isVisible());
        // The counterpart of the check above: the same three turns, now with the inspector closed
        // and the pointer over the tasks, have to scroll. Without it, turns that never arrived
        // would look like an inspector that holds them back.
        QVERIFY(pointerTo(tasks->mapToGlobal(QPointF(tasks->width() / 2, tasks->height() / 2)).toPoint()));
        for (int turn = 0; turn < 3; ++turn)
            QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("5")}));
        QTRY_VERIFY(tasks->property("contentY").toReal() > taskY);

        // A shared project the user may only read.
        harness.controller.listController()->reloadItemsBySelection(kShared, ListKind::SharedProject, 0, 0, QString(),
                                                                    AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        // The window stays open and changes over to the shared project. The steps below count on
        // the read-only state, so it is awaited before the inspector is opened again.
        QTRY_VERIFY(namedItem(root, "mapExtTopBar")->property("projectIsReadOnly").toBool());
        QVERIFY(QMetaObject::invokeMethod(root, "showProjectSettingsOverlay"));
        QTRY_VERIFY(projectHost->isVisible());
        QTRY_COMPARE(details->property("projectUID").toString(), kShared);
        // The whole log, not just this project's updates, so a refused change that wrote any other
        // row would be noticed as well.
        const int rowsBefore = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();
        QQuickItem *meeting = tab(details, "segment_2");
        QVERIFY(meeting);
        QVERIFY(clickOn(meeting));
        QVERIFY(clickOn(namedItem(details, "itemFlaggedMouseArea")));
        QVERIFY(clickOn(namedItem(details, "textPreview")));
        // The field does open for a read-only project; the refusal is expected when the name is
        // entered. That is why the test types a name and presses Return instead of expecting the
        // click to fail.
        QTRY_VERIFY(details->property("isEditing").toBool());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Mine")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(!details->property("isEditing").toBool());
        // Gives a late write time to arrive before the counts and columns are compared, as an
        // unchanged value cannot be waited for.
        QTest::qWait(200);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), rowsBefore);
        QCOMPARE(scalar(QStringLiteral("select name from aiprojects where uid=?"), {kShared}).toString(),
                 QStringLiteral("Shared plans"));
        // Coalesce makes a column that was never set read as 0. The inserted row leaves category
        // and flagged unset, so both "untouched" and "stored as 0" pass, and a stored 2 from the
        // clicked tab fails.
        QCOMPARE(scalar(QStringLiteral("select coalesce(category, 0) from aiprojects where uid=?"), {kShared}).toInt(),
                 0);
        QCOMPARE(scalar(QStringLiteral("select coalesce(flagged, 0) from aiprojects where uid=?"), {kShared}).toInt(),
                 0);
        scene->hideLibraryInspector();
    }

    // The status, colour, timeline and note rows of the real inspector
    // store what the user picks, one change-log row each, and a note's
    // remote pictures are never fetched.
    void projectInspectorRowsStoreTheUsersPicks()
    {
        // Its address is put into the note as the source of a picture. A request for that picture
        // would appear in the server's log, so an empty log shows that nothing was fetched.
        StandInServer server;
        // The note mixes bold text, a remote picture and one embedded as data. The preview has to
        // keep the first and the last, so a filter that simply drops the markup or every picture
        // fails too.
        const QString note = QStringLiteral("<p><b>Seeds</b><img src=\"%1/pixel.png\"><img src=\"data:image/png;"
                                            "base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                                            "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==\"></p>")
                                 .arg(server.baseUrl());
        QVERIFY(startOnNewDatabase({}));
        // A list made by the program holds its view type above the marker.
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name, comment, viewsettings) values (?, ?, ?, ?)"),
                          {kEditable, QStringLiteral("Allotment"), note, QStringLiteral("16")}));
        // The note's clear button asks before it acts. The scripted service answers from its queue
        // and records the question, so the test is not held up by a dialog waiting for a user.
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        // Runs however the test function is left, also when a failed QVERIFY returns early, so the
        // next test does not inherit this service. It is declared ahead of the harness and C++
        // destroys in reverse order, so the window is gone before the service is taken away.
        const auto restore = qScopeGuard([] { DialogService::setInstance(nullptr); });
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(focusWindow(window));
        QVERIFY(showProjectList(harness, kEditable));
        QQuickItem *projectHost = namedItem(root, "mapExtPSInspector");
        QVERIFY(projectHost);
        QTRY_VERIFY(namedItem(root, "mapExtTopBar")->property("projectActionEnabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(root, "showProjectSettingsOverlay"));
        QTRY_VERIFY(projectHost->isVisible());
        QQuickItem *details = namedItem(root, "mapExtPSInspectorDetails");
        QVERIFY(details);
        QTRY_COMPARE(details->property("projectUID").toString(), kEditable);
        // The stored view settings are 16, yet the picker has to show colour 0: the view type held
        // in the same number must not be read as part of the colour.
        QCOMPARE(namedItem(details, "extInspectorMarkerColorPicker")->property("itemColor").toInt(), 0);
        const QString preview = namedItem(details, "extInspectorNotePreview")->property("text").toString();
        QVERIFY2(preview.contains(QStringLiteral("<b>Seeds</b>")) && preview.contains(QStringLiteral("data:image")),
                 qPrintable(preview));
        QVERIFY(nextFrame(window));
        QTest::qWait(300);
        // Checked after a drawn frame and a further pause, as a picture would be requested only
        // once the preview is laid out. The requests seen become the failure message.
        QVERIFY2(server.log.isEmpty(), qPrintable(server.log.join('\n')));
        // Leaving out the remote picture is a matter of display. The stored note has to be the
        // inserted text, character for character.
        QCOMPARE(scalar(QStringLiteral("select comment from aiprojects where uid=?"), {kEditable}).toString(), note);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project-rows-light.png"))));

        int updates = projectUpdates(kEditable);
        // Looks for the segment inside the named control, because names such as "segment1" or
        // "segment2" recur in several pickers. A missing control or segment gives false, so the
        // calling QVERIFY fails instead of a null item being clicked.
        const auto pick = [details](const char *control, const char *child) {
            QQuickItem *parent = namedItem(details, control);
            QQuickItem *item = parent ? visualItem(parent, child) : nullptr;
            return item && clickOn(item);
        };
        // Two pickers with similar columns: this one writes runstatus, the traffic light below
        // writes status. Each check reads its own column, so a mix-up between them is noticed.
        QVERIFY(pick("extInspectorProjectStatusPicker", "segment1"));
        QTRY_COMPARE(scalar(QStringLiteral("select runstatus from aiprojects where uid=?"), {kEditable}).toInt(), 1);
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QVERIFY(pick("extInspectorTrafficLightPicker", "segment2"));
        QTRY_COMPARE(scalar(QStringLiteral("select status from aiprojects where uid=?"), {kEditable}).toInt(), 2);
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QVERIFY(pick("extInspectorMarkerColorPicker", "colorBlock3"));
        // Colour 3 joins the view type that was there: 16 is 0x10, and with 3 in the low digit it
        // becomes 0x13, or 19. Storing a bare 3 would lose the view type. The context test has no
        // such type stored and expects 3.
        QTRY_COMPARE(scalar(QStringLiteral("select viewsettings from aiprojects where uid=?"), {kEditable}).toInt(),
                     0x13);
        QCOMPARE(projectUpdates(kEditable), ++updates);

        // The start date through the in-place calendar.
        QQuickItem *timeline = namedItem(details, "extInspectorTimeline");
        scrollDetailsTo(details, timeline);
        QVERIFY(clickOn(namedItem(details, "extInspectorStartDatePicker")));
        QTRY_VERIFY(timeline->property("inPlacePickerVisible").toBool());
        // Open, the row has grown by the calendar: the rows scrolled to their
        // end show it whole.
        QQuickItem *rows = namedItem(details, "extInspectorScrollView");
        // The height is awaited first, since the end position depends on it. With content 900 high
        // in a view of 600, contentY becomes 900 - 600 = 300; worked out before the row has grown,
        // it would stop short of the calendar.
        QTRY_VERIFY(rows->property("contentHeight").toReal() > rows->height());
        rows->setProperty("contentY", rows->property("contentHeight").toReal() - rows->height());
        QVERIFY(nextFrame(window));
        // Scrolling must not close the calendar; without this check a closed one would show up
        // only as a day cell that cannot be found.
        QVERIFY(timeline->property("inPlacePickerVisible").toBool());
        QQuickItem *calendar = namedItem(details, "extInspectorTimelineInPlacePickerCalendar");
        // Leads the calendar to a fixed month, so the cell clicked next does not depend on the day
        // the test runs. The arguments are wrapped as QVariant because that is how untyped
        // parameters of a QML function are declared to invokeMethod().
        QVERIFY(QMetaObject::invokeMethod(calendar, "goToDate", Q_ARG(QVariant, 2025), Q_ARG(QVariant, 0),
                                          Q_ARG(QVariant, 1)));
        QVERIFY(clickWhenSettled([calendar] { return calendarDayCell(calendar, 31); }));
        // Picking the day is not the end of it: the set button is pressed as well, and then the
        // date is looked for in the database. What is checked is that a date arrived, not which
        // one.
        QVERIFY(clickWhenSettled([calendar] { return namedItem(calendar, "setButton"); }));
        QTRY_VERIFY(!scalar(QStringLiteral("select start_dt from aiprojects where uid=?"), {kEditable}).isNull());
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QVERIFY(!timeline->property("inPlacePickerVisible").toBool());
        QTRY_VERIFY(namedItem(details, "extInspectorTimelineStartPreviewLabel")->isVisible());

        // Set on the item itself for the picture and put back afterwards, so the stored style is
        // left alone and the steps that follow run in the light look.
        details->setProperty("inspectorDarkUIStyle", true);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-project-rows-dark.png"))));
        details->setProperty("inspectorDarkUIStyle", false);

        QQuickItem *clear = namedItem(details, "extInspectorNoteClearPicker");
        scrollDetailsTo(details, clear);
        // The answer has to be in the queue before the click, because the question is asked while
        // the click is handled. The 1 is the answer that lets the note be cleared.
        dialogs->messageAnswers.enqueue(1);
        QVERIFY(clickOn(clear));
        QTRY_COMPARE(scalar(QStringLiteral("select coalesce(comment, '') from aiprojects where uid=?"), {kEditable})
                         .toString(),
                     QString());
        // One question for one click; a second would mean that the user is asked twice. The clear
        // button then has to go, as there is no note left.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QTRY_VERIFY(!clear->isVisible());
        // Asked again at the end, so the picks, the calendar and the redraw in the dark look are
        // covered as well as the first display.
        QVERIFY(server.log.isEmpty());
        harness.controller.sceneController()->hideLibraryInspector();
    }

    // The context inspector as a user works it: a type tab, typed fields,
    // the flag, colour and light, the note's clear button and the parent
    // picker, each stored with one change-log row; a field entered and left,
    // or typed into and escaped, stores nothing.
    void contextInspectorStoresTheUsersChanges()
    {
        // The contexts are in place before the window is built, so they can be among the choices
        // of the parent picker.
        QVERIFY(startWithContexts());
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        const auto restore = qScopeGuard([] { DialogService::setInstance(nullptr); });
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;
        QVERIFY(focusWindow(window));
        harness.controller.listController()->reloadItemsBySelection(kContext, ListKind::Context, 0, 0, QString(),
                                                                    AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        // For a context list currentProjectUID() holds the uid of the context, whatever its name
        // says. Waiting for it keeps the inspector from being opened on the list shown before.
        QTRY_COMPARE(scene->currentProjectUID(), kContext);
        QTRY_VERIFY(namedItem(root, "mapExtTopBar")->property("contextActionEnabled").toBool());
        scene->showLibraryInspector();
        QQuickItem *host = namedItem(root, "mapExtCSInspector");
        QVERIFY(host);
        QTRY_VERIFY(host->isVisible());
        QQuickItem *details = namedItem(root, "mapExtCSInspectorDetails");
        QVERIFY(details);
        QTRY_COMPARE(details->property("contextUID").toString(), kContext);
        QVERIFY(!details->property("itemIsLoading").toBool());
        QVERIFY(nextFrame(window));

        int updates = contextUpdates();
        QQuickItem *tabs = namedItem(details, "extInspectorContextTypeSelector");
        QVERIFY(tabs);
        // The tab's index is stored as the context's type. For type 2 the address and map rows
        // have to be visible, which the checks after the stored value confirm.
        QVERIFY(clickOn(visualItem(tabs, "segment_2")));
        QTRY_COMPARE(contextColumn("type").toInt(), 2);
        QCOMPARE(contextUpdates(), ++updates);
        QVERIFY(namedItem(details, "extInspectorAddressStreet")->isVisible());
        QVERIFY(namedItem(details, "extInspectorMapTitle")->isVisible());

        QQuickItem *email = namedItem(details, "extInspectorEmailInput");
        QVERIFY(email);
        scrollDetailsTo(details, email);
        // The apostrophe is chosen with care: it would end a quoted string in a statement put
        // together from text. The address has to come back whole, so the value must reach the
        // database bound or properly quoted.
        QVERIFY(typeIntoField(email, QStringLiteral("o'brien@x.org"), "Return"));
        QTRY_COMPARE(contextColumn("adr_email").toString(), QStringLiteral("o'brien@x.org"));
        QCOMPARE(contextUpdates(), ++updates);

        // Counts the whole log before two edits that must leave no trace: a field entered and left
        // by Return with nothing typed, and one typed into and left by Escape.
        const int rowsBefore = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();
        QVERIFY(typeIntoField(email, QString(), "Return"));
        QQuickItem *alias = namedItem(details, "extInspectorAddressTitleInput");
        QVERIFY(typeIntoField(alias, QStringLiteral("zz"), "Escape"));
        QTest::qWait(200);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), rowsBefore);
        QCOMPARE(contextColumn("coalesce(adr_acronym, '')").toString(), QString());
        // Escape has to undo the typed "zz" on the screen too. The database check alone would pass
        // with the wrong text still showing in the field.
        QCOMPARE(namedItem(alias, "textPreview")->property("text").toString(), QString());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-context.png"))));
        details->setProperty("inspectorDarkUIStyle", true);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-context-dark.png"))));
        details->setProperty("inspectorDarkUIStyle", false);

        scrollDetailsTo(details, namedItem(details, "extInspectorMarkerColor"));
        QVERIFY(clickOn(namedItem(details, "itemFlaggedMouseArea")));
        QTRY_COMPARE(contextColumn("flagged").toInt(), 1);
        QCOMPARE(contextUpdates(), ++updates);
        QVERIFY(clickOn(visualItem(namedItem(details, "extInspectorMarkerColorPicker"), "colorBlock3")));
        // Here the whole number is the colour, since this context was stored without view
        // settings. For a project that has a view type the colour shares the number with it.
        QTRY_COMPARE(contextColumn("viewsettings").toInt(), 3);
        QCOMPARE(contextUpdates(), ++updates);
        QVERIFY(clickOn(visualItem(namedItem(details, "extInspectorTrafficLightPicker"), "segment2MouseArea")));
        QTRY_COMPARE(contextColumn("status").toInt(), 2);
        QCOMPARE(contextUpdates(), ++updates);

        // Queued ahead of the click, as the question needs its answer at once. Here the note's
        // disappearance is checked, while the project test also counts the questions.
        dialogs->messageAnswers.enqueue(1);
        QVERIFY(clickOn(namedItem(details, "extInspectorNoteClearDefaultMouseArea")));
        QTRY_COMPARE(contextColumn("coalesce(comment, '')").toString(), QString());
        QTRY_VERIFY(!namedItem(details, "extInspectorNoteClearPicker")->isVisible());

        // The parent picker: another context, the top level, and one of the
        // context's own children, which would make a loop.
        // The cleared note's picker closing above it moves the row: it is
        // clicked once it keeps its place.
        QVERIFY(clickWhenSettled([details] { return namedItem(details, "extInspectorProjectDefaultMouseArea"); }));
        QQuickItem *picker = namedItem(details, "extInspectorContextSettingsParentInPlacePickerSelector");
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(picker->isVisible(), 10000);
        // Finds the row by uid in the model, then has the list move there, because a list view
        // makes items only for the rows near its visible part. The mode 0 puts the row at the top.
        // A frame later the item is looked up and clicked; an unknown uid gives false.
        const auto pick = [picker, window](const QString &uid) {
            auto *model = qobject_cast<QAbstractItemModel *>(picker->property("contextModel").value<QObject *>());
            const int row = model ? rowOf(model, uid) : -1;
            if (row < 0)
                return false;
            auto *list = picker->findChild<QQuickItem *>(QStringLiteral("pickerContextInlineList"));
            if (list)
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
            nextFrame(window);
            return clickWhenSettled([picker, row] { return pickerRow(picker, "pickerContextInlineList", row); });
        };
        QVERIFY(pick(kContextParent));
        // The database is checked first and the label after it, so the inspector has to show the
        // new parent by its name and not just store its uid.
        QTRY_COMPARE(contextColumn("coalesce(super_uid, '')").toString(), kContextParent);
        QTRY_COMPARE(namedItem(details, "extInspectorContextParentLabel")->property("text").toString(),
                     QStringLiteral("Part of Offices"));
        // The entry with the empty uid is the top level. Choosing it empties super_uid, which also
        // sets up the next step: the refused choice has to leave the column empty.
        QVERIFY(pick(QString()));
        QTRY_COMPARE(contextColumn("coalesce(super_uid, '')").toString(), QString());
        const int beforeLoop = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();
        QVERIFY(pick(kContextChild));
        // The click on the child has to succeed and still change nothing, so there is no new value
        // to poll for. Parent and log are compared after a pause in which a wrong write could have
        // arrived.
        QTest::qWait(200);
        QCOMPARE(contextColumn("coalesce(super_uid, '')").toString(), QString());
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), beforeLoop);
        scene->hideLibraryInspector();
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // A click into an inspector field, the text typed and the key that ends
    // the edit, until the field has let go.
    static bool typeIntoField(QQuickItem *field, const QString &text, const char *endKey)
    {
        // The steps depend on each other and stop at the first that fails: find the field, click
        // its preview, wait until it is in editing. Typing starts after that, as the keys go to
        // whatever holds the focus.
        if (!field || !clickOn(namedItem(field, "textPreview"))
            || !QTest::qWaitFor([field] { return field->property("isEditing").toBool(); }))
            return false;
        // An empty text skips the typing and goes straight to the end key. That is how a test
        // enters a field and leaves it unchanged.
        if (!text.isEmpty()
            && !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}))
            return false;
        // Returns once the field has left editing. A write to the database may still follow, so
        // callers poll the stored value, or pause before they check that nothing was written.
        return xdotool({QStringLiteral("key"), QLatin1String(endKey)})
               && QTest::qWaitFor([field] { return !field->property("isEditing").toBool(); });
    }

    // A tab of the project inspector's category strip; null without it.
    static QQuickItem *tab(QQuickItem *inspector, const char *name)
    {
        // Searches inside the category strip alone, so a name such as "segment_2" cannot match an
        // item of another picker.
        QQuickItem *tabs = namedItem(inspector, "extInspectorTypePicker");
        return tabs ? visualItem(tabs, name) : nullptr;
    }

    // The panels whose switches are highlighted, in the order the settings
    // list them.
    static QStringList highlightedPanels(QQuickItem *dashboard)
    {
        // The tiles are read once here and used for sorting below, so the result can be compared
        // directly with the stored list.
        const QStringList stored = storedDashboardTiles();
        QStringList shown;
        // Goes through all descendants and picks the rows by what they carry. property() gives an
        // invalid value for an item without panelCode, which isValid() filters out; the rest need
        // a switch that is highlighted.
        for (QQuickItem *row : dashboard->findChildren<QQuickItem *>()) {
            const QVariant code = row->property("panelCode");
            QQuickItem *button = row->findChild<QQuickItem *>(QStringLiteral("panelSwitch"));
            if (code.isValid() && button && button->property("segmentSelected").toBool())
                shown << MainWindowQMLIntegrated::dashboardPanelUID(code.toInt());
        }
        // Sorted by place in the stored list, as findChildren() returns the order of the item
        // tree. A highlighted panel that is not stored has index -1 and goes to the front, so the
        // caller's comparison fails, as it should.
        std::sort(shown.begin(), shown.end(), [&stored](const QString &a, const QString &b) {
            return stored.indexOf(a) < stored.indexOf(b);
        });
        return shown;
    }

    // The change signals of the document's own properties, counted.
    class ChangeCounter
    {
    public:
        // Attaches the spies, so changes made before this point are not counted. Build it right
        // before the step to be watched and read count() right after.
        explicit ChangeCounter(QObject *item)
        {
            // Starting at propertyOffset() leaves out what the item inherits, such as position and
            // size, whose changes say nothing about the settings. Properties without a notify
            // signal cannot be watched and are skipped.
            const QMetaObject *meta = item->metaObject();
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                if (meta->property(i).hasNotifySignal())
                    m_spies.push_back(std::make_unique<QSignalSpy>(item, meta->property(i).notifySignal()));
            }
        }
        int count() const
        {
            // A signal shared by two properties has two spies and counts twice. That does no harm
            // to the check for zero, but the sum should not be read as an exact number of changes.
            int changes = 0;
            for (const auto &spy : m_spies)
                changes += spy->count();
            return changes;
        }

    private:
        // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved
        // into the vector. The spies end with the counter.
        std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    };

    // Uids numbered from 0, so a count of 7 ends at "LIVE-DASHBOARD-TASK-6".
    static QStringList taskUIDs(int count)
    {
        QStringList uids;
        for (int i = 0; i < count; ++i)
            uids << QStringLiteral("LIVE-DASHBOARD-TASK-%1").arg(i);
        return uids;
    }

    // The two names have to match those the program stores its settings under; otherwise the tests
    // would read an empty store. QSettings cannot be copied, and the return works because C++17
    // builds the object directly in the caller. Each call makes a new one.
    static QSettings appSettings() { return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")); }

    // Keeps the order in which the scene holds its panels, so comparing with the stored tiles
    // tests the order on the dashboard as well as the choice.
    static QStringList panelUIDs(const AIActionMapWidget *scene)
    {
        QStringList uids;
        for (const QQuickItem *panel : scene->panels())
            uids << panel->property("uid").toString();
        return uids;
    }

    // Counts the scene's nodes by the panel they name. A uid without a panel gives 0 and no error,
    // so tests that expect rows compare with an exact number.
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
        // The row's name is made from the code, for example "extInspectorPanel5" for code 5. The
        // switch is then searched below that row, because all rows name theirs "panelSwitch".
        QQuickItem *row = dashboard->findChild<QQuickItem *>(QStringLiteral("extInspectorPanel%1").arg(code));
        return row ? row->findChild<QQuickItem *>(QStringLiteral("panelSwitch")) : nullptr;
    }

    // The dashboard chosen in the library and its inspector opened by the
    // ribbon's toggle; null if it did not show.
    static QQuickItem *openedDashboardInspector(MainWindowHarness &harness, QQuickItem *root)
    {
        // Expects a closed inspector: the ribbon's call is a toggle and would hide one that is
        // open. The wait before it needs both the enabled action and at least one panel, as
        // callers read the panels straight away.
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
        // The toggle has to show the inspector before it returns, since visibility is asked
        // without a wait. Anything missing or hidden gives null, which the calling test reports.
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

private slots:
    // Participants picked in the project's list: one link and one change-log
    // row each, the list open on its role and ticking the project's links,
    // not those of its task; the chips in name order, and a chip's "X"
    // marking its link deleted. A shared project the user may only read
    // writes nothing by its list or its chips.
    void participantsArePickedInTheList()
    {
        // The shared project with Bob as its owner is made here too, though it is used only in the
        // second half, after the window has been built.
        QVERIFY(startWithPeople());
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {kEditable + QStringLiteral("-T0"), QStringLiteral("Dig"), kEditable}));
        // A decoy: Bob holds role "O" on a task of the project, in the task's link table. If the
        // list looked at the links of tasks, Bob would be ticked although the project has no owner
        // yet.
        QVERIFY(execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                          {QStringLiteral("LIVE-TASK-LINK"), kEditable + QStringLiteral("-T0"), kPeople[1],
                           QStringLiteral("O")}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *details = openedProjectInspector(harness, kEditable);
        QVERIFY(details);
        QQuickWindow *window = details->window();
        QQuickItem *section = namedItem(details, "extInspectorRACI");
        QQuickItem *selector = namedItem(details, "extProjectInspectorRACIInPlacePickerSelector");
        scrollDetailsTo(details, section);
        QVERIFY(clickOn(namedItem(details, "extInspectorRACI_O_Picker")));
        QTRY_VERIFY(section->property("inPlacePickerVisible").toBool());

        // Carla first, then Anna; Bob is the task's owner, not the project's.
        QVERIFY(!isTickedInList(selector, kPeople[1]));
        // Carla is picked ahead of Anna so that the order of picking differs from the order of
        // names. The chips have to come out as Anna, Carla.
        QVERIFY(clickWhenSettled([selector] { return listRowOf(selector, kPeople[2]); }));
        QTRY_COMPARE(projectLinks(kEditable, "O"), 1);
        QCOMPARE(linkChangeRows("INSERT"), 1);
        QVERIFY(section->property("inPlacePickerVisible").toBool());
        // After a pick the list has to stay open, on the same active picker and still on role "O",
        // so that the next click adds another owner without opening it again.
        QCOMPARE(section->property("inPlacePickerActive").toInt(), 0);
        QCOMPARE(selector->property("contextType").toString(), QStringLiteral("O"));
        QVERIFY(clickWhenSettled([selector] { return listRowOf(selector, kPeople[0]); }));
        QTRY_COMPARE(projectLinks(kEditable, "O"), 2);
        QCOMPARE(linkChangeRows("INSERT"), 2);
        QTRY_VERIFY(isTickedInList(selector, kPeople[0]) && isTickedInList(selector, kPeople[2]));
        QVERIFY(!isTickedInList(selector, kPeople[1]));
        // The inspector's own count has to follow the two links, and not just the ticks in the
        // list.
        QCOMPARE(details->property("raci_O_PillCount").toInt(), 2);
        QVERIFY(savePicture(window, "settings-project-participants-list.png"));

        QVERIFY(clickOn(namedItem(details, "extInspectorRACI_O_Picker")));
        QTRY_VERIFY(!section->property("inPlacePickerVisible").toBool());
        QQuickItem *chips = namedItem(details, "extProjectInspectorRACI_O_PillRect");
        // The chips are compared after the list has been closed. Polling is needed because the row
        // may be filled again in the meantime.
        QTRY_COMPARE(chipUIDs(chips), (QStringList{kPeople[0], kPeople[2]}));
        QVERIFY(savePicture(window, "settings-project-participants-chips.png"));
        // The search by name reaches Anna's chip, as the check of the deleted link confirms.
        // Carla's has to be the one left.
        QVERIFY(clickWhenSettled([chips] { return visualItem(chips, "pillMouseArea"); }));
        QTRY_COMPARE(projectLinks(kEditable, "O"), 1);
        // The link's row stays in the table with its flag set, and the log gets an UPDATE and no
        // second kind of row. projectLinks() leaves such rows out, so its count still falls to 1.
        QCOMPARE(scalar(QStringLiteral("select deleted_flag from aiprojectcontext where contextuid=? and projectuid=?"),
                        {kPeople[0], kEditable})
                     .toInt(),
                 1);
        QCOMPARE(linkChangeRows("UPDATE"), 1);
        QTRY_COMPARE(chipUIDs(chips), QStringList{kPeople[2]});

        // The shared project: its list opens and ticks, its chip shows, and
        // neither changes a link.
        QQuickItem *root = settledContainer(harness);
        // The same window goes on to the shared project, so the selector and the chips found
        // earlier have to serve the new project as well.
        harness.controller.listController()->reloadItemsBySelection(kShared, ListKind::SharedProject, 0, 0, QString(),
                                                                    AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        QTRY_VERIFY(namedItem(root, "mapExtTopBar")->property("projectIsReadOnly").toBool());
        QVERIFY(QMetaObject::invokeMethod(root, "showProjectSettingsOverlay"));
        QTRY_COMPARE(details->property("projectUID").toString(), kShared);
        // Taken before the first attempt and compared after the last one, so the four attempts
        // below share a single check of the whole log.
        const int logged = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();
        scrollDetailsTo(details, section);
        QTRY_COMPARE(chipUIDs(chips), QStringList{kPeople[1]});
        QVERIFY(clickWhenSettled([chips] { return visualItem(chips, "pillMouseArea"); }));
        QVERIFY(clickOn(namedItem(details, "extInspectorRACI_O_Picker")));
        QTRY_VERIFY(section->property("inPlacePickerVisible").toBool());
        // Bob's tick is awaited before he is clicked. That click then tries to remove a link and
        // the one on Anna tries to add one, so both directions are refused.
        QTRY_VERIFY(isTickedInList(selector, kPeople[1]));
        QVERIFY(clickWhenSettled([selector] { return listRowOf(selector, kPeople[1]); }));
        QVERIFY(clickWhenSettled([selector] { return listRowOf(selector, kPeople[0]); }));
        // A third way to change the links: a name that no context has. It must create neither a
        // link nor a new context, hence the look for "Dora" in aicontexts below.
        QVERIFY(typeIntoList(selector, QStringLiteral("Dora")));
        QTest::qWait(300);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), logged);
        QCOMPARE(projectLinks(kShared, "O"), 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aicontexts where subject='Dora'")).toInt(), 0);
        // The refused name stays in the field and narrows the list; emptied,
        // the list ticks the owner again.
        QCOMPARE(selector->property("text").toString(), QStringLiteral("Dora"));
        selector->setProperty("text", QString());
        QTRY_VERIFY(isTickedInList(selector, kPeople[1]));
        harness.controller.sceneController()->hideLibraryInspector();
    }

    // With the defaults on values, a default context and a Responsible
    // person picked in their lists: links of the empty type and of "R",
    // logged once each, the lists staying open.
    void defaultContextAndResponsiblePersonArePicked()
    {
        QVERIFY(startWithPeople());
        // Written before the window is built, so the rows for the default values are visible from
        // the start and no picker has to be clicked first.
        QVERIFY(execBound(QStringLiteral("update aiprojects set defaults_behaviour=2 where uid=?"), {kEditable}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *details = openedProjectInspector(harness, kEditable);
        QVERIFY(details);
        QQuickWindow *window = details->window();
        QQuickItem *contexts = namedItem(details, "extInspectorDefaultsContext");
        QTRY_VERIFY(contexts->isVisible());
        QQuickItem *contextList = namedItem(details, "extProjectInspectorDefaultsContextInPlacePickerSelector");
        scrollDetailsTo(details, contexts);
        QVERIFY(clickOnLabelLine(namedItem(details, "extInspectorDefaultsContextLabelFrame")));
        QTRY_VERIFY(contexts->property("inPlacePickerVisible").toBool());
        QVERIFY(clickWhenSettled([contextList] { return listRowOf(contextList, kPeople[1]); }));
        // The empty text asks for links without a type, which is how a default context is told
        // from a person with a role in the same table.
        QTRY_COMPARE(projectLinks(kEditable, ""), 1);
        QCOMPARE(linkChangeRows("INSERT"), 1);
        QVERIFY(contexts->property("inPlacePickerVisible").toBool());
        QTRY_COMPARE(details->property("defaultsContextPillCount").toInt(), 1);
        QVERIFY(savePicture(window, "settings-project-default-contexts.png"));
        // The button on the label line closes the list again. That has to happen ahead of the next
        // section, which lies further down and would be pushed away by an open list.
        QVERIFY(clickOn(namedItem(details, "extInspectorDefaultsContextDefaultPicker")));
        QTRY_VERIFY(!contexts->property("inPlacePickerVisible").toBool());

        QQuickItem *people = namedItem(details, "extInspectorDefaultsRACI");
        QQuickItem *peopleList = namedItem(details, "extProjectInspectorDefaultsRACIInPlacePickerSelector");
        scrollDetailsTo(details, people);
        QVERIFY(clickOnLabelLine(namedItem(details, "extInspectorDefaultsRACILabelFrame")));
        QTRY_VERIFY(people->property("inPlacePickerVisible").toBool());
        // Open, the section has grown by its list: its end brought into view.
        QQuickItem *rows = namedItem(details, "extInspectorScrollView");
        // The rows have to be higher than their view before they are scrolled to the section's
        // end; scrolled sooner, the position would be that of the closed list.
        QTRY_VERIFY(rows->property("contentHeight").toReal() > rows->height());
        scrollDetailsTo(details, people, true);
        QVERIFY(people->property("inPlacePickerVisible").toBool());
        QCOMPARE(peopleList->property("contextType").toString(), QStringLiteral("R"));
        // Bob is already linked as a default context, but under the empty type. The list for "R"
        // must not tick him, so ticks have to be kept apart by type and not by person.
        QVERIFY(!isTickedInList(peopleList, kPeople[1]));
        QVERIFY(clickWhenSettled([peopleList] { return listRowOf(peopleList, kPeople[0]); }));
        QTRY_COMPARE(projectLinks(kEditable, "R"), 1);
        // Two in all: the default context from before and now Anna. linkChangeRows() does not tell
        // types apart, so the count runs on through the whole test.
        QCOMPARE(linkChangeRows("INSERT"), 2);
        QVERIFY(people->property("inPlacePickerVisible").toBool());
        QTRY_COMPARE(details->property("defaults_raci_R_PillCount").toInt(), 1);
        QCOMPARE(projectLinks(kEditable, ""), 1);
        // Bob responsible too, beside his default context.
        QVERIFY(clickWhenSettled([peopleList] { return listRowOf(peopleList, kPeople[1]); }));
        // Bob now has two live links to the project, one of each type. The second must neither be
        // refused as a duplicate nor replace the first.
        QTRY_COMPARE(projectLinks(kEditable, "R"), 2);
        QVERIFY(savePicture(window, "settings-project-default-people.png"));
        QVERIFY(clickOn(namedItem(details, "extInspectorDefaultsRACI_R_Picker")));
        QTRY_VERIFY(!people->property("inPlacePickerVisible").toBool());
        QTRY_COMPARE(chipUIDs(namedItem(details, "extProjectInspectorDefaultsRACI_R_PillRect")),
                     (QStringList{kPeople[0], kPeople[1]}));
        QVERIFY(savePicture(window, "settings-project-default-chips.png"));

        // His default context's chip unlinks only that.
        QQuickItem *contextChips = namedItem(details, "extInspectorDefaultsContextPillRect");
        scrollDetailsTo(details, contexts);
        QVERIFY(clickWhenSettled([contextChips] { return visualItem(contextChips, "pillMouseArea"); }));
        // One context, two links: taking away the chip of the empty type has to leave the two of
        // type "R". A removal by context alone would bring that count down to 1.
        QTRY_COMPARE(projectLinks(kEditable, ""), 0);
        QCOMPARE(projectLinks(kEditable, "R"), 2);
        QTRY_COMPARE(details->property("defaultsContextPillCount").toInt(), 0);
        harness.controller.sceneController()->hideLibraryInspector();
    }

private:
    // Indexed by number in the tests: 0 is Anna, 1 is Bob, 2 is Carla. The names in
    // startWithPeople() follow the same order, and a change to one list needs the same change in
    // the other.
    static inline const QStringList kPeople{QStringLiteral("LIVE-PERSON-ANNA"), QStringLiteral("LIVE-PERSON-BOB"),
                                            QStringLiteral("LIVE-PERSON-CARLA")};

    // Three people, a project, and a shared project the user may only read
    // with Bob as its owner.
    static bool startWithPeople()
    {
        if (!startOnNewDatabase({}))
            return false;
        const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Carla")};
        // Bob is the shared project's owner through a project link of type "O", the kind the list
        // and the chips read. He therefore has a tick and a chip there without any click.
        bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                            {kEditable, QStringLiteral("Allotment")})
                  && execBound(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) "
                                              "values (?, ?, ?, ?)"),
                               {kShared, QStringLiteral("Shared plans"), QStringLiteral("owner"), QStringLiteral("0")})
                  && execBound(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) "
                                              "values (?, ?, ?, ?)"),
                               {QStringLiteral("LIVE-SHARED-OWNER"), kShared, kPeople[1], QStringLiteral("O")});
        // Pairs uid and name by index, so kPeople[0] gets "Anna". The loop is skipped if an
        // earlier insert failed.
        for (int i = 0; ok && i < names.size(); ++i)
            ok = execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"), {kPeople[i], names[i]});
        return ok;
    }

    // The project's inspector opened on its list in the focused window; null
    // if it did not show.
    static QQuickItem *openedProjectInspector(MainWindowHarness &harness, const QString &uid)
    {
        QQuickItem *root = settledContainer(harness);
        QQuickItem *host = root && focusWindow(root->window()) ? namedItem(root, "mapExtPSInspector") : nullptr;
        // The conditions run in order and stop at the first failure: show the list, wait until the
        // top bar allows the project's settings, open them, wait for the host. Opened before the
        // action is enabled, the inspector could meet the list shown before.
        if (!host || !showProjectList(harness, uid)
            || !QTest::qWaitFor([root] {
                   return namedItem(root, "mapExtTopBar")->property("projectActionEnabled").toBool();
               }, 10000)
            || !QMetaObject::invokeMethod(root, "showProjectSettingsOverlay")
            || !QTest::qWaitFor([host] { return host->isVisible(); }, 10000))
            return nullptr;
        QQuickItem *details = namedItem(root, "mapExtPSInspectorDetails");
        // Visible is not enough, as the inspector may still hold another project. Its uid is
        // awaited for up to ten seconds before the item is handed to the test.
        return details && QTest::qWaitFor([details, uid] { return details->property("projectUID").toString() == uid; },
                                          10000)
                   ? details
                   : nullptr;
    }

    // The live links of the project under that type ("" the default contexts).
    static int projectLinks(const QString &project, const char *type)
    {
        // Coalesce makes a null type count as "", and the flag is accepted as 0 or null, since
        // rows inserted by the tests leave it unset. Links marked deleted stay in the table and
        // are not counted.
        return scalar(QStringLiteral("select count(*) from aiprojectcontext where projectuid=? and coalesce(type, '')=? "
                                     "and (deleted_flag = 0 or deleted_flag is null)"),
                      {project, QLatin1String(type)})
            .toInt();
    }

    // Covers the links of every project and type, because the tests want to know that nothing else
    // was logged. Rows that the tests insert themselves do not show up: the first pick is expected
    // to give 1.
    static int linkChangeRows(const char *change)
    {
        return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiprojectcontext' and "
                                     "changetype=?"),
                      {QLatin1String(change)})
            .toInt();
    }

    static QAbstractItemModel *listModel(QQuickItem *selector)
    {
        // The cast gives null for a selector without a model, which the helpers below treat like a
        // list that does not hold the uid.
        return qobject_cast<QAbstractItemModel *>(selector->property("contextModel").value<QObject *>());
    }

    // The list's row of that context once made; null before.
    static QQuickItem *listRowOf(QQuickItem *selector, const QString &uid)
    {
        // Null stands for two cases, a uid the model lacks and a row the view has not made yet.
        // Passed to clickWhenSettled() in a lambda, it is asked again, so a list still filling is
        // not an error.
        QAbstractItemModel *model = listModel(selector);
        const int row = model ? rowOf(model, uid) : -1;
        return row < 0 ? nullptr : pickerRow(selector, "pickerContextInlineList", row);
    }

    static bool isTickedInList(QQuickItem *selector, const QString &uid)
    {
        // Asks the model and not the drawn row, so it works for a row scrolled out of view. The
        // role's number is found by its name, and a uid missing from the model counts as not
        // ticked.
        QAbstractItemModel *model = listModel(selector);
        const int row = model ? rowOf(model, uid) : -1;
        return row >= 0 && model->index(row, 0).data(model->roleNames().key("isSelected")).toBool();
    }

    // A name typed into the list's field and entered.
    static bool typeIntoList(QQuickItem *selector, const QString &name)
    {
        // The click gives the field the focus before the typing starts; Return then enters the
        // name. True means that the keys were sent, not that the name was accepted.
        QQuickItem *field = visualItem(selector, "filterTextInput");
        return field && clickOn(field)
               && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), name})
               && xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    static bool savePicture(QQuickWindow *window, const char *name)
    {
        // Waits for a frame first, so the picture shows the state the test has just checked. False
        // covers a frame that did not come as well as a picture that could not be written.
        return nextFrame(window) && window->grabWindow().save(artefact(QLatin1String(name)));
    }

    // A click on a label line beside its title, away from its buttons.
    static bool clickOnLabelLine(QQuickItem *frame)
    {
        // The point lies 60 from the left edge at half the height, in the frame's own coordinates,
        // and is turned into a screen position for the click.
        return frame && clickAt(frame->mapToGlobal(QPointF(60, frame->height() / 2)).toPoint());
    }

    // The contexts of a chip row's chips, in their order.
    static QStringList chipUIDs(QQuickItem *chips)
    {
        // Each chip carries its context's uid as its object name. The direct children are taken in
        // their order, which is what the tests on name order rely on.
        QStringList uids;
        for (const QQuickItem *chip : chips->childItems())
            uids << chip->objectName();
        return uids;
    }

private slots:
    // The parent list of the real inspector moves the project under another
    // and back to the top, one change-log row each, and leaves it where it
    // is when one of its own sub-projects is chosen; "Project" and "Kanban"
    // are kept for the project, which then opens on the board.
    void projectInspectorMovesTheProjectAndKeepsItsViewStyle()
    {
        QVERIFY(rowsStartWithProjectTree());
        MainWindowHarness harness(mainDocument());
        QQuickItem *details = openedProjectInspector(harness, kEditable);
        QVERIFY(details);
        QQuickWindow *window = details->window();
        AIActionMapWidget *scene = harness.controller.sceneController();

        QQuickItem *row = namedItem(details, "extInspectorProject");
        QQuickItem *label = namedItem(details, "extInspectorProjectParentLabel");
        // The starting point for the moves below: no parent is stored, and the label has to say so
        // in words.
        QCOMPARE(label->property("text").toString(), QStringLiteral("Top Level Project"));
        scrollDetailsTo(details, row);
        QVERIFY(clickOn(namedItem(details, "extInspectorProjectPicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        // The open list shown whole.
        QTRY_COMPARE(row->height(), details->property("labelLineHeight").toReal()
                                        + 220 * details->property("pixelScaleFactor").toReal());
        // Scrolled a second time, after the row has reached its full height. A position worked out
        // while the list was still opening would leave part of it out of view, and its entries
        // could not be clicked.
        scrollDetailsTo(details, row, true);
        QQuickItem *selector = namedItem(details, "extInspectorProjectSettingsInPlacePickerSelector");
        int updates = projectUpdates(kEditable);
        QVERIFY(rowsChooseInList(selector, kRowsEstate));
        QTRY_COMPARE(rowsParentOf(kEditable), kRowsEstate);
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Part of Estate"));
        // After a move the list has to stay open and its filter text empty, or the next two
        // choices would meet a closed or narrowed list.
        QVERIFY(row->property("inPlacePickerVisible").toBool());
        QCOMPARE(selector->property("text").toString(), QString());
        QVERIFY(savePicture(window, "settings-project-parent-list.png"));

        // Beds is a child of the project itself. The click has to land and still change nothing,
        // so the parent, the label and the count, here without ++, are compared after a pause.
        QVERIFY(rowsChooseInList(selector, kRowsBeds));
        QTest::qWait(300);
        QCOMPARE(rowsParentOf(kEditable), kRowsEstate);
        QCOMPARE(projectUpdates(kEditable), updates);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Part of Estate"));

        // The empty uid is the entry for the top level. Going back there is a change like any
        // other and adds one row to the log.
        QVERIFY(rowsChooseInList(selector, QString()));
        QTRY_COMPARE(scalar(QStringLiteral("select super_uid from aiprojects where uid=?"), {kEditable}).toString(),
                     QString());
        QCOMPARE(projectUpdates(kEditable), ++updates);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Top Level Project"));
        QVERIFY(clickOn(namedItem(details, "extInspectorProjectPicker")));
        QTRY_VERIFY(!row->property("inPlacePickerVisible").toBool());

        // The view style is kept in the settings and not in aiprojects, under a prefix followed by
        // the project's uid. So the number of change-log rows must not move while it is set, which
        // is checked below.
        const QString enabledKey = QStringLiteral("DefaultViewStyleEnabledForProject-") + kEditable;
        const QString styleKey = QStringLiteral("DefaultViewStyleForProject-") + kEditable;
        QQuickItem *styleRow = namedItem(details, "extInspectorViewStyle");
        QVERIFY(!styleRow->isVisible());
        scrollDetailsTo(details, namedItem(details, "extInspectorDefaultViewStyle"));
        QVERIFY(rowsClickSegment(details, "extInspectorDefaultViewStylePicker", "segment1"));
        // The first picker only switches the project's own style on. The row with the styles is
        // hidden until then, so it has to be visible before its segment 4 can be clicked.
        QTRY_COMPARE(appSettings().value(enabledKey).toInt(), 1);
        QTRY_VERIFY(styleRow->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(rowsClickSegment(details, "extInspectorViewStylePicker", "segment4"));
        QTRY_COMPARE(appSettings().value(styleKey).toInt(), 4);
        QTRY_COMPARE(namedItem(details, "extInspectorViewStylePicker")->property("segmentSelected").toInt(), 4);
        QCOMPARE(projectUpdates(kEditable), updates);
        QVERIFY(savePicture(window, "settings-project-view-style.png"));

        // "Show" puts the project first among the tiles, "Hide" takes it out.
        storeDashboardTiles({kInbox});
        // The tiles were just set to Inbox alone. "Show" has to give the project and then Inbox,
        // so it goes in front, unlike a panel switched on in the dashboard inspector, which goes
        // last.
        QVERIFY(rowsInView(details, namedItem(details, "extInspectorDashboardPicker")));
        QVERIFY(rowsClickSegment(details, "extInspectorDashboardPicker", "segment1"));
        QTRY_COMPARE(storedDashboardTiles(), (QStringList{kEditable, kInbox}));
        QVERIFY(rowsClickSegment(details, "extInspectorDashboardPicker", "segment0"));
        QTRY_COMPARE(storedDashboardTiles(), QStringList{kInbox});
        QCOMPARE(projectUpdates(kEditable), updates);
        scene->hideLibraryInspector();

        // Another project is opened in between, and its view must not be the board. Otherwise the
        // board seen afterwards could be left over from before and would not show that the stored
        // style is used on opening.
        QVERIFY(showProjectList(harness, kRowsEstate));
        QTRY_VERIFY(scene->mapStyle() != ViewStyle::Kanban);
        QVERIFY(showProjectList(harness, kEditable));
        QTRY_COMPARE_WITH_TIMEOUT(scene->mapStyle(), ViewStyle::Kanban, 10000);
        QVERIFY(savePicture(window, "settings-project-opens-on-board.png"));
    }

    // With the parent list open the inspector is taller than the window.
    // Wheel turns with the pointer over the open list scroll the list while
    // it can, then the inspector, down to the default contexts row; the
    // task view behind stays still.
    void projectInspectorScrollsByWheelWithTheParentListOpen()
    {
        QVERIFY(rowsStartWithProjectTree());
        // Makes the default contexts row visible, which is the place the wheel has to reach; the
        // test checks this before it starts.
        QVERIFY(execBound(QStringLiteral("update aiprojects set defaults_behaviour=2 where uid=?"), {kEditable}));
        // Twenty more projects make the parent list longer than its frame, so the list itself has
        // to scroll before the inspector does.
        for (int i = 0; i < 20; ++i)
            QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                              {QStringLiteral("LIVE-ROWS-PLOT-%1").arg(i), QStringLiteral("Plot %1").arg(i)}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *details = openedProjectInspector(harness, kEditable);
        QVERIFY(details);
        QQuickWindow *window = details->window();
        QQuickItem *tasks = namedItem(settledContainer(harness), "flickableItem");
        QVERIFY(tasks);
        // The task view's position before the first turn, compared with at the end, so a single
        // turn that slips through to it is noticed.
        const qreal taskY = tasks->property("contentY").toReal();

        QQuickItem *row = namedItem(details, "extInspectorProject");
        scrollDetailsTo(details, row);
        QVERIFY(clickOn(namedItem(details, "extInspectorProjectPicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QQuickItem *selector = namedItem(details, "extInspectorProjectSettingsInPlacePickerSelector");
        QQuickItem *list = namedItem(selector, "pickerProjectInlineList");
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height());
        QVERIFY(rowsInView(details, row));
        QQuickItem *view = namedItem(details, "extInspectorScrollView");
        QQuickItem *contexts = namedItem(details, "extInspectorDefaultsContext");
        QVERIFY(contexts->isVisible());
        // Both rectangles are mapped to the scene, where they can be compared, and the row has to
        // lie inside the view whole. The lambda works them out at each call, as the row moves with
        // every turn.
        const auto contextsShown = [view, contexts] {
            const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            return shown.contains(contexts->mapRectToScene(QRectF(0, 0, contexts->width(), contexts->height())));
        };
        // Must be false here: with the row already in view the loop below would not run once, and
        // the test would pass without a turn of the wheel.
        QVERIFY(!contextsShown());
        const qreal viewY = view->property("contentY").toReal();

        // The pointer is placed once and stays there. The same spot first scrolls the list and,
        // with the list at its end, has to move the inspector's rows.
        QVERIFY(pointerTo(list->mapToGlobal(QPointF(list->width() / 2, list->height() / 2)).toPoint()));
        // Ends as soon as the row shows, at the latest after 120 turns, which is about six seconds
        // of pauses. The limit keeps a list that swallows the turns from hanging the test.
        for (int turn = 0; turn < 120 && !contextsShown(); ++turn) {
            QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("5")}));
            QTest::qWait(50);
        }
        // On failure the message gives both positions, which tell whether the turns stuck in the
        // list or never arrived.
        QVERIFY2(contextsShown(), qPrintable(QStringLiteral("rows at %1, list at %2")
                                                 .arg(view->property("contentY").toReal())
                                                 .arg(list->property("contentY").toReal())));
        // Both have to have moved: the list away from its top, and the inspector beyond where it
        // stood. Either alone would mean that one of the two was skipped.
        QVERIFY(list->property("contentY").toReal() > 0);
        QVERIFY(view->property("contentY").toReal() > viewY);
        QVERIFY(row->property("inPlacePickerVisible").toBool());
        QCOMPARE(tasks->property("contentY").toReal(), taskY);
        QVERIFY(savePicture(window, "settings-project-wheel-to-default-contexts.png"));
        harness.controller.sceneController()->hideLibraryInspector();
    }

    // "Values", "High" and "Decision" stored, one change-log row each: a task
    // the program adds to the project itself takes that priority and type
    // and the project's default context and Responsible person; after
    // "None" the next one takes none of them.
    void projectInspectorDefaultsReachTheNextTask()
    {
        QVERIFY(rowsStartWithDefaultLinks());
        MainWindowHarness harness(mainDocument());
        QQuickItem *details = openedProjectInspector(harness, kEditable);
        QVERIFY(details);
        QQuickWindow *window = details->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *priorityRow = namedItem(details, "extInspectorDefaultsPriority");
        // While the project has no default behaviour the rows for the single values are hidden.
        // The first pick in the table below makes them appear.
        QVERIFY(!priorityRow->isVisible());

        int updates = projectUpdates(kEditable);
        // One line for each click: the picker, its segment, the column that has to change and the
        // number expected there. The order counts, as "values" has to be chosen first for the
        // priority and type pickers to be shown at all.
        const struct
        {
            const char *picker;
            const char *segment;
            const char *column;
            int code;
        } picks[] = {{"extInspectorDefaultsPicker", "segment2", "defaults_behaviour", 2},
                     {"extInspectorDefaultsPriorityPicker", "segment3", "task_priority", 3},
                     {"extInspectorDefaultsAIDPicker", "segment2", "task_type", 2}};
        for (const auto &pick : picks) {
            QVERIFY2(rowsInView(details, namedItem(details, pick.picker)), pick.picker);
            QVERIFY2(rowsClickSegment(details, pick.picker, pick.segment), pick.picker);
            // The column is awaited before the log is compared. Each pick has to add one row, so
            // three picks raise the count by three.
            QTRY_COMPARE(rowsProjectNumber(pick.column), pick.code);
            QCOMPARE(projectUpdates(kEditable), ++updates);
            QTRY_VERIFY(priorityRow->isVisible());
            QVERIFY(nextFrame(window));
        }
        QVERIFY(savePicture(window, "settings-project-defaults-values.png"));

        const QString valued = rowsAddTaskToProject(harness);
        QVERIFY(!valued.isEmpty());
        // Compared as text, since taskColumn() returns a string. The 3 and the 2 are the codes
        // picked above, now found on the task itself.
        QCOMPARE(taskColumn(QStringLiteral("priority"), valued), QStringLiteral("3"));
        QCOMPARE(taskColumn(QStringLiteral("task_type"), valued), QStringLiteral("2"));
        // The phone context has an empty role, so its part ends in the colon: "LIVE-ROWS-A-PHONE:
        // LIVE-ROWS-B-ANN:R". The blank belongs to the separator and not to the role.
        QCOMPARE(rowsTaskLinks(valued), kRowsPhone + QStringLiteral(": ") + kRowsAnn + QStringLiteral(":R"));

        QVERIFY(rowsInView(details, namedItem(details, "extInspectorDefaultsPicker")));
        QVERIFY(rowsClickSegment(details, "extInspectorDefaultsPicker", "segment0"));
        // The behaviour alone has to decide. The test does not reset the project's priority, type
        // or links, and still the next task must take none of them.
        QTRY_COMPARE(rowsProjectNumber("defaults_behaviour"), 0);
        QTRY_VERIFY(!priorityRow->isVisible());
        QVERIFY(savePicture(window, "settings-project-defaults-none.png"));
        const QString plain = rowsAddTaskToProject(harness);
        QVERIFY(!plain.isEmpty());
        QCOMPARE(taskColumn(QStringLiteral("priority"), plain), QStringLiteral("0"));
        QCOMPARE(taskColumn(QStringLiteral("coalesce(task_type, 0)"), plain), QStringLiteral("0"));
        QCOMPARE(rowsTaskLinks(plain), QString());
        scene->endEdit(true);
        scene->hideLibraryInspector();
    }

private:
    // A project with a sub-project of its own, and another to move it under.
    static bool rowsStartWithProjectTree()
    {
        // The && chain stops at the first failure. The last row makes Beds a child of the project
        // under test, while Estate has no tie to it and can become its parent.
        return startOnNewDatabase({})
               && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                            {kEditable, QStringLiteral("Allotment")})
               && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                            {kRowsEstate, QStringLiteral("Estate")})
               && execBound(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"),
                            {kRowsBeds, QStringLiteral("Beds"), kEditable});
    }

    // A project whose default links, a context and a Responsible person,
    // are already stored.
    static bool rowsStartWithDefaultLinks()
    {
        // The two links differ in their type: empty for the context and "R" for the person, the
        // same two kinds that picking in the lists creates. They are inserted directly, so this
        // test depends on the defaults alone and not on the pickers.
        return startOnNewDatabase({})
               && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                            {kEditable, QStringLiteral("Allotment")})
               && execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                            {kRowsPhone, QStringLiteral("Phone")})
               && execBound(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?)"),
                            {kRowsAnn, QStringLiteral("Ann"), 1})
               && execBound(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) "
                                           "values (?, ?, ?, ?)"),
                            {QStringLiteral("LIVE-ROWS-LINK-1"), kEditable, kRowsPhone, QString()})
               && execBound(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) "
                                           "values (?, ?, ?, ?)"),
                            {QStringLiteral("LIVE-ROWS-LINK-2"), kEditable, kRowsAnn, QStringLiteral("R")});
    }

    // A real click on the entry of that uid in the open parent list, once
    // the list holds it.
    static bool rowsChooseInList(QQuickItem *selector, const QString &uid)
    {
        // Model and row are looked up at each try, so a list that is still filling is simply asked
        // again. The empty uid finds the entry for the top level; a uid that never comes makes the
        // click fail.
        return clickWhenSettled([selector, uid]() -> QQuickItem * {
            const auto *model = selector->property("projectModel").value<QAbstractItemModel *>();
            const int row = model ? rowOf(model, uid) : -1;
            return row < 0 ? nullptr : pickerRow(selector, "pickerProjectInlineList", row);
        });
    }

    // The inspector's rows scrolled until the whole item shows; the first
    // scroll of a just opened inspector may be undone by its settling.
    static bool rowsInView(QQuickItem *details, QQuickItem *item)
    {
        QQuickItem *view = namedItem(details, "extInspectorScrollView");
        // The scroll is repeated at each try, not just the check, so one that was undone is made
        // again. The row has to lie in the view whole within three seconds, and unlike a bare
        // scrollDetailsTo() the caller learns whether it worked.
        return QTest::qWaitFor([details, item, view] {
            scrollDetailsTo(details, item, true);
            const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return shown.contains(at);
        }, 3000);
    }

    static bool rowsClickSegment(QQuickItem *details, const char *picker, const char *segment)
    {
        // The segment is searched below its picker, as several pickers share the names. A picker
        // or segment not found gives false and no click.
        QQuickItem *parent = namedItem(details, picker);
        QQuickItem *face = parent ? visualItem(parent, segment) : nullptr;
        return face && clickOn(face);
    }

    static QString rowsParentOf(const QString &project)
    {
        // A project at the top may hold null or an empty string as its parent; coalesce makes both
        // read as the empty string.
        return scalar(QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid=?"), {project}).toString();
    }

    // A number column of the project (a column name the test writes itself).
    static int rowsProjectNumber(const char *column)
    {
        // A column never set reads as 0, so the test cannot tell it from a stored 0. For "None"
        // that is just as well, as both mean no defaults.
        return scalar(QStringLiteral("select coalesce(%1, 0) from aiprojects where uid=?").arg(QLatin1String(column)),
                      {kEditable})
            .toInt();
    }

    // A task the program's task model appends to the shown project itself,
    // as the project's child and with no type named (a sibling of another
    // task takes other values); its uid.
    static QString rowsAddTaskToProject(MainWindowHarness &harness)
    {
        // The invalid index is Qt's way of naming the root of a model, here the project itself.
        // The returned uid is what the tests use to read the new task's columns, and an empty one
        // means that no task was added.
        return harness.controller.listController()->model()->appendRowAsChild(
            1, QModelIndex(), -1, QStringLiteral("Sow"), QString(), QString(), QString(), true);
    }

    // The task's live links as "context:role", by context, blank between.
    static QString rowsTaskLinks(const QString &task)
    {
        // The inner select sorts by context uid before the parts are joined, so the text can be
        // compared as a whole. A task without links would give null, which the outer coalesce
        // turns into an empty string.
        return scalar(QStringLiteral("select coalesce(group_concat(link, ' '), '') from (select contextuid || ':' "
                                     "|| coalesce(type, '') as link from aiitemcontext where itemuid=? "
                                     "and coalesce(deleted_flag, 0)=0 order by contextuid)"),
                      {task})
            .toString();
    }
};

// Supplies main() with an application object and runs the class. The .moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSettingsLive)
#include "tst_settingslive.moc"
