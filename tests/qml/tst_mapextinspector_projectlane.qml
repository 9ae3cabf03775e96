import QtQuick 2.10
import QtTest 1.2

// The task inspector's project and lane rows on their shared pattern, and
// what the timeline, people, project and lane rows share: a read-only task
// and a change of the picking mode.
InspectorTestCase {
    id: testCase
    name: "MapExtInspectorProjectAndLane"

    ListModel {
        id: entries
        ListElement { uid: "GLOBAL INBOX"; subject: "Inbox"; level: 0 }
        ListElement { uid: "P1"; subject: "Office"; level: 0 }
        ListElement { uid: "P2"; subject: "Garden"; level: 0 }
    }

    function test_theLabelsShowTheProjectAndTheLane_data() {
        return [
            { tag: "the Inbox", row: "extInspectorProject", task: { itemProjectUID: "GLOBAL INBOX", itemProjectName: "Inbox" },
              text: "Inbox", active: true },
            { tag: "an empty project uid", row: "extInspectorProject", task: { itemProjectUID: "", itemProjectName: "" },
              text: "", active: false },
            { tag: "a project", row: "extInspectorProject", task: { itemProjectUID: "P1", itemProjectName: "<b>Office</b>" },
              text: "<b>Office</b>", active: true },
            { tag: "no lane", row: "extInspectorKanban", task: { itemKanbanUID: "", itemKanbanName: "Backlog" },
              text: "Backlog", active: false },
            { tag: "a lane", row: "extInspectorKanban", task: { itemKanbanUID: "L1", itemKanbanName: "Doing" },
              text: "Doing", active: true }
        ]
    }

    function test_theLabelsShowTheProjectAndTheLane(data) {
        var inspector = createInspector()
        load(inspector, data.task)
        var label = part(inspector, data.row + "Label")
        compare([label.text, label.textFormat], [data.text, Text.PlainText])
        compareColor(label.color, data.active ? inspector.activatedTextColor : inspector.deactivatedTextColor)
    }

    readonly property var rows: [
        { tag: "project", row: "extInspectorProject", selector: "extInspectorProjectInPlacePickerSelector",
          reset: "resetProjectModelForSelector(extInspectorProjectInPlacePickerSelector)", signal: "showProjectPicker",
          trace: "TOGGLE Project TUMBLER" },
        { tag: "lane", row: "extInspectorKanban", selector: "extInspectorKanbanInPlacePickerSelector",
          reset: "resetKanbanModelForSelector(extInspectorKanbanInPlacePickerSelector)", signal: "showKanbanPicker",
          trace: "TOGGLE Kanban TUMBLER" }
    ]

    function test_theButtonOpensAndClosesTheArea_data() { return rows }

    function test_theButtonOpensAndClosesTheArea(data) {
        var inspector = createInspector()
        var row = part(inspector, data.row)
        qmlTestHarness.traceDocuments(true)
        clickPart(inspector, data.row + "Picker")
        compare([row.inPlacePickerVisible, row.height], [true, inspector.labelLineHeight + 220])
        compare([shows(inspector, data.row + "InPlacePicker"), shows(inspector, data.row + "Marker")], [true, true])
        compare(requests(), [data.reset], "a fresh list")
        compare(qmlTestHarness.traceLines(), [data.trace, data.row + " PickerTriangle onVisibleChanged"])
        clickLabelLine(inspector, data.row)
        compare([row.inPlacePickerVisible, row.height], [false, inspector.labelLineHeight])
        compare(requests(), [data.reset], "closing asks for nothing")
        var selector = part(inspector, data.selector)
        var area = part(inspector, data.row + "InPlacePicker")
        compare([selector.x, selector.y, area.y], [38, 1, inspector.labelLineHeight - 1])
    }

    function test_popUpModeAsksTheHostAndKeepsTheHeight_data() { return rows }

    function test_popUpModeAsksTheHostAndKeepsTheHeight(data) {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        var row = part(inspector, data.row)
        var spy = spyOn(inspector, data.signal)
        clickPart(inspector, data.row + "Picker")
        clickLabelLine(inspector, data.row)
        compare(spy.count, 2)
        compare([row.inPlacePickerVisible, row.height], [false, inspector.labelLineHeight])
        compare(requests(), [])
    }

    function openWithList(inspector, data) {
        load(inspector, { itemUID: "T1", itemProjectUID: "P1", itemProjectName: "Office", itemKanbanUID: "P1",
                          itemKanbanName: "Office" })
        clickPart(inspector, data.row + "Picker")
        var selector = part(inspector, data.selector)
        selector[data.tag === "project" ? "projectModel" : "kanbanModel"] = entries
        verify(waitForRendering(selector))
        QtHandler.clear()
        return selector
    }

    // The list's entry of that uid, clicked.
    function clickEntry(selector, uid) {
        var list = part(selector, selector.objectName === "extInspectorProjectInPlacePickerSelector"
                                  ? "pickerProjectInlineList" : "pickerKanbanInlineList")
        var index = [0, 1, 2].filter(function(i) { return entries.get(i).uid === uid })[0]
        var row = list.itemAtIndex(index)
        mouseClick(row, row.width / 2, row.height / 2)
    }

    function test_choosingTheCurrentEntrySendsNothing_data() { return rows }

    function test_choosingTheCurrentEntrySendsNothing(data) {
        var inspector = createInspector()
        var selector = openWithList(inspector, data)
        var spy = spyOn(selector, "triggered")
        clickEntry(selector, "P1")
        compare([spy.count, recorded()], [0, []])
    }

    // The picker's move is the one change: the row only ends the edit and
    // closes the pop-ups, and its area stays open.
    function test_anotherEntryMovesTheTaskOnce_data() {
        return [
            { tag: "project", row: "extInspectorProject", selector: "extInspectorProjectInPlacePickerSelector",
              uid: "P2", move: "moveAIItemToAIProject(T1,P2,P1)" },
            { tag: "lane", row: "extInspectorKanban", selector: "extInspectorKanbanInPlacePickerSelector",
              uid: "GLOBAL INBOX", move: "moveAIItemToKanbanSwimLane(T1,GLOBAL INBOX,P1)" }
        ]
    }

    function test_anotherEntryMovesTheTaskOnce(data) {
        var inspector = createInspector()
        var selector = openWithList(inspector, data)
        clickEntry(selector, data.uid)
        compare(recorded(), [data.move, "endEdit(true)", "closeAllPickers"])
        compare(part(inspector, data.row).inPlacePickerVisible, true)
    }

    function test_afterAProjectMoveTheOpenLaneAreaListsTheNewProjectsLanes() {
        var inspector = createInspector()
        load(inspector, { itemUID: "T1", itemProjectUID: "P1", itemKanbanUID: "L1" })
        clickPart(inspector, "extInspectorKanbanPicker")
        var lanes = part(inspector, "extInspectorKanbanInPlacePickerSelector")
        compare([lanes.projectUID, lanes.kanbanUID, lanes.itemUID], ["P1", "L1", "T1"])
        QtHandler.clear()
        load(inspector, { itemProjectUID: "P2", itemKanbanUID: "" })
        compare(recorded(), ["resetKanbanModelForSelector(extInspectorKanbanInPlacePickerSelector)"])
        compare([lanes.projectUID, lanes.kanbanUID], ["P2", ""], "the list is asked for with the new project")
    }

    function test_theLaneRowClosesWithTheOtherAreas() {
        var inspector = createInspector()
        clickPart(inspector, "extInspectorKanbanPicker")
        inspector.hideAllInplacePicker()
        compare(part(inspector, "extInspectorKanban").inPlacePickerVisible, false)
    }

    // ------------------------------------------------------ the four rows

    readonly property var fourRows: [
        { tag: "timeline", row: "extInspectorTimeline", buttons: ["extInspectorStartDatePicker",
          "extInspectorEndDatePicker", "extInspectorDurationPicker"], marker: "extInspectorTimelineMarker" },
        { tag: "people", row: "extInspectorRACI", buttons: ["extInspectorRACI_R_Picker", "extInspectorRACI_A_Picker",
          "extInspectorRACI_C_Picker", "extInspectorRACI_I_Picker"], marker: "extInspectorRACIMarker" },
        { tag: "project", row: "extInspectorProject", buttons: ["extInspectorProjectPicker"],
          marker: "extInspectorProjectMarker" },
        { tag: "lane", row: "extInspectorKanban", buttons: ["extInspectorKanbanPicker"], marker: "extInspectorKanbanMarker" }
    ]

    function test_aReadOnlyTaskOffersNoPicker_data() { return fourRows }

    function test_aReadOnlyTaskOffersNoPicker(data) {
        var inspector = createInspector()
        var row = part(inspector, data.row)
        row.inPlacePickerVisible = true
        QtHandler.clear()
        load(inspector, { itemIsReadOnly: true })
        compare(row.inPlacePickerVisible, false, "the load closes the area")
        data.buttons.forEach(function(name) { compare(part(inspector, name).visible, false, name) })
        compare(part(inspector, data.marker).visible, false)
        var height = row.height
        clickLabelLine(inspector, data.row)
        compare([row.inPlacePickerVisible, row.height], [false, height])
        compare(requests(), [])
    }

    function test_aLabelLineClickIsTracedOnce_data() { return fourRows }

    function test_aLabelLineClickIsTracedOnce(data) {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        qmlTestHarness.traceDocuments(true)
        clickLabelLine(inspector, data.row)
        compare(qmlTestHarness.traceLines().filter(function(line) {
            return line === "MapExtInspectorInlineMouseArea onClicked" }).length, 1)
    }

    function test_aChangeOfThePickingModeClosesTheArea_data() { return fourRows }

    function test_aChangeOfThePickingModeClosesTheArea(data) {
        var inspector = createInspector()
        clickPart(inspector, data.buttons[0])
        var row = part(inspector, data.row)
        compare(row.inPlacePickerVisible, true)
        inspector.useInPlacePickers = false
        compare(row.inPlacePickerVisible, false)
    }

    function test_aSwipeOverTheLabelLineSlidesOutOnTouchPlatformsOnly_data() {
        var table = []
        fourRows.forEach(function(row) {
            table.push({ tag: row.tag + " on windows", row: row.row, platform: "windows", count: 0 })
            table.push({ tag: row.tag + " on android", row: row.row, platform: "android", count: 1 })
        })
        return table
    }

    function test_aSwipeOverTheLabelLineSlidesOutOnTouchPlatformsOnly(data) {
        var inspector = createInspector(data.platform, { height: 1400 })
        var spy = spyOn(inspector, "requestSlideOut")
        var frame = part(inspector, data.row + "LabelFrame")
        mouseDrag(frame, 10, frame.height / 2, 80, 0)
        compare(spy.count, data.count)
    }

    function test_theSeparatorsFollowTheirRows() {
        var inspector = createInspector()
        ;["extInspectorTimeline", "extInspectorProject", "extInspectorKanban"].forEach(function(name) {
            var row = part(inspector, name)
            var separator = part(inspector, name + "Separator")
            compare([separator.y, separator.height, separator.visible], [row.y + row.height, 1, true], name)
            compareColor(separator.color, inspector.labelLineBackgroundColor)
            compare(separator.children[0].x, 38)
        })
    }
}
