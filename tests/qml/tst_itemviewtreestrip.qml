import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The info strip under a task's title: which pills show and in what order,
// the chips' colours and clicks, the context chips' row, the room the title
// leaves for the strip, and the note preview of the expanded layout.
DocumentTestCase {
    id: testCase
    name: "ItemViewTreeStrip"
    width: 900

    Component {
        id: rowComponent
        ItemViewTree {
            width: 880; itemUID: "T1"; itemProjectUID: "P1"; itemCurrentListUID: "GLOBAL INBOX"
            itemModelIndex: "index of T1"; numberOfPreviewLines: 0
        }
    }

    readonly property var holders: [
        "importantPillRect", "urgentPillRect", "sharedPillRect", "progressPillRect", "projectPillRect",
        "kanbanPillRect", "reviewDatePillRect", "startDatePillRect", "dueDatePillRect", "completePillRect",
        "repeatReviewIconPillRect", "repeatReviewPillRect"
    ]

    readonly property var resting: ({ at: "#d0e3e3e6", over: "#b1b1b3" })

    // The pointer waits where no row comes, so no chip starts hovered.
    function laidOut(properties) {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        var row = createItem(rowComponent, properties)
        row.itemTitle = "Water the plants"
        row.updateNodeLayout()
        verify(waitForRendering(row))
        return row
    }

    function shownHolders(row) {
        return holders.filter(function(name) { return part(row, name).visible })
    }

    function chipOf(row, holder) {
        var chip = part(row, holder).item
        verify(chip !== null, "no chip in " + holder)
        return chip
    }

    function test_whatTheStripShows_data() {
        var lane = { itemKanbanName: "Doing", itemKanbanUID: "L1" }
        return [
            { tag: "nothing", values: {}, shown: [] },
            { tag: "important and urgent", values: { itemFlag: 3 }, shown: ["importantPillRect", "urgentPillRect"] },
            { tag: "urgent alone", values: { itemFlag: 2 }, shown: ["urgentPillRect"] },
            { tag: "progress 0", values: { itemProgress: 0 }, shown: [] },
            { tag: "progress 1", values: { itemProgress: 1 }, shown: [] },
            { tag: "progress 2", values: { itemProgress: 2 }, shown: ["progressPillRect"] },
            { tag: "progress 100", values: { itemProgress: 100 }, shown: ["progressPillRect"] },
            { tag: "shared", values: { itemInformOnProgress: "2" }, shown: ["sharedPillRect"] },
            { tag: "project from the inbox", values: { itemProjectName: "Garden" }, shown: ["projectPillRect"],
              chips: { projectPillRect: { text: "Garden", acts: true, colours: resting } } },
            { tag: "project inside it", values: { itemProjectName: "Garden", itemCurrentListUID: "P1" },
              shown: ["projectPillRect"], chips: { projectPillRect: { text: "Garden", acts: false, colours: resting } } },
            { tag: "project uid without a name", values: { itemProjectName: "" }, shown: [] },
            { tag: "lane", values: lane, shown: ["kanbanPillRect"],
              chips: { kanbanPillRect: { text: "Doing", acts: true, colours: resting } } },
            { tag: "lane inside its project", values: { itemKanbanName: "Doing", itemKanbanUID: "L1",
                                                        itemCurrentListUID: "P1" },
              shown: ["kanbanPillRect"], chips: { kanbanPillRect: { text: "Doing", acts: false, colours: resting } } },
            { tag: "lane name without uid", values: { itemKanbanName: "Doing" }, shown: [] },
            { tag: "lane uid without name", values: { itemKanbanUID: "L1" }, shown: [] },
            { tag: "dates in order, overdue", values: {
                  itemReviewDTS: "3/15/24 12:30 AM", itemReviewDTSIsOverdue: true,
                  itemStartDTS: "3/14/24", itemStartDTSIsOverdue: true,
                  itemEndDTS: "3/16/24", itemEndDTSIsOverdue: true },
              shown: ["reviewDatePillRect", "startDatePillRect", "dueDatePillRect"],
              chips: { reviewDatePillRect: { text: "3/15/24 12:30 AM", acts: true,
                                             colours: { at: "#30b52d30", over: "#b52d30" } },
                       startDatePillRect: { text: "Start 3/14/24", acts: true,
                                            colours: { at: "#306fc666", over: "#6fc666" } },
                       dueDatePillRect: { text: "Due 3/16/24", acts: true,
                                          colours: { at: "#30b52d30", over: "#b52d30" } } } },
            { tag: "dates not overdue", values: { itemReviewDTS: "3/15/24 12:30 AM", itemStartDTS: "3/14/24",
                                                  itemEndDTS: "3/16/24" },
              shown: ["reviewDatePillRect", "startDatePillRect", "dueDatePillRect"],
              chips: { reviewDatePillRect: { acts: true, colours: resting },
                       startDatePillRect: { acts: true, colours: resting },
                       dueDatePillRect: { acts: true, colours: resting } } },
            { tag: "due alone", values: { itemEndDTS: "3/16/24" }, shown: ["dueDatePillRect"],
              chips: { dueDatePillRect: { text: "Due 3/16/24" } } },
            { tag: "empty dates whatever their flags", values: {
                  itemReviewDTSIsOverdue: true, itemStartDTSIsOverdue: true, itemEndDTSIsOverdue: true },
              shown: [] },
            { tag: "completed", values: { itemCompleted: true, itemCompletedDTS: "3/17/24 12:15 AM" },
              shown: ["completePillRect"],
              chips: { completePillRect: { text: "3/17/24 12:15 AM", acts: true,
                                           colours: { at: "#0d00aa3d", over: "#0d00aa3d" } } } },
            { tag: "repeat kind 0 keeps the picture's room",
              values: { itemRepeatReviewIcon: 0, itemRepeatReviewDTS: "3/20/24 9:00 AM" },
              shown: ["repeatReviewIconPillRect", "repeatReviewPillRect"], picture: "",
              chips: { repeatReviewPillRect: { text: "3/20/24 9:00 AM", acts: false,
                                               colours: { at: "#e3e3e6", over: "#e3e3e6" } } } },
            { tag: "repeat kind 1", values: { itemRepeatReviewIcon: 1, itemRepeatReviewDTS: "3/20/24 9:00 AM" },
              shown: ["repeatReviewIconPillRect", "repeatReviewPillRect"],
              picture: "PreviewRepeatInstanceButtonBlue16px" },
            { tag: "repeat kind 2", values: { itemRepeatReviewIcon: 2, itemRepeatReviewDTS: "Every week" },
              shown: ["repeatReviewIconPillRect", "repeatReviewPillRect"], picture: "PreviewRepeatTButtonBlue16px" },
            { tag: "repeat kind 3", values: { itemRepeatReviewIcon: 3, itemRepeatReviewDTS: "Every week" },
              shown: ["repeatReviewIconPillRect", "repeatReviewPillRect"], picture: "PreviewRepeatButtonBlue16px" },
            { tag: "everything", values: {
                  itemFlag: 3, itemInformOnProgress: "2", itemProgress: 50, itemProjectName: "Garden",
                  itemKanbanName: "Doing", itemKanbanUID: "L1", itemReviewDTS: "r", itemStartDTS: "s",
                  itemEndDTS: "e", itemCompleted: true, itemCompletedDTS: "c", itemRepeatReviewIcon: 2,
                  itemRepeatReviewDTS: "Every week" },
              shown: holders },
            { tag: "single-line rows have no strip", values: { numberOfPreviewLines: -1, itemFlag: 3,
                                                               itemProjectName: "Garden", itemEndDTS: "e" },
              shown: [] }
        ]
    }

    function test_whatTheStripShows(data) {
        var row = laidOut(data.values)
        compare(shownHolders(row), data.shown)
        // Left to right, two apart, vertically centred on one line.
        var strip = part(row, "infoPillRow")
        var right = 0
        data.shown.forEach(function(name, i) {
            var holder = part(row, name)
            if (i > 0)
                compare(holder.x, right + 2)
            right = holder.x + holder.width
            compare(holder.y + holder.height / 2, strip.height / 2)
        })
        if (data.values.itemProgress > 1)
            compare(part(part(row, "progressPillRect"), "progressCircle").percentValue, data.values.itemProgress)
        if (data.picture !== undefined) {
            var slot = part(row, "repeatReviewIconPillRect")
            compare(slot.width, 16)
            var picture = part(slot, "itemRepeatReviewIcon")
            compare(String(picture.source), data.picture === "" ? ""
                                                                : "qrc:/Elements/png/" + data.picture + ".png")
        }
        var chips = data.chips || {}
        for (var holder in chips) {
            var expected = chips[holder]
            var chip = chipOf(row, holder)
            verify(chip.pillLocked)
            compare(chip.height, row.pillHeight)
            if (expected.text !== undefined)
                compare(chip.pillSubject, expected.text)
            if (expected.acts !== undefined)
                compare(chip.pillActionEnabled, expected.acts, holder + " acts")
            if (expected.colours === undefined)
                continue
            compareColor(chip.color, expected.colours.at, holder + " at rest")
            mouseMove(chip, chip.width / 2, chip.height / 2)
            compareColor(chip.color, expected.acts ? expected.colours.over : expected.colours.at, holder + " hovered")
            compare(part(chip, "actionLabel").visible, expected.acts)
            mouseMove(row, 1, 1)
        }
    }

    // Each chip asks for its own list with the value it stands for; the
    // completion chip hands the stored text, the review chip the local one.
    function test_chipClicks_data() {
        return [
            { tag: "project", holder: "projectPillRect", call: "goToProject", arg: "P1" },
            { tag: "lane leads to the project", holder: "kanbanPillRect", call: "goToProject", arg: "P1" },
            { tag: "review", holder: "reviewDatePillRect", call: "goToReviewNextStepsForDate",
              arg: "2024-03-15 00:30:00" },
            { tag: "start", holder: "startDatePillRect", call: "goToReviewNextStepsForDate",
              arg: "2024-03-14 18:00:00 +0000" },
            { tag: "due", holder: "dueDatePillRect", call: "goToReviewNextStepsForDate",
              arg: "2024-03-15 20:30:00 +0000" },
            { tag: "completion", holder: "completePillRect", call: "goToReviewNextStepsForDate",
              arg: "2024-03-16 18:45:00 +0000" },
            { tag: "repeat is inert", holder: "repeatReviewPillRect" }
        ]
    }

    function test_chipClicks(data) {
        var row = laidOut({
            itemProjectName: "Garden", itemKanbanName: "Doing", itemKanbanUID: "L1",
            itemReviewDTS: "3/15/24 12:30 AM", itemReviewSQLDTS: "2024-03-15 00:30:00",
            itemStartDTS: "3/14/24", itemStartSQLDTS: "2024-03-14 18:00:00 +0000",
            itemEndDTS: "3/16/24", itemEndSQLDTS: "2024-03-15 20:30:00 +0000",
            itemCompleted: true, itemCompletedDTS: "3/17/24 12:15 AM",
            itemCompletedSQLDTS: "2024-03-16 18:45:00 +0000",
            itemRepeatReviewIcon: 2, itemRepeatReviewDTS: "Every week"
        })
        var chip = chipOf(row, data.holder)
        QtHandler.clear()
        mouseClick(chip)
        // An inert chip lets the click through to the row beneath.
        var asked = QtHandler.calls().filter(function(call) { return /^goTo/.test(call.name) })
        compare(asked, data.call ? [{ name: data.call, args: [data.arg] }] : [])
    }

    // The controller's chips: the row offers them its scale and pill
    // height, lays them out 4 apart on one line and cuts off what does not
    // fit.
    function test_contextChipsRow() {
        var row = laidOut({ pixelScaleFactor: 2, itemFlag: 1 })
        var holder = part(row, "contextPillRect")
        verify(!holder.visible, "no chips, no row")
        var chipComponent = Qt.createComponent("qrc:/QMLUI/Map/ItemContextPill.qml")
        for (var i = 0; i < 12; ++i)
            chipComponent.createObject(holder, { pillSubject: "Context number " + i, pillUID: "C" + i })
        row.contextPillCount = 12
        verify(waitForRendering(row))
        verify(holder.visible && holder.clip)
        var chips = holder.children
        compare(chips[0].pixelScaleFactor, 2)
        compare(chips[0].height, row.pillHeight)
        compare(chips[0].x, 0)
        compare(origin(row, holder).x, origin(row, part(row, "infoPillRow")).x
                                       + part(row, "infoPillRow").width + 4 * 2)
        for (i = 1; i < chips.length; ++i) {
            compare(chips[i].x, chips[i - 1].x + chips[i - 1].width + 4 * 2)
            compare(chips[i].y, chips[0].y)
        }
        verify(chips[11].x > holder.width, "the last chips lie past the edge")
    }

    // Only the project, review, due and context pills keep the title off
    // the strip; the touch platforms and winrt add an allowance.
    function test_titleBottomMargin_data() {
        return [
            { tag: "nothing", values: {}, margin: 2 },
            { tag: "project", values: { itemProjectName: "Garden" }, margin: 16 },
            { tag: "review", values: { itemReviewDTS: "r" }, margin: 16 },
            { tag: "due", values: { itemEndDTS: "e" }, margin: 16 },
            { tag: "contexts", values: { contextPillCount: 1 }, margin: 16 },
            { tag: "lane only", values: { itemKanbanName: "Doing", itemKanbanUID: "L1" }, margin: 2 },
            { tag: "start only", values: { itemStartDTS: "s" }, margin: 2 },
            { tag: "flags, progress, completion, repeat", values: {
                  itemFlag: 3, itemProgress: 50, itemCompleted: true, itemCompletedDTS: "c",
                  itemRepeatReviewIcon: 2, itemRepeatReviewDTS: "Every week" }, margin: 2 },
            { tag: "project on winrt", os: "winrt", values: { itemProjectName: "Garden" }, margin: 18 },
            { tag: "project on android", os: "android", values: { itemProjectName: "Garden" }, margin: 18 },
            { tag: "nothing on winrt", os: "winrt", values: {}, margin: 2 }
        ]
    }

    function test_titleBottomMargin(data) {
        if (data.os)
            qmlTestHarness.usePlatform(data.os)
        var row = laidOut(data.values)
        var title = part(row, "itemTitleInput")
        compare(title.anchors.bottomMargin, data.margin)
        compare(row.height - (title.y + title.height), data.margin)
    }

    function test_notePreview_data() {
        var note = "Bring the long hose from the shed, fill the can twice, water the roses first and the beds "
                 + "after them, then coil the hose again and hang it back on its hook behind the door. "
                 + "Check the rain barrel on the way back, sweep the path by the greenhouse, close its vents "
                 + "before the evening and write down what the tomatoes still need for the coming week."
        return [
            { tag: "single-line rows", lines: -1, note: note, shown: false },
            { tag: "compact rows", lines: 0, note: note, shown: false },
            { tag: "three lines at most", lines: 3, note: note, shown: true, maxLines: 3 },
            { tag: "one line", lines: 1, note: note, shown: true, maxLines: 1 },
            { tag: "a short note", lines: 3, note: "Water", shown: true, maxLines: 1, whole: true },
            { tag: "deleted", lines: 2, note: note, deleted: true, shown: true, maxLines: 2,
              tint: "#20ff0000", opacity: 0.82 },
            { tag: "completed", lines: 2, note: note, completed: true, shown: true, maxLines: 2, opacity: 0.82 }
        ]
    }

    function test_notePreview(data) {
        var row = laidOut({ width: 420, numberOfPreviewLines: data.lines, itemNotePreview: data.note,
                            itemDeleted: !!data.deleted, itemCompleted: !!data.completed })
        var area = part(row, "contentArea")
        compare(area.visible, data.shown)
        if (!data.shown) {
            compare(area.item, null)
            return
        }
        var note = part(area.item, "note")
        compare(origin(row, area.item).y, row.titleHeight + 1)
        compare(origin(area.item, note).x, 60)
        compare(note.width, area.item.width - 68)
        compare(note.lineCount, data.maxLines)
        compare(note.truncated, !data.whole)
        compare(note.elide, Text.ElideNone)
        compare(note.text, data.note, "the text itself is kept whole")
        compareColor(area.item.color, data.tint || "transparent")
        compare(area.item.opacity, data.opacity || 1)
        verify(note.height <= area.item.height)
    }
}
