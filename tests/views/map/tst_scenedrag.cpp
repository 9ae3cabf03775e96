// Drags over the task area on the stub documents: the drop segments and
// markers, the container's modes, the touch indentation levels, the drag
// data of a multiple selection and the scrolling at the edges.

#include "tests/views/map/scenetestfixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {
// The list id shared by most tests; showList adds it as a project, and tests that build their own
// data add it themselves.
const QString kProject = QStringLiteral("P1");
// Held as an int because changeSelectionByIndex takes the modifiers in that form.
const int kControl = int(Qt::ControlModifier);

// Counted back an hour from the clock instead of using a fixed date, so the task still counts as
// recent on whatever day the test runs.
QString recentlyDone()
{
    return stored(QDateTime::currentDateTime().addSecs(-3600));
}

// The point is in the coordinates of the node's parent, as x() and y() are, and fractions are cut
// off. A row at y 100 and 40 high gives y 120.
QPoint middleOf(const QQuickItem *node)
{
    return QPoint(int(node->x() + node->width() / 2), int(node->y() + node->height() / 2));
}

// An item without this property gives an invalid QVariant, which reads as false, so rows and
// headers can be asked alike.
bool lit(const QQuickItem *node)
{
    return node->property("showDragOverMarker").toBool();
}

// 1 is the marker above the row, 2 the one below it and 0 the one on the row itself. A missing
// property also reads as 0, so a 0 says something only when the row is known to be lit.
int markerSegment(const QQuickItem *node)
{
    return node->property("showDragOverMarkerInSegment").toInt();
}

// The stub of a row's drag item, owned by the caller.
std::unique_ptr<QQuickItem> dragItemFor(SceneTest &t, QQuickItem *row)
{
    // The component may go at the end of this function, but the created item still needs the
    // engine. Callers therefore declare the SceneTest before the returned pointer, so that the
    // item is destroyed first.
    QQmlComponent component(&t.stage.engine, QUrl(QStringLiteral("qrc:/scenestubs/DragItemStub.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    // Ties the drag item to the row it stands for. Without this link the controller could not tell
    // which row is being dragged from the item alone.
    if (item)
        item->setProperty("myItemView", QVariant::fromValue<QObject *>(row));
    return item;
}
}

// Each test function builds a SceneTest of its own, so no rows, selection or drag state pass from
// one to the next. A function ending in _data fills the table for its namesake, which QTest then
// runs once per row.
class TestSceneDrag : public QObject
{
    Q_OBJECT

private:
    // Tasks a, b, c of P1 and a completed one, whose Recently Completed
    // header ends the list style's rows.
    static ActionModel *showList(SceneTest &t, const ListModelRequest &options = listOf(kProject))
    {
        // The project comes before its tasks, and style and write mode are set before show builds
        // the rows. Tests that need another mode change it afterwards.
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (const char *uid : {"a", "b", "c"})
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
        // This task is not among the plain rows the tests drag. It is there to bring up the header
        // that is looked up as INTERNAL RECENTLY COMPLETED.
        t.tasks.addTask("done", kProject, {{"completed_dt", recentlyDone()}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        // The model is returned for ctrlClick, which needs its indexes; tests that work only on
        // nodes ignore it.
        return t.show(kProject, ListKind::Project, options);
    }

    // Searches the nodes present at the time of the call and gives null if none has the uid. Look
    // the node up again after a rebuild instead of keeping the pointer.
    static QQuickItem *node(SceneTest &t, const QString &uid)
    {
        for (QQuickItem *item : t.controller().nodes()) {
            if (item->property("itemUID").toString() == uid)
                return item;
        }
        return nullptr;
    }

    // A view of 1280 x 800 over a map of 2000 x 2000, whatever the build made.
    static void sizeTheView(SceneTest &t)
    {
        // These sizes fix the scroll range the tables rely on: contentY can go from 0 to 2000 -
        // 800 = 1200. Call this after the list is shown, or the build could set other sizes.
        t.stage.item("mapScrollView")->setSize(QSizeF(1280, 800));
        t.stage.item("mapContainer")->setSize(QSizeF(2000, 2000));
    }

    // Works as a toggle: the first click on a uid adds it to the selection and a second one takes
    // it out again, which the multiple selection test uses to shrink the selection.
    static void ctrlClick(SceneTest &t, ActionModel *model, const QString &uid)
    {
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), kControl);
    }

private slots:
    // QTest calls this before every test function and before each row of a data table, so a
    // setting changed by one case does not reach the next.
    void init() { resetSceneSettings(); }

    // --- drop segments and markers ---

    void dropSegmentOfARow_data()
    {
        // Segment -1 means no drop here, 1 above the row, 0 on it and 2 below it. With manual
        // sorting a row 40 high has quarters of 10, so y 100 to 109 gives 1, 110 to 129 gives 0
        // and 130 onwards gives 2. By priority there is no place above a row: 100 to 119 gives 0
        // and the rest gives 2.
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("height"); // 0: no node at all
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("segment");
        // The row's top is at 100.
        QTest::newRow("no node, manual") << true << 0 << 120 << -1;
        QTest::newRow("no node, by priority") << false << 0 << 120 << -1;
        QTest::newRow("manual: above the row") << true << 40 << 99 << -1;
        QTest::newRow("manual: top edge") << true << 40 << 100 << 1;
        QTest::newRow("manual: last of the upper quarter") << true << 40 << 109 << 1;
        QTest::newRow("manual: first of the middle") << true << 40 << 110 << 0;
        QTest::newRow("manual: last of the middle") << true << 40 << 129 << 0;
        QTest::newRow("manual: first of the lower quarter") << true << 40 << 130 << 2;
        // The lower segment has no end: y 180 is 40 past the bottom of the row at 140 and still
        // counts as below. Only a point above the row gives -1.
        QTest::newRow("manual: past the row's end") << true << 40 << 180 << 2;
        QTest::newRow("by priority: above the row") << false << 40 << 99 << -1;
        QTest::newRow("by priority: top edge") << false << 40 << 100 << 0;
        QTest::newRow("by priority: last of the upper half") << false << 40 << 119 << 0;
        QTest::newRow("by priority: first of the lower half") << false << 40 << 120 << 2;
        // The expected values for a row 3 high fit whole-number borders. A quarter of 3 is 0, so
        // the upper and middle parts vanish and even y 100 is below. Half of 3 is 1, so by
        // priority y 100 is still on the row and 101 is below.
        QTest::newRow("manual, 3 high: the top is below") << true << 3 << 100 << 2;
        QTest::newRow("manual, 3 high: the bottom is below") << true << 3 << 102 << 2;
        QTest::newRow("by priority, 3 high: the top is on top") << false << 3 << 100 << 0;
        QTest::newRow("by priority, 3 high: then below") << false << 3 << 101 << 2;
    }
    void dropSegmentOfARow()
    {
        QFETCH(bool, manual);
        QFETCH(int, height);
        QFETCH(int, y);
        QFETCH(int, segment);
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        ListModelRequest options = manual ? manuallySorted(kProject) : listOf(kProject);
        // Sort order 1 stands for the by priority cases, where the upper segment is not on offer.
        if (!manual)
            options.sortOrder = 1;
        showList(t, options);
        // A height of 0 in the table asks for the null node, for which the expected segment is -1
        // in both sort orders.
        QQuickItem *row = height > 0 ? node(t, "a") : nullptr;
        if (row) {
            // The geometry is forced after the list has been built, so the y values of the table
            // can be compared directly with a top edge of 100.
            row->setY(100);
            row->setHeight(height);
        }
        QCOMPARE(t.controller().getDropSegmentForNode(row, 0, y), segment);
    }

    // One drag is followed through all its steps, so the order matters: each check also shows that
    // the marker of the step before has gone or moved.
    void markerFollowsThePointerOverRowsAndTheCompletedHeader()
    {
        SceneTest t;
        ActionModel *model = showList(t, manuallySorted(kProject));
        Q_UNUSED(model)
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(t, "a");
        QQuickItem *b = node(t, "b");
        QQuickItem *header = node(t, "INTERNAL RECENTLY COMPLETED");
        QVERIFY(a && b && header);

        // Removing first clears any earlier target; the start point (1, 2) set next is checked
        // again at the very end.
        c.removeDropTargetMarker();
        c.initDropTargetMarker(1, 2);
        // One pixel below the top edge lies in the upper quarter, hence segment 1.
        c.updateDropTargetMarker(int(a->x()) + 5, int(a->y()) + 1);
        QVERIFY(lit(a));
        QCOMPARE(markerSegment(a), 1);
        QCOMPARE(c.dropTargetNode(), a);

        const QPoint onHeader = middleOf(header);
        // The header becomes the target node but stays unlit, and moving onto it puts out the
        // light on a. Being the target and being lit are thus separate states.
        c.updateDropTargetMarker(onHeader.x(), onHeader.y());
        QVERIFY(!lit(a));
        QVERIFY(!lit(header));
        QCOMPARE(c.dropTargetNode(), header);

        // The last pixel inside b lies in its lower quarter, hence segment 2.
        c.updateDropTargetMarker(int(b->x()) + 5, int(b->y() + b->height()) - 1);
        QVERIFY(lit(b));
        QCOMPARE(markerSegment(b), 2);
        QCOMPARE(c.dragCurrentPosition(), QPoint(int(b->x()) + 5, int(b->y() + b->height()) - 1));

        c.updateDropTargetMarker(middleOf(b).x(), middleOf(b).y());
        QCOMPARE(markerSegment(b), 0);

        // Removal puts out the row and resets the target and the current position, while the start
        // position survives it.
        c.removeDropTargetMarker();
        QVERIFY(!lit(b));
        QCOMPARE(c.dropTargetNode(), nullptr);
        QCOMPARE(c.dragCurrentPosition(), QPoint(0, 0));
        QCOMPARE(c.dragStartPosition(), QPoint(1, 2));
    }

    void theDraggedRowIsNeverItsOwnTarget()
    {
        SceneTest t;
        showList(t);
        QQuickItem *a = node(t, "a");
        const std::unique_ptr<QQuickItem> drag = dragItemFor(t, a);
        QVERIFY(drag);

        // The pointer is over a, which is also the row behind the drag item. Only the drag
        // argument makes this differ from an ordinary hover, which would light a.
        t.controller().updateDropTargetMarker(middleOf(a).x(), middleOf(a).y(), drag.get());

        QVERIFY(!lit(a));
        QVERIFY(t.controller().dropTargetNode() != a);
    }

    void aReadOnlyListLightsNothingButRecordsTheStart()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(t, "a");
        const std::unique_ptr<QQuickItem> drag = dragItemFor(t, a);
        // Switched only now because showList makes the list writable.
        c.setReadOnly(true);

        // The start call still stores the position and the drag item in a read-only list, and sets
        // the current position to the same point. The two updates that follow must leave that at
        // (7, 8).
        c.initDropTargetMarker(7, 8, drag.get());
        c.updateDropTargetMarker(middleOf(a).x(), middleOf(a).y());
        c.updateMapDropTargetMarker(middleOf(a).x(), middleOf(a).y(), nullptr);

        QCOMPARE(c.dragStartPosition(), QPoint(7, 8));
        QCOMPARE(c.dragNode(), drag.get());
        QCOMPARE(c.dragCurrentPosition(), QPoint(7, 8));
        QCOMPARE(c.dropTargetNode(), nullptr);
        for (const QQuickItem *item : c.nodes())
            QVERIFY(!lit(item));
    }

    void theListMarkerWorksInTheListStyleOnlyTheNodeMarkerInAll()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        AIActionMapWidget &c = t.controller();
        // WBS is one of the styles other than the list style, so showList, which sets Tree, can't
        // be used here.
        c.setMapStyle(ViewStyle::WBS, false);
        c.setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        QQuickItem *a = node(t, "a");
        QVERIFY(a);
        QQuickItem *source = node(t, "INTERNAL SECTION HEADER");

        // Outside the list style this call has no effect: no light and no target, although the
        // point is right over a.
        c.updateDropTargetMarker(middleOf(a).x(), middleOf(a).y());
        QVERIFY(!lit(a));
        QCOMPARE(c.dropTargetNode(), nullptr);

        // The node marker takes the dragged node as its source and remembers it, then lights the
        // target in the same way.
        c.updateMapDropTargetMarker(middleOf(a).x(), middleOf(a).y(), source);
        QVERIFY(lit(a));
        QCOMPARE(c.mapDragSource(), source);
        QCOMPARE(c.dropTargetNode(), a);

        // Picking the dragged node up again leaves the marker as it is.
        c.initMapDragSource(a);
        QVERIFY(lit(a));
        QCOMPARE(c.dropTargetNode(), nullptr);
        // The target was already reset by initMapDragSource, so there is no node left to put out
        // and a stays lit. Position and drag node are cleared all the same.
        c.removeMapDropTargetMarker();
        QVERIFY(lit(a));
        QCOMPARE(c.dragCurrentPosition(), QPoint(0, 0));
        QCOMPARE(c.dragNode(), nullptr);
    }

    void aRebuildInMidDragNeitherCrashesNorWrites()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(t, "a");
        QQuickItem *b = node(t, "b");
        const std::unique_ptr<QQuickItem> drag = dragItemFor(t, b);
        // Both kinds of drag are started at once, a node drag from b and a row drag with an item
        // pointing to b, so the rebuild has to let go of the state of each.
        c.initMapDragSource(b);
        b->setProperty("inDragOperation", true);
        c.initDropTargetMarker(middleOf(a).x(), middleOf(a).y(), drag.get());
        c.updateDropTargetMarker(middleOf(a).x(), middleOf(a).y(), drag.get());
        QVERIFY(lit(a));
        // Taken before the rebuild, so that a write made by the rebuild itself or by any of the
        // later calls would show as a difference at the end.
        const QStringList log = t.tasks.logRows();

        c.reloadTaskmap(false);
        // Objects released with deleteLater go only when their deferred delete event is handled.
        // Sending these events now makes sure such nodes are really gone before the drag goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(c.dropTargetNode(), nullptr);
        QCOMPARE(c.mapDragSource(), nullptr);

        // The late calls of a drag that outlived its rows: moves of both kinds, Escape and both
        // removals, all of which must cope with an empty target and source.
        c.updateDropTargetMarker(5, 5, drag.get());
        c.updateMapDropTargetMarker(5, 5, nullptr);
        c.keysEscapePressed();
        c.removeDropTargetMarker();
        c.removeMapDropTargetMarker();
        QCOMPARE(t.tasks.logRows(), log);
    }

    // --- the container's modes ---

    void readOnlySwitchesTheDropModeAndTheTopBar()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        AIActionMapWidget &c = t.controller();
        // Drops the calls recorded while the scene was being built, since the comparison below is
        // with the complete list of container calls.
        t.stage.clearCalls();

        c.setReadOnly(true);
        QVERIFY(t.stage.item("mapExtTopBar")->property("projectIsReadOnly").toBool());
        c.setReadOnly(false);
        QVERIFY(!t.stage.item("mapExtTopBar")->property("projectIsReadOnly").toBool());

        // The exact list checks the order too, and that each switch reaches the container just
        // once.
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapContainer."),
                 (QStringList{"mapContainer.disableDropMode()", "mapContainer.enableDropMode()"}));
        QVERIFY(!c.isReadOnly());
    }

    void dragModeGoesToTheContainer()
    {
        SceneTest t;
        QQuickItem *root = t.stage.item("mapLayoutItem");
        // The flag ends up on the root item mapLayoutItem, under the same property name that
        // dragged nodes use for themselves.
        t.controller().setInDragModeForContainer(true);
        QVERIFY(root->property("inDragOperation").toBool());
        t.controller().setInDragModeForContainer(false);
        QVERIFY(!root->property("inDragOperation").toBool());
    }

    // --- touch indentation ---

    void touchDragLevelsFollowTheRowsAround()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *a = node(t, "a");
        QQuickItem *b = node(t, "b");
        QQuickItem *c3 = node(t, "c");
        // The levels are set by hand, giving b at 2 between two rows at 1, so the limits follow
        // from known neighbours.
        a->setProperty("_itemLevel", 1);
        b->setProperty("_itemLevel", 2);
        c3->setProperty("_itemLevel", 1);
        const std::unique_ptr<QQuickItem> drag = dragItemFor(t, c3);
        const int indent = c.listIndent();
        // With an indent of 0 the drag below would not move sideways at all and the level check
        // would mean nothing.
        QVERIFY(indent > 0);
        drag->setProperty("_mobileDragInsetStartX", 100);
        // Two indents to the left of the start. From the default level 3 that would lead to 1, but
        // the expected current level is 2, the level of b, because the row can't go higher than
        // that there.
        drag->setProperty("_mobileDragInsetCurrentX", 100 - 2 * indent);

        // Over c, the dragged row: below b, as deep as b or one deeper.
        c.updateDragNode(middleOf(c3).x(), middleOf(c3).y(), drag.get());

        QCOMPARE(drag->property("_mobileDragInsetLevelMax").toInt(), 3);
        QCOMPARE(drag->property("_mobileDragInsetLevelDefault").toInt(), 3);
        QCOMPARE(drag->property("_mobileDragInsetLevelCurrent").toInt(), 2);
        QVERIFY(drag->property("_mobileDragInsetLevelMin").toInt() <= 2);
    }

    void touchDragInAPerspectiveOrContextListStaysFlat_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<ListKind>("loadflag");
        QTest::newRow("a perspective") << "INTERNAL REVIEW EVERYTHING" << ListKind::DashboardPanel;
        QTest::newRow("a context list") << "C1" << ListKind::Context;
    }
    void touchDragInAPerspectiveOrContextListStaysFlat()
    {
        QFETCH(QString, list);
        QFETCH(ListKind, loadflag);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addContext("C1", QStringLiteral("Context"));
        for (const char *uid : {"a", "b"}) {
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
            // The link puts the tasks into the context list C1; both tasks remain in the project
            // as well.
            t.tasks.linkContext(QString::fromLatin1(uid), "C1");
        }
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        // In both table rows the kind given to show is the other one than that in the request, so
        // the two arguments disagree, and the levels must be flat all the same.
        t.show(list, loadflag == ListKind::Context ? ListKind::DashboardPanel : ListKind::Context,
               listOf(list, loadflag));
        QQuickItem *b = node(t, "b");
        QVERIFY(b);
        const std::unique_ptr<QQuickItem> drag = dragItemFor(t, b);
        drag->setProperty("_mobileDragInsetStartX", 0);
        // A long way to the right, which in a list with levels would ask for a deeper one.
        drag->setProperty("_mobileDragInsetCurrentX", 400);

        t.controller().updateDragNode(middleOf(b).x(), middleOf(b).y(), drag.get());

        // Minimum and maximum are both 1, so the sideways movement has nothing to choose from.
        for (const char *level : {"_mobileDragInsetLevelMin", "_mobileDragInsetLevelMax",
                                  "_mobileDragInsetLevelDefault", "_mobileDragInsetLevelCurrent"})
            QCOMPARE(drag->property(level).toInt(), 1);
    }

    // --- the drag data of a multiple selection ---

    void multiSelectionDragDataFollowsTheSelection_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("3 tasks") << 3;
        // With 12 tasks the numbers reach two digits. Sorted as text, kd-uid-10 would come before
        // kd-uid-2, so this row shows that the keys are in numeric order.
        QTest::newRow("12 tasks") << 12;
    }
    void multiSelectionDragDataFollowsTheSelection()
    {
        QFETCH(int, tasks);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        QStringList uids;
        for (int i = 0; i < tasks; ++i) {
            // Padded to two digits, T00 to T11, so that sorting as text gives the order of
            // creation. The comparison with uids after the sort depends on it.
            uids << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            t.tasks.addTask(uids.last(), kProject);
        }
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Tree, false);
        c.setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        for (const QString &uid : uids)
            ctrlClick(t, model, uid);

        // The supported actions ask first: the data is made for them.
        QCOMPARE(c.multiSelectionDragSupportedActions(), 3);
        // The numbers are Qt's drop actions: 3 is copy and move together, 2 is move alone.
        QCOMPARE(c.multiSelectionDragPreferredAction(), 2);
        const QStringList keys = c.multiSelectionDragKeys();
        // Three fixed keys come before one key per task: 12 tasks give 15 keys, the last being
        // kd-uid-11.
        QCOMPARE(keys.size(), tasks + 3);
        QCOMPARE(keys.mid(0, 3), (QStringList{"vantorelle/drag/source/type", "kd-action", "kd-uidcount"}));
        QCOMPARE(keys.last(), QStringLiteral("kd-uid-%1").arg(tasks - 1));
        const QVariantMap data = c.multiSelectionDragData();
        QCOMPARE(data.value("kd-uidcount").toInt(), tasks);
        QCOMPARE(data.value("vantorelle/drag/source/type").toInt(), 0);
        const QStringList selected = c.getUIDListForSelection();
        QStringList dragged;
        for (int i = 0; i < tasks; ++i)
            dragged << data.value(QStringLiteral("kd-uid-%1").arg(i)).toString();
        // First the order must be that of the selection as the controller reports it; after
        // sorting, the set must be exactly the tasks clicked.
        QCOMPARE(dragged, selected);
        dragged.sort();
        QCOMPARE(dragged, uids);

        // A changed selection makes the next drag's data anew.
        ctrlClick(t, model, uids.first());
        // The second click on the first task takes it out of the selection. The check is repeated
        // until it holds or times out, so the data need not follow at once.
        QTRY_COMPARE(c.multiSelectionDragData().value("kd-uidcount").toInt(), tasks - 1);
    }

    void aReadOnlyListLendsItsTasksAsCopies()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        ctrlClick(t, model, "a");
        c.setReadOnly(true);
        // Drops data that may have been made while the list was writable, so the next question is
        // answered for the read-only mode.
        c.clearMultiSelectionDrag();

        // 1 is Qt's copy action: moving is no longer offered, nor preferred.
        QCOMPARE(c.multiSelectionDragSupportedActions(), 1);
        QCOMPARE(c.multiSelectionDragPreferredAction(), 1);
        // Cleared data keeps the actions until it is made again.
        c.setReadOnly(false);
        c.clearMultiSelectionDrag();
        // The keys are read first because that makes the data again. Only then does the preferred
        // action change from 1 to 2.
        QVERIFY(c.multiSelectionDragKeys().contains("kd-uid-0"));
        QCOMPARE(c.multiSelectionDragPreferredAction(), 2);
    }

    // --- scrolling at the edges ---

    void nodeDragScrollsOneStep_data()
    {
        // A node drag scrolls by a fixed step, however deep in the zone the node is. In the first
        // row y 310 is 10 below the visible top at 300, so the offset becomes 300 - 12 = 288 and
        // the node moves along to 310 - 12 = 298. A -1 in the adjusted point means that this
        // coordinate was left alone.
        QTest::addColumn<int>("contentX");
        QTest::addColumn<int>("contentY");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("adjustX");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QPoint>("adjusted");
        // View 1280 x 800, map 2000 x 2000, node 300 x 40, zone 42, step 12.
        QTest::newRow("10 below the visible top: up 12")
            << 100 << 300 << 500 << 310 << true << QStringList{"mapScrollView.mapSetX(100)", "mapScrollView.mapSetY(288)"}
            << QPoint(-1, 298);
        // A full step would give 5 - 12 = -7, so the offset stops at 0. The node moves by the 5
        // really scrolled, from 15 to 10.
        QTest::newRow("at offset 5: to 0, not below")
            << 100 << 5 << 500 << 15 << true << QStringList{"mapScrollView.mapSetX(100)", "mapScrollView.mapSetY(0)"}
            << QPoint(-1, 10);
        // The offset is already at its largest, 2000 - 800 = 1200. It is set to the same value
        // again and the node isn't moved.
        QTest::newRow("at the end: stays at the end")
            << 100 << 1200 << 500 << 1990 << true
            << QStringList{"mapScrollView.mapSetX(100)", "mapScrollView.mapSetY(1200)"} << QPoint(-1, -1);
        // With adjustX false mapSetX is not called, yet x 110 is 10 from the visible left edge at
        // 100, so the node still goes to 110 - 12 = 98.
        QTest::newRow("no horizontal scroll, but the node moves")
            << 100 << 300 << 110 << 500 << false << QStringList{"mapScrollView.mapSetY(300)"} << QPoint(98, -1);
    }
    void nodeDragScrollsOneStep()
    {
        QFETCH(int, contentX);
        QFETCH(int, contentY);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, adjustX);
        QFETCH(QStringList, calls);
        QFETCH(QPoint, adjusted);
        SceneTest t;
        showList(t);
        QQuickItem *dragged = node(t, "a");
        QQuickItem *view = t.stage.item("mapScrollView");
        sizeTheView(t);
        view->setProperty("contentX", contentX);
        view->setProperty("contentY", contentY);
        // The scrolling depends on this flag; the next test leaves it out and expects no calls.
        dragged->setProperty("inDragOperation", true);
        dragged->setSize(QSizeF(300, 40));
        const std::unique_ptr<QQuickItem> adjust = dragItemFor(t, dragged);
        // A position none of the expected moves leads to, so an untouched coordinate can be
        // recognised.
        adjust->setPosition(QPointF(-1, -1));
        t.stage.clearCalls();

        t.controller().dragScrollTrigger(dragged, x, y, adjust.get(), adjustX, true, true);

        // The prefix covers mapSetX and mapSetY together, so a call for the wrong axis or a
        // missing one also fails.
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.mapSet"), calls);
        QCOMPARE(adjust->position().toPoint(), adjusted);
    }

    void nodeDragScrollNeedsADragOrAView()
    {
        SceneTest t;
        showList(t);
        QQuickItem *dragged = node(t, "a");
        t.stage.clearCalls();
        // The node exists but is not marked as being dragged; the second call has no node at all.
        t.controller().dragScrollTrigger(dragged, 0, 0);
        t.controller().dragScrollTrigger(nullptr, 0, 0);
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.").isEmpty());
    }

    void listDragScrollsByTheCursorsDepth_data()
    {
        // Here the step is the cursor's depth in the zone. The lower zone begins at 800 - 42 =
        // 758, so a cursor at 770 is 12 deep and the offset goes from 100 to 112.
        QTest::addColumn<int>("contentY");
        QTest::addColumn<int>("cursorY");
        QTest::addColumn<int>("scrolledTo"); // -1: stays
        // View 800 high, map 2000 high, zone 42.
        QTest::newRow("30 from the bottom: down 12") << 100 << 770 << 112;
        // At 758 the depth is 0, so there is nothing to scroll.
        QTest::newRow("on the zone's inner border: stays") << 100 << 758 << -1;
        // At 10 the cursor is 42 - 10 = 32 deep in the upper zone, so 40 becomes 8. In the next
        // row 20 - 32 is negative and the offset stops at 0.
        QTest::newRow("10 below the top at 40: to 8") << 40 << 10 << 8;
        QTest::newRow("10 below the top at 20: to the start") << 20 << 10 << 0;
        // The depth is 790 - 758 = 32, but 1190 + 32 = 1222 is past the end, so the offset stops
        // at 1200.
        QTest::newRow("near the end: to the end") << 1190 << 790 << 1200;
        QTest::newRow("at the end: stays") << 1200 << 790 << -1;
        // A cursor past the view's height of 800 is outside and doesn't count as very deep in the
        // zone.
        QTest::newRow("below the task area: stays") << 100 << 900 << -1;
    }
    void listDragScrollsByTheCursorsDepth()
    {
        QFETCH(int, contentY);
        QFETCH(int, cursorY);
        QFETCH(int, scrolledTo);
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *view = t.stage.item("mapScrollView");
        sizeTheView(t);
        view->setProperty("contentY", contentY);
        QQuickWindow *window = t.stage.item("mapLayoutItem")->window();
        QVERIFY(window);
        // Replaces the real pointer with a fixed one, in global coordinates as a cursor position
        // is, so the result doesn't depend on where the mouse is. It has to be in place before the
        // trigger runs.
        c.setCursorPositionSource([window, cursorY] { return window->mapToGlobal(QPoint(200, cursorY)); });
        // Created after the offset has been set, so only the trigger's own signal is counted.
        QSignalSpy scrolled(&c, &AIActionMapWidget::scrollDragViewUpdated);
        t.stage.clearCalls();

        c.dragScrollTreeTrigger();

        const QStringList calls = callsStartingWith(t.stage.calls(), "mapScrollView.mapSetY");
        if (scrolledTo < 0) {
            // Staying means neither a call nor a signal; a scroll means exactly one of each.
            QVERIFY(calls.isEmpty());
            QCOMPARE(scrolled.count(), 0);
        } else {
            QCOMPARE(calls, QStringList{QStringLiteral("mapScrollView.mapSetY(%1)").arg(scrolledTo)});
            QCOMPARE(scrolled.count(), 1);
        }
    }
};

// Supplies main with the application object the scene needs. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSceneDrag)
#include "tst_scenedrag.moc"
