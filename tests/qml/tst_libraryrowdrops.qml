import QtQuick 2.10
import QtTest 1.2

// Drops onto a library row under a host of its own, outside the deck: the
// current row in each library section and the older focus row on the
// Inbox and on another list. One table of drags from other programs gives
// the one call each target makes and whether it takes the drop; the
// drag-over marker, the drop mode and drags started inside the program
// follow.
DocumentTestCase {
    id: testCase
    name: "LibraryRowDrops"
    width: 400
    height: 200

    readonly property string gridRowUrl: "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"
    readonly property string focusRowUrl: "qrc:/QMLUI/Map/DeckViews/MenuFocusItemView.qml"

    Component { id: hostComponent; LibraryCellHost {} }

    Component {
        id: taskDragComponent
        Item {
            property string myUID: "T-9"
            property string myName: "Task 9"
            property string myProjectUID: "P-0"
            property bool dragging: false
            width: 10
            height: 10
            Drag.keys: ["vantorelle/aiitems_id"]
            Drag.active: dragging
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5
        }
    }

    // Current rows name their section as the model type; the older row
    // always 0.
    readonly property var targets: [
        { tag: "section 0", url: gridRowUrl, uid: "F-1", type: 0, set: { librarySection: 0, itemUID: "F-1" } },
        { tag: "section 1", url: gridRowUrl, uid: "P-1", type: 1, set: { librarySection: 1, itemUID: "P-1" } },
        { tag: "section 2", url: gridRowUrl, uid: "C-1", type: 2, set: { librarySection: 2, itemUID: "C-1" } },
        { tag: "older Inbox", url: focusRowUrl, uid: "GLOBAL INBOX", type: 0, older: true, inbox: true },
        { tag: "older other", url: focusRowUrl, uid: "F-2", type: 0, older: true }
    ]

    function createRow(target) {
        var host = createTemporaryObject(hostComponent, testCase, target.set || {})
        verify(host !== null)
        if (target.older)
            host.setSource(target.url, { itemUID: target.uid })
        else
            host.source = target.url
        verify(host.item !== null, "the row could not be created")
        verify(waitForRendering(host.item))
        return host
    }

    // The current row's marker is its loader's, the older row's its own.
    function marker(host, target) {
        return target.older ? host.item.showDragOverMarker : host.showDragOverMarker
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.name + "(" + call.args.join(",").replace(/\r\n/g, "\n") + ")"
        })
    }

    function outlook(except) {
        var formats = {}
        ;["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
          "FileGroupDescriptorW", "FileContents", "Object Descriptor"].forEach(function(name) {
            if (name !== except)
                formats["application/x-qt-windows-mime;value=\"" + name + "\""] = "mail"
        })
        return formats
    }

    // A selection of `size` tasks "U0", "U1", ... under the count text.
    function selection(size, count) {
        var formats = { "kd-uidcount": count }
        for (var i = 0; i < size; ++i)
            formats["kd-uid-" + i] = "U" + i
        return formats
    }

    function uidsBelow(count) {
        var uids = []
        for (var i = 0; i < count; ++i)
            uids.push("U" + i)
        return uids.join(",")
    }

    // "$uid" and "$type" stand for the target's entry and model type. A
    // row without `older` behaves so on the older Inbox row too, and the
    // older row on another list refuses it; a task drag differs there.
    readonly property var drops: [
        { tag: "task with a uri-list", formats: { "vantorelle/aiitems_id": "T-1", "text/uri-list": "file:///tmp/a",
              "vantorelle/drag/source/aiprojects_uid": "P-0" },
          call: "dropItemOnMap(-1,-1,,T-1,$uid,$type)", accepted: true,
          olderInbox: "moveAIItemToAIProject(T-1,GLOBAL INBOX,P-0)", olderOther: "", olderAccepted: true },
        { tag: "task without source", formats: { "vantorelle/aiitems_id": "T-2" },
          call: "dropItemOnMap(-1,-1,,T-2,$uid,$type)", accepted: true,
          olderInbox: "moveAIItemToAIProject(T-2,GLOBAL INBOX,)", olderOther: "", olderAccepted: true },
        { tag: "calendar entry", formats: { "vantorelle/aicalendar_entry_notes": "entry",
              "application/x-kandrovell-url-name-list": "Dentist" },
          call: "dropKDCALOnMap(30,12,entry,Dentist,$uid,$type)", accepted: true },
        { tag: "outlook mail", formats: outlook(""), call: "dropOutlookMailOnMap(30,12,$uid,$type)", accepted: true },
        { tag: "six outlook formats", formats: outlook("FileContents"), call: "", accepted: false },
        { tag: "selection with a gap", formats: { "kd-uidcount": "3", "kd-uid-0": "A", "kd-uid-2": "C" },
          call: "dropMultiSelectionUIDsOnMap(30,12,3,A,C,$uid,$type)", accepted: true },
        { tag: "selection past nine", formats: { "kd-uidcount": "12", "kd-uid-10": "K", "kd-uid-9": "J", "kd-uid-2": "C" },
          call: "dropMultiSelectionUIDsOnMap(30,12,12,C,J,K,$uid,$type)", accepted: true },
        { tag: "count abc", formats: { "kd-uidcount": "abc", "kd-uid-0": "A" },
          call: "dropMultiSelectionUIDsOnMap(30,12,abc,,$uid,$type)", accepted: true },
        { tag: "count 0", formats: { "kd-uidcount": "0", "kd-uid-0": "A" },
          call: "dropMultiSelectionUIDsOnMap(30,12,0,,$uid,$type)", accepted: true },
        { tag: "count -2", formats: { "kd-uidcount": "-2", "kd-uid-0": "A" },
          call: "dropMultiSelectionUIDsOnMap(30,12,-2,,$uid,$type)", accepted: true },
        { tag: "count 2000000000", formats: { "kd-uidcount": "2000000000", "kd-uid-1": "B", "kd-uid-0": "A" },
          call: "dropMultiSelectionUIDsOnMap(30,12,2000000000,A,B,$uid,$type)", accepted: true },
        { tag: "count read as its leading number", formats: { "kd-uidcount": " +2 tasks", "kd-uid-0": "A",
              "kd-uid-1": "B", "kd-uid-2": "C" },
          call: "dropMultiSelectionUIDsOnMap(30,12, +2 tasks,A,B,$uid,$type)", accepted: true },
        { tag: "formats naming no index", formats: { "kd-uidcount": "20", "kd-uid-01": "x", "kd-uid-": "x",
              "kd-uid-1a": "x", "kd-uid--1": "x", "kd-uid-+1": "x", "kd-uid-1.0": "x", "kd-uid- 1": "x",
              "KD-UID-1": "x", "kd-uid-٣": "x", "kd-uid-3": "D" },
          call: "dropMultiSelectionUIDsOnMap(30,12,20,D,$uid,$type)", accepted: true },
        { tag: "1,500 tasks, the first 1,200 counted", formats: selection(1500, "1200"),
          call: "dropMultiSelectionUIDsOnMap(30,12,1200," + uidsBelow(1200) + ",$uid,$type)", accepted: true },
        { tag: "named links with text", formats: { "application/x-kandrovell-url-name-list": "Site",
              "text/uri-list": "https://a.example/", "text/plain": "a note",
              "application/x-kandrovell-public-url-name": "unused" },
          call: "dropURLOnMap(30,12,https://a.example/\n,Site,$uid,$type,a note)", accepted: true },
        { tag: "named links without text", formats: { "application/x-kandrovell-url-name-list": "Site" },
          call: "dropURLOnMap(30,12,,Site,$uid,$type,)", accepted: true },
        { tag: "plain links with a public name", formats: { "text/uri-list": "file:///tmp/a.txt",
              "text/plain": "unused", "application/x-kandrovell-public-url-name": "A file" },
          call: "dropURLOnMap(30,12,file:///tmp/a.txt\n,,$uid,$type,A file)", accepted: true },
        { tag: "promised files", formats: { "application/x-kandrovell-promised-file-urls": "enc",
              "application/x-kandrovell-promised-file-url-count": "2",
              "application/x-kandrovell-promised-file-content-type": "image/png" },
          call: "dropPromisedFileOnMap(30,12,2,image/png,enc,$uid,$type)", accepted: true },
        { tag: "only the promised-file url list", formats: { "application/x-kandrovell-promised-file-url-list": "x" },
          call: "", accepted: false }
    ]

    function expected(drop, target) {
        var older = target.older && drop.olderInbox !== undefined
        var call = older ? (target.inbox ? drop.olderInbox : drop.olderOther)
                 : target.older && !target.inbox ? "" : drop.call
        var accepted = older ? drop.olderAccepted : target.older && !target.inbox ? false : drop.accepted
        return { calls: call ? [call.replace("$uid", target.uid).replace("$type", target.type)] : [],
                 accepted: accepted }
    }

    function test_dropRules_data() {
        var rows = []
        drops.forEach(function(drop) {
            targets.forEach(function(target) {
                rows.push({ tag: drop.tag + " on " + target.tag, drop: drop, target: target })
            })
        })
        return rows
    }

    // The marker shows on entry (on the older view only on the Inbox row)
    // and is off again once the drop is handled, taken or not.
    function test_dropRules(data) {
        var host = createRow(data.target)
        var want = expected(data.drop, data.target)
        verify(qmlPointerEvents.dragEnter(host.item, 30, 12, data.drop.formats), "the drag is offered")
        compare(marker(host, data.target), !data.target.older || data.target.inbox === true)
        QtHandler.clear()
        compare(qmlPointerEvents.drop(host.item, 30, 12), want.accepted)
        compare(recorded(), want.calls)
        compare(marker(host, data.target), false)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // Each drop reads its own data, though the one before carried the same
    // formats.
    function test_eachDropReadsItsOwnData_data() {
        return [targets[1], targets[3]]
    }

    function test_eachDropReadsItsOwnData(data) {
        var host = createRow(data)
        ;["A", "B"].forEach(function(uid) {
            QtHandler.clear()
            verify(qmlPointerEvents.dragEnter(host.item, 30, 12, { "kd-uidcount": "1", "kd-uid-0": uid }))
            verify(qmlPointerEvents.drop(host.item, 30, 12))
            compare(recorded(), ["dropMultiSelectionUIDsOnMap(30,12,1," + uid + "," + data.uid + "," + data.type + ")"])
        })
    }

    function test_refusalIsTraced_data() {
        return [targets[1], targets[3]]
    }

    function test_refusalIsTraced(data) {
        var host = createRow(data)
        qmlTestHarness.traceDocuments(true)
        verify(qmlPointerEvents.dragEnter(host.item, 30, 12, {
            "application/x-kandrovell-promised-file-url-list": "the list",
            "application/x-kandrovell-promised-file-content-type": "image/png" }))
        verify(!qmlPointerEvents.drop(host.item, 30, 12))
        var lines = qmlTestHarness.traceLines()
        var at = lines.indexOf("DROP IS NOT RECOGNIZED")
        verify(at >= 0, lines.join("\n"))
        compare(lines.slice(at, at + 3), ["DROP IS NOT RECOGNIZED", "the list", "image/png"])
    }

    // ---------------------------------------------------------- marker

    function test_markerFollowsTheDrag_data() {
        return targets
    }

    function test_markerFollowsTheDrag(data) {
        var host = createRow(data)
        verify(qmlPointerEvents.dragEnter(host.item, 30, 12, { "text/uri-list": "https://a.example/" }))
        compare(marker(host, data), !data.older || data.inbox === true)
        qmlPointerEvents.dragLeave(host.item)
        compare(marker(host, data), false)
        compare(QtHandler.calls(), [])
    }

    // A drag whose formats are none of the row's keys is not offered.
    function test_foreignDragIsNotOffered_data() {
        return [targets[1], targets[3]]
    }

    function test_foreignDragIsNotOffered(data) {
        var host = createRow(data)
        verify(!qmlPointerEvents.dragEnter(host.item, 30, 12, { "text/plain": "words" }))
        compare(marker(host, data), false)
        verify(!qmlPointerEvents.drop(host.item, 30, 12))
        compare(QtHandler.calls(), [])
    }

    function test_dropModeOffTakesNoDrag_data() {
        return targets
    }

    function test_dropModeOffTakesNoDrag(data) {
        var host = createRow(data)
        testCase.acceptDrop = false
        verify(!qmlPointerEvents.dragEnter(host.item, 30, 12, { "vantorelle/aiitems_id": "T-1" }))
        compare(marker(host, data), false)
        verify(!qmlPointerEvents.drop(host.item, 30, 12))
        compare(QtHandler.calls(), [])
    }

    function test_debugHighlight() {
        QtHandler.setDebugMode(true)
        var grid = createRow(targets[1])
        var older = createRow(targets[3])
        QtHandler.setDebugMode(false)
        ;[grid, older].forEach(function(host) {
            var area = findChild(host.item, "mapDropArea")
            verify(area.children[0].visible)
            compareColor(area.children[0].color, "#400000ff")
        })
        compare(findChild(createRow(targets[1]).item, "mapDropArea").children[0].visible, false)
    }

    // ------------------------------------------ drags inside the program

    // A task dragged by the task view's marker inside the window delivers
    // its keys alone: the older row hides the marker and only its Inbox row
    // asks for a move; the current row reads the data the marker sets for
    // the desktop drag, and refuses a marker that sets none.
    function test_taskWithItsDragItem_data() {
        var selection = { "vantorelle/drag/source/type": "0", "kd-action": "MOVE TASKS", "kd-uidcount": "2",
                          "kd-uid-0": "T-9", "kd-uid-1": "T-8" }
        return [
            { tag: "onto the Inbox", target: targets[3], project: "P-0",
              calls: ["moveAIItemToAIProject(,GLOBAL INBOX,)"], hidden: true },
            { tag: "onto another list", target: targets[4], project: "P-0", calls: [], hidden: true },
            { tag: "current row", target: targets[1], project: "P-0", calls: [], hidden: false, accepted: false },
            { tag: "current row, the task's data set", target: targets[1], project: "P-0",
              dragData: { "vantorelle/aiitems_id": "T-9", "vantorelle/drag/source/aiprojects_uid": "P-0",
                          "vantorelle/drag/source/type": "0" },
              calls: ["dropItemOnMap(-1,-1,,T-9,P-1,1)"], hidden: false, accepted: true },
            { tag: "current row, a selection's data set", target: targets[1], project: "P-0", dragData: selection,
              keys: Object.keys(selection), calls: ["dropMultiSelectionUIDsOnMap(30,12,2,T-9,T-8,P-1,1)"],
              hidden: false, accepted: true }
        ]
    }

    function test_taskWithItsDragItem(data) {
        var host = createRow(data.target)
        var at = host.item.mapToItem(testCase, 30, 12)
        var task = createTemporaryObject(taskDragComponent, testCase, { x: at.x - 5, y: at.y - 5,
                                                                        myProjectUID: data.project })
        if (data.keys)
            task.Drag.keys = data.keys
        if (data.dragData)
            task.Drag.mimeData = data.dragData
        task.dragging = true
        QtHandler.clear()
        var action = task.Drag.drop()
        compare(recorded(), data.calls)
        compare(task.visible, !data.hidden)
        if (data.accepted !== undefined)
            compare(action !== Qt.IgnoreAction, data.accepted)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }
}
