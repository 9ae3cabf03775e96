// The ribbon in the real main window under Xvfb, with the real main window,
// list and scene controllers over a fixture database: typing into its
// search field narrows the Inbox and Escape restores it, a character typed
// before a rebuild of the list stays in the field and is searched, Ctrl+F
// gives the field the focus, the scene controller's search text reaches it,
// and a narrowed window shows the menu tab whose "Menu" picker selects a
// tab.
// Nothing of this writes the database. The action bar's buttons clicked
// through the X server add a project, delete a task and turn the list into
// the board; the window narrowed step by step takes the Tasks row's labels
// away from its right end. Pictures are kept under artefacts/ribbon.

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
#include <functional>
#include <memory>

namespace {

const QStringList kFixtureTasks{QStringLiteral("RIBBON-TASK-1"), QStringLiteral("RIBBON-TASK-2"),
                                QStringLiteral("RIBBON-TASK-3")};

bool allShown(const AIActionMapWidget *scene)
{
    return std::all_of(kFixtureTasks.cbegin(), kFixtureTasks.cend(),
                       [scene](const QString &uid) { return scene->nodeForUID(uid) != nullptr; });
}

// The main window on the fixture tasks, once it shows them; root stays
// null when it did not.
struct FixtureWindow
{
    std::unique_ptr<MainWindowHarness> harness;
    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
    AIActionMapWidget *scene = nullptr;
};

// The main window on the tasks addTasks stores, once shown says it shows
// them.
FixtureWindow openOn(const std::function<bool()> &addTasks,
                     const std::function<bool(const AIActionMapWidget *)> &shown)
{
    FixtureWindow opened;
    if (!startOnNewDatabase({}) || !addTasks())
        return opened;
    opened.harness = std::make_unique<MainWindowHarness>(mainDocument());
    opened.window = exposedWindow(*opened.harness);
    AIActionMapWidget *scene = opened.harness->controller.sceneController();
    if (opened.window && QTest::qWaitFor([scene, &shown] { return shown(scene); }, 20000)) {
        opened.scene = scene;
        opened.root = mapLayoutItem(opened.window);
    }
    return opened;
}

FixtureWindow openOnFixtureTasks()
{
    return openOn([] { return addInboxTasks(kFixtureTasks); }, allShown);
}

// A long Inbox: every sixth task's name holds "abc", the third after it
// "ab", the rest neither.
const int kSearchTasks = 3000;

QString searchTask(int i)
{
    return QStringLiteral("SEARCH-%1").arg(i, 5, 10, QLatin1Char('0'));
}

bool addSearchTasks()
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    bool ok = db.transaction();
    for (int i = 0; ok && i < kSearchTasks; ++i) {
        const QString name = i % 6 == 0 ? QStringLiteral("Job abc %1") : i % 6 == 3 ? QStringLiteral("Job ab %1")
                                                                                  : QStringLiteral("Job %1");
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {searchTask(i), name.arg(i), QStringLiteral("GLOBAL INBOX")});
    }
    return db.commit() && ok;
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

// The buttons and dividers of a panel's row, its one child, left to right.
QList<QQuickItem *> panelRow(QQuickItem *root, const char *panel)
{
    const QList<QQuickItem *> rows = namedItem(root, panel)->childItems();
    return rows.size() == 1 ? rows.first()->childItems() : QList<QQuickItem *>();
}

QQuickItem *panelButton(QQuickItem *root, const char *panel, const QString &label)
{
    for (QQuickItem *child : panelRow(root, panel)) {
        if (child->property("label").toString() == label)
            return child;
    }
    qWarning("no button %s", qPrintable(label));
    return nullptr;
}

// How many children of the row keep their label; the rest, at its end,
// show their icons only.
int labelledChildren(QQuickItem *root, const char *panel)
{
    const QList<QQuickItem *> row = panelRow(root, panel);
    int kept = 0;
    while (kept < row.size() && !row.at(kept)->property("showIconOnly").toBool())
        ++kept;
    for (int i = kept; i < row.size(); ++i) {
        if (!row.at(i)->property("showIconOnly").toBool())
            return -1;
    }
    return kept;
}

QImage actionBarPicture(QQuickWindow *window, QQuickItem *root)
{
    const QRect bar = sceneRect(namedItem(root, "ribbonActionBarBackground")).toAlignedRect();
    return window->grabWindow().copy(bar);
}

}

class TestRibbonLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void searchNarrowsTheList()
    {
        const FixtureWindow opened = openOnFixtureTasks();
        QVERIFY(opened.root);
        QQuickWindow *window = opened.window;
        AIActionMapWidget *scene = opened.scene;
        QQuickItem *root = opened.root;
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

    // On a long Inbox a character typed while a build of the list for the
    // text before it is still to come stays in the field, and the list
    // shows that longer text's result.
    void aCharacterTypedBeforeTheBuildStays()
    {
        const FixtureWindow opened =
            openOn(addSearchTasks, [](const AIActionMapWidget *scene) { return scene->nodeForUID(searchTask(0)); });
        QVERIFY(opened.root);
        AIActionMapWidget *scene = opened.scene;
        QQuickItem *field = opened.window->findChild<QQuickItem *>(QStringLiteral("searchFieldInputDesktop"));
        QVERIFY(focusWindow(opened.window));
        QVERIFY(clickOn(namedItem(opened.root, "searchFieldFrame")));
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("ab")}));
        QTRY_COMPARE_WITH_TIMEOUT(scene->model()->searchString(), QStringLiteral("ab"), 10000);

        // A rebuild of the "ab" list comes right after the key, as a
        // deferred one or another writer's does.
        const QMetaObject::Connection rebuild =
            connect(field, SIGNAL(textChanged()), scene, SLOT(reload()), Qt::QueuedConnection);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("c")}));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("abc"));
        disconnect(rebuild);
        QTRY_COMPARE_WITH_TIMEOUT(scene->model()->searchString(), QStringLiteral("abc"), 10000);
        QCOMPARE(field->property("text").toString(), QStringLiteral("abc"));
        QTRY_VERIFY(!scene->nodeForUID(searchTask(3)));
        QVERIFY(scene->nodeForUID(searchTask(0)));
        const ActionModel *result = scene->model();
        QVERIFY(result->rowCount() > 0);
        for (int row = 0; row < result->rowCount(); ++row)
            QVERIFY(result->index(row, ActionModel::NameColumn).data().toString().contains(QLatin1String("abc")));
    }

    void narrowWindowShowsTheMenuTab()
    {
        const FixtureWindow opened = openOnFixtureTasks();
        QVERIFY(opened.root);
        QQuickWindow *window = opened.window;
        QQuickItem *root = opened.root;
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
        // The Inbox offers its search field beside the menu tab.
        QVERIFY(namedItem(root, "searchFieldFrame")->isVisible());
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

    void panelButtonsAct()
    {
        const FixtureWindow opened = openOnFixtureTasks();
        QVERIFY(opened.root);
        QQuickWindow *window = opened.window;
        AIActionMapWidget *scene = opened.scene;
        QQuickItem *root = opened.root;
        SceneTrace lookups;
        QVERIFY(focusWindow(window));

        // LIBRARY, "Add Project" with the sidebar hidden.
        scene->setProjectDockVisible(false);
        QTRY_VERIFY(!root->property("projectDockVisible").toBool());
        QVERIFY(clickOn(namedItem(root, "ribbonButtonTollibarTab")));
        QTRY_VERIFY(namedItem(root, "ribbonPanelLibrary")->isVisible());
        // A row is made at its tab's first selection: clicked once drawn.
        QVERIFY(nextFrame(window));
        QQuickItem *addProject = panelButton(root, "ribbonPanelLibrary", QStringLiteral("Add Project"));
        QVERIFY(addProject && clickOn(addProject));
        QTRY_VERIFY(root->property("projectDockVisible").toBool());
        QTRY_COMPARE(namedItem(root, "menu_content_")->property("selectedTab").toInt(), 1);
        const QString untitled = QStringLiteral("select uid from aiprojects where name = 'untitled'");
        QTRY_VERIFY_WITH_TIMEOUT(scalar(untitled).isValid(), 10000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where name = 'untitled'")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where uid = ? and tablename = 'aiprojects' "
                                       "and changetype = 'INSERT'"),
                        {scalar(untitled)})
                     .toInt(),
                 1);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-add-project.png"))));

        // TASKS, "Delete" on a selected Inbox task.
        opened.harness->controller.goToUID(SpecialLists::GlobalInbox);
        QTRY_VERIFY_WITH_TIMEOUT(allShown(scene), 10000);
        QVERIFY(clickOn(namedItem(root, "ribbonButtonStartTab")));
        QTRY_VERIFY(namedItem(root, "ribbonPanelTasks")->isVisible());
        scene->selectItemByUID(QStringLiteral("RIBBON-TASK-2"), false);
        QTRY_COMPARE(scene->currentUID(), QStringLiteral("RIBBON-TASK-2"));
        QQuickItem *deleteButton = panelButton(root, "ribbonPanelTasks", QStringLiteral("Delete"));
        QVERIFY(deleteButton && clickOn(deleteButton));
        const QString deleted = QStringLiteral("select deleted_flag from aiitems where uid = 'RIBBON-TASK-2'");
        QTRY_COMPARE_WITH_TIMEOUT(scalar(deleted).toInt(), 1, 10000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where deleted_flag = 1")).toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!scene->nodeForUID(QStringLiteral("RIBBON-TASK-2")), 10000);

        // VIEW, "Kanban": marked once the controller has reloaded the list.
        QVERIFY(clickOn(namedItem(root, "ribbonButtonViewTab")));
        QTRY_VERIFY(namedItem(root, "ribbonPanelView")->isVisible());
        QVERIFY(nextFrame(window));
        QQuickItem *kanban = panelButton(root, "ribbonPanelView", QStringLiteral("Kanban"));
        QVERIFY(kanban && !kanban->property("selected").toBool());
        QVERIFY(clickOn(kanban));
        QTRY_COMPARE_WITH_TIMEOUT(scene->mapStyle(), ViewStyle::Kanban, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(kanban->property("selected").toBool(), 10000);
        QVERIFY(!panelButton(root, "ribbonPanelView", QStringLiteral("Task List"))->property("selected").toBool());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("ribbon-kanban.png"))));

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void narrowingDropsTheTasksLabels()
    {
        const FixtureWindow opened = openOnFixtureTasks();
        QVERIFY(opened.root);
        QQuickWindow *window = opened.window;
        QQuickItem *root = opened.root;
        QQuickItem *ribbon = namedItem(root, "mapExtRibbonBar");
        QQuickItem *tasks = namedItem(root, "ribbonPanelTasks");
        QVERIFY(focusWindow(window));
        opened.scene->setProjectDockVisible(false);
        QTRY_COMPARE(int(ribbon->width()), window->width());
        const QList<QQuickItem *> row = panelRow(root, "ribbonPanelTasks");
        int full = 0;
        for (QQuickItem *child : row)
            full += child->property("fullWidth").toInt();
        // Wide enough for every label, then three steps narrower.
        const int besideRow = int(tasks->mapToItem(ribbon, QPointF(0, 0)).x());
        QVERIFY(xdotool({QStringLiteral("windowsize"), QString::number(window->winId()),
                         QString::number(besideRow + full + 10), QStringLiteral("700")}));
        QTRY_COMPARE_WITH_TIMEOUT(int(tasks->width()), full + 10, 10000);
        QCOMPARE(labelledChildren(root, "ribbonPanelTasks"), row.size());

        int lastKept = row.size();
        for (double share : {0.8, 0.55, 0.3}) {
            const int width = besideRow + int(full * share);
            QVERIFY(xdotool({QStringLiteral("windowsize"), QString::number(window->winId()), QString::number(width),
                             QStringLiteral("700")}));
            QTRY_COMPARE_WITH_TIMEOUT(window->width(), width, 10000);
            QTRY_VERIFY(int(ribbon->width()) <= width);
            const int kept = labelledChildren(root, "ribbonPanelTasks");
            QVERIFY2(kept >= 0 && kept < lastKept, qPrintable(QStringLiteral("%1 wide: %2").arg(width).arg(kept)));
            lastKept = kept;
            QTest::qWait(50);
            QVERIFY(actionBarPicture(window, root).save(artefact(QStringLiteral("ribbon-tasks-%1.png").arg(width))));
        }
        // The sort picker's button keeps its place in the published inset.
        QQuickItem *sort = namedItem(root, "ribbonButtonSortTasks");
        QCOMPARE(ribbon->property("ribbonSortInset").toReal(), sort->mapToItem(ribbon, QPointF(0, 0)).x());

        // The dark style: every picture of the row in its white form.
        root->setProperty("uiStyle", 1);
        QCOMPARE(ribbon->property("iconColorTag").toString(), QStringLiteral("White"));
        for (QQuickItem *child : panelRow(root, "ribbonPanelTasks")) {
            const QString source = child->property("iconSource").toString();
            QVERIFY2(source.isEmpty() || source.contains(QLatin1String("White20px")), qPrintable(source));
        }
        QTest::qWait(50);
        QVERIFY(actionBarPicture(window, root).save(artefact(QStringLiteral("ribbon-tasks-dark.png"))));
    }
};

QTEST_MAIN(TestRibbonLive)
#include "tst_ribbonlive.moc"
