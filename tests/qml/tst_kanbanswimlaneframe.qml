import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The kanban lane as the scene controller drives it: its three kinds, its
// height, the menu dots, the name editor, its colours, the wheel, the
// "Add Task" footer and the lane's own drag.
DocumentTestCase {
    id: testCase
    name: "KanbanSwimLaneFrame"
    width: 600
    height: 500

    readonly property string backlog: "INTERNAL SWIMLANE BACKLOG"
    readonly property string addList: "INTERNAL ADD LIST"

    property var wheels: []

    // Below the lane: what the lane lets through.
    MouseArea {
        anchors.fill: parent
        onWheel: testCase.wheels = testCase.wheels.concat(["under"])
    }

    Component {
        id: laneComponent
        KanbanSwimLaneFrame { x: 20; y: 10; width: 256; uid: "L1"; label: "Doing" }
    }

    Component {
        id: elsewhereComponent
        TextInput { width: 10; height: 10 }
    }

    Component {
        id: dropAreaComponent
        DropArea {
            property var dropped: []
            anchors.fill: parent
            // Takes the lane's drop without accepting it, as the map does.
            onDropped: dropped = dropped.concat([{ type: drop.source.mySourceType, keys: drop.keys.join("|"),
                                                   uid: drop.source.myUID }])
        }
    }

    function init() {
        resetHarness()
        wheels = []
        QtHandler.setSceneRoot(testCase)
    }

    function createLane(properties) {
        var lane = createItem(laneComponent, properties)
        verify(waitForRendering(lane))
        return lane
    }

    // The controller's card layout: the content's height, then the call.
    function layOut(lane, contentHeight) {
        part(lane, "swimLaneContent_").height = contentHeight
        part(lane, "swimLaneContent_").layoutSwimLane()
    }

    function callsNamed(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    function header(lane) {
        return part(lane, "dashboardHeader_")
    }

    function clickHeader(lane, x, y) {
        var area = part(lane, "dashboardHeaderDragMouseArea_")
        mouseClick(area.visible ? area : part(lane, "labelPreviewMouseArea_"), x, y)
    }

    function holdHeader(lane) {
        mousePress(header(lane), 60, 24)
        wait(Qt.styleHints.mousePressAndHoldInterval + 200)
    }

    function test_offersTheControllersMembers_data() {
        return ["layoutSwimLane", "editLabel", "saveLabel", "resetLabel", "remove", "cancelDrag", "composeDragKeys",
                "composeDragMimeData"].map(function(name) { return { tag: name, name: name } })
    }

    function test_offersTheControllersMembers(data) {
        compare(typeof createLane()[data.name], "function")
    }

    function test_laneKinds_data() {
        return [
            { tag: "backlog", uid: backlog, calls: ["endEdit"], editing: false, menu: false, body: true,
              height: 48 + 100 + 32, draggable: false },
            // Every release of the press area unlocks the map and ends a drag.
            { tag: "ordinary", uid: "L1", calls: ["unlockScrollInList", "endEdit", "endEdit",
                                                  "dragStopForKanbanSwimLane"], editing: true, menu: true, body: true,
              height: 48 + 100 + 32, draggable: true },
            { tag: "add list", uid: addList, calls: ["endEdit", "createKanbanSwimLane"], editing: false,
              menu: false, body: false, height: 48, draggable: false }
        ]
    }

    function test_laneKinds(data) {
        var lane = createLane({ uid: data.uid })
        layOut(lane, 100)
        compare(lane.laneMaxHeight, data.height)
        compare(lane.height, data.height)
        compare(part(lane, "sandwichButton_").visible, data.menu)
        compare(part(lane, "swimLaneContent_").visible, data.body)
        compare(part(lane, "addTaskFooter_").visible, data.body)
        compare(lane.itemIsDragable, data.draggable)
        compare(part(lane, "dashboardHeaderDragMouseArea_").visible, data.draggable)
        clickHeader(lane, 110, 24)
        compare(QtHandler.callNames(), data.calls)
        compare(part(lane, "labelEdit_").activeFocus, data.editing)
        if (data.uid === addList)
            compare(callsNamed("createKanbanSwimLane")[0].args, ["", "", lane, true])
    }

    // The controller writes the height when the view's height changes; the
    // card layout after that leaves it, and a long lane scrolls inside.
    function test_layoutNeverWritesTheHeight() {
        var lane = createLane()
        layOut(lane, 200)
        compare(lane.height, 48 + 200 + 32)
        lane.height = 150
        layOut(lane, 600)
        compare(lane.height, 150)
        compare(lane.laneMaxHeight, 48 + 600 + 32)
        compare(lane.laneContentHeight, 600)
        compare(lane.contentViewAreaHeight, 150 - 48 - 32)
        compare(lane.contentHeight, 600)
        compare(part(lane, "swimLaneContent_").kanbanSwimLaneContentVisibleHeight, 150 - 48 - 32)
        lane.contentY = 300
        compare(part(lane, "swimLaneContent_").kanbanSwimLaneContentY, 300)
    }

    function test_contentPlaceOnTheMap() {
        var lane = createLane()
        var content = part(lane, "swimLaneContent_")
        compare([content.uid, content.kanbanSwimLaneX, content.kanbanSwimLaneY], ["L1", 20, 10 + 48])
        lane.x = 312
        compare(content.kanbanSwimLaneX, 312)
    }

    // The dots' square is 24 wide with its right edge 4 inside the header.
    function test_menuButtonByPosition_data() {
        var left = 256 - 4 - 24
        var top = 12
        return [
            { tag: "inside", x: left + 12, y: top + 12, menu: true },
            { tag: "just inside", x: left + 1, y: top + 1, menu: true },
            { tag: "left edge", x: left, y: top + 12, menu: false },
            { tag: "right edge", x: left + 24, y: top + 12, menu: false },
            { tag: "top edge", x: left + 12, y: top, menu: false },
            { tag: "bottom edge", x: left + 12, y: top + 24, menu: false },
            { tag: "one pixel left", x: left - 1, y: top + 12, menu: false },
            { tag: "one pixel below", x: left + 12, y: top + 25, menu: false }
        ]
    }

    function test_menuButtonByPosition(data) {
        var lane = createLane()
        compare(lane.sandwichButtonPointToX, 256 - 4 - 12)
        compare(lane.sandwichButtonPointToY, 12 + 24)
        clickHeader(lane, data.x, data.y)
        compare(callsNamed("kanbanShowOptionsForSwimLane").length, data.menu ? 1 : 0)
        if (data.menu)
            compare(callsNamed("kanbanShowOptionsForSwimLane")[0].args, ["L1"])
        compare(part(lane, "labelEdit_").activeFocus, !data.menu)
        compare(QtHandler.callNames().slice(0, 2), ["unlockScrollInList", "endEdit"])
    }

    function test_nameEditor_data() {
        var rows = []
        ;[["changed", "Review"], ["unchanged", "Doing"], ["empty", ""]].forEach(function(text) {
            ;["Return", "Enter", "focus loss"].forEach(function(how) {
                rows.push({ tag: how + " " + text[0], how: how, text: text[1], renames: [["L1", text[1]]],
                            label: text[1] })
            })
        })
        rows.push({ tag: "Escape", how: "Escape", text: "Review", renames: [], label: "Doing" })
        return rows
    }

    function test_nameEditor(data) {
        var lane = createLane()
        lane.editLabel()
        var editor = part(lane, "labelEdit_")
        verify(editor.activeFocus)
        compare(editor.selectedText, "Doing")
        compare(editor.maximumLength, 255, "a name editor")
        verify(part(lane, "labelBorder_").visible)
        verify(!part(lane, "labelPreview_").visible)
        editor.text = data.text
        if (data.how === "Return")
            keyClick(Qt.Key_Return)
        else if (data.how === "Enter")
            keyClick(Qt.Key_Enter)
        else if (data.how === "Escape")
            keyClick(Qt.Key_Escape)
        else
            createItem(elsewhereComponent).forceActiveFocus()
        compare(callsNamed("renameKanbanSwimLane").map(function(call) { return call.args }), data.renames)
        compare(lane.label, data.label)
        verify(!editor.visible)
        verify(!editor.activeFocus)
        verify(part(lane, "labelPreview_").visible)
        // Nothing further once closed.
        createItem(elsewhereComponent).forceActiveFocus()
        compare(callsNamed("renameKanbanSwimLane").length, data.renames.length)
    }

    // While the name is edited the header has no press area: the dots do
    // nothing and a hold arms no drag.
    function test_editingLaneNeitherDragsNorOpensItsMenu() {
        var lane = createLane()
        lane.editLabel()
        verify(!part(lane, "dashboardHeaderDragMouseArea_").visible)
        QtHandler.clear()
        mouseClick(header(lane), 256 - 16, 24)
        compare(callsNamed("kanbanShowOptionsForSwimLane").length, 0)
        holdHeader(lane)
        verify(!lane.inLongPressOperation)
        mouseMove(header(lane), 120, 60)
        mouseRelease(header(lane), 120, 60)
        verify(!lane.inDragOperation)
        compare(callsNamed("dragStartForKanbanSwimLane").length, 0)
    }

    // Lane names arrive by sync: shown as typed, nothing loaded.
    function test_nameShownAsPlainText() {
        var lane = createLane({ label: "<b>Q3</b><img src=\"http://127.0.0.1:9/x.png\">" })
        var preview = part(lane, "labelPreview_")
        compare(preview.textFormat, Text.PlainText)
        compare(preview.text, "<b>Q3</b><img src=\"http://127.0.0.1:9/x.png\">")
    }

    function test_colourIndexRecoloursAtOnce_data() {
        return [
            { tag: "index 9", index: 9, fill: "#444444", text: "#fbfbfb" },
            { tag: "index 2", index: 2, fill: "#ff2b36", text: "#fbfbfb" },
            { tag: "index 3", index: 3, fill: "#af7129", text: "#040404" },
            { tag: "index 0", index: 0, fill: "#f0eff5", text: "#040404" }
        ]
    }

    function test_colourIndexRecoloursAtOnce(data) {
        var lane = createLane({ backgroundColorId: 5 })
        lane.backgroundColorId = data.index
        var opaque = Qt.tint(data.fill, "transparent")
        var fill = Qt.rgba(opaque.r, opaque.g, opaque.b, 216 / 255)
        compareColorNear(lane.color, fill, "frame")
        compareColorNear(header(lane).color, fill, "header")
        compareColorNear(part(lane, "addTaskFooterBackground_").color, fill, "footer")
        compareColor(part(lane, "labelPreview_").color, data.text, "name")
        compareColor(part(lane, "addTaskLabel_").color, data.text, "Add Task")
        compareColor(part(lane, "sandwichCenterItem_").color, data.text, "dots")
        compare(lane.radius, 0)
    }

    function test_roundedCornersOnTheirPlatforms_data() {
        return [
            { tag: "osx", os: "osx", radius: 4, header: 24, footer: 32 },
            { tag: "ios", os: "ios", radius: 4, header: 42, footer: 42 },
            { tag: "android", os: "android", radius: 8, header: 48, footer: 48 },
            { tag: "winrt", os: "winrt", radius: 0, header: 48, footer: 48 }
        ]
    }

    function test_roundedCornersOnTheirPlatforms(data) {
        qmlTestHarness.usePlatform(data.os)
        var lane = createLane({ pixelScaleFactor: 1 })
        compare(lane.radius, data.radius)
        compare(part(lane, "sandwichButton_").width, data.header)
        compare(part(lane, "addTaskFooter_").height, data.footer)
        if (data.radius > 0)
            compareColor(header(lane).color, "transparent", "header")
    }

    function test_scaledSizes() {
        var lane = createLane({ pixelScaleFactor: 2 })
        layOut(lane, 10)
        compare(lane.laneMaxHeight, 96 + 10 + 64)
        compare(lane.navLabelFont.pixelSize, 36)
        compare(lane.footerLabelFont.pixelSize, 26)
        compare(part(lane, "sandwichButton_").width, 48)
    }

    // The wheel over the header and footer scrolls what lies below; over
    // the cards it is the lane's.
    function test_wheelPassesHeaderAndFooter_data() {
        return [
            { tag: "header", y: 4, x: 30, under: 1 },
            { tag: "name", y: 24, x: 128, under: 1 },
            { tag: "footer", y: 48 + 200 + 16, x: 128, under: 1 },
            { tag: "cards", y: 48 + 100, x: 128, under: 0 }
        ]
    }

    function test_wheelPassesHeaderAndFooter(data) {
        var lane = createLane({ uid: backlog })
        layOut(lane, 400)
        lane.height = 280
        mouseWheel(lane, data.x, data.y, 0, -120)
        compare(wheels.length, data.under)
    }

    function test_addTaskFooter_data() {
        return [{ tag: "backlog", uid: backlog }, { tag: "ordinary", uid: "L1" }]
    }

    function test_addTaskFooter(data) {
        var lane = createLane({ uid: data.uid })
        layOut(lane, 40)
        mouseClick(part(lane, "addTaskLabel_"))
        compare(QtHandler.callNames(), ["endEdit", "addTaskInSwimLane"])
        compare(QtHandler.calls()[1].args, [data.uid, "", "untitled", lane])
    }

    function test_dragData() {
        var lane = createLane()
        compare(lane.composeDragKeys(), ["vantorelle/drag/source/swimlane", "vantorelle/drag/source/swimlane_uid",
                                         "vantorelle/drag/source/swimlane_label"])
        var data = lane.composeDragMimeData()
        compare(Object.keys(data), ["vantorelle/drag/source/swimlane", "vantorelle/drag/source/swimlane_label",
                                    "vantorelle/drag/source/swimlane_uid"])
        compare([data["vantorelle/drag/source/swimlane"], data["vantorelle/drag/source/swimlane_label"],
                 data["vantorelle/drag/source/swimlane_uid"]], ["L", "Doing", "L1"])
        var marker = part(lane, "dragMarker_")
        compare([marker.mySourceType, marker.myName, marker.myUID], ["L", "Doing", "L1"])
        compare(marker.myItemView, lane)
    }

    // idle, armed, dragging and the release: the calls in order, the marker
    // in the scene's root, the frame nearly gone, the drop seen by the map.
    function test_dragAndRefusedDrop() {
        var lane = createLane()
        layOut(lane, 100)
        var drops = createItem(dropAreaComponent)
        var marker = part(lane, "dragMarker_")
        var timer = part(lane, "dragScrollTimer")
        holdHeader(lane)
        verify(lane.inLongPressOperation)
        verify(!lane.inDragOperation)
        verify(part(lane, "longPressMarker").visible)
        compare(QtHandler.callNames(), [])
        mouseMove(header(lane), 70, 30)
        verify(lane.inDragOperation)
        compare(QtHandler.callNames(), ["hideTaskInspector", "endEdit", "dragStartForKanbanSwimLane",
                                        "layoutKanbanSwimLaneForSwimLane"])
        compare(QtHandler.calls()[2].args, ["L1"])
        compare(QtHandler.calls()[3].args, [lane, true, 20 + 70, 10 + 30])
        compare(marker.parent, testCase)
        verify(marker.visible)
        verify(marker.activeFocus)
        compare(lane.opacity, 0.01)
        verify(timer.running)
        compare(marker.Drag.keys, lane.composeDragKeys())
        compare(marker.Drag.hotSpot, Qt.point(70, 30))
        for (var step = 1; step <= 5; ++step)
            mouseMove(header(lane), 70 + 20 * step, 30 + 4 * step)
        var moves = callsNamed("layoutKanbanSwimLaneForSwimLane")
        compare(moves[moves.length - 1].args, [lane, true, 20 + 170, 10 + 50])
        compare(marker._globalDragPosition, Qt.point(190, 60))
        tryVerify(function() { return callsNamed("dragScrollKanbanSwimLaneTrigger").length > 0 })
        var tick = callsNamed("dragScrollKanbanSwimLaneTrigger")[0].args
        compare([tick[0], tick[3], tick[4], tick[5], tick[6]], [lane, null, true, false, false])
        QtHandler.clear()
        mouseRelease(header(lane), 170, 50)
        compare(drops.dropped.length, 1)
        compare(drops.dropped[0].type, "L")
        compare(drops.dropped[0].keys, lane.composeDragKeys().join("|"))
        compare(drops.dropped[0].uid, "L1")
        // Refused: the frame restores itself and the lanes close the gap.
        compare(QtHandler.callNames(), ["unlockScrollInList", "layoutKanbanSwimLaneForSwimLane",
                                        "dragStopForKanbanSwimLane"])
        compare(QtHandler.calls()[1].args, [lane, false, 0, 0])
        verify(!lane.inDragOperation)
        verify(!lane.inLongPressOperation)
        verify(!timer.running)
        verify(!marker.visible)
        compare(marker.parent, lane)
        compare(lane.opacity, 1)
        compare(callsNamed("renameKanbanSwimLane").length + callsNamed("kanbanShowOptionsForSwimLane").length, 0)
    }

    // Escape cancels: the hold marker stays until the release, which then
    // changes nothing.
    function test_escapeCancelsTheDrag() {
        var lane = createLane()
        holdHeader(lane)
        mouseMove(header(lane), 90, 30)
        verify(lane.inDragOperation)
        QtHandler.clear()
        keyClick(Qt.Key_Escape)
        compare(QtHandler.callNames(), ["dragStopForKanbanSwimLane", "layoutKanbanSwimLaneForSwimLane"])
        compare(QtHandler.calls()[1].args, [lane, false, 0, 0])
        verify(!lane.inDragOperation)
        verify(lane.inLongPressOperation)
        verify(part(lane, "longPressMarker").visible)
        verify(!part(lane, "dragScrollTimer").running)
        compare(part(lane, "dragMarker_").parent, lane)
        compare(lane.opacity, 1)
        QtHandler.clear()
        mouseRelease(header(lane), 90, 30)
        compare(QtHandler.callNames(), ["unlockScrollInList", "dragStopForKanbanSwimLane"])
        verify(!lane.inLongPressOperation)
    }

    // A press the toolkit takes away (the header's area goes, as when the
    // item with the pointer grab does) ends the gesture as a release would,
    // without the drop and without a click on the header.
    function test_gestureTakenAway_data() {
        return [
            { tag: "a gesture taken away ends the drag", dragging: true,
              calls: ["unlockScrollInList", "layoutKanbanSwimLaneForSwimLane", "dragStopForKanbanSwimLane"] },
            { tag: "a gesture taken away while armed", dragging: false,
              calls: ["unlockScrollInList", "dragStopForKanbanSwimLane"] }
        ]
    }

    function test_gestureTakenAway(data) {
        var lane = createLane()
        layOut(lane, 100)
        var drops = createItem(dropAreaComponent)
        var marker = part(lane, "dragMarker_")
        holdHeader(lane)
        verify(lane.inLongPressOperation)
        if (data.dragging) {
            mouseMove(header(lane), 90, 30)
            verify(lane.inDragOperation)
        }
        QtHandler.clear()
        part(lane, "dashboardHeaderDragMouseArea_").visible = false
        mouseRelease(testCase, 110, 40)
        compare(QtHandler.callNames().filter(function(name) {
            return name !== "dragScrollKanbanSwimLaneTrigger" }), data.calls)
        if (data.dragging)
            compare(callsNamed("layoutKanbanSwimLaneForSwimLane")[0].args, [lane, false, 0, 0])
        compare(drops.dropped, [])
        verify(!lane.inDragOperation)
        verify(!lane.inLongPressOperation)
        verify(!part(lane, "longPressMarker").visible)
        verify(!part(lane, "dragScrollTimer").running)
        verify(!marker.visible)
        verify(!marker.Drag.active)
        compare(marker.parent, lane)
        compare(lane.opacity, 1)
        compare(callsNamed("renameKanbanSwimLane").length + callsNamed("kanbanShowOptionsForSwimLane").length, 0)
    }

    function test_holdWithoutMoveOnlyShowsTheMarker() {
        var lane = createLane()
        holdHeader(lane)
        verify(part(lane, "longPressMarker").visible)
        mouseRelease(header(lane), 60, 24)
        compare(QtHandler.callNames(), ["unlockScrollInList", "dragStopForKanbanSwimLane"])
        verify(!part(lane, "longPressMarker").visible)
        verify(!part(lane, "labelEdit_").visible)
    }

    function test_specialLanesNeverArm_data() {
        return [{ tag: "backlog", uid: backlog }, { tag: "add list", uid: addList }]
    }

    function test_specialLanesNeverArm(data) {
        var lane = createLane({ uid: data.uid })
        holdHeader(lane)
        verify(!lane.inLongPressOperation)
        mouseMove(header(lane), 120, 40)
        mouseRelease(header(lane), 120, 40)
        verify(!lane.inDragOperation)
        compare(callsNamed("dragStartForKanbanSwimLane").length, 0)
        var area = part(lane, "dashboardHeaderDragMouseArea_")
        area.startDragForAction({ x: 1, y: 1 })
        compare(QtHandler.callNames().slice(-1), ["endEdit"])
        verify(!lane.inDragOperation)
    }
}
