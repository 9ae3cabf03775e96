import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The task line of a list row under the pointer: its pills and tags, the
// controls' clicks, the row's clicks and double clicks on the views clock,
// its drag through the recording drag starter and the drop markers.
DocumentTestCase {
    id: testCase
    name: "ItemViewTreePointer"
    width: 600

    Component {
        id: rowComponent
        ItemViewTree { width: 500; itemUID: "T1"; itemProjectUID: "P1"; itemModelIndex: "index of T1" }
    }

    function init() {
        resetHarness()
        QtHandler.setAutoshowTaskInspector(false)
        QtHandler.setItemDoubleClickDefaultBehaviour(1)
        QtHandler.setMultiSelectionDragData({})
        QtHandler.setTreeItemSpacingX(0)
    }

    function cleanup() {
        qmlGestureSeams.releaseClock()
        qmlGestureSeams.stopRecordingDrags()
    }

    function laidOut(properties) {
        var row = createItem(rowComponent, properties)
        row.itemTitle = "Water the plants"
        row.updateNodeLayout()
        verify(waitForRendering(row))
        QtHandler.clear()
        return row
    }

    function shownPart(row, name) {
        var item = findChild(row, name)
        return item !== null && item.visible ? item : null
    }

    function test_singleLinePills_data() {
        return [
            { tag: "important and urgent", flag: 3, progress: 0, lines: -1,
              shown: ["singleLineImportantPillRect", "singleLineUrgentPillRect"] },
            { tag: "progress of 1 shows none", flag: 0, progress: 1, lines: -1, shown: [] },
            { tag: "progress", flag: 0, progress: 2, lines: -1, shown: ["singleLineProgressPillRect"] },
            { tag: "all three", flag: 3, progress: 40, lines: -1,
              shown: ["singleLineImportantPillRect", "singleLineUrgentPillRect", "singleLineProgressPillRect"] },
            { tag: "none in compact rows", flag: 3, progress: 40, lines: 0, shown: [] }
        ]
    }

    function test_singleLinePills(data) {
        var row = laidOut({ itemFlag: data.flag, itemProgress: data.progress, numberOfPreviewLines: data.lines })
        var names = ["singleLineImportantPillRect", "singleLineUrgentPillRect", "singleLineProgressPillRect"]
        var shown = names.filter(function(name) { return shownPart(row, name) !== null })
        compare(shown, data.shown)
        var lastX = -1
        shown.forEach(function(name) {
            var x = origin(row, shownPart(row, name)).x
            verify(x > lastX, name + " out of order")
            lastX = x
        })
        var title = part(row, "itemTitleInput")
        var priority = part(row, "itemPriorityButton")
        var afterPriority = origin(row, priority).x + priority.width + (data.lines >= 0 ? 2 : 0)
        if (data.shown.length === 0)
            compare(origin(row, title).x, afterPriority, "the title starts after the priority")
        else
            verify(origin(row, title).x >= afterPriority + 2 + data.shown.length * (row.pillHeight + 2))
    }

    function test_trailingTags_data() {
        return [
            { tag: "none", values: {}, shown: [] },
            { tag: "duration alone", values: { itemDuration: "45m" }, shown: ["durationCell"] },
            { tag: "all four", values: { itemAttachmentCount: 2, itemDuration: "1h", itemHasNote: true,
                                         isFlatModel: true, itemHasChildren: true },
              shown: ["attachmentCell", "durationCell", "noteCell", "subtasksCell"] },
            { tag: "an outline leaves subtasks to its marker",
              values: { isFlatModel: false, itemHasChildren: true, itemHasNote: true }, shown: ["noteCell"] }
        ]
    }

    function test_trailingTags(data) {
        var row = laidOut(data.values)
        var cells = ["attachmentCell", "durationCell", "noteCell", "subtasksCell"]
        compare(cells.filter(function(name) { return shownPart(row, name) !== null }), data.shown)
        var tags = part(row, "rightBoundInfoTags")
        var title = part(row, "itemTitleInput")
        compare(origin(row, title).x + title.width, origin(row, tags).x)
        if (data.shown.length === 0)
            compare(tags.width, 0)
        if (data.tag === "duration alone")
            compare(tags.width, part(row, "itemDurationLabel").implicitWidth + 4)
    }

    function test_checkBoxInADashboardPanelByWidth_data() {
        return [
            { tag: "panel at 280", dashboard: true, width: 280, shown: false },
            { tag: "panel at 281", dashboard: true, width: 281, shown: true },
            { tag: "list at 200", dashboard: false, width: 200, shown: true }
        ]
    }

    function test_checkBoxInADashboardPanelByWidth(data) {
        var row = laidOut({ isPartOfDashboard: data.dashboard, width: data.width })
        compare(part(row, "itemCompletedButton").visible, data.shown)
    }

    // Each control first makes the row the selection; a read-only row stops
    // there, except for the attachment, which acts on the press.
    function test_controlsOfTheTaskLine_data() {
        return [
            { tag: "check box", control: "itemCompletedButton", readOnly: false,
              calls: ["changeSelectionByIndex", "toggleCompletedForIndex"] },
            { tag: "check box, read-only", control: "itemCompletedButton", readOnly: true,
              calls: ["changeSelectionByIndex"] },
            { tag: "priority only selects", control: "itemPriorityButton", readOnly: false,
              calls: ["changeSelectionByIndex"] },
            { tag: "paper clip on the press", control: "itemAttachmentMouseArea", readOnly: false, press: true,
              calls: ["changeSelectionByIndex", "goToAttachmentForItem"] },
            { tag: "paper clip, read-only", control: "itemAttachmentMouseArea", readOnly: true, press: true,
              calls: ["changeSelectionByIndex", "goToAttachmentForItem"] },
            { tag: "note", control: "itemNoteImage", readOnly: true,
              calls: ["changeSelectionByIndex", "showCommentInspectorForItem"] },
            { tag: "subtasks only select", control: "itemSubtasksImage", readOnly: false,
              calls: ["changeSelectionByIndex"] }
        ]
    }

    function test_controlsOfTheTaskLine(data) {
        var row = laidOut({ itemIsReadOnly: data.readOnly, itemAttachmentCount: 1, itemHasNote: true,
                            isFlatModel: true, itemHasChildren: true })
        var control = part(row, data.control)
        if (data.press) {
            mousePress(control, control.width / 2, control.height / 2)
            compare(QtHandler.callNames(), data.calls, "before the release")
            mouseRelease(control, control.width / 2, control.height / 2)
        } else {
            mouseClick(control, control.width / 2, control.height / 2)
        }
        compare(QtHandler.callNames(), data.calls)
        var last = QtHandler.calls()[data.calls.length - 1]
        if (data.calls.length > 1)
            compare(last.args, [data.control === "itemCompletedButton" ? "index of T1" : "T1"])
    }

    function dragRow(row) {
        mousePress(row, 300, row.height / 2)
        mouseMove(row, 315, row.height / 2, -1, Qt.LeftButton)
    }

    function test_aRowCarriesItsOwnThreeFormats() {
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var row = laidOut({ currentProjectType: 5 })
        dragRow(row)
        var drags = qmlGestureSeams.recordedDrags()
        compare(drags.length, 1)
        compare(drags[0].formats, ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid",
                                   "vantorelle/drag/source/type"])
        compare(drags[0].data["vantorelle/aiitems_id"], "T1")
        compare(drags[0].data["vantorelle/drag/source/aiprojects_uid"], "P1")
        compare(drags[0].data["vantorelle/drag/source/type"], "5")
        compare(part(row, "kdQuickItemViewDrag").keys, drags[0].formats)
        mouseRelease(row, 315, row.height / 2)
    }

    function test_aRowOfASelectionCarriesTheControllersData() {
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var selection = { "vantorelle/drag/source/type": "0", "kd-action": "MOVE TASKS", "kd-uidcount": "2",
                          "kd-uid-0": "T1", "kd-uid-1": "T2" }
        QtHandler.setMultiSelectionDragData(selection)
        var single = laidOut({})
        dragRow(single)
        mouseRelease(single, 315, single.height / 2)
        var row = laidOut({})
        row.select(true)
        dragRow(row)
        var drags = qmlGestureSeams.recordedDrags()
        compare(drags.length, 2)
        compare(drags[1].data, selection)
        compare(part(row, "kdQuickItemViewDrag").keys, Object.keys(selection).sort())
        verify(drags[1].pictureHeight > drags[0].pictureHeight, "no second card")
        mouseRelease(row, 315, row.height / 2)
    }

    // The drag runs the event loop as a platform drag does: the scroll
    // timer ticks only inside it, and the container knows of the drag for
    // exactly that span, also when nothing takes the drop.
    function test_theDragStateSpansTheDrag_data() {
        return [
            { tag: "moved", answer: Qt.MoveAction },
            { tag: "dropped nowhere", answer: Qt.IgnoreAction }
        ]
    }

    function test_theDragStateSpansTheDrag(data) {
        qmlGestureSeams.recordDrags(data.answer, 180)
        var row = laidOut({})
        dragRow(row)
        var names = QtHandler.callNames()
        var first = names.indexOf("setInDragModeForContainer")
        var last = names.lastIndexOf("setInDragModeForContainer")
        compare(QtHandler.calls()[first].args, [true])
        compare(QtHandler.calls()[last].args, [false])
        var ticks = names.filter(function(name) { return name === "dragScrollTreeTrigger" })
        verify(ticks.length >= 2, ticks.length + " ticks")
        compare(names.slice(first + 1, last).filter(function(name) { return name !== "dragScrollTreeTrigger" }), [])
        verify(!row.inDragOperation)
        verify(!part(row, "dragScrollTimer").running)
        wait(120)
        compare(QtHandler.callNames().length, names.length, "the timer ran on")
        mouseRelease(row, 315, row.height / 2)
    }

    function test_aRowTheControllerKeepsStillStartsNoDrag() {
        qmlGestureSeams.recordDrags(Qt.MoveAction, 0)
        var row = laidOut({})
        row.disableDragMode()
        dragRow(row)
        compare(qmlGestureSeams.recordedDrags().length, 0)
        mouseRelease(row, 315, row.height / 2)
    }

    function test_dropMarkersBySegment_data() {
        var markers = ["dragOverMarkerFrameAbove", "dragOverMarkerFrame", "dragOverMarkerFrameBelow"]
        return [
            { tag: "above", segment: 1, shown: "dragOverMarkerFrameAbove" },
            { tag: "onto", segment: 0, shown: "dragOverMarkerFrame" },
            { tag: "below", segment: 2, shown: "dragOverMarkerFrameBelow" },
            { tag: "other segment", segment: -1, shown: "" },
            { tag: "beyond the segments", segment: 3, shown: "" },
            { tag: "no marker asked", segment: 0, off: true, shown: "" },
            { tag: "the dragged row", segment: 0, dragged: true, shown: "" },
            { tag: "not a drop target", segment: 0, noDrops: true, shown: "" }
        ].map(function(row) {
            row.markers = markers
            return row
        })
    }

    function test_dropMarkersBySegment(data) {
        var row = laidOut({ showDragOverMarkerInSegment: data.segment, showDragOverMarker: !data.off,
                            inDragOperation: !!data.dragged })
        if (data.noDrops)
            row.disableDropMode()
        compare(data.markers.filter(function(name) { return shownPart(row, name) !== null }),
                data.shown ? [data.shown] : [])
        if (data.shown === "dragOverMarkerFrame") {
            var frame = shownPart(row, data.shown)
            compare(frame.border.width, 2)
            compareColor(frame.border.color, "#0354bd")
            compare(origin(row, frame).x, -1)
            compare(frame.width, row.width + 2)
        } else if (data.shown) {
            var line = shownPart(row, data.shown)
            compareColor(line.color, "#0354bd")
            compare(line.height, 2)
            compare(origin(row, line).y, data.segment === 1 ? -3 : row.height + 1)
        }
    }

    function test_theLineBelowStartsOneLevelInInAnOutline_data() {
        return [
            { tag: "flat", flat: true, x: -2 },
            { tag: "outline", flat: false, x: 16 }
        ]
    }

    function test_theLineBelowStartsOneLevelInInAnOutline(data) {
        QtHandler.setTreeItemSpacingX(18)
        var row = laidOut({ isFlatModel: data.flat, showDragOverMarkerInSegment: 2, showDragOverMarker: true })
        compare(origin(row, part(row, "dragOverMarkerFrameBelow")).x, data.x)
    }

    // Releases 400 ms apart are clicks; a sooner one is a double click,
    // which runs the double-click action alone.
    function test_clicksOnTheRow_data() {
        return [
            { tag: "autoshow off", autoshow: false,
              click: ["changeSelectionByIndex", "autoshowTaskInspector"] },
            { tag: "autoshow on", autoshow: true,
              click: ["changeSelectionByIndex", "autoshowTaskInspector", "showTaskInspector"] }
        ]
    }

    function test_clicksOnTheRow(data) {
        qmlGestureSeams.freezeClock()
        QtHandler.setAutoshowTaskInspector(data.autoshow)
        var row = laidOut({})
        qmlGestureSeams.advanceClock(1000)
        mouseClick(row, 300, row.height / 2)
        compare(QtHandler.callNames(), data.click)
        QtHandler.clear()
        qmlGestureSeams.advanceClock(399)
        mouseClick(row, 300, row.height / 2)
        compare(QtHandler.callNames(), ["itemDoubleClickDefaultBehaviour", "showTaskInspector"])
        QtHandler.clear()
        qmlGestureSeams.advanceClock(400)
        mouseClick(row, 300, row.height / 2)
        compare(QtHandler.callNames(), data.click)
    }

    function test_doubleClickAction_data() {
        return [
            { tag: "task, inspector", type: "", editor: 1, calls: ["itemDoubleClickDefaultBehaviour", "showTaskInspector"],
              editing: false },
            { tag: "task, in place", type: "", editor: 0, calls: ["itemDoubleClickDefaultBehaviour"], editing: true },
            { tag: "header", type: "P", editor: 0, calls: ["showLibraryInspector"], editing: false }
        ]
    }

    function test_doubleClickAction(data) {
        QtHandler.setItemDoubleClickDefaultBehaviour(data.editor)
        var row = laidOut({ itemType: data.type })
        row.handleDoubleClickAction()
        compare(QtHandler.callNames(), data.calls)
        compare(row.isEditing, data.editing)
        compare(part(row, "itemTitleInput").isActive, data.editing)
        verify(row.isSelected === data.editing)
    }
}
