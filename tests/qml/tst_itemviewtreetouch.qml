import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map"

// The list row in the touch style, which a test turns on by writing the
// row's mobileDragStyle: the swipe buttons by travel, their labels and
// clicks, and the touch area's gestures, from a press to the drag of the
// marker across the scene root and its drop, cancel or loss.
DocumentTestCase {
    id: testCase
    name: "ItemViewTreeTouch"
    width: 600
    height: 300

    Component {
        id: rowComponent
        ItemViewTree {
            x: 10
            y: 40
            width: 500
            mobileDragStyle: true
            itemUID: "T1"
            itemProjectUID: "P1"
            itemModelIndex: "index of T1"
        }
    }

    // The task area: takes a task's touch drag when accepting.
    DropArea {
        id: taskArea
        property bool accepting: true
        property var dropped: null
        anchors.fill: parent
        keys: ["vantorelle/aiitems_id"]
        onDropped: {
            if (!accepting) {
                drop.accepted = false
                return
            }
            dropped = { source: drop.source, keys: drop.keys }
            drop.accept(Qt.MoveAction)
        }
    }

    function init() {
        resetHarness()
        QtHandler.setSceneRoot(testCase)
        QtHandler.setAutoshowTaskInspector(false)
        taskArea.accepting = true
        taskArea.dropped = null
    }

    function touchRow(properties) {
        var row = createItem(rowComponent, properties)
        row.itemTitle = "Water the plants"
        row.updateNodeLayout()
        verify(waitForRendering(row))
        // Shorter than the platform's, so that the tests need not wait.
        touchArea(row).pressAndHoldInterval = 100
        QtHandler.clear()
        return row
    }

    function touchArea(row) {
        return part(row, "itemLeftInternalDragMouseArea_")
    }

    function shownPart(row, name) {
        var item = findChild(row, name)
        return item !== null && item.visible ? item : null
    }

    // The marker a touch drag carries belongs to the row and shows the
    // row's task; the desktop style, which drags without it, has none.
    function test_theDragMarkerCarriesTheRowsTask() {
        var row = touchRow({ itemSuperUID: "T0", itemHasChildren: true, _itemLevel: 2 })
        var marker = part(row, "dragMarker_")
        compare(marker.parent, row)
        verify(!marker.visible)
        compare([marker.myName, marker.myUID, marker.myProjectUID, marker.mySuperUID],
                ["Water the plants", "T1", "P1", "T0"])
        verify(marker.myItemHasChildren)
        compare(marker.myItemView, row)
        compare(marker.myLevel, 2)
        compare(marker.defaultTargetLevel, 2)
        compare([marker.width, marker.height], [row.width, row.height])
        row.itemTitle = "Water the roses"
        row._itemLevel = 3
        compare(marker.myName, "Water the roses")
        compare(marker.defaultTargetLevel, 3)
        // A row that stops and starts taking drags keeps its one marker.
        row.itemIsReadOnly = true
        row.itemIsReadOnly = false
        var markers = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "dragMarker_")
                markers.push(row.children[i])
        }
        compare(markers, [marker])
        var desktop = createItem(rowComponent, { mobileDragStyle: false })
        compare(findChild(desktop, "dragMarker_"), null)
    }

    function namesBut(skipped) {
        return QtHandler.callNames().filter(function(name) { return skipped.indexOf(name) < 0 })
    }

    // A press in the middle of the row and one move sideways: "left" moves
    // toward the row's start and so uncovers the right button.
    function swipe(row, travel, direction) {
        var x0 = 300
        mousePress(row, x0, row.height / 2)
        mouseMove(row, direction === "left" ? x0 - travel : x0 + travel, row.height / 2, -1, Qt.LeftButton)
    }

    function release(row, travel, direction) {
        mouseRelease(row, direction === "left" ? 300 - travel : 300 + travel, row.height / 2)
    }

    function test_swipeByTravel_data() {
        var travels = [
            { name: "the threshold", travel: 48, state: "closed" },
            { name: "just beyond", travel: 49, state: "partial" },
            { name: "half the button", travel: 56, state: "partial" },
            { name: "the full width", travel: 112, state: "open" },
            { name: "beyond the width", travel: 150, state: "open" }
        ]
        var rows = []
        travels.forEach(function(t) {
            ;["left", "right"].forEach(function(direction) {
                ;[{ name: "square", nodeStyle: 2, inset: 0 }, { name: "rounded", nodeStyle: 0, inset: 4 }]
                    .forEach(function(frame) {
                        rows.push({ tag: t.name + ", " + direction + ", " + frame.name, travel: t.travel,
                                    state: t.state, direction: direction, nodeStyle: frame.nodeStyle,
                                    inset: frame.inset })
                    })
            })
        })
        return rows
    }

    function test_swipeByTravel(data) {
        var row = touchRow({ nodeStyle: data.nodeStyle })
        var frame = part(row, "widgetFrame")
        var side = data.direction === "left" ? "Right" : "Left"
        var button = part(row, "swipeButton" + side + "Side_")
        var other = part(row, "swipeButton" + (side === "Left" ? "Right" : "Left") + "Side_")
        swipe(row, data.travel, data.direction)

        var shown = Math.min(data.travel, 112)
        var margin = data.state === "closed" ? 0 : shown + data.inset
        compare(side === "Right" ? frame.anchors.rightMargin : frame.anchors.leftMargin, margin)
        compare(side === "Right" ? frame.anchors.leftMargin : frame.anchors.rightMargin, 0)
        compare(button.visible, data.state !== "closed")
        verify(!other.visible)
        if (data.state !== "closed")
            fuzzyCompare(button.opacity, shown / 112, 0.0001)
        compare(row.accessoryButtonPartiallyVisible, data.state === "partial")
        compare(row.accessoryButtonFullyVisible, data.state === "open")
        compare(row.swipeOngoing, data.state === "partial")
        compare(row.swipeStarted, data.state !== "closed")
        compare(namesBut([]), data.state === "partial" ? ["endSwipeForAllNodes", "lockScrollInList"]
                                                      : ["endSwipeForAllNodes"])
        compare(shownPart(row, "swipeButton" + side + "SideMouseArea") !== null, data.state === "open")

        // The release closes a partial swipe and keeps an open one; the
        // click that ends a swipe selects nothing.
        QtHandler.clear()
        release(row, data.travel, data.direction)
        var afterRelease = {
            closed: ["unlockScrollInList", "changeSelectionByIndex", "autoshowTaskInspector"],
            partial: ["hideAccessoryButtons", "unlockScrollInList"],
            open: ["unlockScrollInList"]
        }
        compare(namesBut([]), afterRelease[data.state])
        verify(!row.swipeStarted, "the click did not end the swipe")
        compare(row.accessoryButtonFullyVisible, data.state === "open")
    }

    function test_movingBackWithinTheThresholdCloses() {
        var row = touchRow({})
        swipe(row, 80, "right")
        verify(row.accessoryButtonPartiallyVisible)
        mouseMove(row, 330, row.height / 2, -1, Qt.LeftButton)
        verify(!row.accessoryButtonVisible)
        compare(part(row, "widgetFrame").anchors.leftMargin, 0)
        verify(!part(row, "swipeButtonLeftSide_").visible)
        mouseRelease(row, 330, row.height / 2)
    }

    function test_swipeButtonLabels_data() {
        return [
            { tag: "open task", values: {}, left: "DONE", right: "Delete", rightColor: "#dd3b30" },
            { tag: "completed task", values: { itemCompleted: true }, left: "Undo", right: "Delete",
              rightColor: "#dd3b30" },
            { tag: "deleted task", values: { itemDeleted: true }, left: "DONE", right: "Undelete",
              rightColor: "green" }
        ]
    }

    function test_swipeButtonLabels(data) {
        var row = touchRow(data.values)
        var left = part(row, "swipeButtonLeftSide_")
        var right = part(row, "swipeButtonRightSide_")
        compare(part(row, "swipeButtonLeftSideLabel").text, data.left)
        compare(part(row, "swipeButtonRightSideLabel").text, data.right)
        var font = KDTheme.lightFont(12)
        for (var side of ["Left", "Right"]) {
            var label = part(row, "swipeButton" + side + "SideLabel")
            compare(label.font.pixelSize, font.pixelSize, side)
            compare(label.font.weight, font.weight, side)
        }
        compareColor(left.color, "#4d9adf")
        compareColor(right.color, data.rightColor)
        compare(left.width, 112)
        compare(origin(row, right).x + right.width, row.width)
        compare(right.radius, part(row, "widgetFrame").radius)
    }

    function test_clickOnAnOpenButton_data() {
        return [
            { tag: "complete", direction: "right", values: {}, call: "toggleCompletedForIndex", arg: "index of T1" },
            { tag: "reopen", direction: "right", values: { itemCompleted: true }, call: "toggleCompletedForIndex",
              arg: "index of T1" },
            { tag: "delete", direction: "left", values: {}, call: "deleteItem", arg: "T1" },
            { tag: "undelete", direction: "left", values: { itemDeleted: true }, call: "undeleteItem", arg: "T1" }
        ]
    }

    function test_clickOnAnOpenButton(data) {
        var row = touchRow(data.values)
        swipe(row, 150, data.direction)
        release(row, 150, data.direction)
        QtHandler.clear()
        mouseClick(row, data.direction === "right" ? 56 : row.width - 56, row.height / 2)
        compare(QtHandler.callNames(), [data.call, "hideAccessoryButtons", "unlockScrollInList"])
        compare(QtHandler.calls()[0].args, [data.arg])
    }

    // The controller closes the buttons of every row; the row neither
    // selects nor arms itself for that press.
    function test_aPressWhileAButtonIsOpenClosesThemAndIsRefused() {
        var row = touchRow({})
        swipe(row, 150, "left")
        release(row, 150, "left")
        QtHandler.clear()
        mousePress(row, 300, row.height / 2)
        wait(150)
        mouseRelease(row, 300, row.height / 2)
        compare(QtHandler.callNames(), ["hideAccessoryButtons"])
        verify(!row.inLongPressOperation)
    }

    // Event sequences on the touch area; "check" notes the drag state just
    // after the move that starts the drag. Scroll ticks are left out of the
    // calls.
    function test_touchGestures_data() {
        var drag = ["press", "hold", "move", "check"]
        var dragCalls = ["endSwipeForAllNodes", "endEdit", "setInDragModeForContainer"]
        return [
            { tag: "a press left of the check box goes to the check box", values: {}, steps: ["checkBoxClick"],
              calls: ["endSwipeForAllNodes", "changeSelectionByIndex", "toggleCompletedForIndex"] },
            { tag: "a press selects", values: {}, steps: ["press", "release"],
              calls: ["endSwipeForAllNodes", "unlockScrollInList", "changeSelectionByIndex", "autoshowTaskInspector"] },
            { tag: "a long press folds the subtasks, the release unfolds them", values: { itemHasChildren: true },
              steps: ["press", "hold", "armed", "release"],
              calls: ["endSwipeForAllNodes", "collapseItem", "unlockScrollInList", "expandItem"] },
            { tag: "a long press keeps a folded row folded", values: { itemHasChildren: true, itemIsCollapsed: true },
              steps: ["press", "hold", "armed", "release"], calls: ["endSwipeForAllNodes", "unlockScrollInList"] },
            { tag: "the release drops the drag", values: {}, steps: drag.concat(["release"]), dropped: true,
              calls: dragCalls.concat(["unlockScrollInList", "setInDragModeForContainer"]) },
            { tag: "a refused drop leaves the row visible", values: {}, refuse: true, steps: drag.concat(["release"]),
              calls: dragCalls.concat(["unlockScrollInList", "setInDragModeForContainer"]) },
            { tag: "Escape cancels the drag", values: { itemHasChildren: true },
              steps: drag.concat(["escape", "stillArmed", "release"]),
              calls: ["endSwipeForAllNodes", "collapseItem", "endEdit", "setInDragModeForContainer",
                      "setInDragModeForContainer", "unlockScrollInList", "expandItem"] },
            { tag: "a gesture taken away ends the drag", values: { itemHasChildren: true },
              steps: drag.concat(["cancel"]),
              calls: ["endSwipeForAllNodes", "collapseItem", "endEdit", "setInDragModeForContainer",
                      "unlockScrollInList", "setInDragModeForContainer", "expandItem"] },
            { tag: "a gesture taken away while armed", values: {}, steps: ["press", "hold", "armed", "cancel"],
              calls: ["endSwipeForAllNodes", "unlockScrollInList"] }
        ]
    }

    function test_touchGestures(data) {
        var row = touchRow(data.values)
        var area = touchArea(row)
        var marker = part(row, "dragMarker_")
        var y = row.height / 2
        taskArea.accepting = !data.refuse
        data.steps.forEach(function(step) {
            if (step === "checkBoxClick") {
                var box = part(row, "itemCompletedButton")
                verify(origin(row, box).x + box.width / 2 < row.leadingBoundary())
                mouseClick(box, box.width / 2, box.height / 2)
            } else if (step === "press") {
                mousePress(row, 300, y)
                compare(QtHandler.calls()[0].args[0], row, "the other rows' swipes end")
            } else if (step === "hold") {
                wait(area.pressAndHoldInterval + 60)
            } else if (step === "armed" || step === "stillArmed") {
                verify(row.inLongPressOperation)
                verify(shownPart(row, "longPressMarker") !== null, "no cover")
                if (step === "armed") {
                    compare(row.itemCollapseIsTemporaryForDrag, data.calls.indexOf("collapseItem") >= 0)
                    compare(row.itemIsCollapsed, !!data.values.itemHasChildren)
                }
            } else if (step === "move") {
                mouseMove(row, 300, y + 30, -1, Qt.LeftButton)
            } else if (step === "check") {
                verify(row.inDragOperation)
                compare(marker.parent, testCase)
                compare(Qt.point(marker.x, marker.y), Qt.point(row.x, row.y))
                verify(marker.visible && marker.activeFocus)
                verify(marker.Drag.active)
                compare(marker.Drag.keys, ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid",
                                           "vantorelle/drag/source/type"])
                compare(marker.Drag.mimeData["vantorelle/aiitems_id"], "T1")
                compare(marker._mobileDragInsetStartX, 300)
                compare(marker._mobileDragInsetDragItemStartX, row.x)
                compare(row.opacity, 0.01)
                verify(part(row, "dragScrollTimer").running)
            } else if (step === "release") {
                mouseRelease(row, 300, y + 30)
            } else if (step === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (step === "cancel") {
                // As when the item with the pointer grab goes away.
                area.visible = false
                mouseRelease(testCase, 300, row.y + y + 30)
            }
        })
        compare(namesBut(["dragScrollTreeTrigger"]), data.calls)
        if (data.calls.indexOf("collapseItem") >= 0)
            compare(QtHandler.calls()[data.calls.indexOf("collapseItem")].args, ["T1", "P1"])
        compare(taskArea.dropped !== null, !!data.dropped)
        if (data.dropped)
            compare(taskArea.dropped.source, marker)
        // Idle and fully visible again, the marker back in its row.
        compare(row.opacity, 1)
        verify(!row.inDragOperation)
        verify(!row.inLongPressOperation)
        verify(!row.itemCollapseIsTemporaryForDrag)
        verify(!area._dragStartedHere)
        verify(!part(row, "dragScrollTimer").running)
        verify(!marker.visible)
        compare(marker.parent, row)
        verify(!marker.Drag.active)
        compare(shownPart(row, "longPressMarker"), null)
    }

    // Past the row's left edge the marker follows sideways too; in the
    // review of next steps always. The area drags the marker once the
    // pointer is past its threshold, from where it crossed it.
    function test_theMarkerFollowsSideways_data() {
        return [
            { tag: "a project's list, right of the edge", list: "P1", toX: 340, follows: false },
            { tag: "a project's list, left of the edge", list: "P1", toX: -20, follows: true },
            { tag: "review of next steps", list: "INTERNAL REVIEW NEXT STEPS", toX: 340, follows: true }
        ]
    }

    function test_theMarkerFollowsSideways(data) {
        var row = touchRow({ itemCurrentListUID: data.list })
        var marker = part(row, "dragMarker_")
        var y = row.height / 2
        mousePress(row, 300, y)
        wait(touchArea(row).pressAndHoldInterval + 60)
        mouseMove(row, 300, y + 30, -1, Qt.LeftButton)
        mouseMove(row, 300, y + 50, -1, Qt.LeftButton)
        mouseMove(row, data.toX, y + 80, -1, Qt.LeftButton)
        compare(marker.y, row.y + 30)
        compare(marker.x, data.follows ? row.x + data.toX - 300 : row.x)
        compare(marker._mobileDragInsetCurrentX, data.toX)
        mouseRelease(row, data.toX, y + 80)
    }
}
