// The library deck in the real main window under Xvfb with the real
// controllers over a fixture database. The tabs' two looks are read from
// grabbed pictures at scale 1 and 2; real clicks through the X server on
// the tabs switch the list; text typed into the search field narrows the
// Projects tab to the matching rows, wildcards and quotes taken as they
// stand; the controller's go-to-project leaves two rows above the project.
// Real presses, moves and releases on the rows: a click opens a project's
// list, a drag in the manual order stores the new positions in one logged
// write and a drop on a row's lower strip its new parent, a drop into the
// row's own subtree changes nothing, Escape's cancel stores nothing; a task
// dropped on a project row moves there; a sideways wheel turn over the deck
// puts it away. At the deck's foot: the rating panel of a version opened
// three times goes for good once its close mark is clicked; the Quick
// Access menu opened by a click stores the chosen filter; Add on the
// Projects tab stores an untitled project; the cloud's backlog shows on the
// cloud button. Pictures of the deck, light and dark, with both tab sizes,
// and of its foot are kept under artefacts/deck.

#include "tests/app/appfixture.h"
#include "tests/app/deckfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/pointereventsender.h"
#include "tests/support/qmlwarningguard.h"

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QtTest>

namespace {

const QStringList kProjectNames = {QStringLiteral("Alpha"), QStringLiteral("Alpine trip"), QStringLiteral("Budget"),
                                   QStringLiteral("Plan 100%_o'k"), QStringLiteral("Plan 100 no'k"),
                                   QStringLiteral("Plan 1000_ok"), QStringLiteral("Bob's garden")};

bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2;
}

// The four projects of the row tests, in this order by name and by their
// making.
const QStringList kRowProjects = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("D")};

QString projectUID(int index)
{
    return QStringLiteral("DECK-P-%1").arg(index, 2, 10, QLatin1Char('0'));
}

// The stored manual project order as "uid@position", by position.
QStringList storedProjectOrder()
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec(QStringLiteral("select aiprojects_uid, sorting from aiitemsorting where aiprojects_uid like 'PSORT %' "
                              "order by sorting"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString().mid(6) + QLatin1Char('@') + query.value(1).toString();
    return rows;
}

// "A1" (DECK-P-A1) below the first project.
bool addSubProjectOfA()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"),
                     {QStringLiteral("DECK-P-A1"), QStringLiteral("A1"), projectUID(0)});
}

QString superUID(const QString &project)
{
    return scalar(QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid = ?"), {project}).toString();
}

// Points from the start straight down (or up) by dy, every few pixels.
QList<QPoint> stepsDown(const QPoint &from, int dy)
{
    QList<QPoint> points;
    const int step = dy < 0 ? -3 : 3;
    for (int moved = step; qAbs(moved) <= qAbs(dy); moved += step)
        points << from + QPoint(0, moved);
    return points;
}

}

class TestDeckLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // The selected text tab is filled; the selected image tab has a circle
    // of the tab's width less 12 behind its icon; the other tabs show the
    // dock behind them. The same deck is pictured light and dark.
    void tabLooks_data()
    {
        QTest::addColumn<int>("scaleIndex");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("tabSize");
        QTest::newRow("text tabs S1") << 0 << 1.0 << 0;
        QTest::newRow("image tabs S1") << 0 << 1.0 << 1;
        QTest::newRow("text tabs S2") << 2 << 2.0 << 0;
        QTest::newRow("image tabs S2") << 2 << 2.0 << 1;
    }

    void tabLooks()
    {
        QFETCH(int, scaleIndex);
        QFETCH(double, scale);
        QFETCH(int, tabSize);
        QVERIFY(startOnNewDatabase(settingsFor(scaleIndex, tabSize, kLightStyle)));
        QVERIFY(addLibraryProjects(kProjectNames));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        QCOMPARE(deck->property("pixelScaleFactor").toDouble(), scale);
        QCOMPARE(deck->property("uiTabSize").toInt(), tabSize);
        QQuickItem *focus = shownItem(deck, "menu_left_focusTab_");
        QQuickItem *projects = shownItem(deck, "menu_left_projectTab_");
        QVERIFY(focus && projects);
        QCOMPARE(focus->width(), (tabSize == 0 ? 32 : 64) * scale);
        QCOMPARE(focus->height(), (tabSize == 0 ? 84 : 64) * scale);

        auto *window = qobject_cast<QQuickWindow *>(harness.root);
        const QImage picture = window->grabWindow();
        const QString name = QStringLiteral("deck-%1-s%2").arg(tabSize == 0 ? QStringLiteral("text-tabs")
                                                                             : QStringLiteral("image-tabs"))
                                 .arg(int(scale));
        QVERIFY(picture.save(artefact(name + QStringLiteral("-light.png"))));
        // The same point of each tab: above the title, or between the icon
        // and the circle's edge.
        const QPointF inside = tabSize == 0 ? QPointF(focus->width() / 2, 8 * scale)
                                            : QPointF(focus->width() / 2, focus->height() / 2 + 18 * scale);
        // The tab column below the tabs shows the dock alone.
        const QColor behind = pixelAt(picture, focus, QPointF(focus->width() / 2, deck->height() - 150 * scale));
        const QColor selected = pixelAt(picture, focus, inside);
        const QColor other = pixelAt(picture, projects, inside);
        const QColor expected(tabSize == 0 ? "#d1e4f7" : "#e2e1e6");
        QVERIFY2(near(selected, expected), qPrintable(colourText(selected)));
        QVERIFY2(near(other, behind), qPrintable(colourText(other) + " " + colourText(behind)));
        if (tabSize != 0) {
            // 26 scaled pixels from the centre the circle ends.
            const QPointF edge(focus->width() / 2, focus->height() / 2);
            QVERIFY(near(pixelAt(picture, focus, edge + QPointF(0, 25 * scale)), expected));
            QVERIFY(near(pixelAt(picture, focus, edge + QPointF(0, 27 * scale + 1)), behind));
        }

        PreferencesHandler::storeSetting(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), kDarkStyle);
        harness.controller.sceneController()->setLibraryUIStyle(kDarkStyle);
        QTRY_COMPARE(deck->property("uiStyle").toInt(), 1);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(name + QStringLiteral("-dark.png"))));
    }

    // Real clicks on the tabs show the tree of each.
    void tabClicksSwitchTheList()
    {
        QVERIFY(startOnNewDatabase(settingsFor(0, 1, kLightStyle)));
        QVERIFY(addLibraryProjects(kProjectNames));
        QVERIFY(addContexts({QStringLiteral("Desk"), QStringLiteral("Phone")}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        AIActionMapWidget *scene = harness.controller.sceneController();

        QVERIFY(clickOn(shownItem(deck, "menu_left_projectTab_")));
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 1);
        QCOMPARE(list->property("model").value<QObject *>(), scene->projectModel());
        for (const QString &project : kProjectNames)
            QVERIFY2(libraryRowNames(list).contains(project), qPrintable(project));

        QVERIFY(clickOn(shownItem(deck, "menu_left_contextTab_")));
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 2);
        QCOMPARE(list->property("model").value<QObject *>(), scene->contextModel());
        QVERIFY(libraryRowNames(list).contains(QStringLiteral("Desk")));

        QVERIFY(clickOn(shownItem(deck, "menu_left_focusTab_")));
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 0);
        QCOMPARE(list->property("model").value<QObject *>(), scene->focusModel());
        QVERIFY(!libraryRowNames(list).contains(QStringLiteral("Desk")));

        // The accessible press of a tab does what its click does.
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(shownItem(deck, "menu_left_projectTab_"));
        QVERIFY(tab && tab->actionInterface());
        QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("SidebarMenuShowProjectAreaButton"));
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 1);
        QVERIFY(clickOn(shownItem(deck, "menu_left_focusTab_")));
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 0);
        QVERIFY(window(harness)->grabWindow().save(artefact(QStringLiteral("deck-focus-tab.png"))));
    }

    // Each key narrows the rows while the field keeps the focus; a percent
    // sign, an underscore and a quote match only themselves; Escape shows
    // the whole tree again.
    void typingNarrowsTheProjects()
    {
        ProjectsTab tab(kProjectNames, -1);
        QVERIFY(tab.deck);
        QVERIFY(focusWindow(window(tab.harness)));
        QVERIFY(clickOn(shownItem(tab.deck, "menu_left_projectTab_")));
        QTRY_COMPARE(tab.deck->property("selectedTab").toInt(), 1);
        const QStringList all = libraryRowNames(tab.list());

        QQuickItem *field = shownItem(tab.deck, "rootScrollViewDynamicHeaderSearchField_");
        QQuickItem *input = shownItem(tab.deck, "searchFieldInput");
        QVERIFY(field && input);
        QVERIFY(clickOn(field));
        QTRY_VERIFY(input->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("alp")}));
        QTRY_COMPARE(libraryRowNames(tab.list()),
                     QStringList({QStringLiteral("Alpha"), QStringLiteral("Alpine trip")}));
        QVERIFY(input->hasActiveFocus());
        QVERIFY(window(tab.harness)->grabWindow().save(artefact(QStringLiteral("deck-search.png"))));

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_COMPARE(libraryRowNames(tab.list()), all);
        QCOMPARE(input->property("text").toString(), QString());

        QVERIFY(clickOn(field));
        QTRY_VERIFY(input->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("0%_o'")}));
        QTRY_COMPARE(input->property("text").toString(), QStringLiteral("0%_o'"));
        QTRY_COMPARE(libraryRowNames(tab.list()), QStringList{QStringLiteral("Plan 100%_o'k")});
    }

    // Keys sent to the window reach the field: each one narrows the
    // Projects tab through the real controller at once, and Escape shows
    // the whole tab again with the field passive.
    void eachKeyNarrowsTheProjects()
    {
        ProjectsTab tab(kProjectNames, -1);
        QVERIFY(tab.deck);
        QQuickWindow *shown = window(tab.harness);
        QVERIFY(focusWindow(shown));
        QStringList all = libraryRowNames(tab.list());
        all.sort();
        QQuickItem *field = shownItem(tab.deck, "rootScrollViewDynamicHeaderSearchField_");
        QQuickItem *input = shownItem(tab.deck, "searchFieldInput");
        QVERIFY(field && input);
        QMetaObject::invokeMethod(field, "activateSearch");
        QTRY_VERIFY(input->hasActiveFocus());

        const QStringList budget{QStringLiteral("Bob's garden"), QStringLiteral("Budget")};
        const struct
        {
            char key;
            QStringList rows;
        } keys[] = {
            {'b', budget},
            {'u', {QStringLiteral("Budget")}},
            {'x', {}},
        };
        for (const auto &key : keys) {
            QTest::keyClick(shown, key.key);
            QStringList rows = libraryRowNames(tab.list());
            rows.sort();
            QCOMPARE(rows, key.rows);
        }
        QTest::keyClick(shown, Qt::Key_Backspace);
        QCOMPARE(libraryRowNames(tab.list()), QStringList{QStringLiteral("Budget")});

        QTest::keyClick(shown, Qt::Key_Escape);
        QStringList rows = libraryRowNames(tab.list());
        rows.sort();
        QCOMPARE(rows, all);
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!input->isVisible());
    }

    // Opened more than twice, the version asks for a rating above the
    // bottom bar; a real click on the close mark stores the dismissal for
    // this version in the settings file, and the next start asks no more.
    void ratingPanelClosesForThisVersion()
    {
        QVariantMap settings = settingsFor(0, 1, kLightStyle);
        settings.insert(QStringLiteral("currentVersionOpenCounter"), 3);
        QString version;
        {
            FreshDeck fresh(settings);
            QVERIFY(fresh.deck);
            QQuickItem *panel = fresh.shown("rateMePanel_");
            QVERIFY(panel && panel->isVisible());
            QVERIFY(fresh.window()->grabWindow().save(artefact(QStringLiteral("deck-rating-panel.png"))));
            version = fresh.harness.controller.sceneController()->getShortVersionString();
            QVERIFY(clickOn(fresh.shown("rateMePanelHide_")));
            QTRY_VERIFY(!panel->isVisible());
        }
        QSettings stored(QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).fileName(),
                         QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("rateMeDisabled")).toBool(), true);
        QCOMPARE(stored.value(QStringLiteral("lastRatedVersion")).toString(), version);

        MainWindowHarness restarted(mainDocument());
        QQuickItem *deck = shownDeck(restarted);
        QVERIFY(deck);
        QCOMPARE(deck->property("enableRateMePanel").toBool(), false);
        QVERIFY(!shownItem(deck, "rateMePanel_")->isVisible());
    }

    // A real click on the Quick Access header's menu button opens its
    // menu above the row; choosing Overdue stores it as the group's filter.
    void quickAccessMenuChoosesTheFilter()
    {
        FreshDeck fresh;
        QVERIFY(fresh.deck);
        QQuickItem *header = quickAccessHeader(fresh.deck);
        QVERIFY(header);
        QQuickItem *menuButton = shownItem(header, "menu_item_headermenu_");
        QVERIFY(menuButton && menuButton->isVisible());
        QVERIFY(clickOn(menuButton));
        QQuickItem *picker = fresh.shown("headerActionPicker");
        QTRY_VERIFY(picker->isVisible());
        QCOMPARE(picker->property("title").toString(), QStringLiteral("Quick Access"));
        QCOMPARE(sceneRect(picker).bottom(), sceneRect(header).top());
        QVERIFY(nextFrame(fresh.window()));
        QVERIFY(fresh.window()->grabWindow().save(artefact(QStringLiteral("deck-quick-access-menu.png"))));
        QQuickItem *overdue = nullptr;
        QTRY_VERIFY((overdue = pickerRow(picker, "pickerForActionListRows_", 7)));
        QVERIFY(clickOn(overdue));
        QTRY_VERIFY(!picker->isVisible());
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("QuickAccessLoader")).toString(),
                 QStringLiteral("QUICK_OVERDUE"));
    }

    // A real click on Add of the Projects tab stores an untitled project,
    // which the list then shows.
    void addOnTheProjectsTab()
    {
        ProjectsTab tab(kProjectNames, -1);
        QVERIFY(tab.deck);
        const QString count = QStringLiteral("select count(*) from aiprojects where name = ?");
        QCOMPARE(scalar(count, {QStringLiteral("untitled")}).toInt(), 0);
        QVERIFY(clickOn(shownItem(tab.deck, "add_button_")));
        QTRY_COMPARE(scalar(count, {QStringLiteral("untitled")}).toInt(), 1);
        QTRY_VERIFY(libraryRowNames(tab.list()).contains(QStringLiteral("untitled")));
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // The cloud engine's progress shows both counts on the cloud button.
    void cloudBacklogBadges()
    {
        FreshDeck fresh;
        QVERIFY(fresh.deck);
        QQuickItem *push = fresh.shown("cloudSyncPushBacklogBadge_");
        QQuickItem *pull = fresh.shown("cloudSyncPullBacklogBadge_");
        QVERIFY(push && pull && !push->isVisible() && !pull->isVisible());
        fresh.harness.controller.sceneController()->privateCloudSyncStatusUpdated(7, 120);
        QTRY_VERIFY(push->isVisible() && pull->isVisible());
        QCOMPARE(shownItem(push, "cloudSyncPushBacklogLabel_")->property("text").toString(), QStringLiteral("120"));
        QCOMPARE(shownItem(pull, "cloudSyncPullBacklogLabel_")->property("text").toString(), QStringLiteral("7"));
        QVERIFY(push->width() > pull->width());
        QVERIFY(nextFrame(fresh.window()));
        QVERIFY(fresh.window()->grabWindow().save(artefact(QStringLiteral("deck-cloud-badges.png"))));
    }

    // The controller's go-to-project shows the Projects tab with the
    // project's row the third in view.
    void goToProjectLeavesTwoRowsAbove()
    {
        QVERIFY(startOnNewDatabase(settingsFor(0, 1, kLightStyle)));
        QVERIFY(addLibraryProjects(numberedNames(QStringLiteral("Project"), 60)));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        AIActionMapWidget *scene = harness.controller.sceneController();
        const QString project = QStringLiteral("DECK-P-30");
        const QModelIndex row = scene->projectModel()->indexForUID(project);
        QVERIFY(row.isValid());
        QVERIFY(row.row() > 10);

        scene->goToProject(project);
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 1);
        QTRY_COMPARE(rowAtTop(list), row.row() - 2);
        QTRY_COMPARE(deck->property("selectedUID").toString(), project);
        QCOMPARE(rowAtTop(list), row.row() - 2);
        QQuickItem *shownRow = nullptr;
        QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, shownRow),
                                          Q_ARG(int, row.row())));
        QVERIFY(shownRow);
        QCOMPARE(shownRow->y() - list->property("contentY").toReal(), 2.0 * deck->property("itemHeight").toInt());
        QVERIFY(window(harness)->grabWindow().save(artefact(QStringLiteral("deck-go-to-project.png"))));
    }

    // Rows below the view are made ahead of a scroll once the window has
    // drawn, as they would be without the start-up's first frame.
    void rowsBelowTheViewAreMadeAfterStartUp()
    {
        QVERIFY(startOnNewDatabase(settingsFor(0, 1, kLightStyle)));
        QVERIFY(addLibraryProjects(numberedNames(QStringLiteral("Flagged"), 60)));
        QVERIFY(execBound(QStringLiteral("update aiprojects set flagged = 1 where uid like 'DECK-P-%'"), {}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        const int rows = list->property("count").toInt();
        int lastInView = -1;
        QVERIFY(QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, lastInView), Q_ARG(qreal, 10),
                                          Q_ARG(qreal, list->property("contentY").toReal() + list->height() - 1)));
        QVERIFY(lastInView >= 0);
        QVERIFY(lastInView + 2 < rows);
        QTRY_VERIFY([&] {
            QQuickItem *below = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, below),
                                      Q_ARG(int, lastInView + 2));
            return below != nullptr;
        }());
    }

    // A click on a project's row opens its list in the task area.
    void clickOnARowOpensItsList()
    {
        ProjectsTab tab(kRowProjects, -1);
        QVERIFY(tab.deck);
        QQuickItem *row = tab.row(projectUID(1));
        QVERIFY(row);
        QVERIFY(clickOn(row));
        QTRY_COMPARE(tab.harness.controller.sceneController()->currentProjectUID(), projectUID(1));
        QTRY_COMPARE(tab.deck->property("selectedUID").toString(), projectUID(1));
    }

    // In the manual order A dragged over B's middle and let go: the tab's
    // every row stored at its new place, each with one logged insert, and
    // A takes the parent of C after it, the top level.
    void dragInTheManualOrderStoresThePositions()
    {
        ProjectsTab tab(kRowProjects, 0);
        QVERIFY(tab.deck);
        QQuickItem *a = tab.row(projectUID(0));
        QQuickItem *b = tab.row(projectUID(1));
        QVERIFY(a && b);
        const QPoint start = middle(a);
        QVERIFY(dragThrough(start, stepsDown(start, 42), false));
        // The rows have changed places on screen, the stored order not yet.
        QTRY_VERIFY(a->y() > b->y());
        QVERIFY(storedProjectOrder().isEmpty());
        QVERIFY(window(tab.harness)->grabWindow().save(artefact(QStringLiteral("deck-row-drag.png"))));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));

        const QStringList expected{projectUID(1) + QStringLiteral("@0"), projectUID(0) + QStringLiteral("@1"),
                                   projectUID(2) + QStringLiteral("@2"), projectUID(3) + QStringLiteral("@3"),
                                   QStringLiteral("INTERNAL ARCHIVES@4"), QStringLiteral("GLOBAL COMPLETED@5"),
                                   QStringLiteral("GLOBAL DELETED@6")};
        QTRY_COMPARE(storedProjectOrder(), expected);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog l where l.tablename = 'aiitemsorting' "
                                       "and l.changetype = 'INSERT' and l.uid in (select uid from aiitemsorting)"))
                     .toInt(),
                 expected.size());
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename = 'aiitemsorting'")).toInt(),
                 expected.size());
        QCOMPARE(superUID(projectUID(0)), QString());
        QTRY_COMPARE(libraryRowNames(tab.list()).mid(0, 4),
                     QStringList({QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"),
                                  QStringLiteral("D")}));
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // In the manual order D let go over B's lower strip becomes B's child.
    void dropOnTheLowerStripStoresTheParent()
    {
        ProjectsTab tab(kRowProjects, 0);
        QVERIFY(tab.deck);
        QQuickItem *b = tab.row(projectUID(1));
        QQuickItem *d = tab.row(projectUID(3));
        QVERIFY(b && d);
        // The content follows the pointer from where its drag began, 12
        // pixels up: this puts the hot spot 30 pixels into B's 38.
        const QPoint start = middle(d);
        QList<QPoint> moves = stepsDown(start, -12);
        moves << b->mapToGlobal(QPointF(b->width() / 2, 18)).toPoint();
        QVERIFY(dragThrough(start, moves));
        QTRY_COMPARE(superUID(projectUID(3)), projectUID(1));
        QCOMPARE(storedProjectOrder().size(), 7);
        QCOMPARE(storedProjectOrder().mid(0, 4),
                 QStringList({projectUID(0) + QStringLiteral("@0"), projectUID(1) + QStringLiteral("@1"),
                              projectUID(2) + QStringLiteral("@2"), projectUID(3) + QStringLiteral("@3")}));
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // Sorted by name, A dropped on its own sub-project: the tree stays.
    void dropIntoTheOwnSubtreeChangesNothing()
    {
        ProjectsTab tab({QStringLiteral("A"), QStringLiteral("B")}, 1, true);
        QVERIFY(tab.deck);
        QQuickItem *a = tab.row(projectUID(0));
        QQuickItem *child = tab.row(QStringLiteral("DECK-P-A1"));
        QVERIFY(a && child);
        QCOMPARE(child->y(), a->y() + a->height());
        // Over the child's lower strip, which shows the subtask line.
        const QPoint start = middle(a);
        QVERIFY(dragThrough(start, stepsDown(start, 57), false));
        auto *cell = child->property("cell").value<QObject *>();
        QTRY_VERIFY(cell->property("showDropAsSubtaskIndicator").toBool());
        QVERIFY(window(tab.harness)->grabWindow().save(artefact(QStringLiteral("deck-row-over-lower-strip.png"))));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTest::qWait(200);
        QCOMPARE(superUID(QStringLiteral("DECK-P-A1")), projectUID(0));
        QCOMPARE(superUID(projectUID(0)), QString());
        QVERIFY(storedProjectOrder().isEmpty());
        QCOMPARE(tab.deck->property("isInSourceDragOperation").toBool(), false);
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // A sub-project let go below the last row goes to the top level.
    void dropOnTheFreeSpaceMakesTopLevel()
    {
        ProjectsTab tab({QStringLiteral("A")}, 1, true);
        QVERIFY(tab.deck);
        QQuickItem *child = tab.row(QStringLiteral("DECK-P-A1"));
        QVERIFY(child);
        auto *list = tab.list();
        const int count = list->property("count").toInt();
        QQuickItem *last = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, count - 1));
        QVERIFY(last);
        const QPoint start = middle(child);
        const int below = int(last->mapToGlobal(QPointF(0, last->height() + 60)).y()) - start.y();
        QVERIFY(dragThrough(start, stepsDown(start, below)));
        QTRY_COMPARE(superUID(QStringLiteral("DECK-P-A1")), QString());
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // Escape during a row drag: the drag ends, the rows come back in their
    // stored order and nothing is stored, also after the release.
    void escapeCancelsARowDrag()
    {
        ProjectsTab tab(kRowProjects, 0);
        QVERIFY(tab.deck);
        QQuickItem *a = tab.row(projectUID(0));
        QQuickItem *b = tab.row(projectUID(1));
        QVERIFY(a && b);
        const QPoint start = middle(a);
        QVERIFY(dragThrough(start, stepsDown(start, 42), false));
        QTRY_VERIFY(a->y() > b->y());
        QVERIFY(tab.deck->property("isInSourceDragOperation").toBool());
        tab.harness.controller.sceneController()->keysEscapePressed();
        QCOMPARE(tab.deck->property("isInSourceDragOperation").toBool(), false);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTest::qWait(200);
        QVERIFY(storedProjectOrder().isEmpty());
        QCOMPARE(libraryRowNames(tab.list()).mid(0, 4), kRowProjects);
        QVERIFY2(tab.guard.isClean(), qPrintable(tab.warnings()));
    }

    // A task of C's list dropped on A's row is in A after the move.
    void taskDroppedOnAProjectMovesThere()
    {
        ProjectsTab tab(kRowProjects, -1);
        QVERIFY(tab.deck);
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {QStringLiteral("DECK-T-1"), QStringLiteral("Pack"), projectUID(2)}));
        QVERIFY(showProjectList(tab.harness, projectUID(2)));
        QQuickItem *a = tab.row(projectUID(0));
        QVERIFY(a);
        PointerEventSender drag;
        QVERIFY(drag.dragAndDrop(a, QPointF(a->width() / 2, a->height() / 2),
                                 {{QStringLiteral("vantorelle/aiitems_id"), QStringLiteral("DECK-T-1")},
                                  {QStringLiteral("vantorelle/drag/source/aiprojects_uid"), projectUID(2)}}));
        QTRY_COMPARE(scalar(QStringLiteral("select aiprojects_uid from aiitems where uid = ?"),
                            {QStringLiteral("DECK-T-1")})
                         .toString(),
                     projectUID(0));
    }

    // A turn of the wheel to the left beside the tabs puts the deck away,
    // also at the next start.
    void sidewaysWheelHidesTheDock()
    {
        QVERIFY(startOnNewDatabase(settingsFor(0, 1, kLightStyle)));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        QQuickItem *free = shownItem(deck, "menu_left_filler_bottom_");
        QVERIFY(free);
        const QPoint at = middle(free);
        // Button 7 is the wheel's turn to the left.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("7")}));
        QTRY_VERIFY(!harness.controller.sceneController()->projectDockIsVisible());
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("MainWindow/projectDock")).toBool(), false);
    }

private:
    // The real window on a new database with these settings, its deck
    // shown; no deck if either failed.
    struct FreshDeck
    {
        bool started;
        MainWindowHarness harness{mainDocument()};
        QQuickItem *deck = nullptr;

        explicit FreshDeck(const QVariantMap &settings = settingsFor(0, 1, kLightStyle))
            : started(startOnNewDatabase(settings))
            , deck(started ? shownDeck(harness) : nullptr)
        {
        }

        QQuickItem *shown(const char *name) const { return shownItem(deck, name); }
        QQuickWindow *window() const { return ::window(harness); }
    };

    // The real window on the Projects tab in the sort order (kept when
    // negative).
    struct ProjectsTab : DeckWindow
    {
        // A new database with the projects, and A1 below the first one if
        // asked, before the window opens.
        ProjectsTab(const QStringList &projects, int sortOrder, bool subProjectOfA = false)
            : DeckWindow(startOnNewDatabase(settingsFor(0, 1, kLightStyle)) && addLibraryProjects(projects)
                             && (!subProjectOfA || addSubProjectOfA()),
                         [sortOrder](MainWindowHarness &harness) { return projectsTab(harness, sortOrder); })
        {
        }

        QQuickItem *row(const QString &uid) { return shownRow(harness, deck, uid); }
        QQuickItem *list() const { return deck->property("menuGridView").value<QQuickItem *>(); }
    };

    // "<prefix> 00", "<prefix> 01" ... count names.
    static QStringList numberedNames(const QString &prefix, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("%1 %2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
        return names;
    }

    static QPoint middle(QQuickItem *item)
    {
        return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The Quick Access section header's row of the Focus list, in view.
    static QQuickItem *quickAccessHeader(QQuickItem *deck)
    {
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        auto *model = list->property("model").value<QAbstractItemModel *>();
        const int uid = model->roleNames().key("uid");
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(uid).toString() != QLatin1String("INTERNAL QUICK ACCESS"))
                continue;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
            QQuickItem *header = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, header), Q_ARG(int, row));
            return header;
        }
        return nullptr;
    }

    // The row whose top stands at the top of the list's view.
    static int rowAtTop(QQuickItem *list)
    {
        int row = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 10),
                                  Q_ARG(qreal, list->property("contentY").toReal() + 1));
        return row;
    }
};

QTEST_MAIN(TestDeckLive)
#include "tst_decklive.moc"
