import QtQuick 2.10
import QtTest 1.2

// Drags over the task area and what a drop becomes: the drop area's gate,
// the drop-target marker calls, the auto-scroll zones near the edges, the
// debug overlay, and the dispatch of each drop by its formats (drags from
// other programs, sent with no source item) or by its dragged item (drags
// inside the scene, started by a Drag of this test).
DocumentTestCase {
    id: testCase
    name: "MapExtContainerDrops"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        QtHandler.setDebugMode(false)
    }

    function createContainer(platform, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        var map = part(root, "mapContainer")
        map.width = 3000
        map.height = 3000
        QtHandler.clear()
        return root
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function closingLineWritten() {
        return qmlTestHarness.traceLines().indexOf("QML::MapExtContainer::mapDropArea V4 onDropped processed.") >= 0
    }

    // ------------------------------------------------------------ the gate

    function test_hiddenAreaTakesNoDrag_data() {
        return [
            { tag: "drops off", acceptDrop: false, validTarget: true },
            { tag: "no valid target", acceptDrop: true, validTarget: false }
        ]
    }

    function test_hiddenAreaTakesNoDrag(data) {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        var flickable = part(root, "flickableItem")
        flickable.contentY = 100
        root.acceptDrop = data.acceptDrop
        root.isValidDropTarget = data.validTarget
        compare(area.visible, false)
        verify(!qmlPointerEvents.dragEnter(area, 300, 101, { "text/plain": "x" }))
        verify(!qmlPointerEvents.dragMove(area, 300, 101))
        verify(!qmlPointerEvents.drop(area, 300, 101))
        compare(recorded(), [])
        compare(flickable.contentY, 100)
    }

    function test_entryThenExit() {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        verify(qmlPointerEvents.dragEnter(area, 300, 340, { "text/plain": "x" }))
        qmlPointerEvents.dragLeave(area)
        compare(recorded(), ["removeDropTargetMarker", "initDropTargetMarker(300,340,)", "removeDropTargetMarker"])
        compare(QtHandler.calls()[1].args[2], null, "a drag from another program has no item")
    }

    function test_dragIsTakenAsAMove() {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        verify(qmlPointerEvents.dragEnter(area, 300, 340, { "text/plain": "x" }))
        verify(qmlPointerEvents.dragMove(area, 310, 340))
        compare(qmlPointerEvents.lastAction(), Qt.MoveAction)
        qmlPointerEvents.dragLeave(area)
    }

    // ------------------------------------------------------- marker and zones

    function test_markerLeavesOutASideFilterBar_data() {
        return [
            { tag: "no filter bar", platform: "windows", width: 1000, height: 800, bar: false, shift: false },
            { tag: "filter bar at the left", platform: "windows", width: 1000, height: 800, bar: true, shift: true },
            { tag: "filter bar across the top", platform: "android", width: 400, height: 800, bar: true, shift: false }
        ]
    }

    function test_markerLeavesOutASideFilterBar(data) {
        var root = createContainer(data.platform, data.width, data.height)
        var area = part(root, "mapDropArea")
        var filterBar = part(root, "mapFilterBar")
        part(root, "flickableItem").contentY = 0
        filterBar.visible = data.bar
        verify(qmlPointerEvents.dragEnter(area, 250, 300, { "text/plain": "x" }))
        verify(qmlPointerEvents.dragMove(area, 250, 300))
        qmlPointerEvents.dragLeave(area)
        var markers = QtHandler.calls().filter(function(call) { return call.name.indexOf("DropTargetMarker") > 0 })
        compare(markers[1].args[0], 250, "the entry is never corrected")
        compare(markers[2].name, "updateDropTargetMarker")
        compare(markers[2].args.slice(0, 2), [data.shift ? 250 - filterBar.width : 250, 300])
    }

    // The step is the margin less the pointer's distance from the edge,
    // strict at the zones' inner borders.
    function test_autoScrollZones_data() {
        var rows = []
        ;[1, 2].forEach(function(scale) {
            var m = 32 * scale
            rows.push({ tag: "at the top, S " + scale, scale: scale, depth: 0, shift: -m })
            rows.push({ tag: "inside the upper zone, S " + scale, scale: scale, depth: m - 1, shift: -1 })
            rows.push({ tag: "upper border, S " + scale, scale: scale, depth: m, shift: 0 })
            rows.push({ tag: "middle, S " + scale, scale: scale, depth: 200, shift: 0 })
            rows.push({ tag: "lower border, S " + scale, scale: scale, fromBottom: m, shift: 0 })
            rows.push({ tag: "inside the lower zone, S " + scale, scale: scale, fromBottom: m - 1, shift: 1 })
            rows.push({ tag: "at the bottom, S " + scale, scale: scale, fromBottom: 0, shift: m })
        })
        return rows
    }

    function test_autoScrollZones(data) {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        var root = createContainer()
        var area = part(root, "mapDropArea")
        var flickable = part(root, "flickableItem")
        var height = part(root, "mapScrollView").height
        flickable.contentY = 500
        var y = data.fromBottom === undefined ? 500 + data.depth : 500 + height - data.fromBottom
        verify(qmlPointerEvents.dragEnter(area, 300, y, { "text/plain": "x" }))
        compare(flickable.contentY, 500, "the entry scrolls nothing")
        verify(qmlPointerEvents.dragMove(area, 300, y))
        compare(flickable.contentY, 500 + data.shift)
        qmlPointerEvents.dragLeave(area)
    }

    // Neither end of the content is passed, however long the drag is held.
    function test_autoScrollStopsAtTheEnds() {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        var flickable = part(root, "flickableItem")
        var height = part(root, "mapScrollView").height
        var end = flickable.contentHeight + flickable.bottomMargin - flickable.height
        flickable.contentY = 10
        verify(qmlPointerEvents.dragEnter(area, 300, 10, { "text/plain": "x" }))
        verify(qmlPointerEvents.dragMove(area, 300, 10))
        compare(flickable.contentY, 0)
        qmlPointerEvents.dragLeave(area)

        flickable.contentY = end - 10
        for (var i = 0; i < 3; ++i) {
            var bottom = flickable.contentY + height
            if (i === 0)
                verify(qmlPointerEvents.dragEnter(area, 300, bottom, { "text/plain": "x" }))
            verify(qmlPointerEvents.dragMove(area, 300, bottom))
            compare(flickable.contentY, end)
        }
        qmlPointerEvents.dragLeave(area)
    }

    function test_debugOverlay() {
        var root = createContainer()
        var overlay = part(root, "mapDropAreaDebugOverlay_")
        compare(overlay.visible, false)
        QtHandler.setDebugMode(true)
        root = createContainer()
        overlay = part(root, "mapDropAreaDebugOverlay_")
        compare(overlay.visible, true)
        compareColor(overlay.color, "#4000ffff")
        part(root, "mapDocument").transform[0].xScale = 1.5
        compareColor(overlay.color, "#40ffff00", "yellow while the pinch preview scales")
    }

    // ------------------------------------------------ dispatch by formats

    function outlookFormats(except) {
        var formats = {}
        ;["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
          "FileGroupDescriptorW", "FileContents", "Object Descriptor"].forEach(function(name) {
            if (name !== except)
                formats["application/x-qt-windows-mime;value=\"" + name + "\""] = "mail"
        })
        return formats
    }

    function withFormats(formats, more) {
        for (var key in more)
            formats[key] = more[key]
        return formats
    }

    // Tasks "U0", "U1", ... each under its index, all counted.
    function selection(size) {
        var formats = { "kd-uidcount": String(size) }
        for (var i = 0; i < size; ++i)
            formats["kd-uid-" + i] = "U" + i
        return formats
    }

    function uidList(size) {
        var uids = []
        for (var i = 0; i < size; ++i)
            uids.push("U" + i)
        return uids.join(",")
    }

    function test_dispatchByFormats_data() {
        return [
            { tag: "task with a uri-list", formats: { "vantorelle/aiitems_id": "T-1",
                  "vantorelle/drag/source/aiprojects_uid": "P-1", "text/uri-list": "file:///tmp/a" },
              call: "dropItemOnMap(410,520,,T-1,P-1)", accepted: true },
            { tag: "task without its project", formats: { "vantorelle/aiitems_id": "T-1" },
              call: "dropItemOnMap(410,520,,T-1,)", accepted: true },
            { tag: "context", formats: { "vantorelle/aicontexts_uid": "C-1", "text/plain": "Home" },
              call: "dropContextOnMap(410,520,C-1)", accepted: true },
            { tag: "project", formats: { "vantorelle/aiprojects_uid": "P-2" },
              call: "dropProjectOnMap(410,520,P-2)", accepted: true },
            { tag: "calendar entry", formats: { "vantorelle/aicalendar_entry_notes": "entry data",
                  "application/x-kandrovell-url-name-list": "Dentist" },
              call: "dropKDCALOnMap(410,520,entry data,Dentist)", accepted: true },
            { tag: "outlook mail", formats: outlookFormats(""),
              call: "dropOutlookMailOnMap(410,520)", accepted: true },
            { tag: "outlook without its item", formats: withFormats(outlookFormats("RenPrivateItem"),
                  { "text/uri-list": "file:///tmp/mail.msg\r\n", "application/x-kandrovell-public-url-name": "Mail" }),
              call: "dropURLOnMap(410,520,file:///tmp/mail.msg\r\n,,,,Mail)", accepted: true },
            { tag: "selection with gaps", formats: { "kd-uidcount": "3", "kd-uid-0": "A", "kd-uid-2": "C",
                  "kd-uid-3": "past the count", "kd-uid-01": "not an index" },
              call: "dropMultiSelectionUIDsOnMap(410,520,3,A,C)", accepted: true },
            { tag: "selection with a non-numeric count", formats: { "kd-uidcount": "many", "kd-uid-0": "A" },
              call: "dropMultiSelectionUIDsOnMap(410,520,many,)", accepted: true },
            { tag: "selection with a huge count", formats: { "kd-uidcount": "2000000000", "kd-uid-1": "B",
                  "kd-uid-0": "A" },
              call: "dropMultiSelectionUIDsOnMap(410,520,2000000000,A,B)", accepted: true },
            { tag: "selection of 1,500 tasks with a uri-list", formats: withFormats(selection(1500),
                  { "text/uri-list": "file:///tmp/a.txt\r\n" }),
              call: "dropMultiSelectionUIDsOnMap(410,520,1500," + uidList(1500) + ")", accepted: true },
            { tag: "links with names", formats: { "application/x-kandrovell-url-name-list": "Site",
                  "text/uri-list": "https://example.org\r\n", "text/plain": "a note" },
              call: "dropURLOnMap(410,520,https://example.org\r\n,Site,,,a note)", accepted: true },
            { tag: "uri-list", formats: { "text/uri-list": "file:///tmp/a.txt\r\n", "text/plain": "ignored",
                  "application/x-kandrovell-public-url-name": "A file" },
              call: "dropURLOnMap(410,520,file:///tmp/a.txt\r\n,,,,A file)", accepted: true },
            { tag: "promised files", formats: { "application/x-kandrovell-promised-file-urls": "enc",
                  "application/x-kandrovell-promised-file-url-count": "2",
                  "application/x-kandrovell-promised-file-content-type": "image/png" },
              call: "dropPromisedFileOnMap(410,520,2,image/png,enc)", accepted: true },
            { tag: "UniformResourceLocatorW alone", formats: { "UniformResourceLocatorW": "https://example.org" },
              call: "", accepted: false },
            { tag: "plain text alone", formats: { "text/plain": "some words" }, call: "", accepted: false, closing: true }
        ]
    }

    function test_dispatchByFormats(data) {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        part(root, "flickableItem").contentY = 300
        verify(qmlPointerEvents.dragEnter(area, 410, 520, data.formats))
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        compare(qmlPointerEvents.drop(area, 410, 520), data.accepted)
        compare(recorded(), ["removeDropTargetMarker"].concat(data.call ? [data.call] : []))
        verify(closingLineWritten())
        if (data.call.indexOf("dropURLOnMap") === 0)
            compare(QtHandler.calls()[1].args[5], "", "the model type goes as an empty text")
    }

    // The long lines of a drop are built only while the trace is written,
    // and then they are all there.
    function test_selectionDropTracesEachTaskWhileTracing() {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        qmlTestHarness.traceDocuments(true)
        verify(qmlPointerEvents.dragEnter(area, 410, 520, { "kd-uidcount": "2", "kd-uid-0": "A", "kd-uid-1": "B" }))
        verify(qmlPointerEvents.drop(area, 410, 520))
        var lines = qmlTestHarness.traceLines()
        verify(lines.indexOf("DROPPED: A") >= 0 && lines.indexOf("DROPPED: B") >= 0, lines.join("\n"))
        verify(lines.some(function(line) {
            return line.indexOf("QML::MapExtContainer::mapDropArea V4 onDropped ") === 0 && line.indexOf("kd-uid-1") > 0
        }), lines.join("\n"))
        verify(lines.some(function(line) {
            return line.indexOf("QML::MapExtContainer::mapDropArea V4 onEntered ") === 0 && line.indexOf("kd-uidcount") > 0
        }), lines.join("\n"))
    }

    function test_refusedDropStillClearsTheMarker() {
        var root = createContainer()
        var area = part(root, "mapDropArea")
        verify(qmlPointerEvents.dragEnter(area, 410, 520, { "vantorelle/aiitems_id": "T-1" }))
        root.acceptDrop = false
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        // Hidden now, the area still hears the drop of the drag it took.
        verify(!qmlPointerEvents.drop(area, 410, 520))
        compare(recorded(), ["removeDropTargetMarker"])
        verify(!closingLineWritten())
    }

    // ------------------------------------------- dispatch by dragged item

    Component {
        id: dragSourceComponent
        Item {
            property string mySourceType: ""
            property string myName: "Dragged"
            property string myUID: "U-1"
            property string myProjectUID: "P-1"
            property point _globalDragPosition: Qt.point(640, 480)
            property var myItemView: itemView
            property int mpx: 77
            property int mpy: 88
            width: 10
            height: 10
            Item { id: itemView; objectName: "draggedItemView" }
        }
    }

    // A drop handed to the controller is accepted as a move, so the
    // dragged item knows it was taken; one nothing takes is refused.
    function test_dispatchByItem_data() {
        return [
            { tag: "card", type: "K", platform: "windows", style: 4,
              call: "dropItemOnKanban(640,480,SOURCE,U-1,P-1)", hidden: true, accepted: true },
            { tag: "lane", type: "L", platform: "windows", style: 4,
              call: "dropSwimLaneOnKanban(640,480,SOURCE,U-1)", hidden: true, accepted: true },
            { tag: "task in the list", type: "T", keys: ["vantorelle/aiitems_id"], platform: "windows", style: 2,
              call: "dropItemOnMap(300,340,SOURCE,U-1,P-1)", hidden: true, accepted: true },
            { tag: "task in a mind map on windows", type: "T", keys: ["vantorelle/aiitems_id"], platform: "windows",
              style: 0, call: "", hidden: true, accepted: false },
            { tag: "task in a mind map on android", type: "T", keys: ["vantorelle/aiitems_id"], platform: "android",
              style: 0, call: "dropNodeAt(VIEW,77,88,false)", hidden: true, accepted: true },
            { tag: "task in a work breakdown on android", type: "T", keys: ["vantorelle/aiitems_id"],
              platform: "android", style: 1, call: "dropNodeAt(VIEW,77,88,false)", hidden: true, accepted: true },
            { tag: "task on a board on android", type: "T", keys: ["vantorelle/aiitems_id"], platform: "android",
              style: 4, call: "", hidden: true, accepted: false },
            { tag: "unknown item", type: "", platform: "windows", style: 2, call: "", hidden: false, closing: true,
              accepted: false }
        ]
    }

    function test_dispatchByItem(data) {
        var root = createContainer(data.platform)
        var area = part(root, "mapDropArea")
        part(root, "mapExtTopBar").currentMapStyle = data.style
        part(root, "flickableItem").contentY = 0
        var at = area.mapToItem(testCase, 300, 340)
        var source = createTemporaryObject(dragSourceComponent, testCase,
                                           { x: at.x, y: at.y, mySourceType: data.type })
        source.Drag.keys = data.keys || []
        source.Drag.active = true
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        compare(source.Drag.drop(), data.accepted ? Qt.MoveAction : Qt.IgnoreAction)
        var calls = QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.map(function(arg) {
                return arg === source ? "SOURCE" : arg === source.myItemView ? "VIEW" : arg
            }).join(",") + ")" : call.name
        })
        compare(calls, ["removeDropTargetMarker"].concat(data.call ? [data.call] : []))
        compare(source.visible, !data.hidden)
        compare(closingLineWritten(), !!data.closing)
    }
}
