// The kanban board in the real main window under Xvfb, with the real main
// window, list and scene controllers over a fixture database: the project's
// lanes stand side by side in the task area between the backlog and the
// add-list lane, a card dropped into another lane is stored there, and a
// picture of the board is kept under artefacts/board. The board shows the
// program's lane frame with the program's own cards. No by-name look-up of
// the scene controller may miss while the board is shown.
// Real clicks, keys and a real lane drag reach the program's lane frame:
// "Add Task", a rename in the header, "Add List" and a lane dropped left of
// the first lane, each read back from the database. The project dashboard
// shows its statistics tiles and a mind map its connectors.
// On the cards, at two scales: a double click, typed text and Return store
// the title with one change-log row; a card held and dragged into the next
// lane is stored there with both lanes' orders, Escape mid-drag writes
// nothing; a card dropped on a library project leaves the board, which is
// built again without it; and a review pill opens Next Steps on its day.

#include "app/fontsubstitutions.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/documenttrace.h"
#include "tests/app/appfixture.h"
#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"
#include "views/dock/aiactiondockwidget.h"

#include <QElapsedTimer>
#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString kBoard = QStringLiteral("LIVE BOARD");

// Three lanes in order; three cards in the first, one in the second and
// one in the backlog.
// The lanes Todo, Doing and Done of the project in this order, their uids
// the prefix and the name.
bool addLanes(const QString &project, const QString &prefix)
{
    bool ok = true;
    const QStringList lanes{"Todo", "Doing", "Done"};
    for (int i = 0; ok && i < lanes.size(); ++i) {
        ok = execBound("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, color, deleted_flag) "
                       "values (?, ?, 'P', ?, ?, 0)",
                       {prefix + lanes.at(i), lanes.at(i), project, i + 1})
            && execBound("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                         "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) values (?, 'L', ?, '', ?, ?)",
                         {"L-" + prefix + lanes.at(i), prefix + lanes.at(i), project, i});
    }
    return ok;
}

bool addBoard()
{
    bool ok = execBound("insert into aiprojects (uid, name) values (?, ?)", {kBoard, "Live board"})
        && addLanes(kBoard, QStringLiteral("LANE-"));
    const QList<QStringList> cards{{"CARD-1", "LANE-Todo"}, {"CARD-2", "LANE-Todo"}, {"CARD-3", "LANE-Todo"},
                                   {"CARD-4", "LANE-Doing"}, {"CARD-5", ""}};
    for (int i = 0; ok && i < cards.size(); ++i) {
        const QString lane = cards.at(i).at(1);
        ok = execBound("insert into aiitems (uid, name, aiprojects_uid, kanban_uid) values (?, ?, ?, ?)",
                  {cards.at(i).at(0), "Card " + QString::number(i + 1), kBoard,
                   lane.isEmpty() ? QVariant(QVariant::String) : QVariant(lane)});
    }
    return ok;
}

// The board's project as a kanban board, its five lanes built; false if
// they did not come in time.
bool showBoard(MainWindowHarness &harness)
{
    AIActionMapWidget *scene = harness.controller.sceneController();
    if (!showProjectList(harness, kBoard))
        return false;
    scene->viewAsKanban();
    QElapsedTimer waited;
    waited.start();
    while (scene->swimLanes().size() != 5 && waited.elapsed() < 5000)
        QTest::qWait(20);
    return scene->swimLanes().size() == 5;
}

// A point of an item on the screen.
QPoint screenPoint(const QQuickItem *item, const QPointF &at)
{
    return item->window()->mapToGlobal(item->mapToScene(at).toPoint());
}

QQuickItem *lanePart(const QQuickItem *lane, const char *name)
{
    return lane ? lane->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

bool editorOpen(const QQuickItem *lane)
{
    const QQuickItem *editor = lanePart(lane, "labelEdit_");
    return editor && editor->isVisible() && editor->hasActiveFocus();
}

bool typeAndReturn(const QString &text)
{
    return xdotool({"key", "ctrl+a"}) && xdotool({"type", "--delay", "20", text}) && xdotool({"key", "Return"});
}

QString laneName(const QString &uid)
{
    return scalar("select name from aikanbanstreams where uid=?", {uid}).toString();
}

// The items below root made from a document of that name.
QList<QQuickItem *> itemsOf(QQuickItem *root, const char *document)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
        if (QLatin1String(item->metaObject()->className()).startsWith(QLatin1String(document)))
            found << item;
    }
    return found;
}

// A press held past the hold interval, moved in steps and released, all
// through the X server.
bool dragWithHold(const QPoint &from, const QPoint &to)
{
    if (!xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())})
        || !xdotool({"mousedown", "1"}))
        return false;
    QTest::qWait(1300);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        if (!xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}))
            return false;
        QTest::qWait(60);
    }
    QTest::qWait(200);
    return xdotool({"mouseup", "1"});
}

// The first column of an order query's rows, in the order of sorting.
QStringList storedOrder(const QString &sql, const QString &key)
{
    QStringList order;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(sql);
    query.addBindValue(key);
    if (query.exec()) {
        while (query.next())
            order << query.value(0).toString();
    }
    return order;
}

// The stored order of the project's lanes.
QStringList laneOrder()
{
    return storedOrder(QStringLiteral("select aikanbanstreams_uid from aikanbanstreamsorting where ASSOC_TYPE='L' "
                                      "and ASSOC_TARGET=? order by sorting"),
                       kBoard);
}

// The board scrolled sideways to x.
void scrollBoardTo(QQuickItem *taskArea, int x)
{
    QMetaObject::invokeMethod(taskArea, "mapSetX", Q_ARG(QVariant, x));
    QTest::qWait(300);
}


const QString kCards = QStringLiteral("LIVE CARDS");
const QString kTodo = QStringLiteral("CARDS-Todo");
const QString kDoing = QStringLiteral("CARDS-Doing");
const QString kElsewhere = QStringLiteral("LIVE ELSEWHERE");

// Three lanes without stored card orders; in Todo a plain card, a card
// with flags, contexts and dates and a card whose picture is added later;
// in Doing one card; and a second project.
bool addCardBoard(const QDateTime &review)
{
    bool ok = execBound("insert into aiprojects (uid, name) values (?, ?)", {kCards, "Live cards"})
        && execBound("insert into aiprojects (uid, name) values (?, ?)", {kElsewhere, "Elsewhere"})
        && execBound("insert into aicontexts (uid, subject) values (?, ?)", {"C-PHONE", "Phone"})
        && execBound("insert into aicontexts (uid, subject) values (?, ?)", {"C-HOME", "Home"})
        && addLanes(kCards, QStringLiteral("CARDS-"));
    // Named in the order the lane shows them, the plain card on top.
    const QList<QStringList> cards{{"CARD-A", kTodo, "Call the plumber"}, {"CARD-B", kTodo, "Paint the fence"},
                                   {"CARD-0", kTodo, "Check the water"}, {"CARD-D", kDoing, "Mow the lawn"}};
    for (int i = 0; ok && i < cards.size(); ++i)
        ok = execBound("insert into aiitems (uid, name, aiprojects_uid, kanban_uid) values (?, ?, ?, ?)",
                       {cards.at(i).at(0), cards.at(i).at(2), kCards, cards.at(i).at(1)});
    const QDateTime start = review.addDays(-3);
    return ok
        && execBound("update aiitems set flagged = 3, priority = 2, progresspercent = 40, review_dt = ?, "
                     "start_dt = ?, end_dt = ? where uid = 'CARD-A'",
                     {KDHelper::dateTimeToSQLString(review), KDHelper::dateTimeToSQLString(start),
                      KDHelper::dateTimeToSQLString(review.addDays(2))})
        && execBound("insert into aiitemcontext (uid, itemuid, contextuid, deleted_flag) values (?, ?, ?, 0)",
                     {"CARD-A@PHONE", "CARD-A", "C-PHONE"});
}

QByteArray picturePNG()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor("#6fa8dc"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The lane's cards by their task orders.
QStringList laneOrder(const QString &lane)
{
    return storedOrder(QStringLiteral("select ASSOC_TARGET from aikanbanstreamsorting where ASSOC_TYPE = 'K' and "
                                      "aikanbanstreams_uid = ? order by sorting"),
                       lane);
}

QPoint inWindow(QQuickItem *item, qreal fx, qreal fy)
{
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

// Moves the held pointer in steps, as a hand does, so every step is a move.
void pointerAlong(QQuickWindow *window, QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::qWait(20);
    }
}

// The lane holding the item scrolled so the point lies in the middle of
// its visible part, as far as its cards go.
void centreInLane(QQuickItem *item, const QPointF &at)
{
    QQuickItem *lane = item->parentItem();
    while (lane && lane->objectName() != QLatin1String("swimLaneContentFlickable_"))
        lane = lane->parentItem();
    if (!lane)
        return;
    const qreal most = qMax(0.0, lane->property("contentHeight").toReal() - lane->height());
    const qreal offset = item->mapToItem(lane, at).y() - lane->height() / 2;
    lane->setProperty("contentY", qBound(0.0, lane->property("contentY").toReal() + offset, most));
}

// The point of the item brought to the middle of its lane and of the task
// area: a lane shows its cards only down to the view's height, a drag near
// an edge scrolls the board, and a card under the top bar takes no press.
void bringIntoView(QQuickItem *item, const QPointF &at)
{
    centreInLane(item, at);
    QQuickItem *taskArea = item->window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
    if (!taskArea)
        return;
    QVariant mapY;
    QMetaObject::invokeMethod(taskArea, "mapY", Q_RETURN_ARG(QVariant, mapY));
    const qreal offset = item->mapToItem(taskArea, at).y() - taskArea->height() / 2;
    QMetaObject::invokeMethod(taskArea, "mapSetY", Q_ARG(QVariant, qMax(0.0, mapY.toReal() + offset)));
    QTest::qWait(100);
}

// Pressed on the card's title and held until the card shows its hint.
bool holdCard(QQuickItem *card)
{
    bringIntoView(card, QPointF(card->width() * 0.3, card->height() * 0.2));
    QTest::mousePress(card->window(), Qt::LeftButton, Qt::NoModifier, inWindow(card, 0.3, 0.2));
    return QTest::qWaitFor([card] { return card->property("inLongPressOperation").toBool(); }, 3000);
}
}

class TestBoardLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theBoardShowsInTheTaskArea()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addBoard());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();

        SceneTrace lookups;
        QVERIFY(showProjectList(harness, kBoard));
        scene->viewAsKanban();
        QTRY_COMPARE_WITH_TIMEOUT(scene->swimLanes().size(), 5, 5000);
        QStringList labels;
        for (const QQuickItem *lane : scene->swimLanes())
            labels << lane->property("label").toString();
        QCOMPARE(labels, QStringList({"Backlog", "Todo", "Doing", "Done", "Add List"}));

        // The lanes start at the task area's left edge, below its top.
        QQuickItem *taskArea = root->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
        QVERIFY(taskArea);
        const QRectF area = taskArea->mapRectToScene(QRectF(0, 0, taskArea->width(), taskArea->height()));
        const QQuickItem *backlog = scene->swimLanes().first();
        const QRectF first = backlog->mapRectToScene(QRectF(0, 0, backlog->width(), backlog->height()));
        QVERIFY2(area.contains(first.topLeft()), qPrintable(QStringLiteral("%1,%2 outside %3,%4 %5x%6")
                                                               .arg(first.x()).arg(first.y()).arg(area.x())
                                                               .arg(area.y()).arg(area.width()).arg(area.height())));
        QQuickItem *card = scene->nodeInSwimLaneForUID("LANE-Todo", "CARD-1");
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board.png"))));

        // Card 1 dropped into Doing above card 4, in board coordinates.
        const QQuickItem *doing = scene->kanbanSwimLaneForSwimLaneUID("LANE-Doing");
        auto *marker = new QQuickItem;
        marker->setParent(card);
        const QQuickItem *topBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBar"));
        QVERIFY(topBar);
        const int top = int(doing->y() + topBar->y() + topBar->height()) + scene->topMapInset() + 48;
        scene->dropItemOnKanban(int(doing->x() + doing->width() / 2) + scene->leftMapInset(), top, marker, "CARD-1",
                                kBoard);
        QTRY_COMPARE(scalar("select kanban_uid from aiitems where uid=?", {"CARD-1"}).toString(),
                     QStringLiteral("LANE-Doing"));
        QTRY_VERIFY(scene->nodeInSwimLaneForUID("LANE-Doing", "CARD-1"));
        QCOMPARE(scalar("select ASSOC_TARGET from aikanbanstreamsorting where ASSOC_TYPE='K' and "
                        "aikanbanstreams_uid=? and sorting=0",
                        {"LANE-Doing"})
                     .toString(),
                 QStringLiteral("CARD-1"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board-after-drop.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theProgramsCards_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("S 1") << 1.0;
        QTest::newRow("S 1.5") << 1.5;
    }

    void theProgramsCards()
    {
        QFETCH(double, scale);
        const QDateTime review(QDate::currentDate().addDays(1), QTime(9, 0));
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemDefaultEditor"), 2}}));
        QVERIFY(addCardBoard(review));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kCards));
        QVERIFY(scene->model()->replaceThumbnailForUID(picturePNG(), QStringLiteral("CARD-B")));
        scene->viewAsKanban(scale);
        QTRY_VERIFY_WITH_TIMEOUT(card(scene, kTodo, "CARD-B")
                                     && !card(scene, kTodo, "CARD-B")->property("thumbnailImageSource")
                                             .toString().isEmpty(), 10000);
        scene->hideTaskInspector();
        QTest::qWait(300);
        SceneTrace lookups;
        const QString tag = QString::number(scale);
        QVERIFY(card(scene, kTodo, "CARD-A")->findChild<QQuickItem *>(QStringLiteral("importantPillRect"))->isVisible());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("cards-%1.png").arg(tag))));

        typedTitleIsStoredOnce(scene);
        escapeMidDragWritesNothing(scene);
        aCardDraggedIntoTheNextLaneIsStoredThere(scene, tag);
        aCardDroppedOnALibraryProjectLeavesTheBoard(harness);
        theReviewPillOpensNextStepsOnItsDay(harness, review.date());
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
        // The cards the last rebuild retired go while their engine lives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theLaneFrameAnswersRealInput()
    {
        QVERIFY(startOnNewDatabase({}) && addBoard());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showBoard(harness));
        scene->hideTaskInspector();
        QTest::qWait(300);
        SceneTrace lookups;

        // "Add Task" in the second lane: a task of that lane, shown there
        // with its title open; what is typed and Return name it.
        QQuickItem *doing = scene->kanbanSwimLaneForSwimLaneUID("LANE-Doing");
        QVERIFY(clickOn(lanePart(doing, "addTaskLabel_")));
        QTRY_COMPARE(scalar("select count(*) from aiitems where kanban_uid=? and name=?", {"LANE-Doing", "untitled"})
                         .toInt(),
                     1);
        const QString added = scalar("select uid from aiitems where kanban_uid=? and name=?",
                                     {"LANE-Doing", "untitled"}).toString();
        QTRY_VERIFY(scene->nodeInSwimLaneForUID("LANE-Doing", added));
        QTRY_VERIFY(scene->nodeInSwimLaneForUID("LANE-Doing", added)->property("isEditing").toBool());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board-add-task.png"))));
        const int changes = taskChangeRows(added);
        QVERIFY(xdotool({"type", "--delay", "20", "Call the bank"}));
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), added), QStringLiteral("Call the bank"));
        QCOMPARE(taskColumn(QStringLiteral("kanban_uid"), added), QStringLiteral("LANE-Doing"));
        QTRY_COMPARE(scene->nodeInSwimLaneForUID("LANE-Doing", added)->property("itemTitle").toString(),
                     QStringLiteral("Call the bank"));
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(added), changes + 1);

        // A click on the header, typing and Return rename the lane.
        QQuickItem *todo = scene->kanbanSwimLaneForSwimLaneUID("LANE-Todo");
        QVERIFY(clickAt(screenPoint(todo, QPointF(todo->width() / 2, 24))));
        QTRY_VERIFY(editorOpen(todo));
        QVERIFY(typeAndReturn(QStringLiteral("Ready")));
        QTRY_COMPARE(laneName("LANE-Todo"), QStringLiteral("Ready"));
        QTRY_VERIFY(!editorOpen(todo));

        // Doing held by its header and dropped left of the first lane's slot.
        doing = scene->kanbanSwimLaneForSwimLaneUID("LANE-Doing");
        const QQuickItem *backlog = scene->swimLanes().first();
        QVERIFY(dragWithHold(screenPoint(doing, QPointF(60, 24)), screenPoint(backlog, QPointF(150, 24))));
        QTRY_COMPARE(laneOrder().mid(0, 3), QStringList({"LANE-Doing", "LANE-Todo", "LANE-Done"}));
        QTRY_COMPARE(scene->swimLanes().value(1) ? scene->swimLanes().at(1)->property("uid").toString() : QString(),
                     QStringLiteral("LANE-Doing"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board-after-lane-drag.png"))));

        // "Add List": a new lane with its name editor open.
        const int lanesBefore = scalar("select count(*) from aikanbanstreams where ASSOC_TARGET=?", {kBoard}).toInt();
        QQuickItem *addList = scene->kanbanSwimLaneForSwimLaneUID("INTERNAL ADD LIST");
        QQuickItem *taskArea = root->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
        QVERIFY(taskArea);
        scrollBoardTo(taskArea, qMax(0, int(addList->x() + addList->width() + 24 - taskArea->width())));
        QVERIFY(clickOn(lanePart(addList, "labelPreview_")));
        QTRY_COMPARE(scalar("select count(*) from aikanbanstreams where ASSOC_TARGET=?", {kBoard}).toInt(),
                     lanesBefore + 1);
        const QString created = scalar("select uid from aikanbanstreams where ASSOC_TARGET=? and uid not like "
                                       "'LANE-%'", {kBoard}).toString();
        QQuickItem *newLane = scene->kanbanSwimLaneForSwimLaneUID(created);
        QVERIFY(newLane);
        QTRY_VERIFY(editorOpen(newLane));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board-add-list.png"))));
        QVERIFY(typeAndReturn(QStringLiteral("Later")));
        QTRY_COMPARE(laneName(created), QStringLiteral("Later"));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void theDashboardAndTheMindMapShowTheirDocuments()
    {
        QVERIFY(startOnNewDatabase({}) && addBoard());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        harness.controller.goToProjectDashboard();
        QTRY_VERIFY_WITH_TIMEOUT(!itemsOf(root, "DashboardGraphCompletion").isEmpty(), 5000);
        const QQuickItem *chart = itemsOf(root, "DashboardGraphCompletion").first();
        QVERIFY(chart->property("xValueCount").toInt() > 0);
        QCOMPARE(chart->parentItem()->objectName(), QStringLiteral("dashboardContent_"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("dashboard.png"))));

        QVERIFY(showProjectList(harness, kBoard));
        scene->viewAsMindMap(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(scene->connections().size() >= 5, 10000);
        for (const QQuickItem *line : scene->connections()) {
            QVERIFY(QLatin1String(line->metaObject()->className()).startsWith(QLatin1String("ConnectionViewBasic")));
            QCOMPARE(line->property("color").value<QColor>(), QColor(QStringLiteral("#444444")));
            QVERIFY(line->isVisible());
        }
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("mindmap-connectors.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    static QQuickItem *card(AIActionMapWidget *scene, const QString &lane, const char *uid)
    {
        return scene->nodeInSwimLaneForUID(lane, QLatin1String(uid));
    }

    void typedTitleIsStoredOnce(AIActionMapWidget *scene)
    {
        QQuickItem *water = card(scene, kTodo, "CARD-0");
        QVERIFY(water);
        const int changes = taskChangeRows(QStringLiteral("CARD-0"));
        QTest::mouseDClick(water->window(), Qt::LeftButton, Qt::NoModifier, inWindow(water, 0.3, 0.2));
        QTRY_VERIFY(water->property("isEditing").toBool());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral(" daily")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), QStringLiteral("CARD-0")), QStringLiteral("Check the water daily"));
        QTest::qWait(200);
        QCOMPARE(taskChangeRows(QStringLiteral("CARD-0")), changes + 1);
    }

    void escapeMidDragWritesNothing(AIActionMapWidget *scene)
    {
        QQuickItem *fence = card(scene, kTodo, "CARD-B");
        QQuickItem *doing = scene->kanbanSwimLaneForSwimLaneUID(kDoing);
        QVERIFY(fence && doing);
        const QStringList todo = laneOrder(kTodo);
        const int changes = taskChangeRows(QStringLiteral("CARD-B"));
        QQuickWindow *window = fence->window();
        QVERIFY(holdCard(fence));
        pointerAlong(window, inWindow(fence, 0.3, 0.2), inWindow(doing, 0.5, 0.3), 12);
        QTRY_VERIFY(fence->property("inDragOperation").toBool());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!fence->property("inDragOperation").toBool());
        QCOMPARE(fence->opacity(), 1.0);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(doing, 0.5, 0.3));
        QTest::qWait(300);
        QCOMPARE(taskColumn(QStringLiteral("kanban_uid"), QStringLiteral("CARD-B")), kTodo);
        QCOMPARE(laneOrder(kTodo), todo);
        QCOMPARE(taskChangeRows(QStringLiteral("CARD-B")), changes);
    }

    void aCardDraggedIntoTheNextLaneIsStoredThere(AIActionMapWidget *scene, const QString &tag)
    {
        QQuickItem *water = card(scene, kTodo, "CARD-0");
        QQuickItem *mow = card(scene, kDoing, "CARD-D");
        QVERIFY(water && mow);
        QQuickWindow *window = water->window();
        QVERIFY(holdCard(water));
        const QPoint target = inWindow(mow, 0.5, 0.2);
        pointerAlong(window, inWindow(water, 0.3, 0.2), target, 16);
        QTRY_VERIFY(water->property("inDragOperation").toBool());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("cards-%1-drag.png").arg(tag))));
        // A band near the view's edge scrolls the board under the held
        // pointer, the longer the slower the machine: the hand follows the
        // card it aims at, and lets go at once.
        const QPoint aim = inWindow(mow, 0.5, 0.2);
        QTest::mouseMove(window, aim);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, aim);
        QTRY_COMPARE(taskColumn(QStringLiteral("kanban_uid"), QStringLiteral("CARD-0")), kDoing);
        // Both lanes' orders are written: the card joins Doing's, where the
        // gap was, and leaves Todo's.
        QTRY_VERIFY(laneOrder(kDoing).contains(QStringLiteral("CARD-0")));
        QStringList doing = laneOrder(kDoing);
        doing.sort();
        QCOMPARE(doing, QStringList({"CARD-0", "CARD-D"}));
        QStringList todo = laneOrder(kTodo);
        todo.sort();
        QCOMPARE(todo, QStringList({"CARD-A", "CARD-B"}));
        QTRY_VERIFY(card(scene, kDoing, "CARD-0"));
        QTRY_COMPARE(card(scene, kDoing, "CARD-0")->opacity(), 1.0);
    }

    // The drop lands outside the board: the board the drop leaves behind
    // is built again, without the card that moved to the other project.
    void aCardDroppedOnALibraryProjectLeavesTheBoard(MainWindowHarness &harness)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        scene->selectLibraryTab(1);
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        QTRY_VERIFY_WITH_TIMEOUT(shownRow(harness, deck, kElsewhere), 5000);
        QQuickItem *row = shownRow(harness, deck, kElsewhere);
        QQuickItem *fence = card(scene, kTodo, "CARD-B");
        QVERIFY(fence);
        QQuickWindow *window = fence->window();
        QVERIFY(holdCard(fence));
        const QPoint target = inWindow(row, 0.5, 0.5);
        pointerAlong(window, inWindow(fence, 0.3, 0.2), target, 20);
        QTRY_VERIFY(fence->property("inDragOperation").toBool());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
        QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), QStringLiteral("CARD-B")), kElsewhere);
        QTRY_VERIFY_WITH_TIMEOUT(!card(scene, kTodo, "CARD-B"), 5000);
        QQuickItem *plumber = card(scene, kTodo, "CARD-A");
        QVERIFY(plumber && plumber->isVisible());
        QCOMPARE(plumber->opacity(), 1.0);
        // The dock would push the lanes at the larger scale out of view.
        scene->setProjectDockVisible(false);
        QTest::qWait(300);
    }

    void theReviewPillOpensNextStepsOnItsDay(MainWindowHarness &harness, const QDate &day)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *plumber = card(scene, kTodo, "CARD-A");
        QVERIFY(plumber);
        QQuickItem *pill = plumber->findChild<QQuickItem *>(QStringLiteral("reviewDatePill"));
        QVERIFY(pill && pill->isVisible());
        bringIntoView(pill, QPointF(6, pill->height() / 2));
        // Its start: a long pill row runs past the card, which cuts it off.
        QVERIFY(clickAt(pill->mapToGlobal(QPointF(6, pill->height() / 2)).toPoint()));
        QTRY_COMPARE_WITH_TIMEOUT(scene->currentProjectUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 5000);
        QCOMPARE(harness.controller.listController()->startFilter(), QDateTime(day, QTime(0, 0)));
    }

};

QTEST_MAIN(TestBoardLive)
#include "tst_boardlive.moc"
