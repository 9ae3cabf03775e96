// The library rows' context menu in the real main window under Xvfb: a
// real right click on a row other than the open list opens the menu for
// that row, and its Delete Project and Rename act on it, whether a project
// or the Inbox is open; the open list keeps its name, its rows and its
// selection. Its Properties... shows the settings of that row, not of the
// open list, beside the list's rows, and Escape closes it. Deleting a
// project or context that is not open keeps the open list, its selected
// task and its scroll position. The library's and the
// task rows' menus open with their top-left corner at the pointer, at
// either scale.

#include "platform/scriptedmenupresenter.h"
#include "tests/app/deckfixture.h"
#include "tests/app/dialogfixture.h"

#include <QMenu>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");
// Two projects with a task each, so that deleting either asks first.
const QString kOpen = QStringLiteral("MENU-P-1");
const QString kClicked = QStringLiteral("MENU-P-2");

// Contexts for the deletions of a context that is not open.
const QString kOpenContext = QStringLiteral("MENU-C-1");
const QString kClickedContext = QStringLiteral("MENU-C-2");
// The open list's long run of tasks, each in the open project and context.
const int kLongTasks = 40;

QString longTaskUID(int i)
{
    return QStringLiteral("MENU-L-%1").arg(i, 2, 10, QLatin1Char('0'));
}

bool addLongListFixture()
{
    bool ok = execBound(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, 'Phone', 'C'), "
                                       "(?, 'Desk', 'C')"),
                        {kOpenContext, kClickedContext})
        && execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values ('MENU-IC', "
                                    "'MENU-T-2', ?)"),
                     {kClickedContext});
    for (int i = 0; ok && i < kLongTasks; ++i) {
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {longTaskUID(i), QStringLiteral("Weed bed %1").arg(i), kOpen})
            && execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"),
                         {longTaskUID(i) + QStringLiteral("-C"), longTaskUID(i), kOpenContext});
    }
    return ok;
}

// Shows the real menu where the controller asks and notes where it stood
// on the screen; chooses nothing.
class PlacedMenu : public MenuPresenter
{
public:
    QAction *exec(QMenu *menu, const QPoint &screenPos) override
    {
        asked = screenPos;
        QPointer<QMenu> shown = menu;
        menu->popup(screenPos);
        QTest::qWaitFor([&shown] { return !shown || (shown->windowHandle() && shown->windowHandle()->isExposed()); },
                        5000);
        // The program may take a menu down while it shows.
        if (!shown || !shown->isVisible()) {
            closedEarly = true;
            return nullptr;
        }
        shownAt = shown->geometry().topLeft();
        shown->hide();
        return nullptr;
    }

    QPoint asked{-1, -1};
    QPoint shownAt{-1, -1};
    bool closedEarly = false;
};

bool addMenuFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, 'Garden'), (?, 'Kitchen')"),
                     {kOpen, kClicked})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('MENU-T-1', 'Dig', ?), "
                                    "('MENU-T-2', 'Paint', ?)"),
                     {kOpen, kClicked});
}

QString storedName(const QString &uid)
{
    return scalar(QStringLiteral("select name from aiprojects where uid = ?"), {uid}).toString();
}

bool isLive(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aiprojects where uid = ? and coalesce(deleted_flag, 0) = 0"),
                  {uid})
               .toInt()
        == 1;
}

// A real right click at the middle of the row.
bool rightClickOn(QQuickItem *row)
{
    return pointerTo(row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint())
        && xdotool({QStringLiteral("click"), QStringLiteral("3")});
}

struct MenuWindow : DeckWindow
{
    ScriptedMenuPresenter *menus = new ScriptedMenuPresenter;

    // At the scale of that setting; with the open list's long run of tasks
    // and the two contexts when asked.
    explicit MenuWindow(int scaleIndex = 0, bool longList = false)
        : DeckWindow(startOnNewDatabase(settingsFor(scaleIndex, 1, kLightStyle)) && addMenuFixture()
                         && (!longList || addLongListFixture()),
                     [](MainWindowHarness &shown) { return projectsTab(shown); })
    {
        MenuPresenter::setInstance(menus);
    }
    ~MenuWindow() { MenuPresenter::setInstance(nullptr); }

    AIActionMapWidget *scene() const { return harness.controller.sceneController(); }

    // The library's contexts tab, its rows laid out.
    bool showContextsTab()
    {
        scene()->selectLibraryTab(2);
        return QTest::qWaitFor([this] { return deck->property("selectedTab").toInt() == 2; }, 5000)
            && nextFrame(window(harness));
    }

    // The row of the uid in the tab shown, as laid out.
    QQuickItem *libraryRow(const QString &uid) const
    {
        ProjectListModel *tree = deck->property("selectedTab").toInt() == 2 ? scene()->contextModel()
                                                                            : scene()->projectModel();
        const QModelIndex index = tree->indexForUID(uid);
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        QQuickItem *row = nullptr;
        if (index.isValid())
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index.row()));
        return row;
    }

    QString selectedUID() const { return deck->property("selectedUID").toString(); }

    // A real click on the row opens its list; the Inbox is open at start.
    bool open(const QString &uid)
    {
        if (uid == kInbox)
            return QTest::qWaitFor([this] { return selectedUID() == kInbox; }, 5000);
        QQuickItem *row = libraryRow(uid);
        return row && clickOn(row) && QTest::qWaitFor([this, &uid] { return selectedUID() == uid; }, 5000);
    }

    // A real right click on the row, the entry at the path picked in the
    // menu it opens.
    bool pickOnRow(const QString &uid, const QStringList &path)
    {
        QQuickItem *row = libraryRow(uid);
        menus->choices.enqueue(path);
        return row && rightClickOn(row) && QTest::qWaitFor([this] { return menus->choices.isEmpty(); }, 5000);
    }
};

}

class TestLibraryMenuLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void openLists_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("a project open") << kOpen;
        QTest::newRow("the Inbox open") << kInbox;
    }

    // The question names the right-clicked project, and Return deletes it
    // and it alone.
    void deleteProjectAsksForTheRightClickedRow_data() { openLists_data(); }

    void deleteProjectAsksForTheRightClickedRow()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QTRY_VERIFY(dialogNamed(w.harness, "messageDialog_"));
        QObject *dialog = dialogNamed(w.harness, "messageDialog_");
        QString asked;
        WhenShown user([dialog] { return dialog; }, [&asked](QObject *, QQuickWindow *shown) {
            asked = shown->title();
            pressKey("Return");
        });

        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("&Delete Project")}));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted, 10000);
        QCOMPARE(asked, QStringLiteral("Delete Project 'Kitchen'"));
        QTRY_VERIFY(!isLive(kClicked));
        QVERIFY(isLive(kOpen));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ? "
                                       "and coalesce(deleted_flag, 0) = 0"),
                        {kOpen})
                     .toInt(),
                 1);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // The right-clicked row takes the typed name; the open list keeps its
    // own and stays selected.
    void renameEditsTheRightClickedRow_data() { openLists_data(); }

    void renameEditsTheRightClickedRow()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("Rename")}));

        QQuickItem *row = shownRow(w.harness, w.deck, kClicked);
        QVERIFY(row);
        QObject *view = row->property("cell").value<QObject *>()->property("item").value<QObject *>();
        QTRY_VERIFY(view->property("isEditing").toBool());
        QQuickItem *input = shownItem(row, "menu_item_title_edit_");
        QTRY_VERIFY(input && input->hasActiveFocus());
        QCOMPARE(input->property("selectedText").toString(), QStringLiteral("Kitchen"));
        QVERIFY(window(w.harness)->grabWindow().save(
            artefact(QStringLiteral("rename-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY(typeText(QStringLiteral("Pantry")));
        QVERIFY(pressKey("Return"));

        QTRY_COMPARE(storedName(kClicked), QStringLiteral("Pantry"));
        QCOMPARE(storedName(kOpen), QStringLiteral("Garden"));
        QCOMPARE(w.selectedUID(), open);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // The settings shown are the right-clicked project's, whichever list
    // was open; its list opens with them, as a click on the row would.
    void propertiesShowsTheRightClickedRowsSettings_data() { openLists_data(); }

    void propertiesShowsTheRightClickedRowsSettings()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QQuickItem *root = settledContainer(w.harness);
        QVERIFY(root);

        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("Properties...")}));

        QQuickItem *host = namedItem(root, "mapExtPSInspector");
        QTRY_VERIFY(host && host->isVisible());
        QQuickItem *details = namedItem(root, "mapExtPSInspectorDetails");
        QVERIFY(details);
        QTRY_COMPARE(details->property("projectUID").toString(), kClicked);
        QCOMPARE(details->property("projectTitle").toString(), QStringLiteral("Kitchen"));
        QCOMPARE(w.selectedUID(), kClicked);
        QCOMPARE(storedName(kOpen), QStringLiteral("Garden"));
        QVERIFY(window(w.harness)->grabWindow().save(
            artefact(QStringLiteral("properties-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }
    // The Properties pane of a project or a context stands beside the
    // open list's rows, covering none, and Escape closes it.
    void thePropertiesPaneCoversNoRowAndGoesOnEscape_data()
    {
        QTest::addColumn<bool>("context");
        QTest::newRow("project") << false;
        QTest::newRow("context") << true;
    }

    void thePropertiesPaneCoversNoRowAndGoesOnEscape()
    {
        QFETCH(bool, context);
        MenuWindow w(0, true);
        QVERIFY(w.deck);
        if (context)
            QVERIFY(w.showContextsTab());
        const QString open = context ? kOpenContext : kOpen;
        QVERIFY(w.open(open));
        QQuickItem *root = settledContainer(w.harness);
        QVERIFY(root);
        AIActionMapWidget *scene = w.scene();
        QTRY_VERIFY(scene->nodeForUID(longTaskUID(0)));

        QVERIFY(w.pickOnRow(open, {QStringLiteral("Properties...")}));

        QQuickItem *pane = namedItem(root, context ? "mapExtCSInspector" : "mapExtPSInspector");
        QTRY_VERIFY(pane && pane->isVisible());
        QQuickItem *view = namedItem(root, "mapScrollView");
        const QRectF paneArea = sceneRect(pane);
        QTRY_VERIFY(sceneRect(view).left() >= paneArea.right() - 0.5);
        QVERIFY(nextFrame(window(w.harness)));
        int shown = 0;
        for (int i = 0; i < kLongTasks; ++i) {
            QQuickItem *row = scene->nodeForUID(longTaskUID(i));
            if (!row || !row->isVisible() || !sceneRect(view).intersects(sceneRect(row)))
                continue;
            ++shown;
            QVERIFY2(!sceneRect(row).intersects(paneArea), qPrintable(longTaskUID(i)));
        }
        QVERIFY(shown > 3);
        QVERIFY(window(w.harness)->grabWindow().save(
            artefact(QStringLiteral("properties-beside-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));

        QVERIFY(pressKey("Escape"));
        QTRY_VERIFY(!pane->isVisible());
        QTRY_VERIFY(sceneRect(view).left() < paneArea.left() + 1);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // A menu opens with its top-left corner at the pointer that asked for
    // it, on a library row, on a task row and on the list's empty space.
    void menusOpenWithTheirCornerAtThePointer_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("scaleIndex");
        for (int scale : {0, 1}) {
            const QString at = scale == 0 ? QStringLiteral(", scale 1") : QStringLiteral(", scale 1.5");
            for (const char *target : {"library row", "task row", "empty space"})
                QTest::newRow(qPrintable(QLatin1String(target) + at)) << QString::fromLatin1(target) << scale;
        }
    }

    void menusOpenWithTheirCornerAtThePointer()
    {
        QFETCH(QString, target);
        QFETCH(int, scaleIndex);
        MenuWindow w(scaleIndex);
        QVERIFY(w.deck && w.open(kOpen));
        auto *placed = new PlacedMenu;
        MenuPresenter::setInstance(placed);
        QQuickItem *root = settledContainer(w.harness);
        QVERIFY(root);
        QPoint pointer;
        if (target == QLatin1String("library row")) {
            QQuickItem *row = w.libraryRow(kClicked);
            QVERIFY(row);
            pointer = row->mapToGlobal(QPointF(row->width() * 0.6, row->height() * 0.7)).toPoint();
        } else if (target == QLatin1String("task row")) {
            QTRY_VERIFY(w.scene()->nodeForUID(QStringLiteral("MENU-T-1")));
            QQuickItem *row = w.scene()->nodeForUID(QStringLiteral("MENU-T-1"));
            pointer = row->mapToGlobal(QPointF(row->width() * 0.4, row->height() * 0.7)).toPoint();
        } else {
            QQuickItem *area = namedItem(root, "mapScrollView");
            pointer = area->mapToGlobal(QPointF(area->width() * 0.3, area->height() * 0.6)).toPoint();
        }
        QVERIFY(pointerTo(pointer));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));

        QTRY_VERIFY(placed->shownAt != QPoint(-1, -1) || placed->closedEarly);
        QVERIFY(!placed->closedEarly);
        QCOMPARE(placed->asked, pointer);
        QCOMPARE(placed->shownAt, pointer);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // Deleting a project or a context that is not open keeps the open list
    // with its selected task and its scroll position, in the library too.
    void deletingAnotherRowKeepsTheOpenList_data()
    {
        QTest::addColumn<bool>("context");
        QTest::newRow("project") << false;
        QTest::newRow("context") << true;
    }

    void deletingAnotherRowKeepsTheOpenList()
    {
        QFETCH(bool, context);
        MenuWindow w(0, true);
        QVERIFY(w.deck);
        if (context)
            QVERIFY(w.showContextsTab());
        const QString open = context ? kOpenContext : kOpen;
        const QString clicked = context ? kClickedContext : kClicked;
        QVERIFY(w.open(open));
        QQuickItem *root = settledContainer(w.harness);
        QVERIFY(root);
        AIActionMapWidget *scene = w.scene();
        const QString last = longTaskUID(kLongTasks - 1);
        QTRY_VERIFY(scene->nodeForUID(longTaskUID(0)));
        // End selects the last task and scrolls the list to it.
        scene->keysEndPressed();
        QVERIFY(selectForInspector(scene, root, last));
        QQuickItem *area = namedItem(root, "mapScrollView");
        auto scrolled = [area] {
            QVariant y;
            QMetaObject::invokeMethod(area, "mapY", Q_RETURN_ARG(QVariant, y));
            return y.toInt();
        };
        QTRY_VERIFY(scrolled() > 0);
        const int before = scrolled();
        QObject *dialog = dialogNamed(w.harness, "messageDialog_");
        QVERIFY(dialog);
        WhenShown user([dialog] { return dialog; }, [](QObject *, QQuickWindow *) { pressKey("Return"); });
        QSignalSpy lists(w.harness.controller.listController(), &AIActionDockWidget::actionModelChanged);

        QVERIFY(w.pickOnRow(clicked, {context ? QStringLiteral("&Delete Context") : QStringLiteral("&Delete Project")}));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted, 10000);
        const QString table = context ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
        QTRY_COMPARE(scalar(QStringLiteral("select deleted_flag from %1 where uid = ?").arg(table), {clicked}).toInt(),
                     1);
        // The open list is read again after the deletion.
        QTRY_VERIFY(!lists.isEmpty());
        QCOMPARE(scene->currentListUID(), open);
        QCOMPARE(w.selectedUID(), open);
        QCOMPARE(scene->currentUID(), last);
        QCOMPARE(inspectorOf(root)->property("itemUID").toString(), last);
        QCOMPARE(scrolled(), before);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }
};

QTEST_MAIN(TestLibraryMenuLive)
#include "tst_librarymenulive.moc"
