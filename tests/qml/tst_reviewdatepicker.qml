import QtQuick 2.10
import QtTest 1.2

// The review-date picker with its calendar script and cells, on its own and
// in its pop-over: the month and clock grids, the texts a pick reports in
// fixed zones and the footer, loading stored texts, picks after browsing,
// inert cells, the cell's looks, the pop-over's footer, title and insets,
// and a quick-add style host that writes each pick back.
DocumentTestCase {
    id: testCase
    name: "ReviewDatePicker"
    width: 500
    height: 340

    property var inlineComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerReviewDateInline.qml")
    property var popoverComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerReviewDate.qml")
    property var cellComponent: Qt.createComponent("qrc:/QMLUI/Map/Widgets/PickerDateButton.qml")

    // The picker's host double: the script writes the footer here, and the
    // cell made on its own reads the scale and hands clicks here.
    Text { id: footerLabel; text: "untouched" }
    property real pixelScaleFactor: 1
    property var cellOps: []
    function doOp(opcode, operation) { cellOps.push(opcode + ":" + operation) }

    // A quick-add style review tab: the stored text follows the picker and
    // every change reloads it, as the window's controller writes it back.
    Component {
        id: reviewTabComponent
        Item {
            id: reviewTab
            width: 440
            height: 260
            property string itemSQLDTS: ""
            property int reloads: 0
            onItemSQLDTSChanged: {
                picker.sqlDTS = itemSQLDTS
                picker.initFromSQLDTS()
                reloads += 1
            }
            // The window's controller: keeps the text for the task it will add.
            property QtObject controller: QtObject {
                function dateChanged(field, sqldts, updateProject) { reviewTab.itemSQLDTS = sqldts }
            }
            Loader {
                id: tabLoader
                anchors.fill: parent
                source: "qrc:/QMLUI/Map/PickerReviewDateInline.qml"
            }
            readonly property Item picker: tabLoader.item
        }
    }

    function init() {
        resetHarness()
        footerLabel.text = "untouched"
        cellOps = []
    }

    function cleanup() {
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
        qmlTestHarness.publishQtHandler(true)
    }

    function useZone(zone) {
        qmlTestHarness.useTimeZone(zone)
        Date.timeZoneUpdated()
    }

    function createPicker(properties) {
        compare(inlineComponent.status, Component.Ready, inlineComponent.errorString())
        var props = { width: 440, height: 260 }
        for (var key in properties || {})
            props[key] = properties[key]
        return createRendered(inlineComponent, props)
    }

    function loaded(text, properties) {
        var picker = createPicker(properties)
        picker.sqlDTS = text
        picker.initFromSQLDTS()
        QtHandler.clear()
        return picker
    }

    function pad(n) { return (n < 10 ? "0" : "") + n }

    readonly property var dayIds: {
        var ids = []
        for (var r = 0; r < 6; ++r)
            for (var c = 1; c <= 7; ++c)
                ids.push("xld" + r + c)
        return ids
    }
    readonly property var hourIds: {
        var ids = []
        for (var r = 0; r < 4; ++r)
            for (var c = 1; c <= 6; ++c)
                ids.push("xlt" + r + c)
        return ids
    }
    readonly property var minuteIds: ["xlm01", "xlm11", "xlm02", "xlm12", "xlm03", "xlm13", "xlm04", "xlm14",
                                      "xlm05", "xlm15", "xlm06", "xlm16"]

    function cellState(cell) {
        return [cell.operation, cell.enabled, cell.opcode, cell.selected, cell.framed].join("|")
    }

    function idsWhere(picker, ids, flag) {
        return ids.filter(function(id) { return part(picker, id)[flag] })
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    // ---------------------------------------------------------- the grids

    // first: the position (1 to 42) of the 1st.
    function test_monthGrid_data() {
        return [
            { tag: "starting on a Sunday", year: 2024, month: 9, name: "September", first: 1, days: 30 },
            { tag: "starting on a Saturday", year: 2024, month: 6, name: "June", first: 7, days: 30 },
            { tag: "31 days reaching row six", year: 2025, month: 3, name: "March", first: 7, days: 31 },
            { tag: "February of a leap year", year: 2024, month: 2, name: "February", first: 5, days: 29 },
            { tag: "February 2000", year: 2000, month: 2, name: "February", first: 3, days: 29 },
            { tag: "February of a century year", year: 1900, month: 2, name: "February", first: 5, days: 28 },
            { tag: "February 2023", year: 2023, month: 2, name: "February", first: 4, days: 28 }
        ]
    }

    function test_monthGrid(data) {
        var picker = loaded(data.year + "-" + pad(data.month) + "-10 12:00:00")
        compare([picker.currentMonth, picker.currentYear, picker.displayMonth, picker.displayYear],
                [data.name, "" + data.year, data.month, data.year])
        compare(part(picker, "dateNavLabel").text, data.name + " " + data.year)
        dayIds.forEach(function(id, i) {
            var d = i + 2 - data.first
            var inMonth = d >= 1 && d <= data.days
            compare(cellState(part(picker, id)), [inMonth ? "" + d : "", inMonth, inMonth ? "d" : "",
                                                  inMonth && d === 10, false].join("|"), id)
        })
        compare([1, 2, 3, 4, 5, 6, 7].map(function(c) { return cellState(part(picker, "xlwd" + c)) }),
                ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"].map(function(label) {
                    return [label, false, "", false, false].join("|")
                }))
        compare(calls(), [])
    }

    function test_todayIsFramedOnlyInItsMonthAndTheChosenDayOnlyWhileChosen() {
        var picker = loaded("")
        var today = new Date()
        compare([picker.displayMonth, picker.displayYear], [today.getMonth() + 1, today.getFullYear()])
        compare(idsWhere(picker, dayIds, "framed").map(function(id) { return part(picker, id).operation }),
                ["" + today.getDate()])
        compare(idsWhere(picker, dayIds, "selected"), [], "no date, no chosen day")
        picker.nextMonth()
        compare(idsWhere(picker, dayIds, "framed"), [])
        picker.previousMonth()
        compare(idsWhere(picker, dayIds, "framed").length, 1)

        picker.sqlDTS = "2024-05-03 10:00:00"
        picker.initFromSQLDTS()
        compare(idsWhere(picker, dayIds, "selected"), ["xld06"])
        picker.nextMonth()
        compare(idsWhere(picker, dayIds, "selected"), [])
        picker.previousMonth()
        compare(idsWhere(picker, dayIds, "selected"), ["xld06"])
        picker.enabled = false
        picker.nextMonth()
        picker.previousMonth()
        compare(idsWhere(picker, dayIds, "selected"), [])
    }

    function test_navigationAcrossTheYearEnds() {
        var picker = loaded("2024-01-10 12:00:00")
        picker.previousMonth()
        compare([picker.displayMonth, picker.displayYear, picker.currentMonth], [12, 2023, "December"])
        picker.nextMonth()
        compare([picker.displayMonth, picker.displayYear, picker.currentMonth], [1, 2024, "January"])
        for (var i = 0; i < 12; ++i)
            picker.nextMonth()
        compare([picker.displayMonth, picker.displayYear], [1, 2025])
        for (i = 0; i < 12; ++i)
            picker.previousMonth()
        compare([picker.displayMonth, picker.displayYear], [1, 2024])
        picker.showToday()
        var today = new Date()
        compare([picker.displayMonth, picker.displayYear], [today.getMonth() + 1, today.getFullYear()])
        compare([picker.theDay, picker.theMonth, picker.theYear, picker.sqlDTS], [10, 1, 2024, "2024-01-10 12:00:00"])
        compare(calls(), [])
    }

    function test_beforeTheFirstLoadTheDaysAreBlank() {
        var picker = createPicker()
        compare(part(picker, "dateNavLabel").text, "initM initY")
        compare(dayIds.filter(function(id) { return part(picker, id).operation !== "" }), [])
        compare(part(picker, "xlt01").operation, "12", "the clock is built at once")
    }

    // hour and minute: the ids of the marked cells, none for a date alone.
    function test_clockMarks_data() {
        return [
            { tag: "morning, minutes rounded down", text: "2024-05-03 09:37:00", hour: ["xlt14"], minute: ["xlm14"],
              shows: ["9", "35"], clock: true },
            { tag: "past midnight", text: "2024-05-03 00:15:00", hour: ["xlt01"], minute: ["xlm12"],
              shows: ["12", "15"], clock: true },
            { tag: "noon", text: "2024-05-03 12:00:00", hour: ["xlt21"], minute: ["xlm01"], shows: ["12", "0"],
              clock: true },
            { tag: "evening", text: "2024-05-03 23:55:00", hour: ["xlt36"], minute: ["xlm16"], shows: ["11", "55"],
              clock: true },
            { tag: "a date without time", text: "2024-05-03 00:00:00", hour: [], minute: [], clock: false },
            { tag: "no date", text: "", hour: [], minute: [], clock: false }
        ]
    }

    function test_clockMarks(data) {
        var picker = loaded(data.text)
        compare(part(picker, "timePicker").enabled, data.clock)
        compare(idsWhere(picker, hourIds, "selected"), data.hour)
        compare(idsWhere(picker, minuteIds, "selected"), data.minute)
        if (data.shows)
            compare([part(picker, data.hour[0]).operation, part(picker, data.minute[0]).operation], data.shows)
        compare(hourIds.map(function(id) { return part(picker, id).operation + part(picker, id).opcode }),
                ["12a", "1a", "2a", "3a", "4a", "5a", "6a", "7a", "8a", "9a", "10a", "11a",
                 "12p", "1p", "2p", "3p", "4p", "5p", "6p", "7p", "8p", "9p", "10p", "11p"])
        compare(minuteIds.map(function(id) { return part(picker, id).operation }),
                ["0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"])
        compare([0, 1, 2, 3, 4, 5].map(function(c) { return part(picker, "xlm0" + (c + 1)).operation }),
                ["0", "10", "20", "30", "40", "50"])
    }

    // ---------------------------------------------------------- the texts

    // A day cell is picked in the month of the stored local text; the
    // footer follows at the next load, as the hosts reload after a pick.
    function test_pickedTextAndFooter_data() {
        return [
            { tag: "reminder, UTC", zone: "UTC", type: 0, stored: "2024-05-01 09:30:00", day: "xld06",
              text: "2024-05-03 09:30:00 -0000", footer: "Reminder on 2024-05-03 09:30" },
            { tag: "reminder, Kolkata", zone: "Asia/Kolkata", type: 0, stored: "2024-05-01 09:30:00",
              day: "xld06", text: "2024-05-03 09:30:00 +0530", footer: "Reminder on 2024-05-03 09:30" },
            { tag: "start, Kolkata", zone: "Asia/Kolkata", type: 1, stored: "2024-05-01 09:00:00", day: "xld06",
              text: "2024-05-03 09:00:00 +0530", footer: "Start on 2024-05-03" },
            { tag: "due, St Johns winter", zone: "America/St_Johns", type: 2, stored: "2024-01-01 09:00:00",
              day: "xld31", text: "2024-01-21 09:00:00 -0330", footer: "Due on 2024-01-21" },
            { tag: "reminder, Berlin winter", zone: "Europe/Berlin", type: 0, stored: "2024-01-01 14:35:00",
              day: "xld31", text: "2024-01-21 14:35:00 +0100", footer: "Reminder on 2024-01-21 14:35" },
            { tag: "May in Berlin has the summer offset", zone: "Europe/Berlin", type: 1, stored: "2024-05-01 09:00:00",
              day: "xld06", text: "2024-05-03 09:00:00 +0200", footer: "Start on 2024-05-03" }
        ]
    }

    function test_pickedTextAndFooter(data) {
        useZone(data.zone)
        var picker = loaded(data.stored, { pickerType_: data.type, targetType: 0 })
        mouseClick(part(picker, data.day))
        compare(picker.sqlDTS, data.text)
        compare(calls(), ["dateChanged(" + ["review_dt", "start_dt", "end_dt"][data.type] + "," + data.text + ",false)"])
        picker.initFromSQLDTS()
        compare(footerLabel.text, data.footer)
        compare(idsWhere(picker, dayIds, "selected"), [data.day])
    }

    // An hour picked before any time was chosen starts on the hour, not at
    // the minute the picker opened; a chosen minute stays.
    function test_anHourPickKeepsOnlyAChosenMinute_data() {
        return [
            { tag: "no reminder yet", stored: "", time: "13:00:00" },
            { tag: "a day without a time", stored: "2024-05-01 00:00:00", time: "13:00:00" },
            { tag: "a chosen time", stored: "2024-05-01 09:35:00", time: "13:35:00" }
        ]
    }

    function test_anHourPickKeepsOnlyAChosenMinute(data) {
        useZone("UTC")
        var picker = loaded(data.stored, { pickerType_: 0, targetType: 0 })
        mouseClick(part(picker, "xlt22"))
        compare(picker.sqlDTS.substr(11, 8), data.time)
    }

    function test_footerWithoutDate_data() {
        return [
            { tag: "reminder", type: 0, footer: "No Reminder" },
            { tag: "start", type: 1, footer: "Start Date not set" },
            { tag: "due", type: 2, footer: "Due Date not set" },
            { tag: "another code writes nothing", type: 7, footer: "untouched" }
        ]
    }

    function test_footerWithoutDate(data) {
        var picker = createPicker({ pickerType_: data.type })
        footerLabel.text = "untouched"
        picker.initFromSQLDTS()
        compare(footerLabel.text, data.footer)
        compare(part(picker, "timePickerFrame").visible, data.type === 0)
        compare(part(picker, "calendarBox").width, 196)
    }

    function test_dateDeselectedNamesTheField_data() {
        return [
            { tag: "review of a task", type: 0, target: 0, call: "dateChanged(review_dt,,false)" },
            { tag: "start of a project", type: 1, target: 1, call: "dateChanged(start_dt,,true)" },
            { tag: "due of a project", type: 2, target: 1, call: "dateChanged(end_dt,,true)" },
            { tag: "another code is the due date", type: 5, target: 2, call: "dateChanged(end_dt,,false)" }
        ]
    }

    function test_dateDeselectedNamesTheField(data) {
        var picker = loaded("2024-05-03 10:00:00", { pickerType_: data.type, targetType: data.target })
        var footer = footerLabel.text
        picker.dateDeselected()
        compare(picker.sqlDTS, "")
        compare(calls(), [data.call])
        compare(footerLabel.text, footer, "the footer waits for the next load")
        compare(idsWhere(picker, dayIds, "selected"), ["xld06"], "the cells wait too")
    }

    // ------------------------------------------------- loading and picks

    function test_emptyTextTurnsAllOffAndCallsNothing() {
        var picker = loaded("2024-05-03 10:30:00")
        picker.sqlDTS = ""
        picker.initFromSQLDTS()
        compare([picker.enabled, part(picker, "timePicker").enabled], [false, false])
        var today = new Date()
        compare([picker.displayMonth, picker.displayYear], [today.getMonth() + 1, today.getFullYear()])
        compare(idsWhere(picker, dayIds.concat(hourIds, minuteIds), "selected"), [])
        compare(calls(), [])
    }

    // A text with an offset names a moment, shown on the local clock; one
    // without is the local clock already.
    function test_storedTextSelectsItsLocalDay_data() {
        return [
            { tag: "UTC evening in Kolkata", zone: "Asia/Kolkata", text: "2024-05-02 20:00:00 +0000",
              day: [2024, 5, 3], time: "01:30:00", cell: "xld06" },
            { tag: "own offset in Kolkata", zone: "Asia/Kolkata", text: "2024-05-02 20:00:00 +0530",
              day: [2024, 5, 2], time: "20:00:00", cell: "xld05" },
            { tag: "no offset in Kolkata", zone: "Asia/Kolkata", text: "2024-05-02 20:00:00",
              day: [2024, 5, 2], time: "20:00:00", cell: "xld05" },
            { tag: "UTC night in St Johns", zone: "America/St_Johns", text: "2024-01-01 02:00:00 +0000",
              day: [2023, 12, 31], time: "22:30:00", cell: "xld51" },
            { tag: "summer in Berlin", zone: "Europe/Berlin", text: "2024-07-15 08:00:00 +0000",
              day: [2024, 7, 15], time: "10:00:00", cell: "xld22" }
        ]
    }

    function test_storedTextSelectsItsLocalDay(data) {
        useZone(data.zone)
        var picker = loaded(data.text)
        compare([picker.theYear, picker.theMonth, picker.theDay, picker.theTime], data.day.concat([data.time]))
        compare([picker.displayYear, picker.displayMonth], [data.day[0], data.day[1]])
        compare(idsWhere(picker, dayIds, "selected"), [data.cell])
        compare(picker.enabled, true)
    }

    // After browsing to June, a day pick lands in June; an hour or minute
    // pick keeps 31 May.
    function test_picksAfterBrowsing_data() {
        return [
            { tag: "day", cell: "xld11", text: "2024-06-02 10:20:00 +0530" },
            { tag: "morning hour", cell: "xlt14", text: "2024-05-31 09:20:00 +0530" },
            { tag: "afternoon hour", cell: "xlt22", text: "2024-05-31 13:20:00 +0530" },
            { tag: "minute", cell: "xlm14", text: "2024-05-31 10:35:00 +0530" }
        ]
    }

    function test_picksAfterBrowsing(data) {
        useZone("Asia/Kolkata")
        var picker = loaded("2024-05-31 10:20:00")
        picker.nextMonth()
        mouseClick(part(picker, data.cell))
        compare(calls(), ["dateChanged(review_dt," + data.text + ",false)"])
        compare(part(picker, data.cell).selected, true)
        picker.sqlDTS = data.text
        picker.initFromSQLDTS()
        compare(picker.sqlDTS, data.text)
    }

    function test_opcodes_data() {
        return [
            { tag: "12 before noon", opcode: "a", operation: "12", time: "00:20:00" },
            { tag: "12 from noon", opcode: "p", operation: "12", time: "12:20:00" },
            { tag: "1 from noon", opcode: "p", operation: "1", time: "13:20:00" },
            { tag: "an hour of the day", opcode: "h", operation: "17", time: "17:20:00" },
            { tag: "a minute", opcode: "m", operation: "5", time: "10:05:00" },
            { tag: "an opcode not listed", opcode: "x", operation: "3", time: "10:20:00" }
        ]
    }

    function test_opcodes(data) {
        var picker = loaded("2024-05-31 10:20:00")
        picker.doOp(data.opcode, data.operation)
        compare(picker.theTime, data.time)
        compare(calls().length, 1)
        verify(picker.sqlDTS.indexOf("2024-05-31 " + data.time) === 0, picker.sqlDTS)
    }

    function test_withoutDateAnUnlistedOpcodeClears() {
        var picker = loaded("")
        picker.doOp("x", "1")
        compare(calls(), ["dateChanged(review_dt,,false)"])
    }

    function test_headingsAndBlankDaysReportNothing() {
        var picker = loaded("2024-06-15 10:00:00")
        picker.previousMonth()
        var before = [picker.sqlDTS, picker.theDay, picker.theMonth, picker.theYear, picker.theTime, picker.enabled]
        ;["xlwd1", "xlwd7", "xld01", "xld57"].forEach(function(id) {
            mouseClick(part(picker, id))
        })
        compare(calls(), [])
        compare([picker.sqlDTS, picker.theDay, picker.theMonth, picker.theYear, picker.theTime, picker.enabled],
                before)
    }

    function test_traceLines() {
        qmlTestHarness.traceDocuments(true)
        var picker = loaded("2024-05-03 10:00:00")
        mouseClick(part(picker, "xld07"))
        var lines = qmlTestHarness.traceLines().join("\n")
        ;["PickerReviewDateInline initFromSQLDTS: 2024-05-03 10:00:00",
          "PickerCalendarHelperJS: setDatePickerFromString 2024-05-03 10:00:00",
          "PickerCalendarHelperJS: buildClock", "PickerCalendarHelperJS: updateFooter",
          "PickerCalendarHelperJS: dateSelected", "newDTS: 2024-05-04 10:00:00"].forEach(function(line) {
            verify(lines.indexOf(line) >= 0, line)
        })
    }

    // -------------------------------------------------------- the cell

    function createCell(properties) {
        compare(cellComponent.status, Component.Ready, cellComponent.errorString())
        var props = { width: 28, height: 24, operation: "7", opcode: "d" }
        for (var key in properties || {})
            props[key] = properties[key]
        return createRendered(cellComponent, props)
    }

    function test_cellLooks_data() {
        return [
            { tag: "enabled", set: { enabled: true, selected: false }, shade: "transparent", text: "black", inner: 1 },
            { tag: "enabled and selected", set: { enabled: true, selected: true }, shade: "#4d9adf", text: "white",
              inner: 0 },
            { tag: "disabled", set: { enabled: false, selected: false }, shade: "transparent", text: "black",
              inner: 1 },
            { tag: "disabled and selected", set: { enabled: false, selected: true }, shade: "#717171",
              text: "black", inner: 0 },
            { tag: "a label, selected", set: { buttonMode: false, enabled: true, selected: true },
              shade: "transparent", text: "black", inner: 0, outer: 0 },
            { tag: "a heading", set: { header: true, buttonMode: false, enabled: false }, shade: "transparent",
              text: "#909090", inner: 0, outer: 0 }
        ]
    }

    function test_cellLooks(data) {
        var cell = createCell(data.set)
        compareColor(part(cell, "shade").color, data.shade, "shade")
        compareColor(part(cell, "buttonText").color, data.text, "text")
        compare(part(cell, "innerFrame").border.width, data.inner)
        compare(part(cell, "outerFrame").border.width, data.outer === undefined ? 1 : data.outer)
    }

    function test_cellFollowsItsFlagsAndClicks() {
        var cell = createCell()
        compare(part(cell, "todayMarker").visible, false)
        cell.framed = true
        compare(part(cell, "todayMarker").visible, true)
        compareColor(part(cell, "todayMarker").color, "#444444")
        // Looks are assigned, not bound: a colour shows at the next run.
        cell.labelColor = "red"
        compareColor(part(cell, "buttonText").color, "black")
        cell.loadSettings()
        compareColor(part(cell, "buttonText").color, "red")
        cell.clicked.connect(function() { cellOps.push("clicked") })
        mouseClick(cell)
        compare(cell.selected, true)
        compareColor(part(cell, "shade").color, "#4d9adf")
        mouseClick(cell)
        cell.runOp = false
        mouseClick(cell)
        compare(cellOps, ["d:7", "clicked", "d:7", "clicked", "clicked"])
    }

    function test_pressDimsOnlyAnEnabledCell_data() {
        return [ { tag: "enabled", enabled: true, opacity: 0.4 }, { tag: "disabled", enabled: false, opacity: 1 } ]
    }

    function test_pressDimsOnlyAnEnabledCell(data) {
        var cell = createCell({ enabled: data.enabled })
        mousePress(cell)
        compare(part(cell, "shade").opacity, data.opacity)
        mouseRelease(cell)
        compare(part(cell, "shade").opacity, 1)
    }

    function test_cellTextAndCornersByPlatform_data() {
        return [
            { tag: "windows", platform: "windows", day: 12, heading: 10, radius: 0, shift: [1, 4] },
            { tag: "android", platform: "android", day: 17, heading: 15, radius: 0, shift: [1, 4] },
            { tag: "osx", platform: "osx", day: 12, heading: 10, radius: 2, shift: [1, 4] },
            { tag: "ios", platform: "ios", day: 13, heading: 11, radius: 2, shift: [1, 4] }
        ]
    }

    function test_cellTextAndCornersByPlatform(data) {
        qmlTestHarness.usePlatform(data.platform)
        var day = createCell()
        var heading = createCell({ header: true, buttonMode: false, enabled: false })
        compare([part(day, "buttonText").font.pixelSize, part(heading, "buttonText").font.pixelSize],
                [data.day, data.heading])
        compare([day.radius, part(day, "shade").radius], [data.radius, data.radius])
        compare([part(day, "buttonText").anchors.verticalCenterOffset,
                 part(heading, "buttonText").anchors.verticalCenterOffset], data.shift)
    }

    // ------------------------------------------------ the picker's looks

    function test_pickerLooksByPlatformAndScale_data() {
        return [
            { tag: "windows", platform: "windows", scale: 1, label: 13, marker: 0, image: ".png" },
            { tag: "android", platform: "android", scale: 1, label: 17, marker: 0, image: ".png" },
            { tag: "osx at 2", platform: "osx", scale: 2, label: 26, marker: 4, image: "@2x.png" },
            { tag: "windows at 1.1", platform: "windows", scale: 1.1, label: 14, marker: 0, image: "@2x.png" }
        ]
    }

    function test_pickerLooksByPlatformAndScale(data) {
        qmlTestHarness.usePlatform(data.platform)
        var picker = createPicker({ pixelScaleFactor: data.scale, width: 440 * data.scale, height: 260 * data.scale })
        compare(part(picker, "dateNavLabel").font.pixelSize, data.label)
        compare(part(picker, "timePickerGridAMMarker").radius, data.marker)
        ;["dateNavLeft", "dateNavToday", "dateNavRight"].forEach(function(id) {
            var image = part(picker, id).children[0]
            verify(("" + image.source).indexOf(data.image) > 0, image.source)
            compare(image.status, Image.Ready)
        })
        compare(part(picker, "xld01").width, part(picker, "grid").w)
        compare(part(picker, "xlt01").width, part(picker, "grid").w)
    }

    // ------------------------------------------------------ the pop-over

    function createPopover(properties) {
        compare(popoverComponent.status, Component.Ready, popoverComponent.errorString())
        var props = { width: 428, height: 272, visible: true, manualPositioning: true }
        for (var key in properties || {})
            props[key] = properties[key]
        return createRendered(popoverComponent, props)
    }

    function test_popoverFooterAndRemove_data() {
        return [
            { tag: "no reminder", type: 0, text: "", footer: "No Reminder" },
            { tag: "no start", type: 1, text: "", footer: "Start Date not set" },
            { tag: "no due", type: 2, text: "", footer: "Due Date not set" },
            { tag: "a reminder", type: 0, text: "2024-05-03 09:30:00", footer: "Reminder on 2024-05-03 09:30" },
            { tag: "a start", type: 1, text: "2024-05-03 09:00:00", footer: "Start on 2024-05-03" }
        ]
    }

    function test_popoverFooterAndRemove(data) {
        useZone("UTC")
        var popover = createPopover()
        popover.pickerType_ = data.type
        popover.sqlDTS = data.text
        popover.initFromSQLDTS()
        var footer = part(popover, "footerLabel")
        var remove = part(popover, "removeLabel")
        verify(footer.text.indexOf(data.footer) === 0, footer.text)
        compare(footerLabel.text, "untouched", "the pop-over's own footer is found first")
        compare(remove.visible, data.text !== "")
        var footerRight = footer.mapToItem(popover, footer.width, 0).x
        if (data.text === "") {
            compare(footerRight, part(popover, "timePickerFooter").mapToItem(popover,
                                      part(popover, "timePickerFooter").width, 0).x)
            return
        }
        compare(footerRight, remove.mapToItem(popover, 0, 0).x)
        QtHandler.clear()
        mouseClick(part(popover, "removeLabelArea"))
        compare(calls(), ["dateChanged(" + ["review_dt", "start_dt"][data.type] + ",,false)"])
        compare(remove.visible, false)
    }

    function test_popoverTitleAndInsets_data() {
        return [
            { tag: "windows", platform: "windows", frame: 4, side: 1 },
            { tag: "osx", platform: "osx", frame: 2, side: 4 },
            { tag: "android", platform: "android", frame: 4, side: 4 }
        ]
    }

    function test_popoverTitleAndInsets(data) {
        qmlTestHarness.usePlatform(data.platform)
        var popover = createPopover({ title: "Set Reminder", displayTitle: true })
        compare(findChild(popover, "popoverTitleText_").text, "SET REMINDER")
        var frame = part(popover, "contentFrame_")
        var content = part(popover, "contentRectangle")
        compare(content.mapToItem(frame, 0, 0).x, data.side)
        compare(frame.width - content.width - data.side, data.side)
        compare(content.mapToItem(frame, 0, 0).y, 28 + 4)
        popover.displayTitle = false
        compare(content.mapToItem(frame, 0, 0).y, 4)
        compare(part(popover, "reviewDatePicker_").pixelScaleFactor, popover.pixelScaleFactor)
        compare(frame.anchors.margins, data.frame)
    }

    function test_popoverAliasesAndEntryPoints() {
        useZone("Europe/Berlin")
        var popover = createPopover()
        popover.pickerType_ = 1
        popover.sqlDTS = "2024-01-10 09:00:00 +0000"
        popover.initFromSQLDTS()
        compare([popover.currentMonth, popover.currentYear, popover.enabled], ["January", "2024", true])
        QtHandler.clear()
        popover.dayChosen(2024, 7, 15)
        compare(calls(), ["dateChanged(start_dt,2024-07-15 09:00:00 +0200,false)"])
        compare(popover.fieldName(), "start_dt")
        popover.removePressed()
        compare(calls()[1], "dateChanged(start_dt,,false)")
    }

    // --------------------------------------------------- a quick-add host

    function test_aPickReloadsTheQuickAddPickerAtOnce() {
        useZone("Asia/Kolkata")
        var tab = createRendered(reviewTabComponent)
        qmlTestHarness.setContextProperty("QtHandler", tab.controller)
        tab.itemSQLDTS = "2024-05-03 10:00:00 +0530"
        var picker = tab.picker
        compare(idsWhere(picker, dayIds, "selected"), ["xld06"])
        var reloads = tab.reloads
        mouseClick(part(picker, "xld13"))
        compare(tab.itemSQLDTS, "2024-05-07 10:00:00 +0530")
        compare(tab.reloads, reloads + 1)
        compare(idsWhere(picker, dayIds, "selected"), ["xld13"], "the reload redrew the marks")
        compare(footerLabel.text, "Reminder on 2024-05-07 10:00")
        mouseClick(part(picker, "xlt22"))
        compare(tab.itemSQLDTS, "2024-05-07 13:00:00 +0530")
        compare(idsWhere(picker, hourIds, "selected"), ["xlt22"])
        picker.dateDeselected()
        compare(tab.itemSQLDTS, "")
        compare(footerLabel.text, "No Reminder")
    }
}
