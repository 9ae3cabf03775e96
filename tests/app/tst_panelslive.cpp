// The container's panels in the real main window under Xvfb, with the real
// main window and scene controllers and the real cloud login handler over a
// fixture database: the password of level 3, set through the preferences
// handler and typed into the authorise panel through the X server, brings
// that level's task into the list; the library's appearance and cloud
// buttons open their panels in the middle of the window; "Hide Panel" in a
// dashboard panel's menu, clicked through the X server, takes the panel's
// project off the stored tiles; a colour chosen in a kanban lane's menu is
// stored for that lane. Pictures with each panel or menu open are kept
// under artefacts/panels. No by-name look-up of the scene controller may
// miss on the way.

#include "app/preferenceshandler.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"
#include "views/dock/aiactiondockwidget.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kOpenTask = QStringLiteral("LIVE-OPEN-1");
const QString kLockedTask = QStringLiteral("LIVE-LOCKED-3");
const QString kPanelProject = QStringLiteral("LIVE-PANEL");
const QString kBoard = QStringLiteral("LIVE-BOARD");

// Two Inbox tasks, the second at protection level 3.
bool addTasks()
{
    return addInboxTasks({kOpenTask, kLockedTask})
        && execBound(QStringLiteral("update aiitems set protectionlevel = 3 where uid = ?"), {kLockedTask});
}

QQuickItem *part(QQuickItem *root, const char *name)
{
    return namedItem(root, name);
}

// A project with a lane, shown as a board.
bool addBoard()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {kBoard, "Live board"})
        && execBound(QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, color, "
                                    "deleted_flag) values ('LANE-Todo', 'Todo', 'P', ?, 1, 0)"),
                     {kBoard})
        && execBound(QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                                    "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) "
                                    "values ('L-Todo', 'L', 'LANE-Todo', '', ?, 0)"),
                     {kBoard});
}

// The row of an open menu at that index.
QQuickItem *menuRow(QQuickItem *picker, int index)
{
    QQuickItem *list = namedItem(picker, "pickerForActionListRows_");
    QQuickItem *row = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

// An item below root by its object name, through the visual children:
// a repeater's items are no QObject children of their row.
QQuickItem *visualChild(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = visualChild(child, name))
            return found;
    }
    return nullptr;
}

// Centred in the window, as every panel opens on this platform.
bool isCentred(QQuickItem *root, QQuickItem *picker)
{
    return qAbs(picker->x() - (root->width() - picker->width()) / 2) <= 1
        && qAbs(picker->y() - (root->height() - picker->height()) / 2) <= 1;
}
}

class TestPanelsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void panelsInTheRealWindow()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0}}));
        QVERIFY(addTasks());
        PreferencesHandler().setPasswordForLevel(QStringLiteral("shed key"), 3);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOpenTask), 20000);
        QVERIFY(!scene->nodeForUID(kLockedTask));
        SceneTrace lookups;

        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        unlockLevelThree(window, root, scene);
        libraryOpensItsPanels(window, root);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The panel's menu button asks the scene controller, which places the
    // menu at the button; "Hide Panel" takes the project off the tiles.
    void hidePanelFromItsMenu()
    {
        QVERIFY(startOnNewDatabase({}));
        storeDashboardTiles({QStringLiteral("GLOBAL INBOX"), kPanelProject});
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kPanelProject, QStringLiteral("Panel project")}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QCOMPARE(storedDashboardTiles(), QStringList({"GLOBAL INBOX", kPanelProject}));
        harness.controller.goToProjectDashboard();
        QTRY_VERIFY_WITH_TIMEOUT(scene->panels().size() == 2, 10000);
        SceneTrace lookups;

        scene->dashboardShowOptionsForPanel(kPanelProject);
        QQuickItem *menu = part(root, "dashboardPanelActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->property("panelUID").toString(), kPanelProject);
        QVERIFY(menu->y() + menu->height() <= root->height());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-dashboard-menu.png"))));
        QQuickItem *hide = menuRow(menu, 2);
        QVERIFY(hide);
        QVERIFY(clickOn(hide));
        QTRY_COMPARE(storedDashboardTiles(), QStringList({"GLOBAL INBOX"}));
        QVERIFY(!menu->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(scene->panels().size(), 1, 10000);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // A swatch in a lane's menu stores its colour for that lane.
    void laneColourFromItsMenu()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addBoard());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        harness.controller.listController()->reloadItemsBySelection(kBoard, ListKind::Project, 0, 0, QString(),
                                                                    AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        QTRY_COMPARE(scene->currentProjectUID(), kBoard);
        scene->viewAsKanban();
        QTRY_VERIFY_WITH_TIMEOUT(scene->kanbanSwimLaneForSwimLaneUID(QStringLiteral("LANE-Todo")), 10000);
        SceneTrace lookups;

        scene->kanbanShowOptionsForSwimLane(QStringLiteral("LANE-Todo"));
        QQuickItem *menu = part(root, "swimlaneActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-lane-menu.png"))));
        QQuickItem *colours = menuRow(menu, 2);
        QVERIFY(colours);
        QQuickItem *swatch = visualChild(colours, QStringLiteral("pickerEntrySwatch_7"));
        QVERIFY(swatch);
        QVERIFY(clickOn(swatch));
        QTRY_COMPARE(scalar(QStringLiteral("select color from aikanbanstreams where uid = ?"), {"LANE-Todo"}).toInt(),
                     7);
        QVERIFY(!menu->isVisible());
        QCOMPARE(scene->kanbanSwimLaneForSwimLaneUID(QStringLiteral("LANE-Todo"))->property("backgroundColorId").toInt(),
                 7);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // The authorize pop-over's page header, button text and alert box.
    QStringList faceOf(QQuickItem *picker)
    {
        return {part(picker, "authorizePageHeader_")->property("text").toString(),
                part(picker, "authorizeButton_")->property("text").toString(),
                part(picker, "authorizeMessage_")->isVisible() ? QStringLiteral("alert") : QStringLiteral("no alert")};
    }

    // A wrong password is refused with the controller's message; the right
    // one, typed and sent with Return, opens level 3 for the list.
    void unlockLevelThree(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene)
    {
        QQuickItem *picker = part(root, "authorizePicker");
        picker->setVisible(true);
        QTRY_VERIFY(isCentred(root, picker));
        QQuickItem *field = part(picker, "inputPasswordTextField");
        QVERIFY(clickOn(field));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("wrong")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("message").toString(),
                     QStringLiteral("Password does not match any Authentication Level. Please verify."));
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(faceOf(picker), QStringList({"SECURITY", "AUTHORIZE", "alert"}));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-authorize-refused.png"))));

        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("shed key")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("authenticationLevel").toInt(), 3);
        QCOMPARE(picker->property("message").toString(), QString());
        QCOMPARE(scene->libraryAuthenticationLevel(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kLockedTask), 10000);
        QVERIFY(scene->nodeForUID(kOpenTask));
        QVERIFY(picker->isVisible());
        QCOMPARE(faceOf(picker), QStringList({"AUTHORIZED", "DE-AUTHORIZE", "no alert"}));
        QCOMPARE(part(picker, "authorizeLevelName_")->property("text").toString(), QStringLiteral("L3: Confidential"));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-authorize-level3.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));
    }

    void libraryOpensItsPanels(QQuickWindow *window, QQuickItem *root)
    {
        QQuickItem *list = part(root, "menu_content_");
        QQuickItem *appearance = part(root, "uiStylePicker");
        QVERIFY(QMetaObject::invokeMethod(list, "showUIStylePicker"));
        QTRY_VERIFY(appearance->isVisible());
        QVERIFY(isCentred(root, appearance));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-appearance.png"))));
        QVERIFY(QMetaObject::invokeMethod(root, "hideAllPicker"));

        QQuickItem *cloud = part(root, "cloudLoginPicker");
        QVERIFY(QMetaObject::invokeMethod(list, "toggleCloudLoginPicker"));
        QTRY_VERIFY(cloud->isVisible());
        QVERIFY(isCentred(root, cloud));
        QCOMPARE(cloud->property("currentPage").toString(), QStringLiteral("LOGIN"));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("panels-cloud-login.png"))));
        QVERIFY(QMetaObject::invokeMethod(list, "toggleCloudLoginPicker"));
        QTRY_VERIFY(!cloud->isVisible());
    }
};

QTEST_MAIN(TestPanelsLive)
#include "tst_panelslive.moc"
