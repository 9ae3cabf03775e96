// The kanban board on the stub documents over a task database: the lanes
// and their cards, the rebuild that keeps the scroll positions, the lane
// commands, and dragging and dropping cards and lanes, read back from the
// database on every engine.

#include "platform/scripteddialogservice.h"
#include "tests/views/map/scenetestfixture.h"
#include "views/map/board/cardheight.h"

#include <QBuffer>
#include <QImage>
#include <QItemSelectionModel>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
const QString kProject = QStringLiteral("P1");
// Cards in no lane are the backlog. Their tasks hold a null kanban_uid, while their order rows
// carry this text as the lane, so the two columns differ for the same card.
const QString kBacklog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
// The lane at the right end from which new lanes are made. The controller's swimLanes() lists it,
// its kanbanSwimLaneUIDs() does not.
const QString kAddList = QStringLiteral("INTERNAL ADD LIST");

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// warning ends the test itself and is reported at the test's own line.
#define VERIFY_NO_QML_WARNING(t) QVERIFY2((t).guard.isClean(), qPrintable((t).guard.warnings().join('\n')))

void settle()
{
    settleScene(20);
}

// Writes a lane as the database keeps it: a row in aikanbanstreams bound to the project by type P,
// and its place in a separate order row of type L. The order row's uid is the lane's with L-
// before it, so a test can delete or compare it by name.
void addLane(TaskFixture &fx, const QString &uid, const QString &name, int position, int color = 0)
{
    fx.insert(QStringLiteral("aikanbanstreams"),
              {{"uid", uid}, {"name", name}, {"ASSOC_TYPE", "P"}, {"ASSOC_TARGET", kProject}, {"color", color},
               {"deleted_flag", 0}});
    // A negative position leaves the order row out, which gives a lane without a stored place.
    if (position >= 0)
        fx.insert(QStringLiteral("aikanbanstreamsorting"),
                  {{"uid", "L-" + uid}, {"ASSOC_TYPE", "L"}, {"aikanbanstreams_uid", uid},
                   {"aikanbanstreams_super_uid", ""}, {"ASSOC_TARGET", kProject}, {"sorting", position}});
}

// Writes the task and, in a separate row of type K, its place in the lane. In that row
// ASSOC_TARGET is the card, whereas in a lane's order row it is the project. Extra fields, such as
// a title or a completion date, go into the task's row.
void addCard(TaskFixture &fx, const QString &uid, const QString &lane, int position, const QVariantMap &fields = {})
{
    QVariantMap row = fields;
    // A backlog card gets a null here and not the backlog's uid, while the order row below does
    // carry that uid.
    row.insert(QStringLiteral("kanban_uid"), lane == kBacklog ? QVariant(QVariant::String) : QVariant(lane));
    fx.addTask(uid, kProject, row);
    // As with lanes, a negative position leaves the card without an order row.
    if (position >= 0)
        fx.insert(QStringLiteral("aikanbanstreamsorting"),
                  {{"uid", "K-" + uid}, {"ASSOC_TYPE", "K"}, {"aikanbanstreams_uid", lane},
                   {"aikanbanstreams_super_uid", ""}, {"ASSOC_TARGET", uid}, {"sorting", position}});
}

// Backlog B1; Todo T1, T2, T3; Doing T4; Done empty.
void addBoard(TaskFixture &fx)
{
    fx.addProject(kProject, QStringLiteral("Board"));
    // The colour 3 is there to be found again, as the lane's background colour and as the option
    // of the colour entry in the lane's menu.
    addLane(fx, "K1", "Todo", 0, 3);
    addLane(fx, "K2", "Doing", 1);
    addLane(fx, "K3", "Done", 2);
    addCard(fx, "B1", kBacklog, 0);
    addCard(fx, "T1", "K1", 0);
    addCard(fx, "T2", "K1", 1);
    addCard(fx, "T3", "K1", 2);
    addCard(fx, "T4", "K2", 0);
}

// Returns the model because the thumbnail tests store their pictures through it. What a test wants
// on the first board has to be in the database before this call; later changes appear with another
// reload.
ActionModel *showBoard(SceneTest &t)
{
    t.controller().setReadOnly(false);
    ActionModel *model = t.show(kProject, ListKind::Context, listOf(kProject));
    t.controller().reloadKanbanBoard(false);
    return model;
}

// One plain colour survives any scaling, and PNG loses nothing, so a single pixel is enough to
// tell later which picture a card shows.
QByteArray pictureOf(const QColor &color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// "uid:colour" per card of the board, the colour of the card's thumbnail
// address, "none" without one; an address that is not the stored text
// shows as "stale".
QStringList thumbnailsShown(AIActionMapWidget &c, ActionModel *model)
{
    QStringList shown;
    for (const QQuickItem *lane : c.swimLanes()) {
        for (const QQuickItem *card : lane->findChild<QQuickItem *>("swimLaneContent_")->childItems()) {
            const QString uid = card->property("itemUID").toString();
            const QString source = card->property("thumbnailImageSource").toString();
            const QByteArray stored = model->getThumbnailBase64ForTaskUID(uid);
            // The stored text is decoded, not the card's, since the branch before has made sure
            // that they are equal. A picture that does not decode adds no entry at all, so the
            // list comes out shorter and the comparison fails. A red picture on B1 gives
            // "B1:#ff0000".
            QImage picture;
            if (source.isEmpty())
                shown << uid + ":none";
            else if (source != "data:image/png;base64," + QString::fromLatin1(stored))
                shown << uid + ":stale";
            else if (picture.loadFromData(QByteArray::fromBase64(stored), "PNG"))
                shown << uid + ":" + QColor(picture.pixel(0, 0)).name();
        }
    }
    return shown;
}

// The cards of the board lying in the view (600 x 300 here) that carry no
// thumbnail address. A lane shows its cards from its scroll offset on,
// below its 48 high header.
QStringList inViewWithoutThumbnail(AIActionMapWidget &c, const QQuickItem *view, int *inView)
{
    // The view is taken from the properties of the scroll view, which a test sets, and not from
    // the size of its window. inView counts the cards that were looked at, so an empty result can
    // be told from a view that had no cards.
    const double left = view->property("contentX").toDouble();
    const double top = view->property("contentY").toDouble();
    const double width = view->property("viewportWidth").toDouble();
    const double height = view->property("viewportHeight").toDouble();
    QStringList missing;
    *inView = 0;
    for (const QQuickItem *lane : c.swimLanes()) {
        const QQuickItem *content = lane->findChild<QQuickItem *>("swimLaneContent_");
        // Lanes entirely to the left or right are skipped; one that merely touches the edge
        // counts. With contentX 0 and a width of 600 the lane at x 596 is still looked at, the one
        // at 888 is not.
        if (lane->x() + lane->width() < left || lane->x() > left + width)
            continue;
        for (const QQuickItem *card : content->childItems()) {
            // Turns the card's place in its lane into one in the view. The first card of an
            // unscrolled lane lies at 12 + 48 + 6 = 66; with the lane scrolled by 1500 it lies at
            // -1434, far above the view.
            const double y = lane->y() + 48 + card->y() - content->property("kanbanSwimLaneContentY").toDouble() - top;
            if (y + card->height() < 0 || y > height)
                continue;
            *inView += 1;
            if (card->property("thumbnailImageSource").toString().isEmpty())
                missing << card->property("itemUID").toString();
        }
    }
    return missing;
}

// Those of uids whose cards carry a thumbnail address.
QStringList withThumbnail(AIActionMapWidget &c, const QStringList &uids)
{
    // Comes in board order and is not sorted, unlike the two functions that follow. A card that
    // has not been made has no item and so does not appear here.
    QStringList shown;
    for (const QQuickItem *lane : c.swimLanes()) {
        for (const QQuickItem *card : lane->findChild<QQuickItem *>("swimLaneContent_")->childItems()) {
            const QString uid = card->property("itemUID").toString();
            if (uids.contains(uid) && !card->property("thumbnailImageSource").toString().isEmpty())
                shown << uid;
        }
    }
    return shown;
}

// Those of uids whose cards keep a thumbnail's room.
QStringList roomKept(AIActionMapWidget &c, const QStringList &uids)
{
    QStringList kept;
    for (const QQuickItem *lane : c.swimLanes()) {
        for (const QQuickItem *card : lane->findChild<QQuickItem *>("swimLaneContent_")->childItems()) {
            const QString uid = card->property("itemUID").toString();
            // hasThumbnail is about the room and not about the picture: a card waiting for its
            // thumbnail has it set while its thumbnailImageSource is still empty.
            if (uids.contains(uid) && card->property("hasThumbnail").toBool())
                kept << uid;
        }
    }
    // Sorted so that the result can be compared with a sorted list whatever lanes the cards stand
    // in.
    kept.sort();
    return kept;
}

// Those of uids whose cards keep a thumbnail's room, or whose lanes plan
// it for a card not made.
QStringList roomKeptOrPlanned(AIActionMapWidget &c, const QStringList &uids)
{
    QStringList kept = roomKept(c, uids);
    // The height of a card with a thumbnail at the current scale. A planned row of just this
    // height is taken as one that keeps the room.
    const int room = CardHeight(c.pixelScaleFactor() * c.scaleFactor()).of(true);
    for (const QQuickItem *lane : c.swimLanes()) {
        const SceneRows *plan = c.laneRows(lane->property("uid").toString());
        // The cards that exist are collected first, since roomKept() has dealt with them already;
        // without this a card that is both made and planned would be listed twice.
        QStringList made;
        for (const QQuickItem *card : lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"))->childItems())
            made << card->property("itemUID").toString();
        // laneRows() may give null for a lane, and the test for plan in the condition then ends
        // the loop before its first step.
        for (int i = 0; plan && i < plan->count(); ++i) {
            const QString uid = plan->at(i).uid;
            if (uids.contains(uid) && !made.contains(uid) && plan->at(i).height == room)
                kept << uid;
        }
    }
    kept.sort();
    return kept;
}

// Both ends are included. The numbers are padded to two digits, B05 and not B5, so that sorting
// the texts gives the order of the numbers.
QStringList backlogCards(int from, int to)
{
    QStringList uids;
    for (int i = from; i <= to; ++i)
        uids << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
    return uids;
}

// Lists the lanes as they stand on the board, with the backlog first and the add-list lane last.
QStringList laneUIDs(const AIActionMapWidget &c)
{
    QStringList uids;
    for (const QQuickItem *lane : c.swimLanes())
        uids << lane->property("uid").toString();
    return uids;
}

QQuickItem *laneOf(AIActionMapWidget &c, const QString &uid)
{
    return c.kanbanSwimLaneForSwimLaneUID(uid);
}

// Gives null for a lane the board does not have, which cardsOf() turns into an empty list. Callers
// that use the result directly need a lane that exists.
QQuickItem *contentOf(AIActionMapWidget &c, const QString &uid)
{
    QQuickItem *lane = laneOf(c, uid);
    return lane ? lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_")) : nullptr;
}

// "uid@y" per card of the lane, in child order.
QStringList cardsOf(AIActionMapWidget &c, const QString &lane)
{
    QStringList cards;
    if (QQuickItem *content = contentOf(c, lane)) {
        for (const QQuickItem *card : content->childItems())
            cards << card->property("itemUID").toString() + "@" + QString::number(card->y());
    }
    return cards;
}

// The stored order and not the shown one. It gives the uids without their numbers, so gaps in the
// numbering do not matter here.
QStringList cardOrder(const TaskFixture &fx, const QString &lane)
{
    return fx.rows(QStringLiteral("select ASSOC_TARGET from aikanbanstreamsorting where ASSOC_TYPE='K' and "
                                  "aikanbanstreams_uid=? order by sorting"),
                   {lane});
}

// Each entry joins the lane and its number, as in "K3|0", so unlike cardOrder() this also checks
// the numbers themselves. Lanes without an order row do not appear.
QStringList laneOrder(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select aikanbanstreams_uid, sorting from aikanbanstreamsorting where "
                                  "ASSOC_TYPE='L' and ASSOC_TARGET=? order by sorting"),
                   {kProject});
}

const int kLongLane = 3000;

// Padded to four digits, as in L0007, enough for every position below kLongLane.
QString longCard(int i)
{
    return QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
}

// The stub card's height of the long lane's card: its title wraps every
// 30 characters onto another line of 40.
int stubCardHeight(int i)
{
    // The test for 11 comes first and wins for multiples of both: card 33 is 120 high and not 80.
    // Card 0 is 120 high as well, card 1 is 40 and card 3 is 80.
    return i % 11 == 0 ? 120 : i % 3 == 0 ? 80 : 40;
}

// Lane K1 of 3,000 cards L0000 … L2999 of three heights, K2 with M1, and
// six lanes more: K9 stands far to the right of the view.
void addLongLane(TaskFixture &fx)
{
    fx.addProject(kProject, QStringLiteral("Board"));
    // One transaction around the thousands of inserts, a task and an order row for each card;
    // committing each of them by itself would make every test on this lane slow.
    fx.db.transaction();
    addLane(fx, "K1", "Long", 0);
    addLane(fx, "K2", "Short", 1);
    for (int k = 3; k <= 9; ++k)
        addLane(fx, QStringLiteral("K%1").arg(k), QStringLiteral("More"), k - 1);
    for (int i = 0; i < kLongLane; ++i) {
        // Works back from the wanted height to a title that wraps to it. 120 means 3 lines and a
        // title of 30 * 2 + 12 = 72 characters, 80 gives 42 and 40 gives 12. leftJustified() does
        // not cut, and even "Card 2999 " is shorter than 12.
        const int lines = stubCardHeight(i) / 40;
        const QString title = QStringLiteral("Card %1 ").arg(i).leftJustified(30 * (lines - 1) + 12, QLatin1Char('-'));
        addCard(fx, longCard(i), "K1", i, {{"name", title}});
    }
    addCard(fx, "M1", "K2", 0);
    addCard(fx, "C9", "K9", 0);
    fx.db.commit();
}

// Looks through the child items and does not ask the controller for the card, because asking can
// make a card that is not there, and the answer would then be yes every time. The lane must be on
// the board, since its content is used without a check.
bool cardIsMade(AIActionMapWidget &c, const QString &lane, const QString &uid)
{
    for (const QQuickItem *card : contentOf(c, lane)->childItems()) {
        if (card->property("itemUID").toString() == uid)
            return true;
    }
    return false;
}

// The card drag's marker: its object parent is the card.
QQuickItem *markerOn(QQuickItem *item)
{
    // setParent() sets the owner, not the parentItem that decides where an item is drawn. The
    // marker is therefore deleted with its card and needs no cleaning up.
    auto *marker = new QQuickItem;
    marker->setParent(item);
    return marker;
}

// A drop of the card at a board position (no scrolling, no insets).
void dropCard(SceneTest &t, const QString &lane, const QString &uid, int x, int y)
{
    // Looking the card up through the controller also gets one that was not made yet.
    QQuickItem *card = t.controller().nodeInSwimLaneForUID(lane, uid);
    // Inside a helper this returns from the helper alone: the failure is recorded, but the calling
    // test goes on without a drop having happened.
    QVERIFY(card);
    t.controller().dropItemOnKanban(x, y, markerOn(card), uid, kProject);
    // A drop ends in a rebuilt board, so items of the lane fetched before this call must not be
    // used after it.
    settle();
}

// The statement inserting the order row of task refused fails.
void refuseOrderRowOf(TaskFixture &fx, const QString &task)
{
    QVERIFY(fx.refuseInserts(QStringLiteral("aikanbanstreamsorting"),
                             QStringLiteral("new.ASSOC_TARGET = '%1'").arg(task)));
}
}

// Each test writes its lanes and cards into a database of its own, builds the board with
// showBoard(), calls the controller with board positions or lane uids and compares what was stored
// with what is shown. Most positions follow from one layout: lanes 256 wide stand 292 apart from x
// 12 on, and a lane's cards begin below its top at 12 and its 48 high header.
class TestSceneBoard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSceneSettings();
        // New for each test and data row, so the counts of shown dialogs start from zero and no
        // queued answer is left over from a row before.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
    }
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- the board ---

    void threeLanesStandBetweenTheBacklogAndTheAddListLane()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        // The two lists differ by the add-list lane: it is an item of the board but no lane that
        // could hold cards.
        QCOMPARE(laneUIDs(c), QStringList({kBacklog, "K1", "K2", "K3", kAddList}));
        QCOMPARE(c.kanbanSwimLaneUIDs(), QStringList({kBacklog, "K1", "K2", "K3"}));
        QStringList geometry;
        QStringList labels;
        QStringList flags;
        for (const QQuickItem *lane : c.swimLanes()) {
            geometry << QStringLiteral("%1,%2,%3").arg(lane->x()).arg(lane->y()).arg(lane->width());
            labels << lane->property("label").toString();
            // Two characters per lane, for the arrows that move it left and right. The first
            // project lane has no left arrow and the last no right one; the backlog and the
            // add-list lane have neither, as they keep their places.
            flags << QString(lane->property("enableLeftNav").toBool() ? "L" : "-")
                    + (lane->property("enableRightNav").toBool() ? "R" : "-");
        }
        // Each lane stands 292 further right, its width of 256 and a gap of 36: 12, 304, 596, 888,
        // 1180. Many positions used in the tests below refer to these numbers.
        QCOMPARE(geometry, QStringList({"12,12,256", "304,12,256", "596,12,256", "888,12,256", "1180,12,256"}));
        QCOMPARE(labels, QStringList({"Backlog", "Todo", "Doing", "Done", "Add List"}));
        QCOMPARE(flags, QStringList({"--", "-R", "LR", "L-", "--"}));
        QCOMPARE(laneOf(c, "K1")->property("backgroundColorId").toInt(), 3);
        QCOMPARE(laneOf(c, "K1")->findChild<QQuickItem *>("swimLaneContent_")->property("uid").toString(),
                 QStringLiteral("K1"));

        // Cards stack from the lane's inner spacing, inset from its sides.
        QCOMPARE(cardsOf(c, "K1"), QStringList({"T1@6", "T2@52", "T3@98"}));
        // The backlog's card is found in its lane although its task row names no lane.
        QCOMPARE(cardsOf(c, kBacklog), QStringList({"B1@6"}));
        QQuickItem *card = c.nodeInSwimLaneForUID("K1", "T2");
        QCOMPARE(card->x(), 8.0);
        // The lane's width of 256 less the inset of 8 on either side.
        QCOMPARE(card->width(), 240.0);
        // Three cards of 40 with the spacing of 6 before, between and after them: 6 + 3 * 46 =
        // 144. By the same sum the cards lie at 6, 52 and 98.
        QCOMPARE(contentOf(c, "K1")->height(), 144.0);
        // A lane without cards keeps the inner spacing.
        QCOMPARE(contentOf(c, "K3")->height(), 6.0);
        // A lane without cards is laid out like the others.
        QVERIFY(contentOf(c, "K3")->property("layoutRuns").toInt() >= 1);

        // Each lane owns its model; the board's rebuild frees them.
        QPointer<QObject> model = laneOf(c, "K1")->property("model").value<QObject *>();
        QVERIFY(model);
        // The lane as parent is what makes the model go when the lane goes; the QPointer turns
        // null at that moment, which the check after the rebuild relies on.
        QCOMPARE(model->parent(), laneOf(c, "K1"));
        c.reloadKanbanBoard(true);
        settle();
        QVERIFY(!model);
        // A lane covers its left edge but not its right one: K1 answers from 304 on and no longer
        // at 560. The y of 0 lies above the lanes' top at 12, so the column alone decides.
        QCOMPARE(c.kanbanSwimLaneAtPos(303, 0), nullptr);
        QCOMPARE(c.kanbanSwimLaneAtPos(304, 0), laneOf(c, "K1"));
        QCOMPARE(c.kanbanSwimLaneAtPos(560, 0), nullptr);
        // An empty uid stands for the backlog. Its middle is its x of 12 plus half of 256.
        QCOMPARE(c.kanbanSwimLaneBottomCenterPos(QString()),
                 QPoint(12 + 128, 12 + int(laneOf(c, kBacklog)->height())));
        VERIFY_NO_QML_WARNING(t);
    }

    void aProjectWithOneLaneMovesItNowhere()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Board"));
        // The lane has no stored place either, and still has to be found as both the first and the
        // last one.
        addLane(t.tasks, "K1", "Only", -1);
        showBoard(t);
        const QQuickItem *lane = laneOf(t.controller(), "K1");
        QVERIFY(!lane->property("enableLeftNav").toBool());
        QVERIFY(!lane->property("enableRightNav").toBool());
    }

    void aRebuildKeepsTheScrollPositions_data()
    {
        QTest::addColumn<bool>("wideBoard");
        QTest::newRow("board wider than the view") << true;
        QTest::newRow("board narrower than the view") << false;
    }

    void aRebuildKeepsTheScrollPositions()
    {
        QFETCH(bool, wideBoard);
        SceneTest t;
        addBoard(t.tasks);
        // The fourth lane pushes the add-list lane to 1472, and the board then ends at 1728.
        // Without it the end is at 1180 + 256 = 1436. The width of 1600 set below lies between the
        // two, which makes one row scrollable and the other not.
        if (wideBoard)
            addLane(t.tasks, "K4", "More", 3);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *scrollView = t.stage.item("mapScrollView");
        scrollView->setWidth(1600);
        scrollView->setProperty("contentX", 150);
        contentOf(c, "K1")->setProperty("kanbanSwimLaneContentY", 150);
        contentOf(c, "K2")->setProperty("kanbanSwimLaneContentY", 0);
        // Drops the calls made while the board was first built and the view set up, so that those
        // of the rebuild alone are compared.
        t.stage.clearCalls();

        c.reloadKanbanBoard(true);
        QCOMPARE(contentOf(c, "K1")->property("kanbanSwimLaneContentY").toInt(), 150);
        QCOMPARE(contentOf(c, "K2")->property("kanbanSwimLaneContentY").toInt(), 0);
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.mapSetX"),
                 wideBoard ? QStringList{"mapScrollView.mapSetX(150)"} : QStringList());
        // The board itself is not moved up or down by the rebuild; the heights are kept lane by
        // lane.
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.mapSetY").isEmpty());
    }

    void snapAndLaneLocksFollowTheBoard()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QCOMPARE(c.kanbanSwimLaneSnapXForSwipeX(400, 0, 1000), 516);
        // While a lane is dragged, the swipe position comes back as it was given, 400, and does
        // not snap to a lane; otherwise the board would jump under the drag.
        c.dragStartForKanbanSwimLane("K1");
        QCOMPARE(c.kanbanSwimLaneSnapXForSwipeX(400, 0, 1000), 400);
        c.dragStopForKanbanSwimLane();
        // Locks the flickable of every lane, the backlog and the add-list lane included, so that a
        // drag is not taken for scrolling a lane. The unlock has to reach the same lanes.
        c.kanbanSwimLanesLockInteractive();
        for (QQuickItem *lane : c.swimLanes())
            QVERIFY(!lane->findChild<QObject *>("swimLaneContentFlickable_")->property("interactive").toBool());
        c.kanbanSwimLanesUnlockInteractive();
        for (QQuickItem *lane : c.swimLanes())
            QVERIFY(lane->findChild<QObject *>("swimLaneContentFlickable_")->property("interactive").toBool());
    }

    // --- the card layout during a drag ---

    void aDraggedCardOpensAGapInTheLaneUnderThePointer()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *card = c.nodeInSwimLaneForUID("K1", "T1");
        // Tells the controller which card is being dragged before the layout is asked for, and it
        // is taken back with dragStopForKanbanNode() at the end.
        c.dragStartForKanbanNode("T1");
        // Over Doing above T4: the gap before it; Todo closes T1's place.
        c.layoutKanbanSwimLaneForNode(card, true, 700, 50);
        // T4 moves from 6 to 46, making room for the 40 high card that would be dropped before it.
        QCOMPARE(cardsOf(c, "K2"), QStringList({"T4@46"}));
        // The first entry is skipped because it is T1 itself, whose own place during the drag does
        // not matter here. The others stand as if it were gone.
        QCOMPARE(cardsOf(c, "K1").mid(1), QStringList({"T2@6", "T3@52"}));
        QCOMPARE(c.dragOverSwimLaneContent(), contentOf(c, "K2"));
        // On to Done: Doing closes its gap.
        c.layoutKanbanSwimLaneForNode(card, true, 900, 50);
        QCOMPARE(cardsOf(c, "K2"), QStringList({"T4@6"}));
        // The empty lane grows from 6 to 46, the room for the dragged card.
        QCOMPARE(contentOf(c, "K3")->height(), 46.0);
        // Over the add-list lane no gap opens.
        c.layoutKanbanSwimLaneForNode(card, true, 1200, 50);
        // Both keep the height of an empty lane: the one under the pointer takes no cards, and
        // Done, which the pointer has left, has closed its gap.
        QCOMPARE(contentOf(c, kAddList)->height(), 6.0);
        QCOMPARE(contentOf(c, "K3")->height(), 6.0);
        // Released: the lanes lay out without a drag.
        c.layoutKanbanSwimLaneForNode(card, false, 1200, 50);
        QCOMPARE(c.dragOverSwimLaneContent(), nullptr);
        // T1 is back in the first place, as the layout was a preview and no drop followed.
        QCOMPARE(cardsOf(c, "K1"), QStringList({"T1@6", "T2@52", "T3@98"}));
        c.dragStopForKanbanNode();
        QVERIFY(c.kanbanDragNodeUID().isEmpty());
    }

    void aDraggedLaneLeavesTheSlotUnderThePointerFree()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *lane = laneOf(c, "K3");
        // x 100 lies left of the first project lane, so the first slot at 304 is left free and K1
        // and K2 move on by 292 each, to 596 and 888.
        c.layoutKanbanSwimLaneForSwimLane(lane, true, 100, 0);
        QCOMPARE(laneOf(c, "K1")->x(), 596.0);
        QCOMPARE(laneOf(c, "K2")->x(), 888.0);
        // The two outer lanes do not make room, even though the pointer is over the backlog.
        QCOMPARE(laneOf(c, kBacklog)->x(), 12.0);
        QCOMPARE(laneOf(c, kAddList)->x(), 1180.0);
        c.layoutKanbanSwimLaneForSwimLane(lane, false, 100, 0);
        QCOMPARE(laneOf(c, "K1")->x(), 304.0);
        // With the drag flag off, the lanes go back to their own order, K3 among them.
        QCOMPARE(lane->x(), 888.0);
    }

    void theBoardScrollsSidewaysDuringALaneDrag()
    {
        SceneTest t;
        addBoard(t.tasks);
        // Five lanes more give ten in all, ending at 12 + 9 * 292 + 256 = 2896, so there is
        // something to scroll to.
        for (int i = 4; i < 9; ++i)
            addLane(t.tasks, QStringLiteral("K%1").arg(i), QStringLiteral("More"), i);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *lane = laneOf(c, "K2");
        // Set by hand, as no real pointer drags the lane in this test.
        lane->setProperty("inDragOperation", true);
        QQuickItem *scrollView = t.stage.item("mapScrollView");
        const int viewWidth = int(scrollView->width());
        t.stage.clearCalls();
        // Near the right edge: one step right, never down.
        c.dragScrollKanbanSwimLaneTrigger(lane, viewWidth - 260, 700, nullptr, true, false, false);
        // The lane is 256 wide, so at 260 before the right edge of the view it reaches to within 4
        // of it. The y of 700 is far down as well, yet the list holds the one sideways step of 12
        // and no call for the other direction.
        QCOMPARE(t.stage.calls(), QStringList{"mapScrollView.mapSetX(12)"});
        // Near the left edge: back to 0, not below.
        c.dragScrollKanbanSwimLaneTrigger(lane, 10, 0, nullptr, true, false, false);
        // The step back of 12 ends exactly at 0, the left end of the board.
        QCOMPARE(scrollView->property("contentX").toInt(), 0);
    }

    void theLaneUnderADraggedCardScrolls()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *card = c.nodeInSwimLaneForUID("K1", "T1");
        QQuickItem *lane = laneOf(c, "K1");
        card->setProperty("inDragOperation", true);
        // Content of 1000 in a view of 300 gives the lane something to scroll. Starting at 5, less
        // than one step of 12 from the top, the first call would end at -7 if it were not stopped
        // at 0.
        lane->setProperty("contentHeight", 1000);
        lane->setProperty("contentViewAreaHeight", 300);
        lane->setProperty("contentY", 5);
        // Near the top: the lane scrolls up, not below 0.
        const int x = 320 - int(card->x());
        // The x passed in is less than 320 by the card's own offset, so that adding the offset
        // gives 320, a point inside K1, which spans 304 to 560.
        c.dragScrollTrigger(card, x, 10, nullptr, false, false, true);
        QCOMPARE(lane->property("contentY").toInt(), 0);
        // Near the bottom of the view: down one step.
        const int viewHeight = int(t.stage.item("mapScrollView")->height());
        c.dragScrollTrigger(card, x, viewHeight - 10, nullptr, false, false, true);
        // One step of 12 from the 0 that the first call left.
        QCOMPARE(lane->property("contentY").toInt(), 12);
    }

    // --- drops ---

    void cardDrops_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("lane");
        QTest::addColumn<QStringList>("todo");
        QTest::addColumn<QStringList>("target");
        QTest::addColumn<QString>("targetLane");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            // y 90 is 30 down in the lane's content, which begins at 12 + 48 = 60. Once T1 is
            // taken out, T2 lies there from 6 to 46.
            QTest::newRow((e + ": within its lane below T2").constData())
                << engine << 400 << 90 << "K1" << QStringList{"T2", "T1", "T3"} << QStringList() << "";
            // x 700 lies in Doing, which spans 596 to 852, and y 50 is still in its header, so the
            // card goes before the first one.
            QTest::newRow((e + ": into Doing before T4").constData())
                << engine << 700 << 50 << "K2" << QStringList{"T2", "T3"} << QStringList{"T1", "T4"} << "K2";
            // The expected lane is empty because the task of a backlog card holds a null, which
            // reads as an empty text. The target lane still has the backlog's uid, as the order
            // rows are stored under it.
            QTest::newRow((e + ": into the backlog").constData())
                << engine << 100 << 100 << "" << QStringList{"T2", "T3"} << QStringList{"B1", "T1"} << kBacklog;
            // The add-list lane spans 1180 to 1436 and holds no cards, so the card stays where it
            // was.
            QTest::newRow((e + ": onto the add-list lane: nothing written").constData())
                << engine << 1200 << 50 << "K1" << QStringList{"T1", "T2", "T3"} << QStringList() << "";
            // The backlog ends at 268 and K1 begins at 304; 290 is on neither.
            QTest::newRow((e + ": into the gap between two lanes: nothing written").constData())
                << engine << 290 << 50 << "K1" << QStringList{"T1", "T2", "T3"} << QStringList() << "";
            // The column is right, but the pointer is so far below the cards that the drop does
            // not count as one on the lane.
            QTest::newRow((e + ": far below the cards of Doing: nothing written").constData())
                << engine << 700 << 700 << "K1" << QStringList{"T1", "T2", "T3"} << QStringList() << "";
        }
    }

    void cardDrops()
    {
        QFETCH(QString, engine);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, lane);
        QFETCH(QStringList, todo);
        QFETCH(QStringList, target);
        QFETCH(QString, targetLane);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        const int logRows = t.tasks.logRows().size();
        // Selects a card so that the check for an empty selection after the drop has something to
        // find gone.
        t.controller().selectItemByUID("T2", false);
        dropCard(t, "K1", "T1", x, y);
        QCOMPARE(t.tasks.taskField("T1", "kanban_uid").toString(), lane);
        QCOMPARE(cardOrder(t.tasks, "K1"), todo);
        // Rows without a target lane leave it empty, as no second lane changes.
        if (!targetLane.isEmpty())
            QCOMPARE(cardOrder(t.tasks, targetLane), target);
        // Picks out the three rows that write nothing: T1 is still in K1 and still first. There
        // the sync log must not have grown either, since an order written again unchanged would
        // otherwise go unnoticed.
        if (lane == "K1" && todo.first() == "T1")
            QCOMPARE(t.tasks.logRows().size(), logRows);
        // The board is rebuilt from what was stored, nothing selected.
        QCOMPARE(t.controller().selectionCount(), 0);
        // The entries read "T2@6"; the place is cut off at the @ and the order of the uids is
        // compared with the stored one, so board and database must agree.
        QStringList shown = cardsOf(t.controller(), "K1");
        for (QString &card : shown)
            card = card.section('@', 0, 0);
        QCOMPARE(shown, todo);
    }

    void aDropKeepsTheOrderOfHiddenCards()
    {
        SceneTest t;
        addBoard(t.tasks);
        // A completed card, hidden on the board, between T1 and T2.
        addCard(t.tasks, "TC", "K1", -1, {{"completed_dt", localDay(-1)}});
        // Moves T2 and T3 up from 1 and 2 to 2 and 3, which leaves 1 free for TC. The order is
        // then T1, TC, T2, T3.
        TestDatabase::run(t.tasks.db, "update aikanbanstreamsorting set sorting=sorting+1 where "
                                      "ASSOC_TYPE='K' and aikanbanstreams_uid='K1' and sorting>0");
        t.tasks.insert("aikanbanstreamsorting", {{"uid", "K-TC"}, {"ASSOC_TYPE", "K"}, {"aikanbanstreams_uid", "K1"},
                                                 {"aikanbanstreams_super_uid", ""}, {"ASSOC_TARGET", "TC"},
                                                 {"sorting", 1}});
        showBoard(t);
        // Three cards for four order rows: TC has a place in the lane but no card.
        QCOMPARE(cardsOf(t.controller(), "K1").size(), 3);
        // T3 dropped first.
        dropCard(t, "K1", "T3", 400, 50);
        // The lane is renumbered in the order of its shown cards, and TC comes after them. It
        // keeps an order row although the board does not show it.
        QCOMPARE(cardOrder(t.tasks, "K1"), QStringList({"T3", "T1", "T2", "TC"}));
    }

    // Runs the test once for each database engine, as undoing a failed write is up to the engine.
    void aRefusedOrderRowLeavesTheOldOrder_data() { addEngineRows(); }

    void aRefusedOrderRowLeavesTheOldOrder()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        // Comes after addBoard(), which itself has to insert the order row of T3.
        refuseOrderRowOf(t.tasks, "T3");
        const QStringList log = t.tasks.logRows();
        // Into Doing: K1 is written first and fails at T3.
        dropCard(t, "K1", "T1", 700, 50);
        // Nothing of the failed drop may remain: not the order of either lane, not the new lane of
        // T1 and no row in the sync log. Parts written before the refused row have to be undone
        // with it.
        QCOMPARE(cardOrder(t.tasks, "K1"), QStringList({"T1", "T2", "T3"}));
        QCOMPARE(cardOrder(t.tasks, "K2"), QStringList({"T4"}));
        QCOMPARE(t.tasks.taskField("T1", "kanban_uid").toString(), QStringLiteral("K1"));
        QCOMPARE(t.tasks.logRows(), log);
    }

    void laneDrops_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("lane");
        QTest::addColumn<int>("x");
        QTest::addColumn<QStringList>("order");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            // 100 is left of the first project lane at 304, so K3 becomes the first and the others
            // move up by one number.
            QTest::newRow((e + ": before the first slot").constData()) << engine << "K3" << 100
                                                         << QStringList{"K3|0", "K1|1", "K2|2"};
            // The moved lane ends without an order row: just K2 and K3 are numbered, and K1 stands
            // last because it has no place of its own.
            QTest::newRow((e + ": over the add-list lane: stands last").constData()) << engine << "K1" << 1300
                                                                       << QStringList{"K2|0", "K3|1"};
        }
    }

    void laneDrops()
    {
        QFETCH(QString, engine);
        QFETCH(QString, lane);
        QFETCH(int, x);
        QFETCH(QStringList, order);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        // The drop stands between start and stop as in a real drag. The marker gives the
        // controller the lane through its object parent.
        c.dragStartForKanbanSwimLane(lane);
        c.dropSwimLaneOnKanban(x, 0, markerOn(laneOf(c, lane)), lane);
        c.dragStopForKanbanSwimLane();
        settle();
        QCOMPARE(laneOrder(t.tasks), order);
        QStringList board = laneUIDs(c);
        QCOMPARE(board.size(), 5);
        // True for the row that drops on the add-list lane. Index 3 is the last project lane, as 0
        // is the backlog and 4 the add-list lane.
        if (x > 1000)
            QCOMPARE(board.at(3), lane);
    }

    void aReadOnlyProjectTakesNoLaneOrBoardWrite()
    {
        SceneTest t;
        addBoard(t.tasks);
        // Makes the project itself one the user may not change. showBoard() still sets the
        // controller to writable, so the refusals below have to come from the project's row. It
        // runs before the board is shown, so the board is built from this state.
        TestDatabase::run(t.tasks.db, "update aiprojects set informonprogress='owner', publish_flag='0' where uid=?",
                          {kProject});
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        // Taken before the ten calls below, a drop of a card, a drop of a lane and eight commands.
        // One comparison at the end covers them, since a write by any of them would have to show
        // in the sync log.
        const QStringList log = t.tasks.logRows();
        dropCard(t, "K1", "T1", 700, 50);
        c.dropSwimLaneOnKanban(100, 0, markerOn(laneOf(c, "K3")), "K3");
        c.createKanbanSwimLane("New", QString(), laneOf(c, kAddList), false);
        c.renameKanbanSwimLane("K1", "Renamed");
        c.kanbanShowOptionsForSwimLanePickerColorSelectionChanged(5, "K1");
        c.moveKanbanSwimLaneLeft("K2");
        c.kanbanCompleteTasksInSwimLane("K1");
        c.removeKanbanSwimLane("K3");
        c.addTaskInSwimLane("K1", QString(), "untitled", laneOf(c, "K1"));
        c.moveAIItemToKanbanSwimLane("T1", "K2");
        settle();
        QCOMPARE(t.tasks.logRows(), log);
        // Looks at the tables as well as at the log, which would miss a change written without a
        // log row.
        QCOMPARE(t.tasks.count("select count(*) from aikanbanstreams where name='Renamed' or deleted_flag=1"), 0);
        QCOMPARE(t.tasks.taskField("T1", "kanban_uid").toString(), QStringLiteral("K1"));
    }

    // --- lane commands ---

    void aCreatedLaneTakesTheAddListPlaceAndStandsLast_data() { addEngineRows(); }

    void aCreatedLaneTakesTheAddListPlaceAndStandsLast()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *addItem = laneOf(c, kAddList);
        // The name is empty and the last argument true, and the new lane is asked to open its
        // label for editing, as the recorded editLabel call below shows.
        c.createKanbanSwimLane(QString(), QString(), addItem, true);
        // The new uid is not returned, so the lane is found by its missing name, which may be
        // stored as an empty text or as null.
        const QString uid = t.tasks.rows("select uid from aikanbanstreams where name='' or name is null").value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(t.tasks.rows("select ASSOC_TYPE, ASSOC_TARGET from aikanbanstreams where uid=?", {uid}),
                 QStringList{"P|P1"});
        // The lane gets no order row when it is made; without one it comes after the lanes that
        // have a place.
        QCOMPARE(t.tasks.count("select count(*) from aikanbanstreamsorting where ASSOC_TYPE='L' and "
                               "aikanbanstreams_uid in (select uid from aikanbanstreams where name='' or name is null)"),
                 0);
        QQuickItem *lane = laneOf(c, uid);
        // It takes over the x of the add-list lane, which moves on by 292 to 1472. This happens on
        // the board as it stands, with no reload before these checks.
        QCOMPARE(lane->x(), 1180.0);
        QCOMPARE(addItem->x(), 1472.0);
        QCOMPARE(lane->property("calls").toStringList(), QStringList{"editLabel"});
        // K3 was the last lane and had no right arrow; now a lane follows it.
        QVERIFY(laneOf(c, "K3")->property("enableRightNav").toBool());
        c.renameKanbanSwimLane(uid, "Later");
        // After the rename the board is built again from the database, to show that name and place
        // were stored and not just shown.
        c.reloadKanbanBoard(true);
        QCOMPARE(laneUIDs(c), QStringList({kBacklog, "K1", "K2", "K3", uid, kAddList}));
        QCOMPARE(laneOf(c, uid)->property("label").toString(), QStringLiteral("Later"));
    }

    void recolouringChangesProjectLanesOnly()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        c.kanbanShowOptionsForSwimLanePickerColorSelectionChanged(5, "K1");
        QCOMPARE(t.tasks.rows("select color from aikanbanstreams where uid='K1'"), QStringList{"5"});
        QCOMPARE(laneOf(c, "K1")->property("backgroundColorId").toInt(), 5);
        // Read before the call and compared after it, so the test does not depend on which colour
        // the backlog has.
        const int backlogColour = laneOf(c, kBacklog)->property("backgroundColorId").toInt();
        c.kanbanShowOptionsForSwimLanePickerColorSelectionChanged(5, kBacklog);
        QCOMPARE(laneOf(c, kBacklog)->property("backgroundColorId").toInt(), backlogColour);
    }

    void theOptionsPickerOpensAtTheLaneMenuButton()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        c.kanbanShowOptionsForSwimLane("K1");
        settle();
        // The picker opens inside K1 at its upper right: 554 is 6 left of the lane's right edge at
        // 560, and 32 is 20 below its top at 12.
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.showSwimlanePicker"),
                 QStringList{"mapLayoutItem.showSwimlanePickerForSwimlaneUIDAt(K1,554,32)"});
        QStringList entries;
        // The entries belong to the caller, so each is deleted once it has been read. An action of
        // "-" is a separator.
        for (QObject *entry : c.kanbanShowOptionsForSwimLanePickerList("K1")) {
            entries << entry->property("action").toString() + ":" + entry->property("option").toString();
            delete entry;
        }
        // The colour entry carries the lane's present colour, the 3 given in addBoard(), so that
        // the picker can mark it.
        QCOMPARE(entries, QStringList({"RENAME_LIST:", "-:", "COLOR_PICKER:3", "-:", "COMPLETE_ALL:", "-:",
                                       "REMOVE_LIST:"}));
        // The backlog can be neither renamed nor removed, so its menu holds the colour alone.
        const QList<QObject *> backlog = c.kanbanShowOptionsForSwimLanePickerList(kBacklog);
        QCOMPARE(backlog.size(), 1);
        QCOMPARE(backlog.first()->property("label").toString(), QStringLiteral("Background Color"));
        qDeleteAll(backlog);
        // The rename answer starts the label edit.
        c.kanbanShowOptionsForSwimLanePickerSelectionChanged("RENAME_LIST", "K2");
        settle();
        QCOMPARE(laneOf(c, "K2")->property("calls").toStringList(), QStringList{"editLabel"});
    }

    void removingALane_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("lane");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("t1Lane");
        QTest::addColumn<bool>("t1Completed");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            // K3 has no cards, so it goes without a question. An answer is queued all the same and
            // stays unused, as the number of dialogs shows.
            QTest::newRow((e + ": empty, no question").constData()) << engine << "K3" << 0 << 0 << true << "K1" << false;
            // Of the answers, 2 sends the cards to the backlog, 1 completes them and 0 cancels. T1
            // then has a null lane, which reads as empty.
            QTest::newRow((e + ": Backlog").constData()) << engine << "K1" << 2 << 1 << true << "" << false;
            // A completed card keeps the uid of its lane even though that lane is marked as
            // deleted.
            QTest::newRow((e + ": Complete").constData()) << engine << "K1" << 1 << 1 << true << "K1" << true;
            QTest::newRow((e + ": Cancel").constData()) << engine << "K1" << 0 << 1 << false << "K1" << false;
        }
    }

    void removingALane()
    {
        QFETCH(QString, engine);
        QFETCH(QString, lane);
        QFETCH(int, answer);
        QFETCH(int, dialogs);
        QFETCH(bool, removed);
        QFETCH(QString, t1Lane);
        QFETCH(bool, t1Completed);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        // T3 was completed before: it keeps its date.
        const QString before = stored(QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
        TestDatabase::run(t.tasks.db, "update aiitems set completed_dt=? where uid='T3'", {before});
        showBoard(t);
        m_dialogs->messageAnswers.enqueue(answer);
        t.controller().removeKanbanSwimLane(lane);
        settle();
        QCOMPARE(m_dialogs->shownMessages.size(), dialogs);
        if (dialogs) {
            const MessageDialogRequest &asked = m_dialogs->shownMessages.first();
            QCOMPARE(asked.windowTitle, QStringLiteral("Remove Kanban List"));
            QCOMPARE(QStringList({asked.infoButton, asked.cancelButton, asked.confirmButton}),
                     QStringList({"Backlog", "Cancel", "Complete"}));
        }
        // A removed lane keeps its row with deleted_flag set to 1, so the check reads the flag and
        // does not count rows.
        QCOMPARE(t.tasks.rows("select deleted_flag from aikanbanstreams where uid=?", {lane}),
                 QStringList{removed ? "1" : "0"});
        QCOMPARE(laneUIDs(t.controller()).contains(lane), !removed);
        QCOMPARE(t.tasks.taskField("T1", "kanban_uid").toString(), t1Lane);
        QCOMPARE(!t.tasks.taskField("T1", "completed_dt").isNull(), t1Completed);
        // Holds for every row, also for the answer Complete: a task that is done already does not
        // get a new completion date.
        QCOMPARE(t.tasks.taskField("T3", "completed_dt").toString(), before);
    }

    void anOpenSubtaskBlocksRemovingAndCompletingALane()
    {
        SceneTest t;
        addBoard(t.tasks);
        // S1 is an open subtask of T2, which stands in K1. It is enough to stop the whole lane,
        // not just its own card.
        t.tasks.addTask("S1", kProject, {{"super_uid", "T2"}});
        showBoard(t);
        t.controller().removeKanbanSwimLane("K1");
        settle();
        t.controller().kanbanCompleteTasksInSwimLane("K1");
        settle();
        // One message for each of the two commands, both with the same title. They replace the
        // question about the cards, so no answer needs to be queued.
        QCOMPARE(m_dialogs->shownMessages.size(), 2);
        for (const MessageDialogRequest &asked : qAsConst(m_dialogs->shownMessages))
            QCOMPARE(asked.windowTitle, QStringLiteral("Open subtasks found"));
        QCOMPARE(t.tasks.rows("select deleted_flag from aikanbanstreams where uid='K1'"), QStringList{"0"});
        // T1 has no subtask of its own and must stay open all the same: the lane is completed as a
        // whole or not at all.
        QVERIFY(t.tasks.taskField("T1", "completed_dt").isNull());
    }

    void completingALaneCompletesItsOpenTasks_data() { addEngineRows(); }

    void completingALaneCompletesItsOpenTasks()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        t.controller().kanbanCompleteTasksInSwimLane("K1");
        settle();
        QCOMPARE(t.tasks.count("select count(*) from aiitems where kanban_uid='K1' and completed_dt is null"), 0);
        // T4 stands in the neighbouring lane and must not be touched.
        QVERIFY(t.tasks.taskField("T4", "completed_dt").isNull());
        // Unlike removing a lane, completing one asks nothing when there are no open subtasks.
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        // Completed cards leave the board, while their tasks still name K1 as their lane.
        QVERIFY(cardsOf(t.controller(), "K1").isEmpty());
    }

    void movingLanes_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("lane");
        QTest::addColumn<QStringList>("order");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            const QStringList unchanged{"K1|0", "K2|1", "K3|2"};
            // Moving the second lane left and the first lane right both swap K1 and K2, so the two
            // rows expect the same order.
            QTest::newRow((e + ": the second lane left").constData()) << engine << false << "K2"
                                                        << QStringList{"K2|0", "K1|1", "K3|2"};
            QTest::newRow((e + ": the first lane right").constData()) << engine << true << "K1"
                                                        << QStringList{"K2|0", "K1|1", "K3|2"};
            QTest::newRow((e + ": the first lane left").constData()) << engine << false << "K1" << unchanged;
            QTest::newRow((e + ": the last lane right").constData()) << engine << true << "K3" << unchanged;
            // The backlog keeps its place at the left end, so the call must leave the project
            // lanes alone.
            QTest::newRow((e + ": the backlog right").constData()) << engine << true << kBacklog << unchanged;
        }
    }

    void movingLanes()
    {
        QFETCH(QString, engine);
        QFETCH(bool, right);
        QFETCH(QString, lane);
        QFETCH(QStringList, order);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        // Done has no stored place: a move gives every lane one.
        TestDatabase::run(t.tasks.db, "delete from aikanbanstreamsorting where uid='L-K3'");
        // K3 has its place 2 again, but in a row called L-K3b. Its order row must therefore be
        // found by the lane it names and not by its uid.
        t.tasks.insert("aikanbanstreamsorting", {{"uid", "L-K3b"}, {"ASSOC_TYPE", "L"},
                                                 {"aikanbanstreams_uid", "K3"}, {"aikanbanstreams_super_uid", ""},
                                                 {"ASSOC_TARGET", kProject}, {"sorting", 2}});
        showBoard(t);
        // The uids of the order rows are kept because the numbers alone would look the same if the
        // rows had been deleted and written anew.
        const QStringList rowUIDs = t.tasks.rows("select uid from aikanbanstreamsorting where ASSOC_TYPE='L' order by uid");
        if (right)
            t.controller().moveKanbanSwimLaneRight(lane);
        else
            t.controller().moveKanbanSwimLaneLeft(lane);
        settle();
        QCOMPARE(laneOrder(t.tasks), order);
        // This first entry marks the rows in which nothing may move. For them the order rows
        // themselves must be the same ones; for the others the board must show the swapped pair,
        // at the positions 1 and 2 after the backlog.
        if (order.first() == "K1|0")
            QCOMPARE(t.tasks.rows("select uid from aikanbanstreamsorting where ASSOC_TYPE='L' order by uid"), rowUIDs);
        else
            QCOMPARE(laneUIDs(t.controller()).mid(1, 2), QStringList({"K2", "K1"}));
    }

    void addingATaskInAFilteredLaneShowsEveryOpenCard_data() { addEngineRows(); }

    void addingATaskInAFilteredLaneShowsEveryOpenCard()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        c.setSearchText("T1");
        // The search text takes effect on the cards with the rebuild, which leaves T1 as the
        // lane's single card.
        c.reloadKanbanBoard(true);
        QCOMPARE(cardsOf(c, "K1").size(), 1);
        // The signal has overloads, so qOverload picks the one with two strings; without it the
        // address would be ambiguous.
        QSignalSpy counted(&c, qOverload<const QString &, const QString &>(&AIActionMapWidget::itemCountInListChanged));
        c.addTaskInSwimLane("K1", QString(), "untitled", laneOf(c, "K1"));
        const QString uid = t.tasks.rows("select uid from aiitems where name='untitled'").value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(t.tasks.taskField(uid, "kanban_uid").toString(), QStringLiteral("K1"));
        // The new card goes behind the cards the filter had hidden, so the order is written for
        // the whole lane and not just for what was shown.
        QCOMPARE(cardOrder(t.tasks, "K1"), QStringList({"T1", "T2", "T3", uid}));
        QStringList shown = cardsOf(c, "K1");
        // All four cards are there because adding gives up the filter. A new card that did not
        // match the search would otherwise vanish as soon as it was made.
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown.last().startsWith(uid));
        // The count is announced once for the added task, with the project as its first argument.
        QCOMPARE(counted.count(), 1);
        QCOMPARE(counted.first().first().toString(), kProject);
    }

    // As the list's add does: the new card is the selection at once and
    // its title opens for editing.
    void anAddedCardIsSelectedAndOpensItsTitle()
    {
        SceneTest t;
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QSignalSpy selected(&c, &AIActionMapWidget::selectionChanged);
        c.addTaskInSwimLane("K2", QString(), "untitled", laneOf(c, "K2"));
        const QString uid = t.tasks.rows("select uid from aiitems where name='untitled'").value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(c.selectionCount(), 1);
        QCOMPARE(c.currentUID(), uid);
        // One change of selection in all: no signal for an emptied selection may come in between
        // when the board changes for the new card.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().value<QModelIndex>().siblingAtColumn(ActionModel::UIDColumn).data().toString(),
                 uid);
        QQuickItem *card = c.nodeInSwimLaneForUID("K2", uid);
        QVERIFY(card);
        // The edit starts later than the call returns, so the recorded calls of the card are
        // polled.
        QTRY_VERIFY(nodeCalls(card).contains("startEdit()"));
    }

    void movingATaskToAnotherLane_data() { addEngineRows(); }

    void movingATaskToAnotherLane()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        c.moveAIItemToKanbanSwimLane("T1", "K2");
        QCOMPARE(t.tasks.taskField("T1", "kanban_uid").toString(), QStringLiteral("K2"));
        // T1 beside T4. The board is up to date when the call returns, so the test does not settle
        // in between.
        QCOMPARE(cardsOf(c, "K2").size(), 2);
        c.moveAIItemToKanbanSwimLane("T1", kBacklog);
        // Moving to the backlog stores a null and not the backlog's uid.
        QVERIFY(t.tasks.taskField("T1", "kanban_uid").isNull());
        QCOMPARE(cardsOf(c, kBacklog).size(), 2);
    }

    void everyLanesCardsShowTheirOwnPills_data() { addEngineRows(); }

    // The board reads all the cards' pills beforehand; each card ends with
    // the pills it gets when they are read for it alone.
    void everyLanesCardsShowTheirOwnPills()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        t.tasks.addContext("C1", QStringLiteral("Home"));
        t.tasks.addContext("C2", QStringLiteral("Anna"));
        t.tasks.addContext("C3", QStringLiteral("Gone"));
        t.tasks.linkContext("B1", "C1");
        t.tasks.linkContext("T1", "C1");
        // This link is made with 1 as its last argument and must not show up: the expected pills
        // of T1 name C1 and C2 alone.
        t.tasks.linkContext("T1", "C3", 1);
        // Written directly because the type R is needed, which appears as the second part of the
        // pill's text.
        t.tasks.insert("aiitemcontext", {{"uid", "T1@C2"}, {"itemuid", "T1"}, {"contextuid", "C2"}, {"type", "R"}});
        t.tasks.linkContext("T4", "C2");
        QVERIFY2(t.tasks.errors.isEmpty(), qPrintable(t.tasks.errors.join('\n')));
        showBoard(t);
        settle();
        AIActionMapWidget &c = t.controller();
        // Turns each pill into one text of uid, type, subject and a mark for removed ones.
        // "C1::Home:" is a pill without a type that is not removed, "C2:R:Anna:" one of type R.
        // The order of the pills counts in the comparisons.
        const auto pillsOf = [](QQuickItem *card) {
            QStringList pills;
            for (const QQuickItem *pill : card->findChild<QQuickItem *>("contextPillRect")->childItems())
                pills << QStringList{pill->property("pillUID").toString(), pill->property("pillType").toString(),
                                     pill->property("pillSubject").toString(),
                                     pill->property("removed").toBool() ? "removed" : ""}
                             .join(':');
            return pills;
        };
        const QMap<QString, QStringList> expected = {
            {"B1", {"C1::Home:"}}, {"T1", {"C2:R:Anna:", "C1::Home:"}}, {"T2", {}}, {"T3", {}}, {"T4", {"C2::Anna:"}},
        };
        // Goes through the lanes that have cards; K3 is empty.
        for (const QString &lane : {kBacklog, QStringLiteral("K1"), QStringLiteral("K2")}) {
            for (QQuickItem *card : contentOf(c, lane)->childItems()) {
                const QString uid = card->property("itemUID").toString();
                const QStringList built = pillsOf(card);
                QCOMPARE(card->property("contextPillCount").toInt(), built.size());
                // Reads the pills again for this one card. Number and texts must match what the
                // board's common read gave, and both must match the expected list, so an error
                // made the same way by both reads is caught too.
                QCOMPARE(c.reloadContextsForNode(card, uid, "contextPillRect", "ALL", true, false), built.size());
                settle();
                QCOMPARE(pillsOf(card), built);
                QCOMPARE(built, expected.value(uid));
            }
        }
        VERIFY_NO_QML_WARNING(t);
    }

    void cardsShowTheThumbnailsStoredAtTheBuild_data() { addEngineRows(); }

    // A rebuild hands the cards what an earlier build made of a thumbnail
    // only while it is unchanged; a single card's reload reads it as well.
    void cardsShowTheThumbnailsStoredAtTheBuild()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addBoard(t.tasks);
        ActionModel *model = showBoard(t);
        AIActionMapWidget &c = t.controller();
        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::red), "B1"));
        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::green), "T1"));
        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::blue), "T2"));
        // The pictures were stored after the board was built, so the cards have them with the next
        // rebuild.
        c.reloadKanbanBoard(true);
        QCOMPARE(thumbnailsShown(c, model),
                 QStringList({"B1:#ff0000", "T1:#00ff00", "T2:#0000ff", "T3:none", "T4:none"}));

        // One card each for a replaced, a removed and an added thumbnail, while B1 stays as it
        // was. Together they show whether a rebuild tells an unchanged picture from a changed one.
        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::yellow), "T1"));
        model->removeThumbnailForTaskUID("T2");
        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::cyan), "T4"));
        c.reloadKanbanBoard(true);
        QCOMPARE(thumbnailsShown(c, model),
                 QStringList({"B1:#ff0000", "T1:#ffff00", "T2:none", "T3:none", "T4:#00ffff"}));
        // T2 has lost its picture and must lose the room for it too, or the card would keep an
        // empty space.
        QCOMPARE(roomKept(c, {"B1", "T1", "T2", "T3", "T4"}), QStringList({"B1", "T1", "T4"}));

        QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::magenta), "T1"));
        // No rebuild here: the card of T1 is loaded by itself and must read the new picture, not
        // one kept from the last build.
        c.loadThumbnailForTaskUIDInNode(c.nodeInSwimLaneForUID("K1", "T1"), "T1");
        QCOMPARE(thumbnailsShown(c, model),
                 QStringList({"B1:#ff0000", "T1:#ff00ff", "T2:none", "T3:none", "T4:#00ffff"}));
        VERIFY_NO_QML_WARNING(t);
    }

    void cardsGetTheirThumbnailsAsTheyComeIntoView_data() { addEngineRows(); }

    // A build gives their pictures to the cards in or near the view only;
    // the others get theirs once their lane or the view scrolls to them or
    // the view grows, and a card reloaded by itself gets its own at once.
    void cardsGetTheirThumbnailsAsTheyComeIntoView()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        t.tasks.addProject(kProject, QStringLiteral("Board"));
        // B00 to B59, far more than fit into the view of 300 set below.
        const QStringList backlog = backlogCards(0, 59);
        for (int i = 0; i < backlog.size(); ++i)
            addCard(t.tasks, backlog.at(i), kBacklog, i);
        // Lanes at x 304, 596, ... 1472 (K5).
        for (int k = 1; k <= 5; ++k) {
            addLane(t.tasks, QStringLiteral("K%1").arg(k), QStringLiteral("Lane %1").arg(k), k - 1);
            addCard(t.tasks, QStringLiteral("C%1").arg(k), QStringLiteral("K%1").arg(k), 0);
        }
        AIActionMapWidget &c = t.controller();
        c.setReadOnly(false);
        // The steps of showBoard() are written out because the pictures and the size of the view
        // have to be in place before the board is built for the first time.
        ActionModel *model = t.show(kProject, ListKind::Context, listOf(kProject));
        for (const QString &uid : backlog + QStringList{"C1", "C2", "C3", "C4", "C5"})
            QVERIFY(model->replaceThumbnailForUID(pictureOf(Qt::red), uid));
        QQuickItem *view = t.stage.item("mapScrollView");
        // 600 wide, the view reaches the backlog, K1 and just the edge of K2 at 596. K5 at 1472 is
        // far outside.
        view->setProperty("viewportWidth", 600);
        view->setProperty("viewportHeight", 300);
        int inView = 0;

        c.reloadKanbanBoard(false);
        QCOMPARE(inViewWithoutThumbnail(c, view, &inView), QStringList());
        // Guards the check before it, which an empty view would pass as well.
        QVERIFY(inView >= 8);
        // Cards just outside the view may have their pictures already, so the test names ones that
        // are well away from it: B20 and beyond, and the card of K5.
        QCOMPARE(withThumbnail(c, backlogCards(20, 59) << "C5"), QStringList());
        // The cards still waiting keep the picture's room, made or not.
        QStringList waiting = backlogCards(20, 59) << "C5";
        waiting.sort();
        // The room has to be right from the start; if it came with the picture, the cards below
        // would jump while the user scrolls.
        QCOMPARE(roomKeptOrPlanned(c, waiting), waiting);
        c.loadThumbnailForTaskUIDInNode(c.nodeInSwimLaneForUID(kBacklog, "B59"), "B59");
        // The card loaded by itself gets its picture at once, and the others far down are not
        // drawn in with it.
        QCOMPARE(withThumbnail(c, backlogCards(20, 59)), QStringList({"B59"}));

        // The lane scrolls by itself.
        contentOf(c, kBacklog)->setProperty("kanbanSwimLaneContentY", 1500);
        QCOMPARE(inViewWithoutThumbnail(c, view, &inView), QStringList());
        QVERIFY(inView >= 6);
        // Scrolled by 1500, the lane shows cards further down, but its end is still too far away.
        // B59 is left out here because it was loaded by hand before.
        QCOMPARE(withThumbnail(c, backlogCards(55, 58) << "C5"), QStringList());

        // The view grows, then scrolls sideways to the last lane.
        view->setProperty("viewportHeight", 1200);
        QCOMPARE(inViewWithoutThumbnail(c, view, &inView), QStringList());
        QVERIFY(inView >= 20);
        // Growing in height does not bring the lane far to the right any nearer.
        QCOMPARE(withThumbnail(c, {"C5"}), QStringList());
        view->setProperty("contentX", 1000);
        // The view then spans 1000 to 1600 and reaches K5 at 1472. Setting contentX does not count
        // as a move here, so the test reports it by calling scrollViewMoved itself.
        QVERIFY(QMetaObject::invokeMethod(view, "scrollViewMoved"));
        QCOMPARE(inViewWithoutThumbnail(c, view, &inView), QStringList());
        QCOMPARE(withThumbnail(c, {"C5"}), QStringList({"C5"}));

        // A rebuild gives them to the cards where the lane is put back,
        // none to those of the top of the lane.
        view->setProperty("contentX", 0);
        QVERIFY(QMetaObject::invokeMethod(view, "scrollViewMoved"));
        c.reloadKanbanBoard(true);
        // The lane's place is restored first and the pictures follow it, which is why the cards at
        // the top have none after the rebuild.
        QCOMPARE(contentOf(c, kBacklog)->property("kanbanSwimLaneContentY").toInt(), 1500);
        QCOMPARE(inViewWithoutThumbnail(c, view, &inView), QStringList());
        QVERIFY(inView >= 20);
        QCOMPARE(withThumbnail(c, backlogCards(0, 2)), QStringList());
        VERIFY_NO_QML_WARNING(t);
    }

    // --- a long lane: cards made near its view only ---

    // Wherever the lane is scrolled, its cards are made for the view and a
    // margin only; its content is as tall as all its cards, made or not,
    // and the cards made are the right tasks in their order at their places.
    void aLongLaneMakesTheCardsNearItsViewOnly_data()
    {
        QTest::addColumn<double>("at");
        QTest::newRow("the first view") << 0.0;
        QTest::newRow("the middle") << 0.5;
        QTest::newRow("the end") << 1.0;
    }

    void aLongLaneMakesTheCardsNearItsViewOnly()
    {
        QFETCH(double, at);
        SceneTest t;
        addLongLane(t.tasks);
        QQuickItem *view = t.stage.item("mapScrollView");
        // Reaches to x 1200, while K9, the lane checked at the end, stands at 304 + 8 * 292 =
        // 2640.
        view->setProperty("viewportWidth", 1200);
        view->setProperty("viewportHeight", 500);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        const SceneRows *plan = c.laneRows("K1");
        QVERIFY(plan);
        QCOMPARE(plan->count(), kLongLane);
        QQuickItem *content = contentOf(c, "K1");
        // The y at which the lane's cards begin, 12 + 48 = 60, used below to turn the view's place
        // into one in the lane.
        const double laneTop = laneOf(c, "K1")->y() + 48;
        // 500 is the height of the view, so at 1.0 the lane is scrolled until its end is in the
        // view, and at 0.5 halfway there. The height is that of the plan before the scroll; cards
        // made on the way can still change it.
        const int contentY = int(at * (content->height() - 500));
        content->setProperty("kanbanSwimLaneContentY", contentY);
        settle();

        const CardHeight rule(c.pixelScaleFactor() * c.scaleFactor());
        // Walks the plan from the top: each card begins where the one before ends, plus 6. With
        // L0000 made and 120 high, L0001 lies at 6 + 120 + 6 = 132. At the end the same sum has to
        // be the height of the lane's content.
        int bottom = 6;
        for (int i = 0; i < plan->count(); ++i) {
            QCOMPARE(plan->at(i).uid, longCard(i));
            QCOMPARE(plan->at(i).y, bottom);
            bottom += plan->at(i).height + 6;
        }
        QCOMPARE(int(content->height()), bottom);
        // Taken once and kept for the checks below, since looking a card up by uid can itself make
        // cards.
        const QList<QQuickItem *> cards = content->childItems();
        // The view, a view's margin above and below and what is kept
        // beyond it: set by the view's height, not by the lane's length.
        const int bound = (500 + 5 * 600) / 46 + 2;
        QVERIFY2(cards.size() <= bound, qPrintable(QStringLiteral("%1 of %2").arg(cards.size()).arg(bound)));
        int last = -1;
        for (const QQuickItem *card : cards) {
            const int position = plan->positionOf(card->property("itemUID").toString());
            // Strictly rising, so the child items stand in the order of the plan and no card is
            // there twice. An item that is not in the plan at all must not pass either.
            QVERIFY(position > last);
            last = position;
            QCOMPARE(int(card->y()), plan->at(position).y);
            QCOMPARE(int(card->height()), plan->at(position).height);
            // The plan and the item could agree on a wrong height; the height worked out from the
            // position settles it.
            QCOMPARE(int(card->height()), stubCardHeight(position));
        }
        // Every card in the view is made; a card not made keeps its planned
        // height, or the height it had when it was made.
        const double shownTop = view->property("contentY").toDouble() - laneTop + contentY;
        // The rows from first up to but not including last. The next line makes sure that there
        // are some, or the loop would check nothing.
        const SceneRows::Span shown = plan->rowsIn(int(shownTop), int(shownTop) + 500);
        QVERIFY(shown.last > shown.first);
        // Being found by uid is not enough, as the lookup can make the card. It also has to be in
        // the list taken before, which shows that it was there by itself.
        for (int i = shown.first; i < shown.last; ++i)
            QVERIFY2(c.nodeInSwimLaneForUID("K1", longCard(i)) && cards.contains(c.nodeInSwimLaneForUID("K1", longCard(i))),
                     qPrintable(longCard(i)));
        for (int i = 0; i < plan->count(); ++i) {
            // A card that was made once and let go keeps its measured height, which equals the
            // stub's. One with any other height must have the planned height of a card without a
            // thumbnail.
            if (!cardIsMade(c, "K1", longCard(i)) && plan->at(i).height != stubCardHeight(i))
                QCOMPARE(plan->at(i).height, rule.of(false));
        }
        // The lane far to the side makes no card.
        QCOMPARE(contentOf(c, "K9")->childItems().size(), 0);
        VERIFY_NO_QML_WARNING(t);
    }

    // The selected card stays while its lane scrolls away and back; a card
    // never made is made when asked for, and let go again once far.
    void aSelectedCardOutlivesItsLanesScroll()
    {
        SceneTest t;
        addLongLane(t.tasks);
        t.stage.item("mapScrollView")->setProperty("viewportHeight", 500);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *content = contentOf(c, "K1");
        c.selectItemByUID(longCard(3), false);
        // A QPointer, so that a deleted card would show as null and not as a dangling address.
        QPointer<QQuickItem> selected = c.currentItem();
        QVERIFY(selected);
        // To the end of the lane, as far from L0003 as it can be.
        content->setProperty("kanbanSwimLaneContentY", content->height() - 500);
        settle();
        // The neighbour L0004 is gone, which shows that cards are let go by the scroll and that
        // L0003 stays for being selected.
        QVERIFY(!cardIsMade(c, "K1", longCard(4)));
        QCOMPARE(c.currentItem(), selected.data());
        QCOMPARE(c.currentUID(), longCard(3));
        QCOMPARE(c.selectionCount(), 1);
        QVERIFY(selected->property("isSelected").toBool());
        // A card far from the view is made on demand at its planned place.
        QPointer<QQuickItem> far = c.nodeForUID(longCard(1500));
        QVERIFY(far);
        // Made at the y its row in the plan gives, although none of the cards around it exist.
        QCOMPARE(int(far->y()), c.laneRows("K1")->at(1500).y);
        content->setProperty("kanbanSwimLaneContentY", 0);
        settle();
        // Made on request but not selected, it goes when the lane is laid out for the top again.
        QVERIFY(!far);
        // Comes back as the same item, not as a new one for the same task.
        QCOMPARE(c.nodeInSwimLaneForUID("K1", longCard(3)), selected.data());
        // The keys step to the neighbour whether it is made or not.
        c.selectItemByUID(longCard(0), false);
        // Up from the first card goes round to the last one, L2999, which is not near the view and
        // has to be made to become the current item.
        c.keysUpPressed();
        QCOMPARE(c.currentUID(), longCard(kLongLane - 1));
        QCOMPARE(c.currentItem()->property("itemUID").toString(), longCard(kLongLane - 1));
        VERIFY_NO_QML_WARNING(t);
    }

    void aCardDropsAmongCardsNeverMade_data() { addEngineRows(); }

    // Dropped before a card in the middle of a long lane: the order written
    // holds every card of the lane, the dropped one in its place.
    void aCardDropsAmongCardsNeverMade()
    {
        QFETCH(QString, engine);
        SceneTest t(true, engine);
        addLongLane(t.tasks);
        t.stage.item("mapScrollView")->setProperty("viewportHeight", 500);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        // Makes sure of the case to be tested: the card the drop aims at has no item, so its place
        // can come from the plan alone.
        QVERIFY(!cardIsMade(c, "K1", longCard(2000)));
        const int target = c.laneRows("K1")->at(2000).y;
        // In the lane's content, the pointer is 60 below the board's top.
        dropCard(t, "K2", "M1", int(laneOf(c, "K1")->x()) + 128, target + 60 - 2);
        QCOMPARE(t.tasks.taskField("M1", "kanban_uid").toString(), QStringLiteral("K1"));
        const QStringList order = cardOrder(t.tasks, "K1");
        // The stored order has to hold every card, also the thousands that were never made. An
        // order written from the items alone would lose them.
        QCOMPARE(order.size(), kLongLane + 1);
        // M1 takes the position of L2000, which moves on to 2001, while the cards before it keep
        // theirs.
        QCOMPARE(order.indexOf("M1"), 2000);
        QCOMPARE(order.at(1999), longCard(1999));
        QCOMPARE(order.at(2001), longCard(2000));
        QCOMPARE(order.last(), longCard(kLongLane - 1));
        QCOMPARE(c.laneRows("K1")->positionOf("M1"), 2000);
    }

    // A card that grows with its new title moves the cards below it, made
    // or not, and the lane grows with it.
    void aCardThatGrowsMovesTheCardsBelow()
    {
        SceneTest t;
        addLongLane(t.tasks);
        t.stage.item("mapScrollView")->setProperty("viewportHeight", 500);
        showBoard(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *content = contentOf(c, "K1");
        const SceneRows *plan = c.laneRows("K1");
        // L0001 and L0002 are both 40 high and near the top, so both have been made.
        QQuickItem *card = c.nodeInSwimLaneForUID("K1", longCard(1));
        QQuickItem *below = c.nodeInSwimLaneForUID("K1", longCard(2));
        QVERIFY(card && below);
        QCOMPARE(int(card->height()), 40);
        const double belowY = below->y();
        // Read before the change, since the plan behind the pointer is changed in place. L2999 has
        // no item, so its move can be seen in the plan only.
        const int lastY = plan->at(kLongLane - 1).y;
        const double height = content->height();
        // The card's document tells the board when its height changes.
        card->setProperty("itemTitle", QString(70, QLatin1Char('x')));
        // Called with the card alone, without a drag: the lane is laid out anew from the card's
        // present height.
        c.layoutKanbanSwimLaneForNode(card);
        // 70 characters wrap into three lines of at most 30, so the card grows from 40 to 120. The
        // following cards and the lane move by the difference of 80.
        QCOMPARE(int(card->height()), 120);
        QCOMPARE(below->y(), belowY + 80);
        QCOMPARE(plan->at(kLongLane - 1).y, lastY + 80);
        QCOMPARE(content->height(), height + 80);
        VERIFY_NO_QML_WARNING(t);
    }

private:
    // Replaced by init() for each test; a test queues its answers here before the command that
    // asks, as the answer is taken when the dialog opens.
    ScriptedDialogService *m_dialogs = nullptr;
};

// As the test class is declared in this .cpp, its moc output has to be included after it.
QTEST_MAIN(TestSceneBoard)
#include "tst_sceneboard.moc"
