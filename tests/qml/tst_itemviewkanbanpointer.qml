import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The board card under the pointer: clicks, the pill band, press-and-hold,
// the drag with its calls, Escape, refused and accepted drops, and the
// drop-position markers.
DocumentTestCase {
    id: testCase
    name: "ItemViewKanbanPointer"
    width: 700
    height: 500

    readonly property int holdMs: Qt.styleHints.mousePressAndHoldInterval + 300

    Component {
        id: cardComponent
        ItemViewKanban {
            x: 20; y: 20; width: 272
            itemUID: "T1"; itemModelIndex: "index of T1"; itemProjectUID: "P1"; itemTitle: "Water the plants"
            itemReviewDTS: "3/4/27 9:00"; itemReviewSQLDTS: "2027-04-03 09:00:00"
        }
    }

    // A lane that scrolls its cards up and down, as the board's lanes do.
    Component {
        id: scrollingLaneComponent
        Flickable {
            property alias card: laneCard
            x: 20; y: 20; width: 300; height: 300
            contentHeight: 1200
            flickableDirection: Flickable.VerticalFlick
            ItemViewKanban {
                id: laneCard
                x: 10; y: 10; width: 272
                itemUID: "T1"; itemModelIndex: "index of T1"; itemProjectUID: "P1"; itemTitle: "Water the plants"
            }
        }
    }

    // A drop area that takes every card drop and keeps what it saw.
    Component {
        id: dropComponent
        DropArea {
            property var seenKeys: []
            property var seenSource: null
            x: 400; y: 0; width: 300; height: 500
            onDropped: {
                // A copy: the event's list is gone after the drop.
                seenKeys = drop.keys.join("\n").split("\n")
                seenSource = drop.source
                drop.accept(Qt.MoveAction)
            }
        }
    }

    function init() {
        resetHarness()
        QtHandler.setSceneRoot(testCase)
        QtHandler.setItemDoubleClickDefaultBehaviour(1)
        QtHandler.setAutoshowTaskInspector(false)
    }

    function createCard(properties) {
        var card = createItem(cardComponent, properties)
        card.updateNodeLayout()
        verify(waitForRendering(card))
        QtHandler.clear()
        return card
    }

    function callsNamed(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    // The calls of a drag without the timer's scroll ticks.
    function dragCalls() {
        return QtHandler.callNames().filter(function(name) { return name !== "dragScrollTrigger" })
    }

    function hold(card, x, y) {
        mousePress(card, x, y)
        tryVerify(function() { return card.inLongPressOperation }, holdMs)
        verify(shows(card, "longPressInfo"))
    }

    function holdAndMove(card) {
        hold(card, 100, 20)
        for (var step = 1; step <= 4; ++step)
            mouseMove(card, 100 + 20 * step, 20 + 10 * step)
    }

    // The card asks for the selection with no modifier, so a Ctrl-click
    // selects it alone; a selected card only takes the focus; the inspector
    // opens on a click only when it shows itself on selection.
    function test_clicks_data() {
        return [
            { tag: "Ctrl-click", modifiers: Qt.ControlModifier, selected: false, autoshow: false,
              calls: ["changeSelectionByIndex", "autoshowTaskInspector"] },
            { tag: "selected already", modifiers: Qt.NoModifier, selected: true, autoshow: false,
              calls: ["autoshowTaskInspector"] },
            { tag: "auto-show", modifiers: Qt.ShiftModifier, selected: false, autoshow: true,
              calls: ["changeSelectionByIndex", "autoshowTaskInspector", "showTaskInspector"] }
        ]
    }

    function test_clicks(data) {
        QtHandler.setAutoshowTaskInspector(data.autoshow)
        var card = createCard({ isSelected: data.selected })
        mouseClick(card, 100, 20, Qt.LeftButton, data.modifiers)
        var names = QtHandler.callNames().filter(function(name) {
            return name !== "unlockScrollInList" && name !== "dragStopForKanbanNode"
        })
        compare(names, data.calls)
        if (!data.selected)
            compare(callsNamed("changeSelectionByIndex")[0].args.slice(0, 3), ["", "index of T1", 0])
        verify(card.activeFocus)
    }

    // A press on the pill band goes to the pill: no selection, no drag;
    // the review pill passes its local text.
    function test_pillBandReachesThePill() {
        var card = createCard()
        var pill = part(card, "reviewDatePill")
        var point = pill.mapToItem(card, pill.width / 2, pill.height / 2)
        verify(point.y > card.height - 32)
        mouseClick(card, point.x, point.y)
        compare(QtHandler.callNames(), ["goToReviewNextStepsForDate"])
        compare(QtHandler.calls()[0].args, ["2027-04-03 09:00:00"])
    }

    function test_doubleClickBySetting_data() {
        return [
            { tag: "inspector", editor: 1, readOnly: false, inspector: true, editing: false },
            { tag: "in place", editor: 2, readOnly: false, inspector: false, editing: true },
            { tag: "read-only in place", editor: 2, readOnly: true, inspector: false, editing: false }
        ]
    }

    // Read-only cards have no pointer area of their own, so the double
    // click is the card's action taken directly.
    function test_doubleClickBySetting(data) {
        QtHandler.setItemDoubleClickDefaultBehaviour(data.editor)
        var card = createCard({ itemIsReadOnly: data.readOnly })
        if (data.readOnly)
            card.handleDoubleClickAction()
        else
            mouseDoubleClickSequence(card, 100, 20)
        compare(callsNamed("showTaskInspector").length, data.inspector ? 1 : 0)
        compare(part(card, "itemTitleInput").isEditing, data.editing)
        compare(part(card, "itemTitleInput").text, "Water the plants")
    }

    // Held and let go: the overlay shows and goes, there is no click, and
    // the controller hears that the drag stopped.
    function test_holdThenRelease() {
        var card = createCard()
        hold(card, 100, 20)
        mouseRelease(card, 100, 20)
        compare(QtHandler.callNames(), ["unlockScrollInList", "dragStopForKanbanNode"])
        verify(!card.inLongPressOperation)
        verify(!shows(card, "longPressInfo"))
    }

    // Held and moved: the calls in their order, the card faded, the marker
    // under the scene root; the scroll timer ticks with no item to adjust.
    function test_holdThenMoveDrags() {
        var card = createCard()
        holdAndMove(card)
        verify(card.inDragOperation)
        fuzzyCompare(card.opacity, 0.01, 0.001)
        var marker = part(card, "dragMarker_")
        compare(marker.parent, testCase)
        verify(marker.visible && marker.activeFocus)
        compare(marker.mySourceType, "K")
        compare(marker.myUID, "T1")
        var names = dragCalls()
        compare(names.slice(0, 4), ["hideTaskInspector", "endEdit", "dragStartForKanbanNode",
                                    "layoutKanbanSwimLaneForNode"])
        verify(names.slice(3).every(function(name) { return name === "layoutKanbanSwimLaneForNode" }))
        var layouts = callsNamed("layoutKanbanSwimLaneForNode")
        var last = layouts[layouts.length - 1].args
        compare(last.slice(1), [true, 20 + 180, 20 + 60])
        compare(marker._globalDragPosition, Qt.point(200, 80))
        // The band keeps the offset of the press, so the drop lands at the
        // pointer.
        compare([marker.x, marker.y], [200 - 100, 80 - 20])
        tryVerify(function() { return callsNamed("dragScrollTrigger").length > 0 })
        compare(callsNamed("dragScrollTrigger")[0].args.slice(3), [null, true, true, false])
        mouseRelease(card, 180, 60)
    }

    // A drag that never started asks for no gap; Escape and a refused drop
    // put the card back and close the gap.
    function test_endsOfADrag_data() {
        return [
            { tag: "not dragable", dragable: false, end: "release", gapAsked: false, closed: false },
            { tag: "refused drop", dragable: true, end: "release", gapAsked: true, closed: true },
            { tag: "Escape", dragable: true, end: "escape", gapAsked: true, closed: true }
        ]
    }

    function test_endsOfADrag(data) {
        var card = createCard()
        if (!data.dragable)
            card.disableDragMode()
        holdAndMove(card)
        compare(callsNamed("layoutKanbanSwimLaneForNode").length > 0, data.gapAsked)
        QtHandler.clear()
        if (data.end === "escape") {
            keyClick(Qt.Key_Escape)
            verify(!card.inDragOperation)
            fuzzyCompare(card.opacity, 1, 0.001)
            compare(QtHandler.callNames(), ["layoutKanbanSwimLaneForNode"])
        }
        var marker = part(card, "dragMarker_")
        mouseRelease(card, 180, 60)
        verify(!marker.visible)
        compare(marker.parent, card)
        compare([marker.x, marker.y], [0, 0])
        verify(!card.inDragOperation)
        fuzzyCompare(card.opacity, 1, 0.001)
        var closes = callsNamed("layoutKanbanSwimLaneForNode")
        compare(closes.length, data.closed ? 1 : 0)
        if (data.closed)
            compare(closes[0].args.length, 1)
        compare(QtHandler.callNames().slice(-1), ["dragStopForKanbanNode"])
        verify(!card.inLongPressOperation)
        verify(!part(card, "dragScrollTimer").running)
    }

    // A press the toolkit takes away (the card's area goes, as when the
    // item with the pointer grab does) ends the gesture as a release would,
    // without the drop: the card back in place, the gap closed, idle.
    function test_gestureTakenAway_data() {
        return [
            { tag: "a gesture taken away ends the drag", dragging: true,
              calls: ["unlockScrollInList", "layoutKanbanSwimLaneForNode", "dragStopForKanbanNode"] },
            { tag: "a gesture taken away while armed", dragging: false,
              calls: ["unlockScrollInList", "dragStopForKanbanNode"] }
        ]
    }

    function test_gestureTakenAway(data) {
        var target = createItem(dropComponent)
        var card = createCard()
        if (data.dragging) {
            hold(card, 100, 20)
            for (var step = 1; step <= 6; ++step)
                mouseMove(card, 100 + 80 * step, 20)
            verify(card.inDragOperation)
            tryVerify(function() { return target.containsDrag })
        } else {
            hold(card, 100, 20)
        }
        QtHandler.clear()
        part(card, "itemLeftInternalDragMouseArea_").visible = false
        mouseRelease(testCase, 580, 40)
        compare(dragCalls(), data.calls)
        if (data.dragging)
            compare(callsNamed("layoutKanbanSwimLaneForNode")[0].args, [card])
        compare(target.seenSource, null, "no drop")
        verify(!target.containsDrag)
        var marker = part(card, "dragMarker_")
        verify(!marker.visible)
        compare(marker.parent, card)
        verify(!marker.Drag.active)
        verify(!card.inDragOperation)
        verify(!card.inLongPressOperation)
        fuzzyCompare(card.opacity, 1, 0.001)
        verify(!part(card, "dragScrollTimer").running)
        verify(!shows(card, "longPressInfo"))
    }

    // An accepted drop leaves the card to the board's rebuild; the target
    // sees the marker with the card's keys in order.
    function test_acceptedDrop() {
        var target = createItem(dropComponent)
        var card = createCard()
        hold(card, 100, 20)
        for (var step = 1; step <= 6; ++step)
            mouseMove(card, 100 + 80 * step, 20)
        verify(card.inDragOperation)
        // The drag reports a move once the event loop runs.
        tryVerify(function() { return target.containsDrag })
        mouseRelease(card, 580, 20)
        verify(target.seenSource !== null, "the drop reached the target")
        compare(target.seenKeys, card.composeDragKeys())
        compare(target.seenSource, part(card, "dragMarker_"))
        fuzzyCompare(card.opacity, 0.01, 0.001)
        compare(callsNamed("layoutKanbanSwimLaneForNode").filter(function(call) {
            return call.args.length === 1 }).length, 0)
        compare(QtHandler.callNames().slice(-1), ["dragStopForKanbanNode"])
    }

    // A held card keeps the press when the pointer moves down its lane:
    // the lane does not scroll, and the release ends the drag.
    function test_heldCardKeepsThePressInAScrollingLane() {
        var lane = createItem(scrollingLaneComponent)
        var card = lane.card
        card.updateNodeLayout()
        verify(waitForRendering(card))
        QtHandler.clear()
        hold(card, 100, 20)
        for (var step = 1; step <= 6; ++step)
            mouseMove(card, 100, 20 + 15 * step)
        verify(card.inDragOperation)
        verify(!lane.dragging)
        mouseRelease(card, 100, 110)
        compare(lane.contentY, 0)
        verify(!card.inDragOperation)
        fuzzyCompare(card.opacity, 1, 0.001)
        compare(QtHandler.callNames().slice(-1), ["dragStopForKanbanNode"])
    }

    // The three drop-position marks by segment, and none on a card that is
    // no drop target or is itself dragged.
    function test_dropMarks_data() {
        var names = ["dragOverMarkerFrame", "dragOverMarkerFrameAbove", "dragOverMarkerFrameBelow"]
        var rows = [0, 1, 2, 3].map(function(segment) {
            return { tag: "segment " + segment, segment: segment, valid: true, dragged: false,
                     shown: segment < 3 ? names[segment] : "" }
        })
        rows.push({ tag: "no drop target", segment: 0, valid: false, dragged: false, shown: "" })
        rows.push({ tag: "being dragged", segment: 0, valid: true, dragged: true, shown: "" })
        return rows
    }

    function test_dropMarks(data) {
        var card = createCard({ showDragOverMarkerInSegment: data.segment, inDragOperation: data.dragged })
        if (!data.valid)
            card.disableDropMode()
        card.showDragOverMarker = true
        ;["dragOverMarkerFrame", "dragOverMarkerFrameAbove", "dragOverMarkerFrameBelow"].forEach(function(name) {
            compare(shows(card, name), name === data.shown, name)
        })
    }

    // Below the card the line starts 2 left of it in a flat list, and the
    // tree's indentation less 2 to the right in a tree.
    function test_lineBelowInATree() {
        QtHandler.setTreeItemSpacingX(20)
        var card = createCard({ isFlatModel: false, showDragOverMarkerInSegment: 2 })
        card.showDragOverMarker = true
        var line = part(card, "dragOverMarkerFrameBelow")
        compare(line.mapToItem(card, 0, 0).x, 18)
        compare(line.mapToItem(card, 0, 0).y, card.height + 1)
        QtHandler.setTreeItemSpacingX(0)
    }
}
