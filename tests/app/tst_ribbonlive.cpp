// The ribbon in the real main window under Xvfb, with the real main window,
// list and scene controllers over a fixture database: typing into its
// search field narrows the Inbox and Escape restores it, Ctrl+F gives the
// field the focus, the scene controller's search text reaches it, and a
// narrowed window shows the menu tab whose "Menu" picker selects a tab.
// Nothing of this writes the database. Pictures are kept under
// artefacts/ribbon.

#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

const QStringList kFixtureTasks{QStringLiteral("RIBBON-TASK-1"), QStringLiteral("RIBBON-TASK-2"),
                                QStringLiteral("RIBBON-TASK-3")};

bool allShown(const AIActionMapWidget *scene)
{
    return std::all_of(kFixtureTasks.cbegin(), kFixtureTasks.cend(),
                       [scene](const QString &uid) { return scene->nodeForUID(uid) != nullptr; });
}

std::unique_ptr<MainWindowHarness> openOnFixtureTasks()
{
    if (!startOnNewDatabase({}) || !addInboxTasks(kFixtureTasks))
        return nullptr;
    auto harness = std::make_unique<MainWindowHarness>(mainDocument());
    QQuickWindow *window = exposedWindow(*harness);
    AIActionMapWidget *scene = harness->controller.sceneController();
    if (!window || !mapLayoutItem(window) || !QTest::qWaitFor([scene] { return allShown(scene); }, 20000))
        return nullptr;
    return harness;
}

// The whole database as the sqlite3 tool prints it.
QByteArray databaseDump()
{
    QProcess dump;
    dump.start(QStringLiteral("sqlite3"), {KDDBHelper::masterDatabase().databaseName(), QStringLiteral(".dump")});
    if (!dump.waitForFinished(20000) || dump.exitCode() != 0)
        return QByteArray();
    return dump.readAllStandardOutput();
}

bool focusWindow(QQuickWindow *window)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())})
           && QTest::qWaitFor([window] { return window->isActive(); }, 5000);
}

}

class TestRibbonLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void searchNarrowsTheList()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOnFixtureTasks();
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness->controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        SceneTrace lookups;
        const QByteArray before = databaseDump();
        QVERIFY(!before.isEmpty());

        // One search input in the whole window: the ribbon's.
        const QList<QQuickItem *> inputs =
            window->findChildren<QQuickItem *>(QStringLiteral("searchFieldInputDesktop"));
        QCOMPARE(inputs.size(), 1);
        QQuickItem *field = inputs.first();
        QVERIFY(namedItem(root, "mapExtRibbonBar")->isAncestorOf(field));

        QVERIFY(focusWindow(window));
        QVERIFY(clickOn(namedItem(root, "searchFieldFrame")));
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                         QStringLiteral("task 2")}));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("task 2"));
        QTRY_VERIFY_WITH_TIMEOUT(!scene->nodeForUID(QStringLiteral("RIBBON-TASK-1")), 10000);
        QVERIFY(scene->nodeForUID(QStringLiteral("RIBBON-TASK-2")));
        QVERIFY(!scene->nodeForUID(QStringLiteral("RIBBON-TASK-3")));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-search.png"))));

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(allShown(scene), 10000);
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(!field->isVisible());

        // Ctrl+F from the task area.
        QVERIFY(clickOn(namedItem(root, "mapScrollView")));
        QTRY_VERIFY(!field->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+f")}));
        QTRY_VERIFY(field->hasActiveFocus());

        // The scene controller's search text.
        scene->setSearchText(QStringLiteral("task 3"));
        QVERIFY(field->isVisible() && field->property("enabled").toBool() && field->hasActiveFocus());
        QTRY_VERIFY_WITH_TIMEOUT(!scene->nodeForUID(QStringLiteral("RIBBON-TASK-1")), 10000);
        QVERIFY(scene->nodeForUID(QStringLiteral("RIBBON-TASK-3")));
        scene->setSearchText(QString());
        QVERIFY(!field->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(allShown(scene), 10000);

        QCOMPARE(databaseDump(), before);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void narrowWindowShowsTheMenuTab()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOnFixtureTasks();
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        QVERIFY(window);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        SceneTrace lookups;
        const QByteArray before = databaseDump();
        QQuickItem *ribbon = namedItem(root, "mapExtRibbonBar");
        QQuickItem *menuTab = namedItem(root, "ribbonButtonRibbonMenuTab");
        QVERIFY(!menuTab->isVisible());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-light.png"))));

        QVERIFY(focusWindow(window));
        QVERIFY(xdotool({QStringLiteral("windowsize"), QString::number(window->winId()), QStringLiteral("420"),
                         QStringLiteral("700")}));
        QTRY_COMPARE_WITH_TIMEOUT(window->width(), 420, 10000);
        QTRY_VERIFY(menuTab->isVisible());
        QVERIFY(!namedItem(root, "ribbonButtonHelpTab")->isVisible());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-narrow.png"))));

        QQuickItem *picker = namedItem(root, "ribbonFullMenuPicker");
        // The search field, 212 wide at the right, lies over the menu tab
        // of so narrow a ribbon; the dashboard offers no search.
        QVERIFY(namedItem(root, "searchFieldFrame")->isVisible());
        harness->controller.goToUID(SpecialLists::InternalProjectDashboard);
        QTRY_VERIFY_WITH_TIMEOUT(!namedItem(root, "searchFieldFrame")->isVisible(), 10000);
        QVERIFY(clickOn(menuTab));
        QTRY_VERIFY(picker->isVisible());
        QQuickItem *view = nullptr;
        QTRY_VERIFY((view = pickerRow(picker, "pickerForStringListRows_", 3)) != nullptr);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-menu.png"))));
        QVERIFY(clickOn(view));
        QTRY_VERIFY(!picker->isVisible());
        QCOMPARE(ribbon->property("selectedTab").toInt(), 4);

        // The dark interface style.
        root->setProperty("uiStyle", 1);
        QCOMPARE(ribbon->property("iconColorTag").toString(), QStringLiteral("White"));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-dark.png"))));

        QCOMPARE(databaseDump(), before);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestRibbonLive)
#include "tst_ribbonlive.moc"
