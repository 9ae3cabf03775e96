import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The container's task field pickers with what their choices send, the
// picker shade, the help overlay, the backstage loader, picker dismissal,
// the Back action and the screenshot of the task area.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerPickers"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
        QtHandler.setShortCutHelpText("")
    }

    function createContainer(platform, scale) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: 1000 * (scale || 1), height: 800 * (scale || 1) })
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    // The side bar open on one selected task, settled.
    function createWithTask(platform, scale) {
        var root = createContainer(platform, scale)
        root.preloadInspector()
        root.initSideBarRight(true)
        part(root, "mapSideBarRight").setSelectionCount(1, false)
        tryCompare(part(root, "mapSideBarRight"), "width", root.detailsInspectorWidth)
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    function inspectorOf(root) {
        return part(root, "sbrInspectorLoader_").item
    }

    function recorded() {
        return QtHandler.calls().filter(function(call) {
            return call.name !== "mapSizeChanged"
        }).map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    readonly property var fieldPickers: ["taskReviewPicker", "taskRepeatPicker", "taskContextPicker",
        "taskDurationPicker", "taskProtectionPicker", "taskProjectPicker", "taskKanbanPicker", "taskSubtasksPicker"]

    // ----------------------------------------------------------- placement

    // Each picker: what sets it up, its title, width and height at S = 1 on
    // "windows" and elsewhere, and the inspector row it points at.
    readonly property var placements: [
        { picker: "taskReviewPicker", set: { pickerType_: 0 }, title: "Set Reminder", w: [428, 460], h: 272, row: "reviewLineY" },
        { picker: "taskReviewPicker", set: { pickerType_: 1 }, title: "Set Start Date", w: [214, 246], h: 272, row: "timelineLineY" },
        { picker: "taskReviewPicker", set: { pickerType_: 2 }, title: "Set Due Date", w: [214, 246], h: 272, row: "timelineLineY" },
        { picker: "taskReviewPicker", set: { pickerType_: 7 }, title: "Set Reminder", w: [214, 246], h: 272, row: "timelineLineY" },
        { picker: "taskRepeatPicker", set: {}, title: "Repeat Reminder", w: [380, 380], h: 320, row: "reviewLineY" },
        { picker: "taskContextPicker", set: { contextType: "" }, title: "Set Context", w: [380, 380], h: 272, row: "contextLineY" },
        { picker: "taskContextPicker", set: { contextType: "R" }, title: "Set Responsible", w: [380, 380], h: 272, row: "raciLineY" },
        { picker: "taskContextPicker", set: { contextType: "A" }, title: "Set Accountable", w: [380, 380], h: 272, row: "raciLineY" },
        { picker: "taskContextPicker", set: { contextType: "C" }, title: "Set Consulted", w: [380, 380], h: 272, row: "raciLineY" },
        { picker: "taskContextPicker", set: { contextType: "I" }, title: "Set Informed", w: [380, 380], h: 272, row: "raciLineY" },
        { picker: "taskContextPicker", set: { contextType: "X" }, title: "Set Context", w: [380, 380], h: 272, row: "raciLineY" },
        { picker: "taskDurationPicker", set: {}, title: "Set Duration", w: [380, 380], h: 232, row: "timelineLineY" },
        { picker: "taskProtectionPicker", set: {}, title: "Set Protection Level", w: [380, 380], h: 232, row: "securityLineY" },
        { picker: "taskProjectPicker", set: {}, title: "Set Project", w: [380, 380], h: 272, row: "projectLineY" },
        { picker: "taskKanbanPicker", set: {}, title: "Set Kanban Swim Lane", w: [380, 380], h: 272, row: "kanbanLineY" },
        { picker: "taskSubtasksPicker", set: {}, title: "Subtasks", w: [380, 380], h: 272, row: "subtasksLineY" }
    ]

    function test_placement_data() {
        return [
            { tag: "windows, S 1", platform: "windows", scale: 1 },
            { tag: "windows, S 2", platform: "windows", scale: 2 },
            { tag: "linux, S 1", platform: "linux", scale: 1 },
            { tag: "linux, S 2", platform: "linux", scale: 2 }
        ]
    }

    function test_placement(data) {
        var root = createWithTask(data.platform, data.scale)
        var s = data.scale
        var inspector = inspectorOf(root)
        var bar = part(root, "mapSideBarRight")
        verify(inspector.labelLineHeight > 0)
        placements.forEach(function(p) {
            var picker = part(root, p.picker)
            for (var name in p.set)
                picker[name] = p.set[name]
            var tag = p.picker + " " + JSON.stringify(p.set)
            var rowY = root.mapFromItem(inspector, 0, inspector[p.row]).y
            verify(rowY > 0, tag)
            var pointY = rowY + Math.floor(inspector.labelLineHeight / 2)
            compare([picker.title, picker.displayTitle, picker.direction],
                    [p.title, true, 2], tag)
            compare([picker.width, picker.height],
                    [p.w[data.platform === "windows" ? 0 : 1] * s, p.h * s], tag)
            compare([picker.pointToX, picker.pointToY], [bar.x + 6 * s, pointY], tag)
            // Without a pointer the frame centres itself in the container;
            // with one it stands 48 above the row, or ends 4 above the
            // container's lower edge where it would cross it.
            var lowest = root.height - picker.height - 4 * s
            if (data.platform === "windows")
                compare([picker.x, picker.y], [bar.x + 6 * s - picker.width, Math.min(pointY - 48 * s, lowest)], tag)
            else
                compare([picker.x, picker.y], [Math.round((root.width - picker.width) / 2),
                                               Math.round((root.height - picker.height) / 2)], tag)
        })
    }

    // With a pointer the picker keeps its place when shown, its right edge
    // on the point it aims at (the pointer has no depth on Windows);
    // without one it stands in the middle of the container.
    function test_shownPickerStandsLeftOfTheBarOrCentred() {
        var root = createWithTask("windows", 1)
        var picker = part(root, "taskDurationPicker")
        var bar = part(root, "mapSideBarRight")
        picker.visible = true
        compare([picker.x + picker.width, picker.showHandle, picker._pointerSegmentSize], [bar.x + 6, true, 0])
        compare(picker.pointToX - picker.x, picker.width)
        verify(picker.pointToY > picker.y && picker.pointToY < picker.y + picker.height)

        root = createWithTask("linux", 1)
        picker = part(root, "taskDurationPicker")
        picker.visible = true
        compare([picker.x, picker.y], [Math.round((root.width - 380) / 2), Math.round((root.height - 232) / 2)])
        compare(picker.showHandle, false)
    }

    function test_switchingTheFieldNarrowsAndMovesTheOpenDatePicker() {
        var root = createWithTask("windows", 1)
        var inspector = inspectorOf(root)
        var picker = part(root, "taskReviewPicker")
        picker.pickerType_ = 0
        picker.visible = true
        var wideX = picker.x
        var reviewY = picker.y
        compare(picker.width, 428)
        picker.pickerType_ = 1
        compare(picker.width, 214)
        compare(picker.x, wideX + 214)
        verify(picker.y !== reviewY)
        compare(picker.pointToY, root.mapFromItem(inspector, 0, inspector.timelineLineY).y
                                 + Math.floor(inspector.labelLineHeight / 2))
        compare(picker.title, "Set Start Date")
    }

    function test_withoutInspectorEveryAnchorIsZero() {
        var root = createContainer("windows", 2)
        compare(part(root, "sbrInspectorLoader_").item, null)
        fieldPickers.forEach(function(name) {
            var picker = part(root, name)
            // Kept inside the container rather than 48 above its top.
            compare([picker.pointToY, picker.y], [0, 0], name)
        })
        compare(root.getTopForContext("R"), 0)
    }

    // ------------------------------------------------------------ handlers

    function test_showSetsValuesReloadsThenShows_data() {
        return [
            { tag: "start date", signal: "showStartDatePicker", args: [], picker: "taskReviewPicker",
              values: { itemStartSQLDTS: "2024-05-06 07:00:00 +0000" }, watched: ["pickerType_", "sqlDTS", "currentMonth"],
              events: ["pickerType_", "sqlDTS", "currentMonth", "visible"] },
            { tag: "repeat", signal: "showRepeatPicker", args: [], picker: "taskRepeatPicker",
              values: { itemRepeatPattern: "d01", itemRepeatReviewDTS: "Every day" },
              watched: ["dtsrepeat", "dtsrepeathr", "kdqmlrepeatdatepicker.dtsRepeatString"],
              events: ["dtsrepeat", "dtsrepeathr", "kdqmlrepeatdatepicker.dtsRepeatString", "visible"] },
            { tag: "responsible", signal: "showContextPicker", args: ["R"], picker: "taskContextPicker", values: {},
              watched: ["contextType"],
              events: ["contextType", "filterDisplayContentBy(pickerContextInlinePicker_,R,,true)", "visible"] },
            { tag: "duration", signal: "showDurationPicker", args: [], picker: "taskDurationPicker",
              values: { itemDurationInMinutes: 1575 }, watched: ["durationInMinutes"],
              events: ["durationInMinutes", "visible"] },
            { tag: "protection", signal: "showProtectionPicker", args: [], picker: "taskProtectionPicker",
              values: { protectionLevel: 3 }, watched: ["levelIndex"], events: ["levelIndex", "visible"] },
            { tag: "project", signal: "showProjectPicker", args: [], picker: "taskProjectPicker",
              values: { itemProjectUID: "P1", itemUID: "T1" }, watched: ["projectUID", "itemUID"],
              events: ["projectUID", "itemUID", "resetProjectModelForSelector(PickerProjectInlinePicker_)", "visible"] },
            { tag: "lane", signal: "showKanbanPicker", args: [], picker: "taskKanbanPicker",
              values: { itemProjectUID: "P1", itemUID: "T1", itemKanbanUID: "K1" },
              watched: ["kanbanUID", "projectUID", "itemUID"],
              events: ["kanbanUID", "projectUID", "itemUID", "resetKanbanModelForSelector(pickerKanbanInlinePicker_)", "visible"] },
            { tag: "subtasks", signal: "showSubtasksPicker", args: [], picker: "taskSubtasksPicker",
              values: { itemProjectUID: "P1", itemUID: "T1" }, watched: ["itemUID", "projectUID"],
              events: ["itemUID", "projectUID",
                       "filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_,T1,P1,)", "visible"] }
        ]
    }

    function test_showSetsValuesReloadsThenShows(data) {
        var root = createWithTask()
        var inspector = inspectorOf(root)
        var picker = part(root, data.picker)
        for (var name in data.values)
            inspector[name] = data.values[name]
        QtHandler.clear()
        var events = []
        var seen = 0
        function note(what) {
            var calls = recorded()
            for (; seen < calls.length; ++seen)
                events.push(calls[seen])
            if (what)
                events.push(what)
        }
        var watchers = data.watched.concat(["visible"]).map(function(property) {
            var watcher = function() { note(property) }
            // "part.property" watches a part of the picker.
            var path = property.split(".")
            var target = path.length > 1 ? part(picker, path[0]) : picker
            target[path[path.length - 1] + "Changed"].connect(watcher)
            return [target, path[path.length - 1], watcher]
        })
        inspector[data.signal].apply(inspector, data.args)
        note(null)
        watchers.forEach(function(w) { w[0][w[1] + "Changed"].disconnect(w[2]) })
        compare(events, data.events)
        compare(picker.visible, true)
        verify(part(root, "pickerBackgroundOverlay").visible)
    }

    function test_updatesOnlyUnderTheirCondition() {
        var root = createWithTask()
        var inspector = inspectorOf(root)
        var dates = part(root, "taskReviewPicker")
        inspector.itemReviewSQLDTS = "2024-05-06 07:00:00 +0000"
        inspector.showReviewPicker()
        // The picker serves the review date: a start date change leaves it.
        inspector.itemStartSQLDTS = "2024-06-01 07:00:00 +0000"
        compare([dates.pickerType_, dates.sqlDTS], [0, "2024-05-06 07:00:00 +0000"])
        inspector.itemReviewSQLDTS = "2024-05-07 07:00:00 +0000"
        compare(dates.sqlDTS, "2024-05-07 07:00:00 +0000")
        compare(part(dates, "reviewDatePicker_").theDay, 7)
        inspector.showDueDatePicker()
        inspector.itemEndSQLDTS = "2024-08-01 07:00:00 +0000"
        compare([dates.pickerType_, dates.sqlDTS], [2, "2024-08-01 07:00:00 +0000"])
        dates.visible = false
        inspector.itemEndSQLDTS = "2024-09-01 07:00:00 +0000"
        compare(dates.sqlDTS, "2024-08-01 07:00:00 +0000")

        // An open context picker reloads and keeps the type it was opened
        // with; a hidden one waits for its next opening.
        var contexts = part(root, "taskContextPicker")
        inspector.showContextPicker("A")
        contexts.text = "Ho"
        QtHandler.clear()
        inspector.updateContextPicker("")
        compare(recorded(), ["filterDisplayContentBy(pickerContextInlinePicker_,A,Ho,true)"])
        compare([contexts.contextType, contexts.text], ["A", "Ho"])
        contexts.visible = false
        QtHandler.clear()
        inspector.updateContextPicker("")
        compare(recorded(), [])
        // Each opening starts with an empty filter.
        inspector.showContextPicker("")
        compare([contexts.text, contexts.contextType], ["", ""])

        // A closed repeat picker keeps its readable pattern.
        var repeat = part(root, "taskRepeatPicker")
        repeat.dtsrepeathr = "Every week"
        inspector.updateRepeatInfo("Every month")
        compare(repeat.dtsrepeathr, "Every week")
        inspector.updateRepeatPicker("M01")
        compare(repeat.dtsrepeat, "")
        inspector.showRepeatPicker()
        inspector.updateRepeatInfo("Every month")
        compare(repeat.dtsrepeathr, "Every month")

        // Protection follows only while its own picker is open.
        var protection = part(root, "taskProtectionPicker")
        part(root, "taskDurationPicker").visible = true
        inspector.updateProtectionPicker(4)
        compare(protection.levelIndex, 0)
        inspector.showProtectionPicker()
        inspector.updateProtectionPicker(4)
        compare(protection.levelIndex, 4)
        inspector.updateDurationPicker(65)
        compare(wheelPositions(part(root, "taskDurationPicker")), [0, 1, 1])
        part(root, "taskDurationPicker").visible = false
        inspector.updateDurationPicker(1575)
        compare(wheelPositions(part(root, "taskDurationPicker")), [0, 1, 1], "not while hidden")
        inspector.itemDurationInMinutes = 1575
        inspector.showDurationPicker()
        compare(wheelPositions(part(root, "taskDurationPicker")), [1, 2, 3])
    }

    // ------------------------------------------------ what choices send

    function test_dateChoicesSendLocalTextWithTheDaysOffset_data() {
        return [
            { tag: "review, UTC", zone: "UTC", type: 0, day: [2024, 7, 15], text: "2024-07-15 14:35:00 -0000" },
            { tag: "review, Berlin summer", zone: "Europe/Berlin", type: 0, day: [2024, 7, 15],
              text: "2024-07-15 14:35:00 +0200" },
            { tag: "review, Berlin winter", zone: "Europe/Berlin", type: 0, day: [2024, 1, 15],
              text: "2024-01-15 14:35:00 +0100" },
            { tag: "review, Kolkata", zone: "Asia/Kolkata", type: 0, day: [2024, 7, 15],
              text: "2024-07-15 14:35:00 +0530" },
            { tag: "start, Berlin summer", zone: "Europe/Berlin", type: 1, day: [2024, 5, 6],
              text: "2024-05-06 09:00:00 +0200" },
            { tag: "start, Kolkata", zone: "Asia/Kolkata", type: 1, day: [2024, 12, 31],
              text: "2024-12-31 09:00:00 +0530" },
            { tag: "due, Berlin winter", zone: "Europe/Berlin", type: 2, day: [2024, 3, 30],
              text: "2024-03-30 09:00:00 +0100" },
            { tag: "due, Berlin after the switch", zone: "Europe/Berlin", type: 2, day: [2024, 3, 31],
              text: "2024-03-31 09:00:00 +0200" },
            { tag: "due, UTC", zone: "UTC", type: 2, day: [2024, 2, 29], text: "2024-02-29 09:00:00 -0000" }
        ]
    }

    // The picker open on the 1st of that month at 14:35 local time.
    function openDatePicker(root, type, year, month) {
        var picker = part(root, "taskReviewPicker")
        picker.pickerType_ = type
        picker.sqlDTS = year + "-" + (month < 10 ? "0" : "") + month + "-01 14:35:00"
        picker.initFromSQLDTS()
        picker.visible = true
        verify(waitForRendering(picker))
        QtHandler.clear()
        return picker
    }

    function clickDay(picker, day) {
        for (var r = 0; r < 6; ++r) {
            for (var c = 1; c <= 7; ++c) {
                var cell = part(picker, "xld" + r + c)
                if (cell.opcode === "d" && cell.operation === "" + day) {
                    mouseClick(cell)
                    return
                }
            }
        }
        fail("no cell for day " + day)
    }

    function test_dateChoicesSendLocalTextWithTheDaysOffset(data) {
        qmlTestHarness.useTimeZone(data.zone)
        Date.timeZoneUpdated()
        var root = createWithTask()
        var picker = openDatePicker(root, data.type, data.day[0], data.day[1])
        clickDay(picker, data.day[2])
        var field = ["review_dt", "start_dt", "end_dt"][data.type]
        compare(recorded(), ["dateChanged(" + field + "," + data.text + ",false)"])
        mouseClick(part(picker, "removeLabelArea"))
        compare(recorded()[1], "dateChanged(" + field + ",,false)")
    }

    function test_storedDateSetsTheClockInTheLocalZone() {
        qmlTestHarness.useTimeZone("Asia/Kolkata")
        Date.timeZoneUpdated()
        var root = createWithTask()
        var picker = openDatePicker(root, 0, 2024, 7)
        picker.sqlDTS = "2024-07-15 08:00:00 +0000"
        picker.initFromSQLDTS()
        compare([part(picker, "xlt22").selected, part(picker, "xlt22").operation], [true, "1"])
        compare([part(picker, "xlm04").selected, part(picker, "xlm04").operation], [true, "30"])
        clickDay(picker, 16)
        compare(recorded(), ["dateChanged(review_dt,2024-07-16 13:30:00 +0530,false)"])
    }

    function test_choicesReachTheController_data() {
        return [
            { tag: "repeat pattern", picker: "taskRepeatPicker",
              act: function(p) {
                  waitForRendering(p)
                  mouseClick(findChild(p, "segmentGrid").itemAtIndex(2))
              },
              calls: ["repeatStringChanged(w01:1000000)"] },
            { tag: "repeat remove", picker: "taskRepeatPicker",
              act: function(p) {
                  p.dtsrepeat = "d01"
                  waitForRendering(p)
                  mouseClick(findChild(p, "removeLabelArea"))
              },
              calls: ["repeatStringChanged()"] },
            { tag: "days", picker: "taskDurationPicker",
              act: function(p) { turnWheels(p, [2, 0, 0]); mouseClick(part(p, "setLabel")) },
              calls: ["selectedItemDurationChanged(2880)"] },
            { tag: "hours", picker: "taskDurationPicker",
              act: function(p) { turnWheels(p, [0, 5, 0]); mouseClick(part(p, "setLabel")) },
              calls: ["selectedItemDurationChanged(300)"] },
            { tag: "minute steps", picker: "taskDurationPicker",
              act: function(p) { turnWheels(p, [0, 0, 11]); mouseClick(part(p, "setLabel")) },
              calls: ["selectedItemDurationChanged(55)"] },
            { tag: "all three", picker: "taskDurationPicker",
              act: function(p) { turnWheels(p, [1, 2, 3]); mouseClick(part(p, "setLabel")) },
              calls: ["selectedItemDurationChanged(1575)"] },
            { tag: "loaded duration", picker: "taskDurationPicker",
              act: function(p) { p.loadDuration(1575); mouseClick(part(p, "setLabel")) },
              calls: ["selectedItemDurationChanged(1575)"] },
            { tag: "duration remove", picker: "taskDurationPicker",
              act: function(p) { p.loadDuration(90); mouseClick(part(p, "removeLabel")) },
              calls: ["selectedItemDurationChanged(0)"] },
            { tag: "protection rows", picker: "taskProtectionPicker",
              act: function(p) {
                  var tumbler = findChild(p, "securityTumblerColumn")
                  for (var row = 0; row < 6; ++row) { tumbler.currentIndex = row; p.setPressed() }
              },
              calls: [0, 1, 2, 3, 4, 5].map(function(l) { return "selectedItemProtectionLevelChanged(" + l + ")" }) },
            { tag: "protection remove", picker: "taskProtectionPicker",
              act: function(p) { p.loadProtectionLevel(5); p.removePressed() },
              calls: ["selectedItemProtectionLevelChanged(0)"] },
            { tag: "subtask added", picker: "taskSubtasksPicker",
              act: function(p) {
                  var inline = findChild(p, "pickerSubtasksInlinePicker_")
                  p.itemUID = "T1"; p.projectUID = "P1"; inline.keyPressed("Call")
                  QtHandler.clear(); inline.keyReturnPressed(); inline.keyReturnPressed()
              },
              calls: ["addSubtaskForTask(P1,T1,Call)", "filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_,T1,P1,)",
                      "filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_,T1,P1,)"] },
            { tag: "subtask done and reopened", picker: "taskSubtasksPicker",
              act: function(p) {
                  var inline = findChild(p, "pickerSubtasksInlinePicker_")
                  p.itemUID = "T1"; inline.selectSubtask("S1", false); inline.selectSubtask("S2", true)
              },
              calls: ["completeItem(S1,true)", "refreshSubtasksOfSelector(pickerSubtasksInlinePicker_)",
                      "uncompleteItem(S2,true)", "refreshSubtasksOfSelector(pickerSubtasksInlinePicker_)"] }
        ]
    }

    readonly property var durationWheels: ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"]

    function wheelPositions(picker) {
        return durationWheels.map(function(name) { return part(picker, name).currentIndex })
    }

    function turnWheels(picker, rows) {
        durationWheels.forEach(function(name, i) { part(picker, name).currentIndex = rows[i] })
    }

    function test_choicesReachTheController(data) {
        var root = createWithTask()
        var picker = part(root, data.picker)
        picker.visible = true
        data.act(picker)
        compare(recorded(), data.calls)
        compare(picker.visible, true, "the picker stays open")
    }

    Component {
        id: contextModelComponent
        ListModel {
            property var switched: []
            function switchSelectionOnItem(index) { switched = switched.concat([index]) }
        }
    }

    function test_contextRowSwitchesAndTells() {
        var root = createWithTask()
        var picker = part(root, "taskContextPicker")
        var model = createTemporaryObject(contextModelComponent, testCase)
        picker.contextModel = model
        picker.visible = true
        var inline = part(picker, "pickerContextInlinePicker_")
        inline.selectRow(3, "C3")
        compare(model.switched, [3])
        compare(recorded(), ["endEdit(true)", "contextAssignmentChanged(C3)"])
        QtHandler.clear()
        picker.projectUID = "P1"
        picker.contextType = "I"
        inline.selectRow(1, "C1")
        compare(recorded(), ["endEdit(true)", "contextAssignmentForCurrentProjectChanged(I)"])
        compare(picker.visible, true)
    }

    function test_projectAndLaneMoveOnAnotherRowAndClose_data() {
        return [
            { tag: "project", picker: "taskProjectPicker", current: "projectUID",
              inline: "PickerProjectInlinePicker_", select: "selectProject",
              call: "moveAIItemToAIProject(T1,P2,P1)" },
            { tag: "lane", picker: "taskKanbanPicker", current: "kanbanUID",
              inline: "pickerKanbanInlinePicker_", select: "selectLane",
              call: "moveAIItemToKanbanSwimLane(T1,P2,P1)" }
        ]
    }

    function test_projectAndLaneMoveOnAnotherRowAndClose(data) {
        var root = createWithTask()
        var picker = part(root, data.picker)
        picker.itemUID = "T1"
        picker[data.current] = "P1"
        picker.visible = true
        var inline = part(picker, data.inline)
        inline[data.select]("P1")
        compare(recorded(), [])
        compare(picker.visible, true, "the current row sends nothing")
        inline[data.select]("P2")
        compare(recorded(), [data.call])
        compare(picker.visible, false)
    }

    // ----------------------------------------------- project and lane popovers

    readonly property var listPopovers: [
        { tag: "project", document: "qrc:/QMLUI/Map/PickerProject.qml", inline: "PickerProjectInlinePicker_",
          uid: "projectUID" },
        { tag: "lane", document: "qrc:/QMLUI/Map/PickerKanban.qml", inline: "pickerKanbanInlinePicker_",
          uid: "kanbanUID" }
    ]

    function createListPopover(popover, platform, scale, properties) {
        var component = Qt.createComponent(popover.document)
        compare(component.status, Component.Ready, component.errorString())
        qmlTestHarness.usePlatform(platform)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale)
        var props = { width: 380 * scale, height: 272 * scale, pixelScaleFactor: scale, visible: true }
        for (var name in properties)
            props[name] = properties[name]
        var picker = createItem(component, props)
        verify(waitForRendering(picker))
        QtHandler.clear()
        return picker
    }

    function box(picker, item) {
        var p = item.mapToItem(picker, 0, 0)
        return [p.x, p.x + item.width, p.y, p.y + item.height]
    }

    // The container's 380 x 272 popover on Windows: frame 4 in, the title
    // row in capitals over its divider, the picker 1 in from the sides.
    function test_listPopoverShell_data() {
        var rows = []
        listPopovers.forEach(function(popover) {
            rows.push({ tag: popover.tag + ", S 1", popover: popover, scale: 1, title: true,
                        frame: [4, 376, 4, 268], titleRow: [4, 376, 4, 32], inline: [5, 375, 36, 260],
                        fontSize: 13 })
            rows.push({ tag: popover.tag + ", S 1.5", popover: popover, scale: 1.5, title: true,
                        frame: [6, 564, 6, 402], titleRow: [6, 564, 6, 48], inline: [7, 563, 54, 390],
                        fontSize: 19 })
            rows.push({ tag: popover.tag + ", S 1, no title", popover: popover, scale: 1, title: false,
                        frame: [4, 376, 4, 268], inline: [5, 375, 8, 260], fontSize: 13 })
        })
        return rows
    }

    function test_listPopoverShell(data) {
        var picker = createListPopover(data.popover, "windows", data.scale,
                                       { title: "Set Project", displayTitle: data.title })
        var titleRow = part(picker, "popoverTitle_")
        var text = part(picker, "popoverTitleText_")
        var divider = part(picker, "popoverTitleDivider_")
        compare(box(picker, part(picker, "contentFrame_")), data.frame)
        compare(box(picker, part(picker, data.popover.inline)), data.inline)
        compare(box(picker, part(picker, "contentRectangle")), data.inline)
        compare(titleRow.visible, data.title)
        if (data.title) {
            compare(box(picker, titleRow), data.titleRow)
            compare([text.text, text.font.pixelSize, text.textFormat], ["SET PROJECT", data.fontSize, Text.PlainText])
            compare([divider.height, divider.width, divider.y + divider.height, divider.opacity],
                    [1, titleRow.width, titleRow.height, 0.2])
        }
    }

    // Only a titled popover on Android shows its title unless the host asks.
    function test_listPopoverTitleShowsOnlyOnAndroid_data() {
        var rows = []
        listPopovers.forEach(function(popover) {
            rows.push({ tag: popover.tag + ", windows", popover: popover, platform: "windows", title: "Set",
                        shown: false })
            rows.push({ tag: popover.tag + ", android", popover: popover, platform: "android", title: "Set",
                        shown: true })
            rows.push({ tag: popover.tag + ", android, untitled", popover: popover, platform: "android",
                        title: "", shown: false })
        })
        return rows
    }

    function test_listPopoverTitleShowsOnlyOnAndroid(data) {
        var picker = createListPopover(data.popover, data.platform, 1, { title: data.title })
        compare([picker.displayTitle, part(picker, "popoverTitle_").visible], [data.shown, data.shown])
    }

    function test_listPopoverFilterFrame_data() {
        var rows = []
        listPopovers.forEach(function(popover) {
            rows.push({ tag: popover.tag + ", light", popover: popover, dark: false, colour: "#12000000" })
            rows.push({ tag: popover.tag + ", dark", popover: popover, dark: true, colour: "#82ffffff" })
        })
        return rows
    }

    function test_listPopoverFilterFrame(data) {
        var picker = createListPopover(data.popover, "windows", 1, {})
        var inline = part(picker, data.popover.inline)
        inline.darkBackgroundUIStyle = data.dark
        verify(Qt.colorEqual(part(inline, "filterBarFrame").color, data.colour),
               String(part(inline, "filterBarFrame").color))
    }

    // The inputs reach the inline picker, which asks for its list under its
    // own name; its choice reaches the host as it was sent.
    function test_listPopoverForwardsToItsInlinePicker_data() {
        return listPopovers.map(function(popover) {
            return { tag: popover.tag, popover: popover }
        })
    }

    function test_listPopoverForwardsToItsInlinePicker(data) {
        var picker = createListPopover(data.popover, "windows", 1, {})
        var inline = part(picker, data.popover.inline)
        picker[data.popover.uid] = " P1 <b>"
        picker.itemUID = "T1"
        picker.text = "Gar"
        compare([inline[data.popover.uid], inline.itemUID, inline.text], [" P1 <b>", "T1", "Gar"])
        QtHandler.clear()
        picker.resetFilterAndReload()
        var reload = data.tag === "project" ? "resetProjectModelForSelector(" : "resetKanbanModelForSelector("
        compare([recorded(), picker.text], [[reload + data.popover.inline + ")"], "Gar"])
        var sent = []
        picker.triggered.connect(function(uid) { sent.push(uid) })
        inline.triggered(" P2 \u202e%_")
        compare(sent, [" P2 \u202e%_"])
    }

    // ---------------------------------------------------- shade, dismissal

    Component {
        id: catcherComponent
        MouseArea {
            property int presses: 0
            property int wheels: 0
            anchors.fill: parent
            onPressed: ++presses
            onWheel: ++wheels
        }
    }

    function test_shadePressClosesEverythingAndReachesNothing() {
        var root = createWithTask()
        var catcher = createTemporaryObject(catcherComponent, part(root, "contentArea_"))
        var shade = part(root, "pickerBackgroundOverlay")
        compare(shade.visible, false)
        mousePress(root, 200, 300)
        mouseRelease(root, 200, 300)
        compare(catcher.presses, 1, "with no picker open a press gets through")

        root.showRibbonBackstage()
        tryCompare(part(root, "mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
        root.hideRibbonBackstage()
        fieldPickers.forEach(function(name) { part(root, name).visible = true })
        part(root, "detailsTaskAutomatePicker").visible = true
        root.showRibbonBackstage()
        compare(shade.visible, true)
        compare([shade.x, shade.width], [-3, root.width + 6])
        mouseWheel(root, 200, 300, 0, -120)
        compare(catcher.wheels, 0, "the wheel does not reach below")
        compare(part(root, "taskReviewPicker").visible, true)
        QtHandler.clear()
        mousePress(root, 200, 300)
        mouseRelease(root, 200, 300)
        compare(catcher.presses, 1)
        fieldPickers.concat(["detailsTaskAutomatePicker"]).forEach(function(name) {
            compare(part(root, name).visible, false, name)
        })
        compare([root.isRibbonBackstageVisible(), shade.visible], [false, false])
        verify(recorded().indexOf("updateNativeStatusBarColor") >= 0)
        mousePress(root, 200, 300)
        mouseRelease(root, 200, 300)
        compare(catcher.presses, 2, "the next press reaches the item below")
    }

    function test_pressOnAPickerStaysInIt() {
        var root = createWithTask()
        var picker = part(root, "taskDurationPicker")
        picker.visible = true
        mouseClick(picker, picker.width / 2, picker.height / 2)
        compare(picker.visible, true)
    }

    function test_hideAllPickerBeforeTheInspectorExists() {
        var root = createContainer()
        compare(part(root, "sbrInspectorLoader_").item, null)
        var names = fieldPickers.concat(["ribbonSortPicker", "cloudSharePicker", "actionBarViewScalePicker"])
        names.forEach(function(name) { part(root, name).visible = true })
        root.hideAllPicker()
        names.forEach(function(name) { compare(part(root, name).visible, false, name) })
        compare(part(root, "pickerBackgroundOverlay").visible, false)
        compare(recorded(), ["updateNativeStatusBarColor"])
        compare(part(root, "sbrInspectorLoader_").item, null)
    }

    // ------------------------------------------------------------- Back

    function test_backClosesOnePanelAtATime() {
        var root = createWithTask()
        root.showRibbonBackstage()
        tryCompare(part(root, "mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
        part(root, "mapExtDashboardInspector").visible = true
        part(root, "mapExtPSInspector").visible = true
        var order = []
        for (var i = 0; i < 5; ++i) {
            var closed = root.handleBackButtonPressed()
            order.push([closed, root.isRibbonBackstageVisible(), part(root, "mapSideBarRight").state,
                        part(root, "mapExtDashboardInspector").visible, part(root, "mapExtPSInspector").visible])
        }
        compare(order, [[true, false, "expanded", true, true],
                        [true, false, "collapsed", true, true],
                        [true, false, "collapsed", false, true],
                        [true, false, "collapsed", false, false],
                        [false, false, "collapsed", false, false]])
    }

    function test_backLeavesPickersAndHelpAlone() {
        var root = createContainer()
        part(root, "taskDurationPicker").visible = true
        root.loadHelpOverlay()
        compare(root.handleBackButtonPressed(), false)
        compare([part(root, "taskDurationPicker").visible, part(root, "helpOverlayLoader_").visible], [true, true])
    }

    // -------------------------------------------------------- backstage

    function test_showBeforeThePreloadShowsAtOnceAndLoadsOnce() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        var loads = 0
        loader.loaded.connect(function() { ++loads })
        root.showRibbonBackstage()
        compare([root.isRibbonBackstageVisible(), loader.visibleOnLoaded], [true, true])
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.objectName, "mapExtRibbonBackstage")
        // The preload of the start-up comes later and changes nothing.
        root.preloadRibbonBackstage()
        wait(50)
        compare([loads, root.isRibbonBackstageVisible()], [1, true])
        compare(recorded(), ["updateNativeStatusBarColor"])
    }

    // The start-up's preload may come while a backstage the user asked for
    // is still being made: it shows when made, on the section asked for.
    function test_aPreloadWhileAShownBackstageIsLoadingKeepsItShown() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        var loads = 0
        loader.loaded.connect(function() { ++loads })
        root.showRibbonBackstageSettings("SECURITY")
        compare(loader.status, Loader.Loading)
        root.preloadRibbonBackstage()
        tryCompare(loader, "status", Loader.Ready)
        wait(50)
        compare([loads, loader.visible, root.isRibbonBackstageVisible()], [1, true, true])
        var page = loader.item.sectionSettings
        compare([loader.item.selectedButton, part(page, "settingsPanelSecurity_").visible], [3, true])
    }

    function test_showWhileThePreloadIsLoadingShowsItWhenMade() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        var loads = 0
        loader.loaded.connect(function() { ++loads })
        root.preloadRibbonBackstage()
        compare(loader.status, Loader.Loading)
        root.showRibbonBackstage()
        tryCompare(loader, "status", Loader.Ready)
        wait(50)
        compare([loads, loader.visible, loader.item.visible], [1, true, true])
    }

    function test_preloadStaysHiddenAndInsetsArriveWhenMade() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        root.preloadRibbonBackstage()
        // Changed while the backstage is still being made.
        root.statusBarTopInset = 20
        root.deviceMarginLeftInset = 7
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.visible, false)
        var backstage = loader.item
        compare([backstage._statusBarTopInset, backstage._deviceMarginLeftInset, backstage.pixelScaleFactor],
                [20, 7, 1])
        root.navigationBarBottomInset = 12
        root.deviceMarginRightInset = 5
        compare([backstage._navigationBarBottomInset, backstage._deviceMarginRightInset], [12, 5])
        root.pixelScaleFactor = 2
        compare(backstage.pixelScaleFactor, 1, "the scale is taken once")
    }

    function test_iosBackstageKeepsNoBottomInset() {
        var root = createContainer("ios")
        root.navigationBarBottomInset = 30
        root.preloadRibbonBackstage()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item._navigationBarBottomInset, 0)
    }

    function test_backstagesOwnHideRequestKeepsItLoaded() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        root.showRibbonBackstage()
        tryCompare(loader, "status", Loader.Ready)
        var backstage = loader.item
        QtHandler.clear()
        mouseClick(root, 20, root.height / 2)
        compare([loader.visible, loader.status, loader.item], [false, Loader.Ready, backstage])
        compare(recorded(), ["updateNativeStatusBarColor"])
        root.showRibbonBackstage()
        compare(loader.visible, true)
        mouseClick(part(part(backstage, "ribbonBackstageButtonBar"), "ribbonBackstageBackButton"))
        tryCompare(loader, "visible", false)
    }

    function test_settingsSectionAskedForWhileLoadingIsApplied() {
        var root = createContainer()
        var loader = part(root, "mapExtRibbonBackstageLoader_")
        root.showRibbonBackstageSettings("NETWORK")
        compare(root.isRibbonBackstageVisible(), true)
        tryCompare(loader, "status", Loader.Ready)
        var page = loader.item.sectionSettings
        compare([loader.item.selectedButton, page.selectedButton], [3, 6])
        compare(part(page, "settingsPanelNetwork_").visible, true)
        root.showRibbonBackstageSettings("INTEGRATION")
        compare([page.selectedButton, part(page, "_settingsPanelIntegration").visible], [11, true])
    }

    // ------------------------------------------------------------- help

    function test_helpOverlayLoadsOnceAndClosesOnTheShade() {
        var root = createContainer()
        var loader = part(root, "helpOverlayLoader_")
        QtHandler.setShortCutHelpText("<h1>First</h1>")
        root.loadHelpOverlay()
        var overlay = loader.item
        verify(overlay !== null)
        QtHandler.setShortCutHelpText("<h1>Keyboard Shortcuts</h1><p>" + new Array(200).join("Line<br>") + "</p>")
        root.loadHelpOverlay()
        compare(loader.item, overlay)
        var text = part(overlay, "helpOverlayText_")
        verify(text.text.indexOf("Keyboard Shortcuts") >= 0)
        compare(text.width, 600)
        compare(part(overlay, "helpOverlayContentFrame_").width, 640)
        var flickable = part(overlay, "helpOverlayFlickable_")
        verify(flickable.contentHeight > flickable.height, "a long page scrolls")
        var scrollBar = part(overlay, "helpOverlayVerticalScrollbar_")
        compare([scrollBar.visible, scrollBar.x + scrollBar.width, scrollBar.height],
                [true, flickable.width, flickable.height])
        flickable.contentY = 100
        compare(part(overlay, "helpOverlayVerticalScrollbar_").mapToItem(flickable, 0, 0).y, 0,
                "the bar does not scroll with the text")
        flickable.contentY = 0

        mouseClick(text, 20, 20)
        compare(loader.item, overlay, "a click on the text keeps it")
        mouseClick(overlay, 20, 20)
        compare([loader.item, loader.visible], [null, false])
        root.unloadHelpOverlay()
        compare(loader.item, null)
    }

    // ------------------------------------------------------- screenshot

    Component {
        id: imageComponent
        Image { cache: false }
    }

    function test_screenshotWritesThePictureThenReports() {
        var root = createContainer()
        var document = part(root, "mapContainer")
        document.width = 320
        document.height = 240
        var path = qmlTestHarness.temporaryPath("map-screenshot.png")
        root.saveScreenshot(path)
        tryVerify(function() { return recorded().length > 0 })
        compare(recorded(), ["_saveGrabbedPicture(" + path + ")"])
        var image = createTemporaryObject(imageComponent, testCase, { source: "file://" + path })
        tryCompare(image, "status", Image.Ready)
        compare([image.sourceSize.width, image.sourceSize.height], [320, 240])

        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        root.saveScreenshot("/nonexistent-folder/map.png")
        tryVerify(function() {
            return qmlTestHarness.traceLines().some(function(line) { return line.indexOf("could not write") >= 0 })
        })
        compare(recorded(), ["_saveGrabbedPicture(/nonexistent-folder/map.png)"])
    }

    // ------------------------------------------------------ subtasks popover

    // Each opening sets both uids before its reloads and empties the filter
    // typed last time; clicks and Return in it leave it open.
    function test_subtasksPopoverOpensEmptyForItsTaskAndStaysOpen() {
        var root = createWithTask()
        var inspector = inspectorOf(root)
        var picker = part(root, "taskSubtasksPicker")
        var inline = part(picker, "pickerSubtasksInlinePicker_")
        inspector.itemUID = "T1"
        inspector.itemProjectUID = "P1"
        inspector.showSubtasksPicker()
        inline.keyPressed("Call")
        inline.keyReturnPressed()
        inline.selectSubtask("S1", false)
        compare(picker.visible, true)
        inline.keyPressed("ab")
        root.hideAllPicker()
        compare([picker.visible, picker.text], [false, "ab"])

        inspector.itemUID = "T2"
        inspector.itemProjectUID = "P2"
        QtHandler.clear()
        inspector.showSubtasksPicker()
        var reload = "filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_,T2,P2,)"
        compare(recorded(), [reload, reload])
        compare([picker.visible, picker.text, inline.itemUID, inline.projectUID], [true, "", "T2", "P2"])
    }
}
