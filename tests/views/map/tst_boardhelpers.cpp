// The kanban board's helpers without a scene: lane slots and their move
// flags, the card stack with its gap, the snap after a flick, the lanes
// around a dragged lane, the orders a drop writes and the cards near the
// view; the lanes' bands on a stub board: the cards a lane plans and
// makes, a scroll down the lane, the cards that stay and a card's height
// correction.

#include "data/tasks/droporders.h"
#include "tests/views/map/panelstubscene.h"
#include "views/map/board/boardsnap.h"
#include "views/map/board/cardheight.h"
#include "views/map/board/cardreach.h"
#include "views/map/board/cardstack.h"
#include "views/map/board/lanebands.h"
#include "views/map/board/lanedragslots.h"
#include "views/map/board/swimlaneslots.h"

#include <QHash>
#include <QQuickItem>
#include <QSet>
#include <QStringListModel>
#include <QtTest>

namespace {
// Lane width, then margin. Their sum, 292, is the pitch from one lane to the next.
const SwimLaneSlots::Measures kScale1{280, 12};
// The left edges of five lanes at that pitch: 12 + i * 292, so lane 2 stands at 12 + 584 = 596.
const QVector<int> kLaneXs{12, 304, 596, 888, 1180};

// Each card is 40 high, the height the expected tops are worked out from. Without a dragged uid no
// card with a uid is flagged.
QVector<CardStack::Card> cards(const QStringList &uids, const QString &dragged = QString())
{
    QVector<CardStack::Card> result;
    for (const QString &uid : uids)
        result.append({uid, 40, uid == dragged});
    return result;
}
}

namespace {
constexpr int kCardSpacing = 8;
constexpr int kCardInset = 5;

// The number in a uid is the card's row, so C2 is row 2 in each lane built from this list.
QStringList cardUIDs(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("C") + QString::number(i);
    return list;
}

// A board of plain items: a card's item is as tall as planned unless
// heights says otherwise; the view is 1000 by 800 at the board's origin.
class BoardStub : public PanelStubScene, public LaneBands::Board
{
public:
    BoardStub() { plannedHeights = true; }

    CardReach::View laneBoardView() const override { return view; }
    // The lane argument is ignored: one offset scrolls all lanes of the stub at once.
    double laneScrollY(const QQuickItem *) const override { return boardScrollY; }
    double cardScale() const override { return 1; }
    int cardSpacing() const override { return kCardSpacing; }
    int cardInset() const override { return kCardInset; }
    bool cardHasPicture(const QString &uid) const override { return pictures.contains(uid); }
    // Counts the calls only; the pictures themselves are set directly by a test.
    void readCardPictures(const QAbstractItemModel *) override { ++pictureReads; }
    // The lane has to match as well, because two lanes of a test can hold cards of the same uids.
    bool isSelectedCard(const QString &laneUID, const QString &uid) const override
    {
        return laneUID == selectedLane && uid == selectedCard;
    }
    QString draggedCardUID() const override { return dragged; }
    // Counts the requests without moving an item, so a test can tell whether a height change led
    // to a new layout.
    void layOutLane(QQuickItem *) override { ++laidOut; }

    QSet<QString> pictures;
    CardReach::View view{0, 0, 1000, 800};
    double boardScrollY = 0;
    QString selectedLane;
    QString selectedCard;
    QString dragged;
    int laidOut = 0;
    int pictureReads = 0;
};

// A lane frame at x with its card area and model.
struct StubLane
{
    // The frame stands 12 down, as a lane does on the board. The content is 10 narrower than the
    // frame, and its 270 is the width the cards are fitted into.
    StubLane(const QStringList &cards, double x)
        : model(cards)
    {
        frame.setX(x);
        frame.setY(12);
        frame.setWidth(280);
        content.setWidth(270);
        content.setParentItem(&frame);
    }
    QQuickItem frame;
    QQuickItem content;
    QStringListModel model;
};

// Walks the whole plan, not just the span near the view, so a card kept far away is found too. A
// row that is planned but has no item gives null and is left out; the result is in plan order and
// can be compared with cardUIDs.
QStringList madeCards(const LaneBands &lanes, const PanelRows &lane)
{
    QStringList made;
    for (int i = 0; i < lane.plan.count(); ++i) {
        if (lanes.madeRow(lane, i))
            made << lane.plan.at(i).uid;
    }
    return made;
}
}

// The first tests call plain calculations with numbers; those from laneMakesTheCardsNearTheView on
// run LaneBands on a BoardStub. There plan comes first and sets up the rows, and keepAll then
// makes or lets go of the items for the current view.
class TestBoardHelpers : public QObject
{
    Q_OBJECT

private slots:
    void threeLanesStandInSlotsOfTheLanePitch()
    {
        // Backlog, three project lanes and the add-list lane at p = 1.
        QVector<int> xs;
        for (int i = 0; i < 5; ++i)
            xs << SwimLaneSlots::laneX(i, kScale1);
        QCOMPARE(xs, kLaneXs);
        // The item leaves a margin on both sides: 280 - 2 * 12 = 256.
        QCOMPARE(SwimLaneSlots::laneItemWidth(kScale1), 256);
        // Five pitches and the leading margin: 12 + 5 * 292 = 1472.
        QCOMPARE(SwimLaneSlots::boardWidth(5, kScale1), 1472);
        // Neighbouring lanes are three margins apart.
        QCOMPARE(xs.at(1) - (xs.at(0) + SwimLaneSlots::laneItemWidth(kScale1)), 36);
        // At p = 1.5 the measures are whole pixels: 420 and 18.
        QCOMPARE(SwimLaneSlots::laneX(2, {420, 18}), 18 + 2 * 438);
    }

    // The count includes the backlog in front and the add-list lane at the end, and neither moves.
    // With 5 lanes the project lanes are 1 to 3: lane 1 has only the backlog to its left and lane
    // 3 only the add-list lane to its right, so each can move one way.
    void navigationFlags_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("flags");
        // One "LR" pair per lane: L may move left, R may move right, - not.
        QTest::newRow("three project lanes") << 5 << "-- -R LR L- --";
        QTest::newRow("one project lane") << 3 << "-- -- --";
        QTest::newRow("no project lane") << 2 << "-- --";
    }

    void navigationFlags()
    {
        QFETCH(int, count);
        QFETCH(QString, flags);
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            const SwimLaneSlots::Navigation nav = SwimLaneSlots::navigation(i, count);
            shown << QString(nav.left ? "L" : "-") + (nav.right ? "R" : "-");
        }
        QCOMPARE(shown.join(' '), flags);
    }

    // Without a drag the tops are 6, 6 + 40 + 6 = 52 and 98, and the height is 98 + 40 + 6 = 144.
    // An open gap adds its 40 and no further spacing, so a gap before C moves it from 98 to 138
    // and the height to 184. A top of -1 marks the dragged card, which gets no place of its own,
    // and a gap of -1 means that none is open.
    void cardStack_data()
    {
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("inDrag");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("target");
        QTest::addColumn<QVector<double>>("tops");
        QTest::addColumn<int>("gap");
        QTest::addColumn<double>("height");
        QTest::addColumn<QStringList>("order");
        const QStringList abc{"A", "B", "C"};
        // Cards 40 high, 6 apart, a gap of 40 opening 4 above the pointer.
        QTest::newRow("no drag") << abc << "" << false << true << 0 << QVector<double>{6, 52, 98} << -1 << 144.0
                                 << abc;
        QTest::newRow("pointer above the first card: gap first")
            << abc << "" << true << true << 0 << QVector<double>{46, 92, 138} << 0 << 184.0
            << QStringList{"X", "A", "B", "C"};
        QTest::newRow("pointer between B and C") << abc << "" << true << true << 60
                                                 << QVector<double>{6, 52, 138} << 2 << 184.0
                                                 << QStringList{"A", "B", "X", "C"};
        QTest::newRow("pointer below the last card: gap last")
            << abc << "" << true << true << 140 << QVector<double>{6, 52, 98} << 3 << 184.0
            << QStringList{"A", "B", "C", "X"};
        QTest::newRow("pointer far below the last card: no gap")
            << abc << "" << true << true << 200 << QVector<double>{6, 52, 98} << -1 << 144.0 << abc;
        // Only A and C count: 6 + 40 + 6 + 40 + 6 = 98. The dragged card is missing from the order
        // too, as it is about to leave this lane.
        QTest::newRow("outside the lane: the dragged card's place stays closed")
            << abc << "B" << true << false << 60 << QVector<double>{6, -1, 52} << -1 << 98.0
            << QStringList{"A", "C"};
        // The gap index counts the cards as they were passed in, the dragged one included. Index 2
        // is therefore the place before C, and A lands behind B.
        QTest::newRow("own lane: the card moves to the gap")
            << abc << "A" << true << true << 30 << QVector<double>{-1, 6, 92} << 2 << 138.0
            << QStringList{"B", "A", "C"};
        QTest::newRow("add-list lane: laid out as without a drag")
            << QStringList() << "" << false << true << 0 << QVector<double>{} << -1 << 6.0 << QStringList();
        // With no card to measure from, the gap opens at the top and the height is the spacing of
        // 6 plus the gap of 40.
        QTest::newRow("empty lane: the gap alone") << QStringList() << "" << true << true << 0 << QVector<double>{}
                                                   << 0 << 46.0 << QStringList{"X"};
    }

    void cardStack()
    {
        QFETCH(QStringList, uids);
        QFETCH(QString, dragged);
        QFETCH(bool, inDrag);
        QFETCH(bool, active);
        QFETCH(int, target);
        QFETCH(QVector<double>, tops);
        QFETCH(int, gap);
        QFETCH(double, height);
        QFETCH(QStringList, order);
        const QVector<CardStack::Card> stacked = cards(uids, dragged);
        CardStack::Placeholder placeholder;
        placeholder.active = active;
        placeholder.target = target;
        placeholder.height = 40;
        placeholder.reach = 4;
        const CardStack stack = CardStack::stack(stacked, inDrag, placeholder, 6);
        QCOMPARE(stack.tops, tops);
        QCOMPARE(stack.gapIndex, gap);
        QCOMPARE(stack.height, height);
        // X stands for a card that comes from another lane, where none of this lane's cards is the
        // dragged one.
        QCOMPARE(stack.order(stacked, dragged.isEmpty() ? QStringLiteral("X") : dragged), order);
        // A drop is placed here exactly when a gap is open, and this has to agree with the order,
        // which then holds the dragged card.
        QCOMPARE(stack.placesDragged(), gap >= 0);
    }

    // The 372 is half the space beside a lane, (1000 - 280) / 2 = 360, plus the margin of 12. At
    // swipe 400 the view's centre is 400 + 500 = 900, inside the lane at 888, so the result is 888
    // - 372 = 516.
    void snap_data()
    {
        QTest::addColumn<int>("swipeX");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("dragRunning");
        QTest::addColumn<int>("snapped");
        // Viewport 1000: a lane is centred at its x - 372.
        QTest::newRow("near the left edge: the start") << 0 << 0 << false << 0;
        QTest::newRow("direction 0: the lane reaching past the centre") << 400 << 0 << false << 516;
        QTest::newRow("direction 1: the lane around the centre") << 400 << 1 << false << 516;
        // The centre is 100 + 500 = 600, just inside the lane at 596, which is centred at 596 -
        // 372 = 224.
        QTest::newRow("direction 1: the second project lane") << 100 << 1 << false << 224;
        // The centre is 876, where the lane from 596 has ended (596 + 280) and the one at 888 has
        // not begun, so the flick stays where it stopped.
        QTest::newRow("direction 1, centre between two lanes: kept") << 376 << 1 << false << 376;
        QTest::newRow("a lane drag running: unchanged") << 400 << 0 << true << 400;
        QTest::newRow("negative direction: unchanged") << 333 << -1 << false << 333;
        QTest::newRow("unknown direction near the start") << 100 << 2 << false << 0;
        QTest::newRow("unknown direction further right") << 500 << 2 << false << 500;
        // The centre would be at 5500, past all five lanes, so no lane is found to snap to and the
        // position is returned unchanged.
        QTest::newRow("past the board's end") << 5000 << 0 << false << 5000;
    }

    void snap()
    {
        QFETCH(int, swipeX);
        QFETCH(int, direction);
        QFETCH(bool, dragRunning);
        QFETCH(int, snapped);
        BoardSnap::Flick flick;
        flick.swipeX = swipeX;
        flick.direction = direction;
        flick.viewportWidth = 1000;
        flick.dragRunning = dragRunning;
        QCOMPARE(BoardSnap::snapX(flick, kLaneXs, 280, 12), snapped);
    }

    // The limits are one view size on each side and they are inclusive, so the rows come in pairs
    // one pixel apart. A lane at -880 ends at -880 + 280 = -600 and is near, at -881 it is not. A
    // card at 540 starts at 60 + 540 = 600 and is near, at 541 it is not.
    void cardReach_data()
    {
        QTest::addColumn<double>("viewX");
        QTest::addColumn<double>("viewY");
        QTest::addColumn<double>("laneX");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<double>("cardY");
        QTest::addColumn<bool>("laneNear");
        QTest::addColumn<bool>("cardNear");
        // View 600 x 300; lanes 280 wide, their cards from 60 down, cards
        // 40 high: near is within [-600, 1200] x [-300, 600] of the view.
        QTest::newRow("in view") << 0.0 << 0.0 << 12.0 << 0.0 << 100.0 << true << true;
        QTest::newRow("lane starting a screen right of the view") << 0.0 << 0.0 << 1200.0 << 0.0 << 0.0 << true
                                                                  << true;
        QTest::newRow("lane further right") << 0.0 << 0.0 << 1201.0 << 0.0 << 0.0 << false << false;
        QTest::newRow("lane ending a screen left of the view") << 0.0 << 0.0 << -880.0 << 0.0 << 0.0 << true << true;
        QTest::newRow("lane further left") << 0.0 << 0.0 << -881.0 << 0.0 << 0.0 << false << false;
        QTest::newRow("view scrolled right: lane near again") << 1000.0 << 0.0 << 2200.0 << 0.0 << 0.0 << true << true;
        QTest::newRow("card starting a screen below the view") << 0.0 << 0.0 << 12.0 << 0.0 << 540.0 << true << true;
        QTest::newRow("card further down") << 0.0 << 0.0 << 12.0 << 0.0 << 541.0 << true << false;
        QTest::newRow("card ending a screen above the view") << 0.0 << 0.0 << 12.0 << 0.0 << -400.0 << true << true;
        QTest::newRow("card further up") << 0.0 << 0.0 << 12.0 << 0.0 << -401.0 << true << false;
        // The lane's own scroll is taken off the card's place: 60 + 1540 - 1000 = 600, just on the
        // limit.
        QTest::newRow("lane scrolled to the card") << 0.0 << 0.0 << 12.0 << 1000.0 << 1540.0 << true << true;
        QTest::newRow("lane scrolled past the card") << 0.0 << 0.0 << 12.0 << 1000.0 << 559.0 << true << false;
        QTest::newRow("view scrolled down to the card") << 0.0 << 1000.0 << 12.0 << 0.0 << 1540.0 << true << true;
        // Both offsets are taken off: 60 + 1540 - 1000 - 1000 = -400. The card ends at -360, above
        // the limit of -300, while the lane itself stays near.
        QTest::newRow("view and lane scrolled: both count") << 0.0 << 1000.0 << 12.0 << 1000.0 << 1540.0 << true
                                                            << false;
        // The card's height on the board would do, but a card is near only if its lane is.
        QTest::newRow("near in height, far sideways") << 0.0 << 0.0 << 5000.0 << 0.0 << 100.0 << false << false;
    }

    void cardReach()
    {
        QFETCH(double, viewX);
        QFETCH(double, viewY);
        QFETCH(double, laneX);
        QFETCH(double, contentY);
        QFETCH(double, cardY);
        QFETCH(bool, laneNear);
        QFETCH(bool, cardNear);
        const CardReach::View view{viewX, viewY, 600, 300};
        const CardReach::Lane lane{laneX, 280, 60, contentY};
        QCOMPARE(CardReach::laneIsNear(view, lane), laneNear);
        QCOMPARE(CardReach::cardIsNear(view, lane, cardY, 40), cardNear);
    }

    // The slots are 12, 304, 596, 888 and 1180. In xs, -1 marks a lane that is given no new place:
    // the backlog, the add-list lane and the lane under the pointer. The order lists lane indices
    // from left to right and leaves out the add-list lane.
    void laneDragSlots_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("dropX");
        QTest::addColumn<bool>("inDrag");
        QTest::addColumn<QVector<int>>("xs");
        QTest::addColumn<QVector<int>>("order");
        // A drop at 100 lies over the backlog, which keeps its place, so the dragged lane takes
        // the slot at 304. Lane 1 makes room and moves to 596.
        QTest::newRow("over the backlog: the first slot") << 5 << 2 << 100 << true
                                                          << QVector<int>{-1, 596, -1, 888, -1}
                                                          << QVector<int>{0, 2, 1, 3};
        // 700 lies between 596 and 888. Lane 2 closes up to 304, the slot at 596 stays free for
        // lane 1, and lane 3 remains at 888.
        QTest::newRow("over the third slot") << 5 << 1 << 700 << true << QVector<int>{-1, -1, 304, 888, -1}
                                             << QVector<int>{0, 2, 1, 3};
        QTest::newRow("over its own slot") << 5 << 2 << 700 << true << QVector<int>{-1, 304, -1, 888, -1}
                                           << QVector<int>{0, 1, 2, 3};
        // 1300 is past 1180, where the add-list lane begins. No slot is kept free, the other lanes
        // close up and the dragged lane is missing from the order.
        QTest::newRow("over the add-list lane: no slot") << 5 << 1 << 1300 << true
                                                         << QVector<int>{-1, -1, 304, 596, -1}
                                                         << QVector<int>{0, 2, 3};
        // Once the drag has ended, dropX no longer counts and the dragged lane gets a place like
        // the others.
        QTest::newRow("drag over: the lanes close up") << 5 << 2 << 100 << false
                                                       << QVector<int>{-1, 304, 596, 888, -1}
                                                       << QVector<int>{0, 1, 2, 3};
        // A lane that is not on this board has no index, so -1 stands for it in the order. The two
        // project lanes move one pitch to the right to free the slot at 304.
        QTest::newRow("a lane from elsewhere") << 4 << -1 << 400 << true << QVector<int>{-1, 596, 888, -1}
                                               << QVector<int>{0, -1, 1, 2};
        QTest::newRow("fewer than two lanes") << 1 << 0 << 100 << true << QVector<int>{-1} << QVector<int>{};
    }

    void laneDragSlots()
    {
        QFETCH(int, count);
        QFETCH(int, dragged);
        QFETCH(int, dropX);
        QFETCH(bool, inDrag);
        QFETCH(QVector<int>, xs);
        QFETCH(QVector<int>, order);
        LaneDragSlots::Drag drag;
        drag.firstX = 12;
        drag.count = count;
        drag.dragged = dragged;
        drag.dropX = dropX;
        drag.inDrag = inDrag;
        drag.pitch = 292;
        const LaneDragSlots arranged = LaneDragSlots::arrange(drag);
        QCOMPARE(arranged.xs, xs);
        QCOMPARE(arranged.order, order);
    }

    // The lists are the lane after the drop, the cards shown before it, and the full old order. A
    // task of the old order that was not shown counts as hidden and is appended in its old
    // sequence. C was shown and is gone from the first list, so it is not taken for a hidden task
    // and brought back.
    void cardOrderKeepsHiddenTasksAfterTheShownOnes()
    {
        // C was dragged away; H1 and H2 were hidden by a search.
        const QStringList order = DropOrders::cardOrder({"A", "B"}, {"A", "B", "C"}, {"H1", "A", "C", "H2", "B"});
        QCOMPARE(order, QStringList({"A", "B", "H1", "H2"}));
        // The dropped card is not written twice when its old row is there.
        QCOMPARE(DropOrders::cardOrder({"X", "A"}, {"A"}, {"A", "X"}), QStringList({"X", "A"}));
    }

    // The two internal lanes and the empty uid are dropped, while the project lanes keep the
    // sequence they were passed in, L2 before L1.
    void laneOrderHoldsOnlyProjectLanes()
    {
        QCOMPARE(DropOrders::laneOrder({"INTERNAL SWIMLANE BACKLOG", "L2", "L1", "INTERNAL ADD LIST", ""}),
                 QStringList({"L2", "L1"}));
    }

    // Cards are planned at their document's height, a picture's taller;
    // those near the view are made at the lane's inner width, and a lane
    // far to the side of the view makes none.
    void laneMakesTheCardsNearTheView()
    {
        BoardStub board;
        board.pictures.insert("C1");
        // The stub is passed twice because it plays both parts, the scene that makes the items and
        // the board that answers about the lanes.
        LaneBands lanes(board, board);
        StubLane near(cardUIDs(500), 12);
        StubLane far(cardUIDs(500), 5000);
        lanes.plan(&near.model, &near.frame, &near.content, "K1", ListKind::Project, false);
        lanes.plan(&far.model, &far.frame, &far.content, "K2", ListKind::Project, false);
        // The pictures are read once for each plan call, before any item is made.
        QCOMPARE(board.pictureReads, 2);
        PanelRows *shown = lanes.rowsOf(&near.content);
        QCOMPARE(shown->plan.at(1).height, CardHeight(1).of(true));
        QCOMPARE(shown->plan.at(2).height, CardHeight(1).of(false));
        QCOMPARE(shown->plan.at(3).y - shown->plan.at(2).y, CardHeight(1).of(false) + kCardSpacing);
        QVERIFY(lanes.keepAll());
        QVERIFY(board.readPictures);
        // The cards begin 60 below the lane's reference line and the view is 800 high, so one view
        // height either way gives -860 to 1540 in plan coordinates.
        const SceneRows::Span made = shown->plan.rowsIn(-800 - 60, 800 - 60 + 800);
        // The span's last row is exclusive and the plan starts within reach, so the cards made are
        // the first made.last uids.
        QCOMPARE(madeCards(lanes, *shown), cardUIDs(made.last));
        QCOMPARE(madeCards(lanes, *lanes.rowsOf(&far.content)), QStringList());
        QQuickItem *card = lanes.madeRow(*shown, 4);
        // The inset is taken off on both sides: 270 - 10 = 260.
        QCOMPARE(card->width(), 270.0 - 2 * kCardInset);
        QCOMPARE(card->x(), qreal(kCardInset));
        QCOMPARE(lanes.laneRows("K2"), &lanes.rowsOf(&far.content)->plan);
        QCOMPARE(lanes.laneRows("K3"), nullptr);
    }

    // Scrolled down the lane, the cards there are made and those above let
    // go, but the selected and the dragged card stay.
    void laneScrollKeepsTheSelectedAndTheDraggedCard()
    {
        BoardStub board;
        board.selectedLane = "K1";
        board.selectedCard = "C1";
        board.dragged = "C3";
        LaneBands lanes(board, board);
        StubLane lane(cardUIDs(1000), 12);
        lanes.plan(&lane.model, &lane.frame, &lane.content, "K1", ListKind::Project, false);
        PanelRows *rows = lanes.rowsOf(&lane.content);
        lanes.keepAll();
        // The selected card is marked when its item is made, so the scene hears of it during the
        // first keepAll.
        QCOMPARE(board.selected, QStringList{"C1"});
        QVERIFY(lanes.madeRow(*rows, 2));

        // The scroll goes to the planned top of row 600, which is far more than a view height from
        // the cards at the top.
        board.boardScrollY = rows->plan.at(600).y;
        lanes.keepAll();
        QVERIFY(lanes.madeRow(*rows, 600));
        QVERIFY(!lanes.madeRow(*rows, 2));
        // Rows 1 and 3 are as far from the view as row 2 but stay, being the selected and the
        // dragged card.
        QVERIFY(lanes.madeRow(*rows, 1));
        QVERIFY(lanes.madeRow(*rows, 3));
        // No item gets lost: each one made is either still held by a row or has been handed back
        // as retired.
        QCOMPARE(board.retired + madeCards(lanes, *rows).size(), board.made);
        // C2 was let go above, so asking for its node has to make it again, out of view as it is.
        // The item then belongs to its row like any other.
        QQuickItem *found = lanes.nodeForUID("C2", "K1");
        QVERIFY(found);
        QCOMPARE(found, lanes.madeRow(*rows, 2));
    }

    // A card made taller than planned moves the cards below it, and the
    // lane lays its cards out again; an item grown afterwards is fitted.
    void laneFollowsACardsHeightCorrection()
    {
        BoardStub board;
        board.heights.insert("C2", 250);
        LaneBands lanes(board, board);
        StubLane lane(cardUIDs(100), 12);
        lanes.plan(&lane.model, &lane.frame, &lane.content, "K1", ListKind::Project, false);
        PanelRows *rows = lanes.rowsOf(&lane.content);
        // Planning alone does not lay the lane out; a height can differ from the plan only once an
        // item exists.
        QCOMPARE(board.laidOut, 0);
        lanes.keepAll();
        QCOMPARE(board.laidOut, 1);
        // Row 3 starts one real card height and one spacing below row 2: 250 + 8 = 258.
        QCOMPARE(rows->plan.at(3).y - rows->plan.at(2).y, 250 + kCardSpacing);

        // The plan does not follow an item that grows later by itself; fitMadeRows reads the
        // heights of the items again.
        lanes.madeRow(*rows, 0)->setHeight(150);
        lanes.fitMadeRows(*rows);
        // The spacing stands above the first card as well: 8 + 150 + 8 = 166.
        QCOMPARE(rows->plan.at(1).y, kCardSpacing + 150 + kCardSpacing);
        // Planned again, the lane starts from the card heights once more.
        lanes.plan(&lane.model, &lane.frame, &lane.content, "K1", ListKind::Project, false);
        // The rows pointer fetched before is still in use here, so planning a lane again has to
        // refill the same PanelRows.
        QCOMPARE(rows->plan.at(1).y, kCardSpacing + CardHeight(1).of(false) + kCardSpacing);
        // Planning again also gives back the items made so far, so none is left from the old plan.
        QCOMPARE(board.retired, board.made);
    }

    // A lane answers for the rows of its own model only.
    void laneFindsTheRowsOfItsModel()
    {
        BoardStub board;
        LaneBands lanes(board, board);
        StubLane first(cardUIDs(10), 12);
        StubLane second(cardUIDs(10), 304);
        lanes.plan(&first.model, &first.frame, &first.content, "K1", ListKind::Project, false);
        lanes.plan(&second.model, &second.frame, &second.content, "K2", ListKind::Project, false);
        // Without a lane uid the position counts through the lanes in the order they were planned:
        // 10 rows of the first and 4 of the second make 14.
        QCOMPARE(lanes.positionOf(second.model.index(4, 0), QString(), ListKind::Project), 14);
        // The uid names the other lane, yet the answer is row 4 of the first: the index's model
        // decides, not the uid.
        QCOMPARE(lanes.positionOf(first.model.index(4, 0), "K2", ListKind::Project), 4);
        QStringListModel other(cardUIDs(10));
        // The row exists in both lanes and the uids are the same, but the model belongs to neither
        // of them.
        QCOMPARE(lanes.positionOf(other.index(4, 0), QString(), ListKind::Project), -1);
    }
};

QTEST_MAIN(TestBoardHelpers)
#include "tst_boardhelpers.moc"
