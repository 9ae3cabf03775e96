import QtQuick 2.10
import QtTest 1.2

// The library deck's rows under the pointer: which gesture a press
// starts, what a row drag carries and how it looks, the swipe that shows
// a row's button, clicks, and what a drag dropped on a row asks of the
// controller and the library: library rows re-parented and reordered,
// tasks moved, links filed.
DocumentTestCase {
    id: testCase
    name: "MenuGridViewRows"
    width: 400
    height: 700

    property var deckComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuGridView.qml")

    Component { id: rowsComponent; LibraryRows {} }

    property var focusRows
    property var projectRows
    property var contextRows

    function publishLibrary(focus, projects, contexts) {
        qmlTestHarness.setContextProperty("focusSelectionModel", focus)
        qmlTestHarness.setContextProperty("projectSelectionModel", projects)
        qmlTestHarness.setContextProperty("contextSelectionModel", contexts)
    }

    function init() {
        resetHarness()
        focusRows = createTemporaryObject(rowsComponent, testCase, { modelType: "F" }).fill([
            { uid: "GLOBAL INBOX", name: "Inbox", itemtype: "I" },
            { uid: "GLOBAL REVIEW", name: "REVIEW", level: -2, itemtype: "I" },
            { uid: "INTERNAL REVIEW NEXT STEPS", name: "Next Actions", itemtype: "I" },
            { uid: "P-flagged", name: "Flagged project", itemtype: "P" }
        ])
        projectRows = createTemporaryObject(rowsComponent, testCase, { modelType: "P" }).fill([
            { uid: "P-0", name: "P 0" }, { uid: "P-1", name: "P 1" }, { uid: "P-2", name: "P 2" },
            { uid: "P-3", name: "P 3" },
            { uid: "INTERNAL ARCHIVES", name: "ARCHIVES", level: -2, itemtype: "I" },
            { uid: "GLOBAL COMPLETED", name: "COMPLETED", level: -1, itemtype: "F" },
            { uid: "GLOBAL DELETED", name: "TRASH", level: -1, itemtype: "F" }
        ])
        contextRows = createTemporaryObject(rowsComponent, testCase, { modelType: "C" }).fillNumbered("C", 3)
        publishLibrary(focusRows, projectRows, contextRows)
    }

    function cleanup() {
        publishLibrary(null, null, null)
    }

    // The deck on a tab, its rows laid out, with no calls recorded yet.
    function createDeck(word, properties, platform) {
        compare(deckComponent.status, Component.Ready, deckComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var defaults = { width: 240, height: 600, desktopStyle: true, projectSortOrder: 1, contextSortOrder: 1 }
        for (var key in properties)
            defaults[key] = properties[key]
        var deck = createRendered(deckComponent, defaults)
        deck.changeTabBarSelection(word)
        deck.menuGridView.forceLayout()
        QtHandler.clear()
        return deck
    }

    function row(deck, index) {
        deck.menuGridView.forceLayout()
        var delegate = deck.menuGridView.itemAtIndex(index)
        verify(delegate !== null, "no row " + index)
        return delegate
    }

    function content(delegate) {
        return part(delegate, "icon")
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.map(String).join(",") + ")" })
    }

    // The calls beside the closing of the pickers at every press.
    function actions() {
        return calls().filter(function(call) { return call !== "closeAllPickers(null,true)" })
    }

    function shownUIDs(deck) {
        var uids = []
        for (var i = 0; i < deck.menuGridView.count; ++i)
            uids.push(row(deck, i).myUID)
        return uids
    }

    // The pointer, in the deck's coordinates: every press and move of a
    // drag goes through the deck, as the dragged row moves under it.
    property point pointer

    function at(deck, item, x, y) {
        return item.mapToItem(deck, x, y)
    }

    function press(deck, delegate, x) {
        pointer = at(deck, delegate, x, delegate.height / 2)
        mousePress(deck, pointer.x, pointer.y)
    }

    // A row's drag reaches the drop areas once events are handled.
    function movePointer(deck, dx, dy) {
        pointer = Qt.point(pointer.x + dx, pointer.y + dy)
        mouseMove(deck, pointer.x, pointer.y, -1, Qt.LeftButton)
        wait(0)
        deck.menuGridView.forceLayout()
    }

    function release(deck) {
        mouseRelease(deck, pointer.x, pointer.y)
    }

    // Pressed half-way down the row and moved down until its drag runs;
    // the content follows the pointer from there.
    function startDrag(deck, delegate, x) {
        press(deck, delegate, x)
        for (var i = 0; i < 20 && !delegate.drag.active; ++i)
            movePointer(deck, 0, 3)
        verify(delegate.drag.active, "the row's drag did not start")
    }

    function hotSpot(deck, delegate) {
        var icon = content(delegate)
        return icon.mapToItem(deck, icon.Drag.hotSpot.x, icon.Drag.hotSpot.y)
    }

    // The dragged row's hot spot taken to the point's height, in steps of
    // at most 10 pixels, so that every row passed gets the drag, or in one
    // jump.
    function hotSpotTo(deck, delegate, point, jump) {
        var from = hotSpot(deck, delegate).y
        var steps = jump ? 1 : Math.max(1, Math.ceil(Math.abs(point.y - from) / 10))
        for (var i = 1; i <= steps; ++i)
            movePointer(deck, 0, from + (point.y - from) * i / steps - hotSpot(deck, delegate).y)
    }

    // The row now under the hot spot takes the drag.
    function settle(deck) {
        movePointer(deck, 0, 0.5)
    }

    // A press and a sideways move of dx in steps, let go there.
    function swipeRow(deck, delegate, x, dx) {
        press(deck, delegate, x)
        var steps = Math.max(1, Math.ceil(Math.abs(dx) / 10))
        var start = pointer.x
        for (var i = 1; i <= steps; ++i)
            movePointer(deck, start + dx * i / steps - pointer.x, 0)
        release(deck)
    }

    // ------------------------------------------------------------ press

    // The axis a left press on a project row sets: "linux" stands for an
    // unnamed platform, whose rows are dragged from their rightmost 48
    // pixels (160 and on in a row of 208).
    function test_pressAxis_data() {
        return [
            { tag: "windows anywhere", platform: "windows", x: 10, reorder: false, axis: Drag.YAxis },
            { tag: "windows in reorder mode", platform: "windows", x: 10, reorder: true, axis: Drag.YAxis },
            { tag: "osx anywhere", platform: "osx", x: 10, reorder: false, axis: Drag.YAxis },
            { tag: "unnamed at the strip", platform: "linux", x: 160, reorder: false, axis: Drag.YAxis },
            { tag: "unnamed one left of it", platform: "linux", x: 159, reorder: false, axis: Drag.XAxis },
            { tag: "unnamed one left, reorder", platform: "linux", x: 159, reorder: true, axis: Drag.XAxis },
            { tag: "ios in the strip, reorder", platform: "ios", x: 170, reorder: true, axis: Drag.XAndYAxis },
            { tag: "ios left of it, reorder", platform: "ios", x: 100, reorder: true, axis: Drag.XAxis },
            { tag: "ios in the strip", platform: "ios", x: 170, reorder: false, axis: Drag.XAxis },
            { tag: "android in the strip", platform: "android", x: 170, reorder: false, axis: Drag.XAxis }
        ]
    }

    function test_pressAxis(data) {
        var deck = createDeck("PROJECT", {}, data.platform)
        deck.inReorderMode = data.reorder
        var delegate = row(deck, 1)
        compare(delegate.width, 208)
        delegate.drag.axis = 0
        mousePress(delegate, data.x, 10)
        compare(delegate.drag.axis, data.axis)
        compare(delegate.origin, Qt.point(data.x, 10))
        mouseRelease(delegate, data.x, 10)
        compare(calls()[0], "closeAllPickers(null,true)")
    }

    // On "ios" in reorder mode the first move past 32 pixels decides: to
    // the side it puts the deck away, down in the drag strip it lifts the
    // row into the list for a row drag; exactly 32 decides nothing. Past
    // 100 pixels to the side a swipe also puts the deck away, and its
    // release shows the row's button.
    function test_firstMoveDecides_data() {
        return [
            { tag: "sideways", x: 170, dx: 40, dy: 0, axis: Drag.XAndYAxis, dock: true, lifted: false },
            { tag: "exactly 32 sideways", x: 170, dx: 32, dy: 0, axis: Drag.XAndYAxis, dock: false, lifted: false },
            { tag: "down", x: 170, dx: 0, dy: 40, axis: Drag.YAxis, dock: false, lifted: true },
            { tag: "exactly 32 down", x: 170, dx: 0, dy: 32, axis: Drag.XAndYAxis, dock: false, lifted: false },
            { tag: "a swipe, far", x: 100, dx: -120, dy: 0, axis: Drag.XAxis, dock: true, lifted: false, open: true },
            { tag: "a swipe, short", x: 100, dx: -90, dy: 0, axis: Drag.XAxis, dock: false, lifted: false }
        ]
    }

    function test_firstMoveDecides(data) {
        var deck = createDeck("PROJECT", {}, "ios")
        deck.inReorderMode = true
        var delegate = row(deck, 1)
        var icon = content(delegate)
        press(deck, delegate, data.x)
        var steps = Math.max(Math.abs(data.dx), Math.abs(data.dy)) / 4
        for (var i = 1; i <= steps; ++i)
            movePointer(deck, data.dx / steps, data.dy / steps)
        compare(delegate.drag.axis, data.axis)
        compare(actions().indexOf("setProjectDockVisible(false)") > -1, data.dock)
        compare(icon.parent === deck.menuGridView, data.lifted)
        release(deck)
        compare(icon.parent, delegate)
        compare([icon.x, icon.y], [data.open ? -112 : 0, 0])
    }

    // Focus rows take no gesture: the axis stays as it was.
    function test_focusRowsTakeNoAxis() {
        var deck = createDeck("FOCUS", {}, "linux")
        var delegate = row(deck, 3)
        delegate.drag.axis = 0
        mousePress(delegate, 170, 10)
        compare(delegate.drag.axis, 0)
        mouseRelease(delegate, 170, 10)
    }

    // The right button opens the library menu at the press, less the
    // list's scroll, and the row's place in the deck; nothing else starts.
    function test_rightPressOpensTheLibraryMenu() {
        var deck = createDeck("FOCUS", {})
        var list = deck.menuGridView
        list.contentY = list.contentY + 5
        var delegate = row(deck, 2)
        delegate.drag.axis = 0
        mousePress(delegate, 50, 10, Qt.RightButton)
        mouseRelease(delegate, 50, 10, Qt.RightButton)
        compare(calls(), ["closeAllPickers(null,true)",
                          "showLibraryContextMenu(50," + Math.floor(10 - list.contentY) + "," + list.x + ","
                          + (delegate.y + list.y) + ",INTERNAL REVIEW NEXT STEPS)"])
        compare(delegate.drag.axis, 0)
        compare(deck.isInSourceDragOperation, false)
    }

    // ------------------------------------------------------------ drags

    // What a row carries, by tab; only project and context rows start a
    // drag in the window.
    function test_dragKeysAndData_data() {
        return [
            { tag: "projects", word: "PROJECT", index: 1, keys: ["aiprojects_uid", "name"],
              data: { aiprojects_uid: "P-1", name: "P 1" }, type: Drag.Internal, target: true },
            { tag: "contexts", word: "CONTEXT", index: 1, keys: ["aicontexts_uid", "name"],
              data: { aicontexts_uid: "C-1", name: "C 1" }, type: Drag.Internal, target: true },
            { tag: "focus", word: "FOCUS", index: 3, keys: [], data: {}, type: Drag.None, target: false }
        ]
    }

    function test_dragKeysAndData(data) {
        var deck = createDeck(data.word, {})
        var delegate = row(deck, data.index)
        var icon = content(delegate)
        compare(icon.Drag.keys, data.keys)
        compare(icon.Drag.mimeData, data.data)
        compare(icon.Drag.dragType, data.type)
        compare(icon.Drag.source, delegate)
        compare([icon.Drag.hotSpot.x, icon.Drag.hotSpot.y], [36, 14])
        compare(delegate.drag.target === icon, data.target)
    }

    // Dimmed while dragged, and whole again when the drag ends, dropped,
    // let go over nothing or cancelled; the deck knows of the drag only
    // meanwhile.
    function test_dragOpacity_data() {
        return [
            { tag: "dropped on a row", end: "drop", writes: ["move P P-3>P-1"] },
            { tag: "let go over nothing", end: "nothing", writes: [] },
            { tag: "cancelled", end: "cancel", writes: ["reload"] }
        ]
    }

    function test_dragOpacity(data) {
        var deck = createDeck("PROJECT", {})
        var delegate = row(deck, 1)
        var icon = content(delegate)
        // Row 3's middle, or the fixed title above the list, where nothing
        // takes a drop.
        var target = data.end === "nothing" ? at(deck, part(deck, "rootScrollViewFixedHeader_"), 36, 10)
                                            : at(deck, row(deck, 3), 36, 8)
        startDrag(deck, delegate, 100)
        hotSpotTo(deck, delegate, target)
        compare(icon.opacity, 0.6)
        compare([deck.isInSourceDragOperation, deck.dragOperationSource], [true, icon])
        if (data.end === "cancel")
            deck.cancelSourceDrag()
        release(deck)
        compare(projectRows.writes, data.writes)
        compare([deck.isInSourceDragOperation, deck.dragOperationSource], [false, undefined])
        var shown = row(deck, 1)
        compare([content(shown).opacity, content(shown).x, content(shown).y], [1, 0, 0])
        compare(content(shown).parent, shown)
    }

    // Escape's cancel drops nothing and keeps no order the drag changed:
    // the rows come back in their stored order.
    function test_cancelStoresNothing() {
        var deck = createDeck("PROJECT", { projectSortOrder: 0 })
        var a = row(deck, 0)
        var target = at(deck, row(deck, 1), 36, 6)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target)
        compare(shownUIDs(deck).slice(0, 3), ["P-1", "P-0", "P-2"])
        compare(deck.menuGridView.unsafedReorderChanges, true)
        deck.cancelSourceDrag()
        release(deck)
        compare(projectRows.writes, ["reload"])
        compare(shownUIDs(deck).slice(0, 3), ["P-0", "P-1", "P-2"])
        compare(deck.menuGridView.unsafedReorderChanges, false)
    }

    // ------------------------------------------------------------ swipes

    // On an unnamed platform, left of the drag strip: past 100 scaled
    // pixels to the left the content stays 112 scaled pixels to the left
    // and shows the button; 100, or a swipe to the right, put it back and
    // hide it.
    function test_swipe_data() {
        return [
            { tag: "exactly the distance", dx: -100, scale: 1, open: false },
            { tag: "one pixel beyond", dx: -101, scale: 1, open: true },
            { tag: "to the right", dx: 120, scale: 1, open: false },
            { tag: "exactly the distance at psf 1.5", dx: -150, scale: 1.5, open: false },
            { tag: "one pixel beyond at psf 1.5", dx: -151, scale: 1.5, open: true }
        ]
    }

    function test_swipe(data) {
        var deck = createDeck("PROJECT", { pixelScaleFactor: data.scale, width: 360 }, "linux")
        var delegate = row(deck, 1)
        swipeRow(deck, delegate, 150, data.dx)
        compare(content(delegate).x, data.open ? -112 * data.scale : 0)
        compare([delegate.showRightAccessoryButton, deck.menuGridView.accessoryButtonVisible], [data.open, data.open])
        compare(deck.menuGridView.accessoryButtonIndex, data.open ? 1 : -1)
        compare(part(delegate.cell.item, "swipe_button_").visible, data.open)
        compare(delegate.cell.item.accessoryButtonVisible, data.open)
        compare(actions(), [], "a swipe selects nothing")
    }

    // Row B's swipe closes A's button; a press on the open row only closes
    // it and sets no axis.
    function test_oneButtonAtATime() {
        var deck = createDeck("PROJECT", {}, "linux")
        var a = row(deck, 0)
        var b = row(deck, 2)
        swipeRow(deck, a, 150, -120)
        compare(a.showRightAccessoryButton, true)
        swipeRow(deck, b, 150, -120)
        compare([a.showRightAccessoryButton, content(a).x, part(a.cell.item, "swipe_button_").visible],
                [false, 0, false])
        compare([b.showRightAccessoryButton, content(b).x, deck.menuGridView.accessoryButtonIndex], [true, -112, 2])
        // On the row's content, left of its Delete button.
        b.drag.axis = 0
        mousePress(b, 40, 14)
        compare([b.showRightAccessoryButton, content(b).x, b.drag.axis], [false, 0, 0])
        compare([deck.menuGridView.accessoryButtonVisible, deck.menuGridView.accessoryButtonIndex], [false, -1])
        compare(part(b.cell.item, "swipe_button_").visible, false)
        mouseRelease(b, 40, 14)
        compare(actions().filter(function(call) { return call.indexOf("delete") === 0 }), [])
    }

    // The Delete button that a swipe shows takes its press: the project is
    // deleted, the row stays open until the list reloads without it.
    function test_swipedButtonDeletes() {
        var deck = createDeck("PROJECT", {}, "linux")
        var b = row(deck, 2)
        swipeRow(deck, b, 150, -120)
        var button = part(b.cell.item, "swipe_button_")
        QtHandler.clear()
        mousePress(button, button.width / 2, button.height / 2)
        compare(actions(), ["deleteProjectFromLibrary(P-2)"])
        compare(b.showRightAccessoryButton, true)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // ------------------------------------------------------------ clicks

    function test_clickSelects_data() {
        return [
            { tag: "focus", word: "FOCUS", index: 2, call: "focusSelectionChanged(INTERNAL REVIEW NEXT STEPS)" },
            { tag: "projects", word: "PROJECT", index: 2, call: "projectSelectionChanged(P-2)" },
            { tag: "contexts", word: "CONTEXT", index: 1, call: "contextSelectionChanged(C-1)" }
        ]
    }

    // One selection call with the row's uid, the row current, reorder
    // mode left; the right button selects nothing.
    function test_clickSelects(data) {
        var deck = createDeck(data.word, {})
        deck.inReorderMode = true
        mouseClick(row(deck, data.index), 100, 10)
        compare(actions(), [data.call])
        compare(deck.menuGridView.currentIndex, data.index)
        compare(deck.inReorderMode, false)
        QtHandler.clear()
        mouseClick(row(deck, data.index), 100, 10, Qt.RightButton)
        compare(actions().filter(function(call) { return call.indexOf("SelectionChanged") > -1 }), [])
    }

    // A double click renames a project row, never the Inbox or a
    // perspective.
    function test_doubleClickRenames_data() {
        return [
            { tag: "project", word: "PROJECT", index: 1, renames: true },
            { tag: "Inbox", word: "FOCUS", index: 0, renames: false },
            { tag: "perspective", word: "FOCUS", index: 2, renames: false }
        ]
    }

    function test_doubleClickRenames(data) {
        var deck = createDeck(data.word, {})
        var view = row(deck, data.index).cell.item
        mouseDoubleClickSequence(row(deck, data.index), 100, 10)
        compare(view.isEditing, data.renames)
    }

    // ------------------------------------------------- library row drops

    // Sorted by a field a dropped row becomes the child of the row it is
    // dropped on; on Archives, Completed or Trash it goes to the top level.
    function test_dropWhileSortedByAField_data() {
        return [
            { tag: "on a project", target: 2, y: 6, writes: ["move P P-2>P-0"] },
            { tag: "on its lower strip", target: 2, y: 24, writes: ["move P P-2>P-0"] },
            { tag: "on the archives", target: 4, y: 6, writes: ["move P >P-0"] },
            { tag: "on Completed", target: 5, y: 6, writes: ["move P >P-0"] },
            { tag: "on the Trash", target: 6, y: 6, writes: ["move P >P-0"] }
        ]
    }

    function test_dropWhileSortedByAField(data) {
        var deck = createDeck("PROJECT", {})
        var a = row(deck, 0)
        var target = at(deck, row(deck, data.target), 36, data.y)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target)
        release(deck)
        compare(projectRows.writes, data.writes)
    }

    // In the manual order a row passing the middle of another takes its
    // place at once; the drop keeps the shown order in one write of every
    // row, then the row takes the parent of the row now after it.
    function test_manualReorderByDrop() {
        var deck = createDeck("PROJECT", { projectSortOrder: 0 })
        var a = row(deck, 0)
        var target = at(deck, row(deck, 1), 36, 6)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target)
        compare(shownUIDs(deck).slice(0, 3), ["P-1", "P-0", "P-2"])
        compare(deck.menuGridView.unsafedReorderChanges, true)
        settle(deck)
        release(deck)
        compare(projectRows.writes, ["order P P-1,P-0,P-2,P-3,INTERNAL ARCHIVES,GLOBAL COMPLETED,GLOBAL DELETED",
                                     "transfer P P-0<P-2"])
        compare(deck.menuGridView.unsafedReorderChanges, false)
    }

    // At the end of the list there is no row after it: the order alone.
    function test_manualReorderToTheEnd() {
        var deck = createDeck("CONTEXT", { contextSortOrder: 0 })
        var a = row(deck, 1)
        var target = at(deck, row(deck, 2), 36, 6)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target)
        compare(shownUIDs(deck), ["C-0", "C-2", "C-1"])
        settle(deck)
        release(deck)
        compare(contextRows.writes, ["order C C-0,C-2,C-1"])
    }

    // The lower strip is 15 scaled pixels tall while hovering and at the
    // drop: 20 pixels above B's lower edge at psf 2 makes A B's child.
    function test_lowerStripAtScaleTwo() {
        var deck = createDeck("PROJECT", { projectSortOrder: 0, pixelScaleFactor: 2 })
        var a = row(deck, 0)
        var b = row(deck, 2)
        var target = at(deck, b, 36, b.height - 20)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target, true)
        compare([b.cell.showDropAsSubtaskIndicator, b.cell.showDropAsTopleveltaskIndicator], [true, false])
        compare(shownUIDs(deck).slice(0, 3), ["P-0", "P-1", "P-2"])
        release(deck)
        compare(projectRows.writes, ["order P P-0,P-1,P-2,P-3,INTERNAL ARCHIVES,GLOBAL COMPLETED,GLOBAL DELETED",
                                     "move P P-2>P-0"])
    }

    // A context row in the manual order keeps the context order only.
    function test_contextDropKeepsTheContextOrder() {
        var deck = createDeck("CONTEXT", { contextSortOrder: 0, projectSortOrder: 0 })
        var a = row(deck, 0)
        var target = at(deck, row(deck, 2), 36, 24)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, target, true)
        release(deck)
        compare(contextRows.writes, ["order C C-0,C-1,C-2", "move C C-2>C-0"])
        compare(projectRows.writes, [])
    }

    // In the manual order a drop on Archives, Completed or Trash changes
    // no parent; the end of the drag keeps the order its moves made.
    function test_manualDropOutsideTheTree() {
        var deck = createDeck("PROJECT", { projectSortOrder: 0 })
        var a = row(deck, 3)
        var completed = at(deck, row(deck, 5), 36, 6)
        var above = at(deck, row(deck, 2), 36, 6)
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, above)
        compare(shownUIDs(deck).slice(0, 4), ["P-0", "P-1", "P-3", "P-2"])
        hotSpotTo(deck, a, completed, true)
        release(deck)
        compare(projectRows.writes, ["order P P-0,P-1,P-3,P-2,INTERNAL ARCHIVES,GLOBAL COMPLETED,GLOBAL DELETED",
                                     "reload"])
    }

    // The marks a library row shows over another: none over its middle
    // when sorted by a field, the subtask line over its lower strip, none
    // over the archives, the top level bar over itself; leaving a row
    // clears them.
    function test_hoverMarks() {
        var deck = createDeck("PROJECT", {})
        var a = row(deck, 0)
        var b = row(deck, 2)
        var archives = row(deck, 4)
        var marks = function(delegate) {
            return [delegate.cell.showDropAsSubtaskIndicator, delegate.cell.showDropAsTopleveltaskIndicator,
                    delegate.cell.showDragOverMarker]
        }
        startDrag(deck, a, 100)
        hotSpotTo(deck, a, at(deck, a, 36, 20))
        compare(marks(a), [false, true, false])
        hotSpotTo(deck, a, at(deck, b, 36, 6), true)
        compare(marks(a), [false, false, false])
        compare(marks(b), [false, false, false])
        hotSpotTo(deck, a, at(deck, b, 36, 24), true)
        compare(marks(b), [true, false, false])
        hotSpotTo(deck, a, at(deck, archives, 36, 12), true)
        compare(marks(b), [false, false, false])
        compare(marks(archives), [false, false, false])
        deck.cancelSourceDrag()
        release(deck)
    }

    // -------------------------------------------------------- task drops

    // A task view's drag item: its uid and project, no data of its own.
    Component {
        id: taskDragComponent
        Item {
            objectName: "taskDragItem"
            property string myUID: "T-1"
            property string myName: "Task 1"
            property string myProjectUID: "P-0"
            property bool dragging: false
            width: 10
            height: 10
            Drag.keys: ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid"]
            Drag.active: dragging
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5
        }
    }

    function test_taskDrops_data() {
        return [
            { tag: "P to Q", word: "PROJECT", index: 1, move: "moveAIItemToAIProject(T-1,P-1,P-0)", hidden: true },
            { tag: "onto its own project", word: "PROJECT", index: 0, move: "moveAIItemToAIProject(T-1,P-0,P-0)",
              hidden: false },
            { tag: "onto the Inbox", word: "FOCUS", index: 0, move: "moveAIItemToAIProject(T-1,GLOBAL INBOX,P-0)",
              hidden: true },
            { tag: "onto a project of the focus tab", word: "FOCUS", index: 3,
              move: "moveAIItemToAIProject(T-1,P-flagged,P-0)", hidden: true },
            { tag: "onto a perspective", word: "FOCUS", index: 2 },
            { tag: "onto a section header", word: "FOCUS", index: 1 },
            { tag: "onto the Trash", word: "PROJECT", index: 6 },
            { tag: "onto Completed", word: "PROJECT", index: 5 },
            { tag: "onto a context", word: "CONTEXT", index: 1 }
        ]
    }

    // Only the Inbox and projects take a task: the move is asked and the
    // drag item hidden unless it came from that project; elsewhere the
    // row shows no mark, nothing is asked and the drag item stays.
    function test_taskDrops(data) {
        var deck = createDeck(data.word, {})
        var target = row(deck, data.index)
        var at = target.mapToItem(testCase, 40, 10)
        var task = createItem(taskDragComponent, { x: at.x - 5, y: at.y - 5 })
        task.dragging = true
        compare(target.cell.showDragOverMarker, data.move !== undefined)
        var action = task.Drag.drop()
        compare(actions(), data.move ? [data.move] : [])
        compare(action !== Qt.IgnoreAction, data.move !== undefined)
        compare(task.visible, !data.hidden)
        compare(target.cell.showDragOverMarker, false)
    }

    // A task from another view of the program carries its uid: the data
    // holds; without a uid and without a drag item nothing is asked.
    function test_taskDropsFromThePlatform_data() {
        return [
            { tag: "with its uid", data: { "vantorelle/aiitems_id": "T-7", "vantorelle/drag/source/aiprojects_uid": "P-3" },
              calls: ["moveAIItemToAIProject(T-7,P-1,P-3)"], accepted: true },
            { tag: "without", data: { "vantorelle/aiitems_id": "" }, calls: [], accepted: false }
        ]
    }

    function test_taskDropsFromThePlatform(data) {
        var deck = createDeck("PROJECT", {})
        var target = row(deck, 1)
        verify(qmlPointerEvents.dragEnter(target, 40, 10, data.data))
        compare(qmlPointerEvents.drop(target, 40, 10), data.accepted)
        compare(actions(), data.calls)
    }

    // -------------------------------------------------------- link drops

    // Links from another program become tasks of the row's list, with the
    // tab's number as the model type: a context files them in the Inbox.
    // Text that no rule takes is refused.
    function test_linkDrops_data() {
        var links = { "text/uri-list": "https://a.example/x\nhttps://b.example/y",
                      "application/x-kandrovell-url-name-list": "A\nB",
                      "application/x-kandrovell-public-url-name": "from a mail" }
        return [
            { tag: "onto the Inbox", word: "FOCUS", index: 0, data: links,
              call: ["https://a.example/x\nhttps://b.example/y", "A\nB", "GLOBAL INBOX", 0, "from a mail"] },
            { tag: "onto a project", word: "PROJECT", index: 2, data: links,
              call: ["https://a.example/x\nhttps://b.example/y", "A\nB", "P-2", 1, "from a mail"] },
            { tag: "onto a context", word: "CONTEXT", index: 1, data: links,
              call: ["https://a.example/x\nhttps://b.example/y", "A\nB", "C-1", 2, "from a mail"] },
            { tag: "plain text", word: "PROJECT", index: 2, data: { "text/plain": "hello" } }
        ]
    }

    function test_linkDrops(data) {
        var deck = createDeck(data.word, {})
        var target = row(deck, data.index)
        verify(qmlPointerEvents.dragEnter(target, 40, 10, data.data))
        compare(target.cell.showDragOverMarker, data.call !== undefined)
        compare(qmlPointerEvents.drop(target, 40, 10), data.call !== undefined, "the drop is taken")
        var drops = QtHandler.calls().filter(function(call) { return call.name === "dropURLOnMap" })
        compare(drops.length, data.call ? 1 : 0)
        // The toolkit ends each address of the list with CR LF.
        if (data.call)
            compare([drops[0].args[2].replace(/\r\n/g, "\n").replace(/\n$/, "")].concat(drops[0].args.slice(3)),
                    data.call)
        compare(target.cell.showDragOverMarker, false)
    }

    // The archives row shows nothing for links either; leaving a row
    // clears its mark.
    function test_linkMarks() {
        var deck = createDeck("PROJECT", {})
        var archives = row(deck, 4)
        var project = row(deck, 2)
        verify(qmlPointerEvents.dragEnter(archives, 40, 10, { "text/uri-list": "https://a.example/" }))
        compare(archives.cell.showDragOverMarker, false)
        var at = project.mapToItem(archives, 40, 10)
        qmlPointerEvents.dragMove(archives, at.x, at.y)
        compare(project.cell.showDragOverMarker, true)
        qmlPointerEvents.dragLeave(project)
        compare(project.cell.showDragOverMarker, false)
    }

    // The deck's row drop area lies above the row's own target and keeps
    // every drag: the row's target stays silent, and of what it would file
    // the deck files a selection alone, by its own rule.
    function test_rowTargetStaysSilentInTheDeck_data() {
        return [
            { tag: "task", data: { "vantorelle/aiitems_id": "T-7" }, calls: [] },
            { tag: "calendar entry", data: { "vantorelle/aicalendar_entry_notes": "entry" }, calls: [] },
            { tag: "selection", data: { "kd-uidcount": "1", "kd-uid-0": "A" },
              calls: ["dropMultiSelectionUIDsOnMap(40,10,1,A,P-1,1)"] },
            { tag: "promised files", data: { "application/x-kandrovell-promised-file-urls": "enc" }, calls: [] }
        ]
    }

    function test_rowTargetStaysSilentInTheDeck(data) {
        var deck = createDeck("PROJECT", {})
        var target = row(deck, 1)
        qmlTestHarness.traceDocuments(true)
        qmlPointerEvents.dragEnter(target, 40, 10, data.data)
        qmlPointerEvents.drop(target, 40, 10)
        var rowLines = qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("mapDropArea") >= 0 || line.indexOf("DROP IS NOT RECOGNIZED") >= 0
        })
        compare(rowLines, [])
        var rowCalls = ["dropItemOnMap", "dropKDCALOnMap", "dropMultiSelectionUIDsOnMap", "dropPromisedFileOnMap"]
        compare(calls().filter(function(call) { return rowCalls.indexOf(call.split("(")[0]) >= 0 }), data.calls)
    }

    // A selection of tasks from the task area goes, as one move, to the
    // Inbox or a project under the row's uid and the tab's number; a row
    // that takes no tasks refuses it and asks nothing.
    function test_selectionDrops_data() {
        var selection = { "vantorelle/drag/source/type": "0", "kd-action": "MOVE TASKS", "kd-uidcount": "3",
                          "kd-uid-0": "T-1", "kd-uid-1": "T-2", "kd-uid-2": "T-3" }
        return [
            { tag: "onto the Inbox", word: "FOCUS", index: 0, data: selection,
              calls: ["dropMultiSelectionUIDsOnMap(40,10,3,T-1,T-2,T-3,GLOBAL INBOX,0)"] },
            { tag: "onto a project", word: "PROJECT", index: 2, data: selection,
              calls: ["dropMultiSelectionUIDsOnMap(40,10,3,T-1,T-2,T-3,P-2,1)"] },
            { tag: "onto a perspective", word: "FOCUS", index: 2, data: selection, calls: [] },
            { tag: "onto Completed", word: "PROJECT", index: 5, data: selection, calls: [] },
            { tag: "onto a context", word: "CONTEXT", index: 1, data: selection, calls: [] }
        ]
    }

    function test_selectionDrops(data) {
        var deck = createDeck(data.word, {})
        var target = row(deck, data.index)
        verify(qmlPointerEvents.dragEnter(target, 40, 10, data.data))
        compare(qmlPointerEvents.drop(target, 40, 10), data.calls.length > 0, "the drop is taken")
        compare(actions(), data.calls)
    }
}
