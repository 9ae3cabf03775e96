import QtQuick 2.10
import QtTest 1.2

// The task inspector's first rows: the deleted notice, the priority,
// task-type and colour rows with their lines and spacers, and the review
// date and repeat row with its pickers in place or as pop-overs.
InspectorRowsTestCase {
    id: testCase
    name: "MapExtInspectorFirstRows"

    function rowY(inspector, name) {
        return part(inspector, name).y
    }

    // --------------------------------------------- notice, lines, spacers

    function test_spacersAndTheirLinesFollowTheSetting_data() {
        return [
            { tag: "with spacers", spacers: true, priorityY: 25, reviewGap: 58 },
            { tag: "without", spacers: false, priorityY: 0, reviewGap: 33 }
        ]
    }

    function test_spacersAndTheirLinesFollowTheSetting(data) {
        var inspector = inspectTask("windows", {}, { enableSectionSpacer: data.spacers })
        compare(["extInspectorFirstSectionSpacer", "extInspectorFirstSectionLine", "extInspectorSecondSectionSpacer",
                 "extInspectorSecondSectionLine"].map(function(name) { return part(inspector, name).visible }),
                [data.spacers, data.spacers, data.spacers, data.spacers])
        compare(rowY(inspector, "extInspectorPriority"), data.priorityY, "the hidden notice takes no room")
        compare(rowY(inspector, "extInspectorAID") - rowY(inspector, "extInspectorPriority"), 33, "a line between")
        compare(rowY(inspector, "extInspectorMarkerColor") - rowY(inspector, "extInspectorAID"), 33)
        compare(rowY(inspector, "extInspectorReviewDate") - rowY(inspector, "extInspectorMarkerColor"), data.reviewGap)
    }

    function test_theDeletedNoticeRestoresTheTask_data() {
        return [
            { tag: "windows", platform: "windows", text: "Item deleted. Click to restore." },
            { tag: "osx", platform: "osx", text: "Item deleted. Click to restore." },
            { tag: "android", platform: "android", text: "Item deleted. Tap to restore." },
            { tag: "winrt", platform: "winrt", text: "Item deleted. Tap to restore." }
        ]
    }

    function test_theDeletedNoticeRestoresTheTask(data) {
        var inspector = inspectTask(data.platform, { itemDeleted: true })
        var notice = part(inspector, "extInspectorItemDeleted")
        verify(waitForRendering(inspector))
        compare([notice.visible, notice.y, notice.height], [true, 0, inspector.labelLineHeight])
        compare(rowY(inspector, "extInspectorPriority"), notice.height + inspector.sectionSpacerHeight + 1)
        var label = part(inspector, "extInspectorItemDeletedLabel")
        compare([label.text, label.textFormat], [data.text, Text.PlainText])
        compareColor(label.color, "white")
        clickPart(inspector, "extInspectorItemDeletedMouseArea")
        compare(recorded(), ["undeleteItem(T1)"])
        load(inspector, { itemDeleted: false })
        compare(notice.visible, false)
        verify(waitForRendering(inspector))
        compare(rowY(inspector, "extInspectorPriority"), inspector.sectionSpacerHeight + 1, "the spacer is the top")
    }

    // ------------------------------------------------ priority, type, colour

    function test_eachChoiceEndsTheEditClosesThePickersAndSendsTheField_data() {
        var sent = function(field, value) {
            return ["endEdit(true)", "closeAllPickers", "dataChangedByIndex(row1,," + field + "," + value + ")"]
        }
        return [
            { tag: "priority", part: "extInspectorPriorityPicker", click: "priorityButton6", calls: sent("priority", 6) },
            { tag: "the stored priority", task: { itemPriority: 3 }, part: "extInspectorPriorityPicker",
              click: "priorityButton3", calls: sent("priority", 3) },
            { tag: "task type", part: "extInspectorAIDPicker", click: "segment2", calls: sent("task_type", 2) },
            { tag: "colour", task: { itemBackgroundColor: 1 }, part: "extInspectorMarkerColorPicker",
              click: "colorBlock5", calls: sent("consulted", 5) },
            { tag: "read-only priority", task: { itemIsReadOnly: true }, part: "extInspectorPriorityPicker",
              click: "priorityButton6", calls: [] },
            { tag: "read-only task type", task: { itemIsReadOnly: true }, part: "extInspectorAIDPicker",
              click: "segment1", calls: sent("task_type", 1) },
            { tag: "read-only colour", task: { itemIsReadOnly: true, itemBackgroundColor: 1 },
              part: "extInspectorMarkerColorPicker", click: "colorBlock5", calls: [] }
        ]
    }

    function test_eachChoiceEndsTheEditClosesThePickersAndSendsTheField(data) {
        var inspector = inspectTask("windows", data.task)
        clickPart(part(inspector, data.part), data.click)
        compare(recorded(), data.calls)
    }

    function test_loadingTasksOfOtherColoursWritesNothing() {
        var inspector = inspectTask("windows", { itemBackgroundColor: 2 })
        var picker = part(inspector, "extInspectorMarkerColorPicker")
        var tasks = [
            { itemUID: "T2", itemBackgroundColor: 5 },
            // An occurrence of a repeating task: an edit would store it.
            { itemUID: "T3", itemBackgroundColor: 7, itemRepeatReviewDTS: "Every Monday", itemRepeatPattern: "" },
            { itemUID: "T4", itemBackgroundColor: 0, itemIsReadOnly: true },
            { itemUID: "T5", itemBackgroundColor: 9, itemIsReadOnly: false }
        ]
        tasks.forEach(function(task) {
            load(inspector, task)
            compare(picker.itemColor, task.itemBackgroundColor, task.itemUID + " shows its colour")
        })
        inspector.initUIFromValues()
        compare(recorded(), [], "no edit ends, no picker closes, no row is written")
    }

    // ------------------------------------------------------------ review

    function reviewRow(inspector) {
        return part(inspector, "extInspectorReviewDate")
    }

    function openPicker(row, visible, active) {
        row.inPlacePickerActive = active
        row.inPlacePickerVisible = visible
    }

    function tapReviewLabel(inspector) {
        var area = part(inspector, "extInspectorReviewDateLabelLineMouseArea")
        mouseClick(area, 20, area.height / 2)
    }

    function test_reviewPickerStates_data() {
        var clock = "extInspectorReviewDateDefaultMouseArea"
        var repeat = "extInspectorRepeatDefaultMouseArea"
        return [
            { tag: "closed 0, date", from: [false, 0], click: clock, to: [true, 0], date: "tomorrow" },
            { tag: "closed 1, date", from: [false, 1], click: clock, to: [true, 0], date: "tomorrow" },
            // Hidden, the inline picker closes its value list, and the button
            // closes it once more.
            { tag: "review, date", from: [true, 0], click: clock, to: [false, 0], date: "closes" },
            { tag: "repeat, date", from: [true, 1], click: clock, to: [true, 0], date: "tomorrow" },
            { tag: "closed 1, repeat", from: [false, 1], click: repeat, to: [true, 1], pattern: "w01:0100010" },
            { tag: "closed 0, repeat", from: [false, 0], click: repeat, to: [true, 1], pattern: "w01:0100010" },
            { tag: "repeat, repeat", from: [true, 1], click: repeat, to: [false, 1] },
            { tag: "review, repeat", from: [true, 0], click: repeat, to: [true, 1], pattern: "w01:0100010", date: "closes" },
            { tag: "review, tap", from: [true, 0], click: "", to: [false, 0], date: "closes" },
            { tag: "repeat, tap", from: [true, 1], click: "", to: [false, 1] },
            { tag: "closed, tap", from: [false, 1], click: "", to: [true, 0], date: "tomorrow" },
            { tag: "a dated task", task: { itemReviewDTS: "03.05.2024 10:30", itemReviewYear: 2024,
                                           itemReviewMonth: 5, itemReviewDay: 3, itemReviewHour: 10,
                                           itemReviewMinutes: 30 },
              from: [false, 0], click: clock, to: [true, 0], date: "dated" },
            { tag: "osx, a dated task", platform: "osx", task: { itemReviewDTS: "03.05.2024", itemReviewDayIndex: 702,
                                                                 itemReviewHourIndex: 10, itemReviewMinuteIndex: 30 },
              from: [false, 0], click: clock, to: [true, 0], tumbler: [702, 10, 30] },
            { tag: "osx, review, date", platform: "osx", from: [true, 0], click: clock, to: [false, 0] }
        ]
    }

    function test_reviewPickerStates(data) {
        var task = { itemRepeatPattern: "w01:0100010", itemRepeatReviewDTS: "Weekly" }
        for (var key in data.task || {})
            task[key] = data.task[key]
        var inspector = inspectTask(data.platform || "windows", task)
        var row = reviewRow(inspector)
        var inline = part(inspector, "extInspectorReviewDateInPlacePicker")
        var tumbler = part(inspector, "extInspectorReviewDateInPlaceTumblerPicker")
        var repeatEditor = part(inspector, "extInspectorRepeatInPlacePicker")
        openPicker(row, data.from[0], data.from[1])
        // The inline picker starts on a date no move gives, with its list open.
        inline.goToDateTime(2000, 1, 1, 0, 0)
        part(inspector, "genericPicker_").visible = true
        tumbler.goToIndex(0, 0, 0)
        repeatEditor.dtsRepeatString = ""
        qmlTestHarness.traceDocuments(true)

        if (data.click === "")
            tapReviewLabel(inspector)
        else
            clickPart(inspector, data.click)

        compare([row.inPlacePickerVisible, row.inPlacePickerActive], data.to)
        var tomorrow = new Date(new Date().getTime() + 86400000)
        var fields = {
            tomorrow: [tomorrow.getFullYear(), tomorrow.getMonth(), tomorrow.getDate(), 9, 0, true],
            dated: [2024, 4, 3, 10, 30, true],
            closes: [2000, 0, 1, 0, 0, false]
        }
        compare([inline.year, inline.month, inline.day, inline.hour, inline.minutes, inline.pickerVisible()],
                fields[data.date] || [2000, 0, 1, 0, 0, true])
        var wheels = ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"].map(function(name) {
            return part(tumbler, name).currentIndex
        })
        compare(wheels, data.tumbler || [0, 0, 0])
        compare(repeatEditor.dtsRepeatString, data.pattern || "")
        // A tap that closes the picker ends no edit and toggles nothing.
        var toggled = data.click !== "" || data.to[0]
        compare(recorded(), toggled ? ["endEdit(true)"] : [])
        // The label line's own click trace is the inline area's; the date
        // picker and its list trace their own moves.
        var lines = qmlTestHarness.traceLines().filter(function(line) {
            return line !== "MapExtInspectorInlineMouseArea onClicked" && line !== "onVisibleChanged"
                    && line.indexOf("PickerReviewDateInline ") !== 0 && line.indexOf("PickerReviewDateTumbler ") !== 0
                    && line !== "onDtsRepeatStringChanged" && line !== task.itemRepeatPattern })
        compare(lines, toggled ? ["TOGGLE REVIEW DATE TUMBLER"] : [])
        var tumblerPlatform = data.platform === "osx"
        var open = data.to[0]
        compare(row.height, 32 + (open ? (tumblerPlatform ? 220 : 184) : 18), "the row's height")
        compare([inline.visible, tumbler.visible, repeatEditor.visible],
                [open && data.to[1] === 0 && !tumblerPlatform, open && data.to[1] === 0 && tumblerPlatform,
                 open && data.to[1] === 1])
        compare(part(inspector, "extInspectorReviewDatePreviewFrame").visible, !open, "the repeat line hides")
        var triangle = part(inspector, "extInspectorReviewDateTriangle")
        compare(triangle.visible, open)
        if (open) {
            var button = part(inspector, data.to[1] === 0 ? "extInspectorReviewDatePicker" : "extInspectorRepeatPicker")
            compare(triangle.x + triangle.width / 2, button.x + button.width / 2, "under the button that opened it")
            compare(triangle.y, button.y + button.height - 2)
        }
    }

    function test_theRowsHeightsWhileClosed_data() {
        return [
            { tag: "no repeat", task: { itemRepeatReviewDTS: "" }, height: 32, preview: false },
            { tag: "a repeat text", task: { itemRepeatReviewDTS: "<b>Daily</b>" }, height: 50, preview: true },
            { tag: "a repeat text at 2", scale: 2, task: { itemRepeatReviewDTS: "Daily" }, height: 100, preview: true }
        ]
    }

    function test_theRowsHeightsWhileClosed(data) {
        var inspector = inspectTask("windows", data.task, { pixelScaleFactor: data.scale || 1 })
        compare(reviewRow(inspector).height, data.height)
        compare(shows(inspector, "extInspectorReviewDateRepeatPreviewLabel"), data.preview)
        var preview = part(inspector, "extInspectorReviewDateRepeatPreviewLabel")
        if (data.preview)
            compare([preview.text, preview.textFormat], ["Repeat: " + data.task.itemRepeatReviewDTS, Text.PlainText])
    }

    function test_thePopOverModeAsksTheHost_data() {
        return [
            { tag: "date", click: "extInspectorReviewDateDefaultMouseArea", review: 1, repeat: 0, calls: ["endEdit(true)"] },
            { tag: "repeat", click: "extInspectorRepeatDefaultMouseArea", review: 0, repeat: 1, calls: ["endEdit(true)"] },
            { tag: "tap", click: "", review: 1, repeat: 0, calls: ["endEdit(true)"] },
            { tag: "tap with a pop-over open", click: "", anyVisible: true, review: 0, repeat: 0,
              calls: ["closeAllPickers"] }
        ]
    }

    function test_thePopOverModeAsksTheHost(data) {
        var inspector = inspectTask("windows", { itemRepeatReviewDTS: "Daily" }, { useInPlacePickers: false })
        var review = spyOn(inspector, "showReviewPicker")
        var repeat = spyOn(inspector, "showRepeatPicker")
        QtHandler.setAnyPickerVisible(data.anyVisible === true)
        if (data.click === "")
            tapReviewLabel(inspector)
        else
            clickPart(inspector, data.click)
        compare([review.count, repeat.count], [data.review, data.repeat])
        compare(recorded(), data.calls)
        compare([reviewRow(inspector).inPlacePickerVisible, reviewRow(inspector).height], [false, 50], "the row stays")
    }

    function test_aReadOnlyTaskOffersNoButtonsAndIgnoresTheTap() {
        var inspector = inspectTask("windows", {})
        var row = reviewRow(inspector)
        openPicker(row, true, 1)
        load(inspector, { itemIsReadOnly: true })
        compare(row.inPlacePickerVisible, false, "the open picker closed with the load")
        compare([shows(inspector, "extInspectorReviewDatePicker"), shows(inspector, "extInspectorRepeatPicker")],
                [false, false])
        var review = spyOn(inspector, "showReviewPicker")
        QtHandler.clear()
        tapReviewLabel(inspector)
        inspector.useInPlacePickers = false
        QtHandler.clear()
        tapReviewLabel(inspector)
        compare([row.inPlacePickerVisible, review.count], [false, 0])
        compare(recorded(), [])
    }

    function test_theOpenPickersSetAndClearCloseTheRow_data() {
        return [
            { tag: "date set", platform: "windows", active: 0, picker: "extInspectorReviewDateInPlacePicker", signal: "setButtonPressed" },
            { tag: "date clear", platform: "windows", active: 0, picker: "extInspectorReviewDateInPlacePicker", signal: "clearButtonPressed" },
            { tag: "tumbler set", platform: "android", active: 0, picker: "extInspectorReviewDateInPlaceTumblerPicker", signal: "setButtonPressed" },
            { tag: "tumbler remove", platform: "ios", active: 0, picker: "extInspectorReviewDateInPlaceTumblerPicker", signal: "clearButtonPressed" },
            { tag: "repeat set", platform: "windows", active: 1, picker: "extInspectorRepeatInPlacePicker",
              pattern: "m01:2:01", click: "repeatSetButtonArea", calls: ["repeatStringChanged(m01:2:01)"] },
            { tag: "repeat remove", platform: "windows", active: 1, picker: "extInspectorRepeatInPlacePicker",
              pattern: "m01:2:01", click: "repeatRemoveButtonArea", calls: ["repeatStringChanged()"] }
        ]
    }

    function test_theOpenPickersSetAndClearCloseTheRow(data) {
        var inspector = inspectTask(data.platform, {})
        var row = reviewRow(inspector)
        openPicker(row, true, data.active)
        var picker = part(inspector, data.picker)
        if (data.click) {
            picker.dtsRepeatString = data.pattern
            QtHandler.clear()
            waitForRendering(picker)
            clickPart(picker, data.click)
            compare(recorded().filter(function(call) { return call !== "endEdit(true)" }), data.calls)
        } else {
            picker[data.signal]()
        }
        compare([row.inPlacePickerVisible, row.inPlacePickerActive], [false, data.active])
        compare(row.height, inspector.labelLineHeight)
    }

    // The editor's lists take clicks inside the inspector's rows.
    function test_theRepeatEditorsListsTakeClicksInPlace() {
        var inspector = inspectTask("windows", { itemRepeatPattern: "y01:0:00:00", itemRepeatReviewDTS: "Yearly" })
        clickPart(inspector, "extInspectorRepeatDefaultMouseArea")
        var editor = part(inspector, "extInspectorRepeatInPlacePicker")
        tryCompare(editor, "visible", true)
        waitForRendering(editor)
        var months = part(editor, "treeViewMonthInYearly")
        var march = months.itemAtIndex(1)
        verify(march !== null)
        mouseClick(march)
        compare(editor.dtsRepeatChanged, "y01:0:01:00")
    }

    function test_theValueListFollowsTheScrolling() {
        var inspector = inspectTask("windows", {}, { height: 300 })
        var row = reviewRow(inspector)
        var picker = part(inspector, "extInspectorReviewDateInPlacePicker")
        var view = part(inspector, "extInspectorScrollView")
        compare(picker.pickerParent, inspector)
        compare(picker.pickerParentYAdjust, row.y + picker.y + 32 + 18)
        openPicker(row, true, 0)
        view.contentY = 40
        compare(picker.pickerParentYAdjust, row.y + picker.y + 32 + 18 - 40)
    }

    function test_theTriangleSitsHigherOnlyOnWinrt_data() {
        return [
            { tag: "windows", platform: "windows", margin: -2 },
            { tag: "winrt", platform: "winrt", margin: -6 }
        ]
    }

    function test_theTriangleSitsHigherOnlyOnWinrt(data) {
        var inspector = inspectTask(data.platform, {})
        compare(part(inspector, "extInspectorReviewDateTriangle").anchors.topMargin, data.margin)
    }

    function test_theRowIconFollowsTheStyle() {
        var inspector = inspectTask("windows", {}, { pixelScaleFactor: 1.5 })
        var icons = ["reviewdate", "kdContext", "kdComment"]
        var images = []
        var search = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.baseName !== undefined && icons.indexOf(child.baseName) >= 0)
                    images.push(child)
                search(child)
            }
        }
        search(part(inspector, "extInspectorTaskDetailsColumn"))
        compare(images.length, 3)
        images.forEach(function(image) {
            compare(String(image.source), "qrc:/Elements/png/" + image.baseName + "@2x.png")
            compare(image.status, Image.Ready, image.source)
        })
        inspector.inspectorDarkUIStyle = true
        images.forEach(function(image) {
            compare(String(image.source), "qrc:/Elements/png/" + image.baseName + "White@2x.png")
            compare(image.status, Image.Ready, image.source)
        })
    }
}
