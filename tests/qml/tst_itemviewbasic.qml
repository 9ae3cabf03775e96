import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The diagram node as the scene controller drives it: its height and look,
// selection and the title edit, the pointer and the drag, the pills, the
// footers and the markers.
DocumentTestCase {
    id: testCase
    name: "ItemViewBasic"
    width: 600
    height: 400

    Component {
        id: nodeComponent
        ItemViewBasic { x: 40; y: 30; itemUID: "T1"; itemModelIndex: "index of T1"; itemProjectUID: "P1" }
    }

    Component {
        id: elsewhereComponent
        Item { width: 10; height: 10 }
    }

    function createNode(properties) {
        var node = createItem(nodeComponent, properties)
        node.setTitle("Water the plants")
        return node
    }

    function laidOut(properties) {
        var node = createNode(properties)
        node.updateNodeLayout()
        return node
    }

    function callsNamed(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    // Every name the controller calls on a diagram node, and the text
    // commands it sends to the node being edited.
    function test_offersTheControllersFunctions_data() {
        return ["updateNodeLayout", "setCollapsedIndicatorStyle", "setTitle", "setStatus", "setRunstatus",
                "disableEditMode", "disableDragMode", "select", "deselect", "startEdit", "endEdit", "cancelDrag",
                "remove", "hasSelectedText", "selectedText", "deleteSelectedText", "pasteText", "selectAll",
                "undo", "redo", "isUndoAvailable", "isRedoAvailable"].map(function(name) {
            return { tag: name, name: name }
        })
    }

    function test_offersTheControllersFunctions(data) {
        compare(typeof createNode()[data.name], "function")
    }

    // Lines -1, 0 and 2 for a task and a header at scale 1 and 0.7: the
    // title alone, with the pills or the header footer, and with separator,
    // note and footer. Sizes held as integers are cut, as int properties do.
    function test_heightFromItsParts_data() {
        var rows = []
        var sizes = { 1: { title: 28, pills: 20, task: 39, header: 23, preview: 10 },
                      0.7: { title: 19, pills: 9 + 4.2, task: 27.3, header: 16.1, preview: 7 } }
        ;[1, 0.7].forEach(function(scale) {
            var s = sizes[scale]
            ;[["task", ""], ["header", "P"]].forEach(function(kind) {
                var task = kind[1] === ""
                var note = s.preview * 1.2 * 2
                rows.push({ tag: kind[0] + " x" + scale + " lines -1", type: kind[1], scale: scale, lines: -1,
                            height: s.title })
                rows.push({ tag: kind[0] + " x" + scale + " lines 0", type: kind[1], scale: scale, lines: 0,
                            height: s.title + (task ? s.pills : s.header) })
                rows.push({ tag: kind[0] + " x" + scale + " lines 2", type: kind[1], scale: scale, lines: 2,
                            height: s.title + (task ? s.pills + s.task : s.header) + 1 + note, note: note })
            })
        })
        return rows
    }

    function test_heightFromItsParts(data) {
        var node = laidOut({ pixelScaleFactor: data.scale, numberOfPreviewLines: data.lines, itemType: data.type,
                             itemNotePreview: "Bring the long hose and the watering can from the shed" })
        fuzzyCompare(node.height, data.height, 0.001)
        if (data.note !== undefined)
            fuzzyCompare(part(node, "note").height, data.note, 0.001)
        compare(node.width, Math.floor(300 * data.scale))
    }

    // Node style x marker style x text style x kind, colour code 3.
    function test_lookOfEachStyle_data() {
        var rows = []
        var kinds = [
            { tag: "task", type: "", uid: "T1" },
            { tag: "P", type: "P", uid: "P1" },
            { tag: "C", type: "C", uid: "C1" },
            { tag: "recently completed", type: "I", uid: "INTERNAL RECENTLY COMPLETED" },
            { tag: "deleted", type: "", uid: "T1", deleted: true }
        ]
        var tint = "#af7129"
        ;[0, 1, 2].forEach(function(nodeStyle) {
            [0, 1].forEach(function(markerStyle) {
                [0, 1].forEach(function(textStyle) {
                    kinds.forEach(function(kind) {
                        var frame = markerStyle === 0 ? tint : "white"
                        var label = textStyle === 0 ? "white" : "black"
                        var header = kind.type !== ""
                        if (nodeStyle !== 1 && header) {
                            frame = kind.type === "I" ? "transparent" : "#393a39"
                            label = "white"
                        }
                        if (nodeStyle === 1 && (markerStyle === 1 || kind.type === "I"))
                            frame = "transparent"
                        if (kind.deleted)
                            frame = "#80ff0000"
                        rows.push({ tag: "style " + nodeStyle + " marker " + markerStyle + " text " + textStyle
                                         + " " + kind.tag,
                                    nodeStyle: nodeStyle, markerStyle: markerStyle, textStyle: textStyle,
                                    type: kind.type, uid: kind.uid, deleted: kind.deleted === true,
                                    frame: frame, label: label, bar: markerStyle !== 0,
                                    radius: nodeStyle === 0 ? 3 : 0, opacity: kind.deleted ? 0.82 : 1 })
                    })
                })
            })
        })
        return rows
    }

    function test_lookOfEachStyle(data) {
        var node = laidOut({ nodeStyle: data.nodeStyle, colorMarkerStyle: data.markerStyle,
                             textColorStyle: data.textStyle, itemType: data.type, itemUID: data.uid,
                             itemDeleted: data.deleted, itemBackgroundColor: 3 })
        var frame = part(node, "widgetFrame")
        compareColor(frame.color, data.frame, "frame")
        fuzzyCompare(frame.opacity, data.opacity, 0.001)
        compareColor(node.labelColor, data.label, "label")
        compare(node.backgroundRadius, data.radius)
        compare(node.layoutBorderWidth, 0)
        var bar = part(node, "itemColorMarker")
        compare(bar.visible, data.bar)
        if (data.bar)
            compareColor(bar.color, "#af7129", "bar")
    }

    // A later colour code lays the node out again; code 0 hides the bar.
    function test_colourChangeLaysOutAgain() {
        var node = laidOut({ colorMarkerStyle: 1, itemBackgroundColor: 5 })
        verify(part(node, "itemColorMarker").visible)
        node.itemBackgroundColor = 0
        verify(!part(node, "itemColorMarker").visible)
        compareColor(part(node, "widgetFrame").color, "white")
    }

    function test_selection() {
        var node = laidOut()
        node.select(false)
        verify(node.isSelected && !node.isPartOfMultiselection)
        verify(part(node, "selectionMarker").visible)
        node.select(true)
        verify(node.isSelected && node.isPartOfMultiselection)
        node.deselect()
        verify(!node.isSelected && !node.isPartOfMultiselection)
        verify(!part(node, "selectionMarker").visible)
    }

    // Only the focus moves when the node already belongs to the selection.
    function test_changeSelectionToMe_data() {
        return [
            { tag: "unselected", selected: false, multi: false, calls: ["changeSelectionByIndex"] },
            { tag: "selected", selected: true, multi: false, calls: [] },
            { tag: "part of a multi-selection", selected: false, multi: true, calls: [] }
        ]
    }

    function test_changeSelectionToMe(data) {
        var node = laidOut({ isSelected: data.selected, isPartOfMultiselection: data.multi })
        node.changeSelectionToMe(Qt.ShiftModifier)
        compare(QtHandler.callNames(), data.calls)
        if (data.calls.length > 0)
            compare(QtHandler.calls()[0].args.slice(0, 3), ["", "index of T1", Qt.ShiftModifier])
        verify(node.activeFocus)
    }

    function editedNode() {
        var node = laidOut()
        node.startEdit()
        verify(node.isEditing)
        var field = part(node, "itemTitleInput").textField
        verify(field !== null && field.activeFocus)
        return node
    }

    function typeTitle(node, text) {
        var field = part(node, "itemTitleInput").textField
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Return, a focus loss and a deselect commit the typed title once;
    // Escape restores the stored one and reports nothing.
    function test_endOfAnEdit_data() {
        return [
            { tag: "Return", end: function(node) { keyClick(Qt.Key_Return) }, commits: true },
            { tag: "focus loss", end: function(node) { createItem(elsewhereComponent).forceActiveFocus() },
              commits: true },
            { tag: "deselect", end: function(node) { node.deselect() }, commits: true },
            { tag: "Escape", end: function(node) { keyClick(Qt.Key_Escape) }, commits: false }
        ]
    }

    function test_endOfAnEdit(data) {
        var node = editedNode()
        typeTitle(node, "Feed")
        data.end(node)
        var commits = callsNamed("dataChangedByIndex")
        compare(commits.length, data.commits ? 1 : 0)
        if (data.commits)
            compare(commits[0].args, ["index of T1", "", "name", "Feed"])
        verify(!node.isEditing)
        compare(part(node, "itemTitleInput").text, "Water the plants")
    }

    // After a stored rename the previous title is a change again; a commit
    // the controller refuses leaves the stored title on screen.
    function test_editsCompareWithTheStoredTitle() {
        var node = editedNode()
        typeTitle(node, "Feed")
        keyClick(Qt.Key_Return)
        node.itemTitle = "Feed"
        QtHandler.clear()
        node.startEdit()
        typeTitle(node, "Water the plants")
        keyClick(Qt.Key_Return)
        compare(callsNamed("dataChangedByIndex").length, 1)
        compare(part(node, "itemTitleInput").text, "Feed")
        node.startEdit()
        keyClick(Qt.Key_Return)
        compare(callsNamed("dataChangedByIndex").length, 1, "an unchanged title is not sent")
    }

    function test_textCommandsActOnTheTitle() {
        var node = editedNode()
        compare(part(node, "itemTitleInput").textField.maximumLength, 255, "a name editor")
        node.selectAll()
        verify(node.hasSelectedText())
        compare(node.selectedText(), "Water the plants")
        node.pasteText("Feed")
        compare(part(node, "itemTitleInput").textField.text, "Feed")
        verify(node.isUndoAvailable())
        node.undo()
        compare(part(node, "itemTitleInput").textField.text, "Water the plants")
    }

    function test_readOnlyTitleStaysClosed() {
        var node = laidOut({ itemIsReadOnly: true })
        node.startEdit()
        var field = part(node, "itemTitleInput").textField
        verify(field === null || !field.visible)
    }

    function test_headerNodesTakeNoClicks() {
        var node = laidOut({ itemType: "P" })
        verify(!part(node, "itemMouseArea").visible)
        verify(!part(node, "itemRightMouseArea").visible)
        mouseClick(node, 20, 10)
        mouseDoubleClickSequence(node, 20, 10)
        mouseClick(node, 20, 10, Qt.RightButton)
        compare(QtHandler.callNames(), [])
    }

    // A press starts the marker; a click selects; the priority button only
    // selects; a right click selects and opens the menu at the node.
    function test_clicks() {
        var node = laidOut({ numberOfPreviewLines: 0 })
        mouseClick(node, 150, 10)
        compare(QtHandler.callNames(), ["initDropTargetMarker", "removeMapDropTargetMarker", "changeSelectionByIndex"])
        compare(QtHandler.calls()[0].args.slice(0, 2), [150, 10])
        QtHandler.clear()
        mouseClick(part(node, "itemPriorityButton"))
        verify(QtHandler.callNames().indexOf("changeSelectionByIndex") >= 0)
        verify(QtHandler.callNames().every(function(name) { return name.indexOf("Priority") < 0 }))
        QtHandler.clear()
        mouseClick(node, 150, 10, Qt.RightButton)
        compare(QtHandler.callNames(), ["changeSelectionByIndex", "showContextMenu"])
        compare(QtHandler.calls()[1].args, [150, 10, 40, 30, "index of T1"])
    }

    function test_doubleClickBySetting_data() {
        return [
            { tag: "inspector", editor: 1, calls: ["itemDoubleClickDefaultBehaviour", "showTaskInspector"],
              editing: false },
            { tag: "in place", editor: 0, calls: ["itemDoubleClickDefaultBehaviour"], editing: true }
        ]
    }

    function test_doubleClickBySetting(data) {
        QtHandler.setItemDoubleClickDefaultBehaviour(data.editor)
        var node = laidOut()
        mouseDoubleClickSequence(node, 150, 10)
        var names = QtHandler.callNames().filter(function(name) {
            return name === "itemDoubleClickDefaultBehaviour" || name === "showTaskInspector"
        })
        compare(names, data.calls)
        compare(node.isEditing, data.editing)
    }

    // A real drag: the timer runs exactly while it does, moves report the
    // parent's coordinates, and the release drops the node.
    function test_dragReportsToTheController() {
        var node = laidOut()
        var timer = part(node, "dragScrollTimer")
        mousePress(node, 100, 10)
        verify(!timer.running)
        for (var step = 1; step <= 6; ++step)
            mouseMove(node, 100 + 10 * step, 10 + 5 * step)
        verify(node.inDragOperation)
        verify(timer.running)
        compare(part(node, "itemViewDragFrame").parent, node.parent)
        var moves = callsNamed("updateMapDropTargetMarker")
        verify(moves.length > 0)
        var last = moves[moves.length - 1].args
        compare([last[0], last[1]], [40 + 160, 30 + 40])
        compare(part(node, "itemViewDragFrame").mpx, 200)
        tryVerify(function() { return callsNamed("dragScrollTrigger").length > 0 })
        mouseRelease(node, 160, 40)
        var names = QtHandler.callNames()
        verify(names.indexOf("initMapDragSource") >= 0)
        compare(names.slice(names.indexOf("removeMapDropTargetMarker")),
                ["removeMapDropTargetMarker", "dropNodeAt", "setInDragModeForContainer"])
        verify(!node.inDragOperation)
        verify(!timer.running)
    }

    function test_releaseWithoutDragNeverDrops() {
        var node = laidOut()
        mousePress(node, 100, 10)
        mouseRelease(node, 100, 10)
        compare(callsNamed("dropNodeAt").length, 0)
        compare(callsNamed("removeMapDropTargetMarker").length, 1)
    }

    function test_readOnlyNodeDoesNotDrag() {
        var node = laidOut()
        node.disableDragMode()
        mousePress(node, 100, 10)
        for (var step = 1; step <= 6; ++step)
            mouseMove(node, 100 + 10 * step, 10)
        verify(!node.inDragOperation)
        mouseRelease(node, 160, 10)
        compare(callsNamed("dropNodeAt").length, 0)
    }

    function test_cancelDragStopsAndTellsTheContainer() {
        var node = laidOut()
        node.inDragOperation = true
        verify(part(node, "dragScrollTimer").running)
        QtHandler.clear()
        node.cancelDrag()
        verify(!node.inDragOperation)
        verify(!part(node, "dragScrollTimer").running)
        compare(QtHandler.calls()[QtHandler.calls().length - 1].args, [false])
        compare(QtHandler.callNames()[QtHandler.callNames().length - 1], "setInDragModeForContainer")
    }

    function test_dragDataByKind_data() {
        return [
            { tag: "task", type: "", multi: false,
              keys: ["vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"],
              data: { "vantorelle/aiitems_id": "T1", "vantorelle/drag/source/aiprojects_uid": "P1",
                      "vantorelle/drag/source/type": 3 } },
            { tag: "I", type: "I", multi: false,
              keys: ["vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"],
              data: { "vantorelle/drag/source/aiprojects_uid": "P1", "vantorelle/drag/source/type": 3 } },
            { tag: "other header", type: "P", multi: false, keys: [], data: {} },
            { tag: "multiple selection", type: "", multi: true, keys: ["kd-action", "kd-uid-0"],
              data: { "kd-action": "MOVE TASKS", "kd-uid-0": "T1" } }
        ]
    }

    function test_dragDataByKind(data) {
        QtHandler.setMultiSelectionDragData({ "kd-action": "MOVE TASKS", "kd-uid-0": "T1" })
        var node = laidOut({ itemType: data.type, isPartOfMultiselection: data.multi, currentProjectType: 3 })
        compare(node.composeDragKeys(), data.keys)
        compare(Object.keys(node.composeDragMimeData()), Object.keys(data.data))
        compare(node.composeDragMimeData(), data.data)
        QtHandler.setMultiSelectionDragData({})
    }

    // Progress 1 shows no circle; the project and lane pills act only
    // outside their own project, and both lead to the project.
    function test_pills_data() {
        return [
            { tag: "progress 1", progress: 1, list: "P9", circle: false, action: true },
            { tag: "progress 2", progress: 2, list: "P9", circle: true, action: true },
            { tag: "in its own project", progress: 50, list: "P1", circle: true, action: false }
        ]
    }

    function test_pills(data) {
        var node = laidOut({ numberOfPreviewLines: 0, itemProgress: data.progress, itemProjectName: "Garden",
                             itemKanbanUID: "L1", itemKanbanName: "Doing", itemCurrentListUID: data.list })
        verify(waitForRendering(node))
        compare(part(node, "progressPillRect").visible, data.circle)
        ;["projectPill", "kanbanPill"].forEach(function(name) {
            var pill = part(node, name)
            compare(pill.pillActionEnabled, data.action, name)
            QtHandler.clear()
            mouseClick(pill)
            compare(callsNamed("goToProject").map(function(call) { return call.args[0] }),
                    data.action ? ["P1"] : [], name)
        })
    }

    function test_laneNeedsNameAndUid_data() {
        return [{ tag: "both", uid: "L1", name: "Doing", shown: true },
                { tag: "no uid", uid: "", name: "Doing", shown: false },
                { tag: "no name", uid: "L1", name: "", shown: false }]
    }

    function test_laneNeedsNameAndUid(data) {
        var node = laidOut({ numberOfPreviewLines: 0, itemKanbanUID: data.uid, itemKanbanName: data.name })
        compare(part(node, "kanbanPillRect").visible, data.shown)
    }

    // The left date cell holds the start date, the middle one the review
    // date; the duration cell's 2 is not scaled.
    function test_taskFooter_data() {
        return [1, 0.7, 2].map(function(scale) { return { tag: "x" + scale, scale: scale } })
    }

    function test_taskFooter(data) {
        var node = laidOut({ numberOfPreviewLines: 2, pixelScaleFactor: data.scale, itemStartDTS: "1/3/27",
                             itemReviewDTS: "2/3/27 9:00", itemEndDTS: "3/3/27", itemProgress: 40 })
        compare(part(node, "reviewDTSHR").text, "1/3/27")
        compare(part(node, "startDTSHR").text, "2/3/27 9:00")
        compare(part(node, "endDTSHR").text, "3/3/27")
        compare(part(node, "durationHR").text, "-")
        compare(part(node, "progressHR").text, "40 %")
        var half = node.width / 2
        fuzzyCompare(part(node, "durationHR").width, half - 2, 0.001)
        fuzzyCompare(part(node, "progressHR").width, half - 2 * data.scale, 0.001)
        verify(!part(node, "projectFooterSection").visible)
    }

    function test_headerFooter() {
        var node = laidOut({ itemType: "P", numberOfPreviewLines: 0, itemStartDTS: "1/3/27", itemEndDTS: "9/3/27" })
        verify(part(node, "projectFooterSection").visible)
        verify(!part(node, "taskFooterSection").visible)
        compare(part(node, "pstartDTSHR").text, "1/3/27")
        compare(part(node, "pendDTSHR").text, "9/3/27")
        compareColor(part(node, "pstartDTSHR").color, "white")
        node.numberOfPreviewLines = 1
        compareColor(part(node, "titleToContentSeparatorLine_").color, "transparent")
    }

    // The controller's highlight: segment 0 only, never on the dragged
    // node, never on "winrt".
    function test_targetHighlight_data() {
        return [
            { tag: "segment 0", os: "windows", segment: 0, dragged: false, shown: true },
            { tag: "segment 1", os: "windows", segment: 1, dragged: false, shown: false },
            { tag: "segment 2", os: "windows", segment: 2, dragged: false, shown: false },
            { tag: "dragged node", os: "windows", segment: 0, dragged: true, shown: false },
            { tag: "winrt", os: "winrt", segment: 0, dragged: false, shown: false }
        ]
    }

    function test_targetHighlight(data) {
        qmlTestHarness.usePlatform(data.os)
        var node = laidOut({ nodeStyle: 2 })
        node.showDragOverMarkerInSegment = data.segment
        node.inDragOperation = data.dragged
        node.showDragOverMarker = true
        var frame = part(node, "dragOverMarkerFrame")
        compare(frame.visible, data.shown)
        compare(frame.inset, -2)
        compare(part(node, "selectionMarker").inset, -2)
    }

    function test_insetsHeldAsIntegers() {
        var node = laidOut({ nodeStyle: 0, pixelScaleFactor: 1.5 })
        compare(part(node, "dragOverMarkerFrame").inset, -1)
        compare(part(node, "selectionMarker").inset, -1)
    }

    Component {
        id: dragSourceComponent
        Rectangle {
            property var myItemView
            width: 20; height: 20
            Drag.active: false
        }
    }

    // On "winrt" the node takes drops itself: a node's drag frame moves its
    // node, a foreign drop only clears the highlight.
    function test_winrtDropArea_data() {
        return [{ tag: "node source", node: true }, { tag: "foreign drop", node: false }]
    }

    function test_winrtDropArea(data) {
        qmlTestHarness.usePlatform("winrt")
        var target = laidOut()
        var drop = part(target, "itemDropArea_")
        verify(drop.visible)
        var source = createItem(dragSourceComponent, { x: 60, y: 40 })
        if (data.node)
            source.myItemView = createNode({ itemUID: "T2", x: 400, y: 300 })
        source.Drag.active = true
        tryVerify(function() { return drop.inDragOverOperation })
        verify(part(target, "itemDropAreaDragOverMarker_").visible)
        source.Drag.drop()
        verify(!drop.inDragOverOperation)
        var drops = callsNamed("dropNodeOnNode")
        compare(drops.length, data.node ? 1 : 0)
        if (data.node)
            compare(drops[0].args.slice(1), ["T1", "P1"])
    }

    function test_dropAreaOnlyOnWinrt() {
        verify(!part(laidOut(), "itemDropArea_").visible)
    }

    // Style 1 sits on the top-left corner, style 0 left of the node; the
    // picture follows the state and a click asks to fold or unfold.
    function test_expandButton_data() {
        return [
            { tag: "style 1 collapsed", style: 1, collapsed: true, x: -7, y: -7, picture: "TreeExpand14px",
              call: "expandItem" },
            { tag: "style 1 expanded", style: 1, collapsed: false, x: -7, y: -7, picture: "TreeCollapse14px",
              call: "collapseItem" },
            { tag: "style 0", style: 0, collapsed: false, x: -16, y: 7, picture: "TreeCollapse14px",
              call: "collapseItem" }
        ]
    }

    function test_expandButton(data) {
        var node = laidOut({ itemHasChildren: true, itemIsCollapsed: data.collapsed })
        node.setCollapsedIndicatorStyle(data.style)
        var button = part(node, "expandCollapseIndicator")
        verify(button.visible)
        compare(button.x, data.x)
        compare(button.y, data.y)
        compare(String(part(node, "expandCollapseImage").source), "qrc:/Elements/png/" + data.picture + ".png")
        mouseClick(button)
        compare(QtHandler.callNames(), [data.call])
        compare(QtHandler.calls()[0].args, ["T1", "P1"])
        node.itemHasChildren = false
        verify(!button.visible)
    }
}
