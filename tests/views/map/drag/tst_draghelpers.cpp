// The small helpers of drag and drop, without a scene: where a dropped
// task goes in a manual order, the touch indentation levels, both
// auto-scroll steps, the drag formats, the queue of handed-on drops, the
// drag over the area and a selection's drag data.

#include "data/tasks/actionmodel.h"
#include "views/map/drag/dragformats.h"
#include "views/map/drag/dragover.h"
#include "views/map/drag/dragscrollstep.h"
#include "views/map/drag/drophandoffqueue.h"
#include "views/map/drag/dropsegment.h"
#include "views/map/drag/selectiondrag.h"
#include "views/map/drag/touchindentlevels.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

namespace {
// These are plain ints because the data rows stream them into a column declared as int, and Qt
// Test wants the streamed type to match the column's.
const int OnTop = ActionModel::DroppedOnNodeSegmentOnTop;
const int Above = ActionModel::DroppedOnNodeSegmentAbove;
const int Below = ActionModel::DroppedOnNodeSegmentBelow;

// Deletion of a drop's data is seen through a child object.
struct Watched
{
    QMimeData *data = new QMimeData;
    // Declared after data because it needs that object as its parent. Deleting the parent deletes
    // the child and turns the QPointer null, so a test can see the deletion without touching freed
    // memory.
    QPointer<QObject> child = new QObject(data);
};
}

// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name without
// the ending once per row. The class has no fields, so no test depends on what another left
// behind.
class TestDragHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Position 0 is before the reference row, 1 after it, 2 first among its children, or first at
    // the top level when there is no reference, and 3 last at the top level.
    void manualOrderPositionOfASegment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("hasReference");
        QTest::addColumn<int>("position");
        QTest::newRow("above a row: before it") << Above << true << 0;
        QTest::newRow("on top of a row: after it") << OnTop << true << 1;
        QTest::newRow("below a row: its first child") << Below << true << 2;
        QTest::newRow("above a header: first at the top") << Above << false << 2;
        QTest::newRow("on a header: first at the top") << OnTop << false << 2;
        QTest::newRow("below a header: first at the top") << Below << false << 2;
        QTest::newRow("background: last at the top") << int(DropSegment::None) << false << 3;
        QTest::newRow("the data layer's other value") << int(ActionModel::DroppedOnNodeSegmentOther) << false << 3;
    }
    void manualOrderPositionOfASegment()
    {
        QFETCH(int, segment);
        QFETCH(bool, hasReference);
        QFETCH(int, position);
        QCOMPARE(DropSegment::manualOrderPosition(segment, hasReference), position);
    }

    // min and max bound the levels a dropped row may take. Between two rows the deepest is one
    // more than the row above (3 gives 4) and the shallowest is the level of the row below (1
    // gives 1).
    void touchIndentLevels_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("above");       // -1: no row above
        QTest::addColumn<bool>("aboveHasChildren");
        QTest::addColumn<bool>("onlyChild");
        QTest::addColumn<int>("below");       // -1: no row below
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // Where indenting is not allowed the range shrinks to level 1 whatever the neighbours are;
        // above 3 and below 2 would otherwise give 2 to 4.
        QTest::newRow("a perspective or context list") << false << 3 << false << false << 2 << 1 << 1;
        QTest::newRow("no row above") << true << -1 << false << false << 2 << 1 << 1;
        // With no row below, the minimum is the level of the row above, so the drop becomes its
        // sibling or its child but cannot move further out.
        QTest::newRow("above only") << true << 2 << false << false << -1 << 2 << 3;
        QTest::newRow("between two rows") << true << 3 << false << false << 1 << 1 << 4;
        // Children that stay under the row above leave one choice, to join them at 2 + 1 = 3. In
        // the next row the only child is the dragged one, so the full range from 1 to 3 is open
        // again.
        QTest::newRow("above has other children") << true << 2 << true << false << 1 << 3 << 3;
        QTest::newRow("the only child of the row above") << true << 2 << true << true << 1 << 1 << 3;
    }
    void touchIndentLevels()
    {
        QFETCH(bool, allowed);
        QFETCH(int, above);
        QFETCH(bool, aboveHasChildren);
        QFETCH(bool, onlyChild);
        QFETCH(int, below);
        QFETCH(int, min);
        QFETCH(int, max);
        TouchIndentLevels::Neighbours around;
        around.indentAllowed = allowed;
        around.hasAbove = above >= 0;
        around.aboveLevel = above;
        around.aboveHasChildren = aboveHasChildren;
        around.onlyChildOfAbove = onlyChild;
        around.hasBelow = below >= 0;
        around.belowLevel = below;
        const TouchIndentLevels levels = TouchIndentLevels::forNeighbours(around);
        QCOMPARE(levels.min, min);
        QCOMPARE(levels.max, max);
    }

    // The gesture starts at the deepest level and goes up one for two indents moved left, rounded
    // down: (100 - 81) / 20 is 0 and keeps level 4, (100 - 80) / 20 is 1 and gives 3.
    void touchGestureLevel_data()
    {
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("currentX");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("level");
        // Levels 1 to 4, indent 10: one level per 20 pixels to the left.
        QTest::newRow("no movement") << 100 << 100 << 10 << 4;
        QTest::newRow("19 left: still the deepest") << 100 << 81 << 10 << 4;
        QTest::newRow("20 left: one up") << 100 << 80 << 10 << 3;
        QTest::newRow("far left: the shallowest") << 500 << 0 << 10 << 1;
        QTest::newRow("to the right: the deepest") << 0 << 300 << 10 << 4;
        // An indent of 0 would mean a division by zero, so the deepest level is expected without
        // any calculation.
        QTest::newRow("no indent") << 500 << 0 << 0 << 4;
    }
    void touchGestureLevel()
    {
        QFETCH(int, startX);
        QFETCH(int, currentX);
        QFETCH(int, indent);
        QFETCH(int, level);
        TouchIndentLevels levels;
        levels.min = 1;
        levels.max = 4;
        QCOMPARE(levels.levelForGesture(startX, currentX, indent), level);
    }

    // mapX and mapY are how far the map is scrolled, and the target is the new scroll position.
    // For a position relative to the map the scroll is taken off first: y 210 at mapY 200 is 10
    // below the visible top, inside the zone of 42, so mapY drops by 12 to 188.
    void nodeScrollStep_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::addColumn<int>("mapWidth");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QPoint>("target");
        // View 800 x 600, map 2000 x 3000 unless given, zone 42, step 12,
        // node 100 x 40, left inset 30.
        QTest::newRow("in the middle: stays") << 300 << 400 << 100 << 200 << 2000 << true << QPoint(100, 200);
        QTest::newRow("10 below the visible top: up 12") << 300 << 210 << 100 << 200 << 2000 << true << QPoint(100, 188);
        QTest::newRow("near the top at offset 5: to 0") << 300 << 15 << 100 << 5 << 2000 << true << QPoint(100, 0);
        QTest::newRow("near the bottom: down 12") << 300 << 770 << 100 << 200 << 2000 << true << QPoint(100, 212);
        // The furthest scroll is map height less view height, 3000 - 600 = 2400, so a node in the
        // bottom zone cannot push the map past it.
        QTest::newRow("near the bottom at the end: stays at the end")
            << 300 << 2970 << 100 << 2400 << 2000 << true << QPoint(100, 2400);
        QTest::newRow("near the left edge: left 12") << 110 << 400 << 100 << 200 << 2000 << true << QPoint(88, 200);
        // The right side is measured with the node's width: its left edge at 850 - 100 = 750 is
        // short of the zone at 800 - 42 = 758, but its right edge at 850 is past it.
        QTest::newRow("near the right edge: right 12") << 850 << 400 << 100 << 200 << 2000 << true << QPoint(112, 200);
        // The node reaches into the right zone, but 700 - 800 is negative, so the limit for the
        // scroll must not fall below 0.
        QTest::newRow("a map narrower than the view: 0") << 750 << 400 << 0 << 200 << 700 << true << QPoint(0, 200);
        // View positions do not have the scroll taken off, but the left inset is: 60 - 30 = 30
        // lies inside the zone of 42, while 80 - 30 = 50 in the next row lies outside.
        QTest::newRow("view positions: the left inset counts")
            << 60 << 300 << 100 << 200 << 2000 << false << QPoint(88, 200);
        QTest::newRow("view positions: past the inset stays")
            << 80 << 300 << 100 << 200 << 2000 << false << QPoint(100, 200);
    }
    void nodeScrollStep()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        QFETCH(int, mapWidth);
        QFETCH(bool, relative);
        QFETCH(QPoint, target);
        DragScrollStep::NodeDrag drag;
        drag.x = x;
        drag.y = y;
        drag.width = 100;
        drag.height = 40;
        drag.mapX = mapX;
        drag.mapY = mapY;
        drag.mapWidth = mapWidth;
        drag.mapHeight = 3000;
        drag.viewWidth = 800;
        drag.viewHeight = 600;
        drag.relativeToMap = relative;
        drag.leftInset = 30;
        drag.edgeZone = 42;
        drag.step = 12;
        QCOMPARE(DragScrollStep::forNode(drag), target);
    }

    // Unlike the fixed step for a node, this step grows with the depth into the zone, and -1 means
    // no scrolling. At 570 the cursor is 30 from the bottom, so the step is 42 - 30 = 12 and the
    // target 112.
    void listCursorScrollStep_data()
    {
        QTest::addColumn<int>("cursorY");
        QTest::addColumn<int>("mapY");
        QTest::addColumn<int>("mapHeight");
        QTest::addColumn<int>("target");
        // View 600 high, zone 42.
        QTest::newRow("30 from the bottom: down 12") << 570 << 100 << 2000 << 112;
        // Exactly 42 pixels from an edge the step would be 0, so the border of the zone counts as
        // outside, here and at the top.
        QTest::newRow("on the lower zone border: stays") << 558 << 100 << 2000 << -1;
        QTest::newRow("on the upper zone border: stays") << 42 << 100 << 2000 << -1;
        QTest::newRow("10 below the top at 40: to 8") << 10 << 40 << 2000 << 8;
        // The step is 42 - 10 = 32, and 20 - 32 would be negative, so the target is 0. Once the
        // list is there, the next row expects -1 and not a scroll to the same place.
        QTest::newRow("10 below the top at 20: to the start") << 10 << 20 << 2000 << 0;
        QTest::newRow("at the start already: stays") << 10 << 0 << 2000 << -1;
        // 1395 + 32 = 1427 lies beyond the end at 2000 - 600 = 1400, so the target is cut to the
        // end.
        QTest::newRow("near the end: to the end") << 590 << 1395 << 2000 << 1400;
        QTest::newRow("at the end: stays") << 590 << 1400 << 2000 << -1;
        QTest::newRow("content shorter than the view: stays") << 590 << 0 << 500 << -1;
        QTest::newRow("outside the view: stays") << 600 << 100 << 2000 << -1;
    }
    void listCursorScrollStep()
    {
        QFETCH(int, cursorY);
        QFETCH(int, mapY);
        QFETCH(int, mapHeight);
        QFETCH(int, target);
        QCOMPARE(DragScrollStep::forListCursor(cursorY, 600, 42, mapY, mapHeight), target);
    }

    void multiSelectionKeysInOrder_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("3 tasks") << 3;
        // Twelve tasks bring in two-digit numbers: kd-uid-10 must follow kd-uid-9, where sorting
        // by text would put it right after kd-uid-1.
        QTest::newRow("12 tasks") << 12;
    }
    void multiSelectionKeysInOrder()
    {
        QFETCH(int, tasks);
        QStringList uids;
        for (int i = 0; i < tasks; ++i)
            uids << QStringLiteral("T%1").arg(i);
        const DragFormats::KeyedData drag = DragFormats::multiSelection(1, uids);
        QStringList expected{"vantorelle/drag/source/type", "kd-action", "kd-uidcount"};
        for (int i = 0; i < tasks; ++i)
            expected << QStringLiteral("kd-uid-%1").arg(i);
        QCOMPARE(drag.keys, expected);
        QCOMPARE(drag.data.size(), drag.keys.size());
        QCOMPARE(drag.data.value("kd-action").toString(), QStringLiteral("MOVE TASKS"));
        QCOMPARE(drag.data.value("kd-uidcount").toInt(), tasks);
        QCOMPARE(drag.data.value("vantorelle/drag/source/type").toInt(), 1);
        QCOMPARE(drag.data.value(expected.last()).toString(), uids.last());
    }

    void linksOfAUriList_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("three CRLF lines") << "https://a.example/1\r\nhttps://b.example/2\r\nfile:///tmp/c.txt"
                                          << QStringList{"https://a.example/1", "https://b.example/2",
                                                         "file:///tmp/c.txt"};
        QTest::newRow("a trailing CRLF") << "https://a.example/\r\n" << QStringList{"https://a.example/"};
        // The character after a break is dropped only if it is not a word character, so the # goes
        // here while the h of https in the row of three lines stays.
        QTest::newRow("one non-word character after the break goes")
            << "https://a.example/\r\n#https://b.example/" << QStringList{"https://a.example/", "https://b.example/"};
        QTest::newRow("nothing but a break") << "\r\n" << QStringList();
    }
    void linksOfAUriList()
    {
        QFETCH(QString, uri);
        QFETCH(QStringList, links);
        QStringList found;
        for (const QUrl &url : DragFormats::linksFromUriText(uri))
            found << url.toString(QUrl::FullyEncoded);
        QCOMPARE(found, links);
    }

    void builtDropsCarryTheirFormats()
    {
        std::unique_ptr<QMimeData> outlook(DragFormats::outlookDrop());
        const QStringList formats = outlook->formats();
        QCOMPARE(formats.size(), 14);
        QCOMPARE(formats.first(), QStringLiteral("application/x-qt-windows-mime;value=\"RenPrivateSourceFolder\""));
        QVERIFY(formats.contains("Object Descriptor"));
        QVERIFY(formats.contains("application/x-qt-windows-mime;value=\"FileGroupDescriptorW\""));

        std::unique_ptr<QMimeData> moves(DragFormats::moveTasksDrop("2", {"A", "B"}));
        // The drop holds its values as bytes of text, even the count. Numbering starts at 0, so
        // kd-uid-1 is the second task.
        QCOMPARE(moves->data("kd-action"), QByteArray("MOVE TASKS"));
        QCOMPARE(moves->data("kd-uidcount"), QByteArray("2"));
        QCOMPARE(moves->data("kd-uid-1"), QByteArray("B"));

        // The accented letter makes the encoding visible: the custom format has to hold UTF-8, as
        // a Latin-1 byte would not decode back to the same title.
        std::unique_ptr<QMimeData> entry(DragFormats::calendarEntryDrop(QStringLiteral("Réunion"), "notes"));
        QCOMPARE(entry->text(), QStringLiteral("Réunion"));
        QCOMPARE(QString::fromUtf8(entry->data("application/x-kandrovell-url-name-list")), QStringLiteral("Réunion"));
        QCOMPARE(entry->data("vantorelle/aicalendar_entry_notes"), QByteArray("notes"));

        std::unique_ptr<QMimeData> links(DragFormats::linksDrop("https://a.example/\r\nhttps://b.example/", "A",
                                                                "comment"));
        QCOMPARE(links->urls().size(), 2);
        QCOMPARE(links->text(), QStringLiteral("comment"));
    }

    void queuedDropsAreHandedOnInOrderAndFreed()
    {
        DropHandOffQueue queue;
        Watched first;
        Watched second;
        DropOverrides toInbox;
        toInbox.project = QStringLiteral("GLOBAL INBOX");
        toInbox.duration = 30;
        toInbox.dropOnTopView = true;
        queue.enqueue(first.data, QPointF(5, 6), Qt::LinkAction, toInbox);
        queue.enqueue(second.data, QPointF(7, 8), Qt::MoveAction, DropOverrides());
        QCOMPARE(queue.size(), 2);

        QStringList seen;
        const auto record = [&seen](QDropEvent *event, const DropOverrides &overrides) {
            // What the test needs is copied into a string inside the callback, because the drop's
            // data is already freed when handOnOldest returns.
            seen << QStringLiteral("%1,%2 %3 %4 %5 %6")
                        .arg(event->pos().x())
                        .arg(event->pos().y())
                        .arg(int(event->possibleActions()))
                        .arg(overrides.project, overrides.durationText())
                        .arg(overrides.dropOnTopView);
        };
        QVERIFY(queue.handOnOldest(record));
        // Checked right after the call, without an event loop in between, so the data must be
        // deleted at once and not through deleteLater. The second drop's data has to last until
        // its own turn.
        QVERIFY(!first.child);
        QVERIFY(second.child);
        QVERIFY(queue.handOnOldest(record));
        QVERIFY(!second.child);
        QVERIFY(!queue.handOnOldest(record));
        // LinkAction prints as 4 and MoveAction as 2. The default overrides of the second drop
        // leave project and duration blank, which gives three spaces in a row before the 0.
        QCOMPARE(seen, (QStringList{"5,6 4 GLOBAL INBOX 30 1", "7,8 2   0"}));
    }

    void aDropQueuedWhileOneIsHandedOnWaits()
    {
        DropHandOffQueue queue;
        queue.enqueue(new QMimeData, QPointF(), Qt::LinkAction, DropOverrides());
        // The queue grows while it is in the middle of handing a drop on. This call may take only
        // the drop that was there before; the new one is left for a later call.
        QVERIFY(queue.handOnOldest([&queue](QDropEvent *, const DropOverrides &) {
            queue.enqueue(new QMimeData, QPointF(), Qt::LinkAction, DropOverrides());
        }));
        QCOMPARE(queue.size(), 1);
    }

    // A rebuild in mid-drag deletes the nodes the drag points to.
    void aDragOverLetsGoOfDeletedNodes()
    {
        DragOver drag;
        auto *dragged = new QQuickItem;
        auto *source = new QQuickItem;
        auto *target = new QQuickItem;
        drag.begin(QPoint(3, 4), dragged);
        drag.setSource(source);
        drag.setTarget(target);
        drag.moveTo(QPoint(9, 10));
        QCOMPARE(drag.target(), target);
        delete dragged;
        delete source;
        delete target;
        // The drag has to notice the deletions by itself, as a QPointer does; a bare pointer would
        // stay non-null and dangle. The current position belongs to no item and is kept.
        QCOMPARE(drag.dragged(), nullptr);
        QCOMPARE(drag.source(), nullptr);
        QCOMPARE(drag.target(), nullptr);
        QCOMPARE(drag.current(), QPoint(9, 10));
    }

    void theEndOfADragKeepsItsStartAndSource()
    {
        DragOver drag;
        // Declared after drag, these items are destroyed before it, while it still holds source,
        // so its destructor must cope with a source that is gone.
        QQuickItem dragged;
        QQuickItem source;
        QQuickItem target;
        drag.begin(QPoint(3, 4), &dragged);
        drag.setSource(&source);
        drag.setTarget(&target);
        drag.moveTo(QPoint(9, 10));
        // Ending lets go of the dragged item and the target and resets the current position; start
        // and source stay readable afterwards.
        drag.end();
        QCOMPARE(drag.start(), QPoint(3, 4));
        QCOMPARE(drag.current(), QPoint(0, 0));
        QCOMPARE(drag.dragged(), nullptr);
        QCOMPARE(drag.target(), nullptr);
        QCOMPARE(drag.source(), &source);
    }

    void selectionDragActions_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("supported");
        QTest::addColumn<int>("preferred");
        // A writable list offers both actions and prefers the move. A read-only one offers copying
        // alone, so a drop target has no move to choose.
        QTest::newRow("writable list: moved") << false << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::MoveAction);
        QTest::newRow("read-only list: copied") << true << int(Qt::CopyAction) << int(Qt::CopyAction);
    }

    void selectionDragActions()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, supported);
        QFETCH(int, preferred);
        const QStringList uids{QStringLiteral("a"), QStringLiteral("b")};
        SelectionDrag drag;
        QVERIFY(!drag.hasKeys() && !drag.hasData());
        drag.make(readOnly, 1, uids);
        QCOMPARE(drag.supportedActions(), supported);
        QCOMPARE(drag.preferredAction(), preferred);
        // The expected values come from a fresh multiSelection call, so this checks that the drag
        // uses those formats and not what they contain.
        QCOMPARE(drag.keys(), DragFormats::multiSelection(1, uids).keys);
        QCOMPARE(drag.data(), DragFormats::multiSelection(1, uids).data);
        drag.clear();
        QVERIFY(!drag.hasKeys() && !drag.hasData());
    }
};

// The test class is declared in a source file and not in a header, so its moc output is included
// below; without it the program would not link.
QTEST_MAIN(TestDragHelpers)
#include "tst_draghelpers.moc"
