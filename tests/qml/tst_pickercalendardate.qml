import QtQuick 2.10
import QtTest 1.2

// The in-place month calendar of a start or end date: the day goToDate and
// goToToday select, the arrows, a click on a day of a month beside the
// shown one, Set and Remove with their signals in order, the Today strip,
// today's colour, the week numbers by platform and the arrows' images.
DocumentTestCase {
    id: testCase
    name: "PickerCalendarDate"
    width: 400
    height: 300

    property var pickerComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerCalendarDate.qml")
    // The picker's signals since it was made, oldest first.
    property var sent: []

    function createPicker(properties) {
        compare(pickerComponent.status, Component.Ready, pickerComponent.errorString())
        var picker = createRendered(pickerComponent, properties || {})
        sent = []
        ;["calendarPickerSetDate", "calendarPickerClearDate", "setButtonPressed", "clearButtonPressed"]
            .forEach(function(name) {
                picker[name].connect(function() {
                    var args = Array.prototype.slice.call(arguments)
                    sent.push(name + "(" + args.join(",") + ")")
                })
            })
        return picker
    }

    // The selected day and the month shown, months from 0.
    function state(picker) {
        var block = part(picker, "datePickerCalendar")
        var day = block.selectedDate
        return [day.getFullYear(), day.getMonth(), day.getDate(), block.visibleYear, block.visibleMonth]
    }

    function click(picker, name) {
        var item = part(picker, name)
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function today() {
        var now = new Date()
        return [now.getFullYear(), now.getMonth(), now.getDate(), now.getFullYear(), now.getMonth()]
    }

    function test_goToDateSelectsAndShowsTheDay_data() {
        return [
            { tag: "a day", date: [2025, 2, 5], want: [2025, 2, 5, 2025, 2], title: "March 2025" },
            { tag: "30 February of a leap year", date: [2024, 1, 30], want: [2024, 2, 1, 2024, 2],
              title: "March 2024" },
            { tag: "month 12", date: [2024, 12, 1], want: [2025, 0, 1, 2025, 0], title: "January 2025" },
            { tag: "day 0", date: [2024, 0, 0], want: [2023, 11, 31, 2023, 11], title: "December 2023" },
            { tag: "three zeros", date: [0, 0, 0], today: true }
        ]
    }

    function test_goToDateSelectsAndShowsTheDay(data) {
        var picker = createPicker()
        picker.goToDate(data.date[0], data.date[1], data.date[2])
        compare(state(picker), data.today ? today() : data.want)
        if (data.title)
            compare(part(picker, "dateText").text, data.title)
        var selected = part(picker, "datePickerCalendar").selectedDate
        compare([selected.getHours(), selected.getMinutes()], data.today ? [selected.getHours(), selected.getMinutes()]
                                                                          : [0, 0], "local midnight")
        compare(sent, [], "nothing is sent before Set or Remove")
    }

    // The arrows step the shown month across the year's ends; the selection
    // stays, and Set still sends it.
    function test_arrowsKeepTheSelection_data() {
        return [
            { tag: "next from December", date: [2024, 11, 20], arrow: "nextMonth", shown: [2025, 0],
              title: "January 2025" },
            { tag: "previous from January", date: [2025, 0, 20], arrow: "previousMonth", shown: [2024, 11],
              title: "December 2024" },
            { tag: "next within the year", date: [2025, 4, 20], arrow: "nextMonth", shown: [2025, 5],
              title: "June 2025" }
        ]
    }

    function test_arrowsKeepTheSelection(data) {
        var picker = createPicker({ fieldIndex: "start_dt" })
        picker.goToDate(data.date[0], data.date[1], data.date[2])
        click(picker, data.arrow)
        compare(state(picker), data.date.concat(data.shown))
        compare(part(picker, "dateText").text, data.title)
        compare(sent, [])
        click(picker, "setButton")
        compare(sent, ["calendarPickerSetDate(start_dt," + data.date.join(",") + ")", "setButtonPressed()"])
    }

    // A dimmed day of the next month selects it, turns the grid to its month
    // and shows it circled at full strength; nothing is sent.
    function test_aDimmedDayMovesTheGrid() {
        var picker = createPicker()
        picker.goToDate(2025, 2, 5)
        // March 2025 ends on a Monday: 1 to 12 April trail it.
        var cell = calendarDayCell(picker, 2, false)
        mouseClick(cell)
        compare(state(picker), [2025, 3, 2, 2025, 3])
        compare(part(picker, "dateText").text, "April 2025")
        var shown = calendarDayCell(picker, 2, true)
        compare(part(shown, "selectedCircle").visible, true)
        compare(part(shown, "dayNumber").opacity, 1)
        compare(part(shown, "selectedCircle").width, shown.height + 8)
        compare(sent, [])
    }

    function test_setAndRemoveSendTheirSignalsInOrder_data() {
        return [
            { tag: "Set", field: "start_dt", button: "setButton",
              signals: ["calendarPickerSetDate(start_dt,2025,2,5)", "setButtonPressed()"] },
            { tag: "Set, no field", field: "", button: "setButton",
              signals: ["calendarPickerSetDate(,2025,2,5)", "setButtonPressed()"] },
            { tag: "Remove", field: "end_dt", button: "removeButton",
              signals: ["calendarPickerClearDate(end_dt)", "clearButtonPressed()"] },
            { tag: "Remove, no field", field: "", button: "removeButton",
              signals: ["calendarPickerClearDate()", "clearButtonPressed()"] }
        ]
    }

    function test_setAndRemoveSendTheirSignalsInOrder(data) {
        var picker = createPicker({ fieldIndex: data.field })
        picker.goToDate(2025, 2, 1)
        mouseClick(calendarDayCell(picker, 5, true))
        click(picker, data.button)
        compare(sent, data.signals)
        compare(state(picker), [2025, 2, 5, 2025, 2], "the selection stays")
    }

    function test_theTodayStripSelectsTodayAndSendsNothing() {
        var picker = createPicker()
        picker.goToDate(2020, 5, 1)
        click(picker, "todayStrip")
        compare(state(picker), today())
        compare(sent, [])
        compare([part(picker, "todayStrip").width, part(picker, "todayText").rotation], [38, -90])
    }

    // Today's number in the marker colour, in its month and dimmed beside
    // it; other days in the text colour.
    function test_todayInTheMarkerColour_data() {
        return [
            { tag: "in its month", step: 0, inMonth: true },
            { tag: "dimmed in the month before", step: -1, inMonth: false },
            { tag: "dimmed in the month after", step: 1, inMonth: false }
        ]
    }

    function test_todayInTheMarkerColour(data) {
        var picker = createPicker({ markerActiveColor: "#ff0000", activatedTextColor: "#00ff00" })
        var now = new Date()
        var shown = new Date(now.getFullYear(), now.getMonth() + data.step, 1)
        picker.goToDate(shown.getFullYear(), shown.getMonth(), 1)
        var cells = part(picker, "grid").contentItem.children
        var marked = []
        for (var i = 0; i < cells.length; ++i) {
            if (cells[i].isToday === undefined)
                continue
            var number = part(cells[i], "dayNumber")
            if (cells[i].isToday) {
                marked.push([number.text, number.opacity])
                compareColor(number.color, "#ff0000")
            } else {
                compareColor(number.color, "#00ff00")
            }
        }
        // Today beside the month shows only where the grid reaches it.
        if (data.inMonth || marked.length > 0)
            compare(marked, [["" + now.getDate(), data.inMonth ? 1 : 0.3]])
    }

    function test_weekNumbersByPlatform_data() {
        return [
            { tag: "windows", platform: "windows", shown: true },
            { tag: "android", platform: "android", shown: false },
            { tag: "ios", platform: "ios", shown: false }
        ]
    }

    function test_weekNumbersByPlatform(data) {
        qmlTestHarness.usePlatform(data.platform)
        var picker = createPicker()
        picker.goToDate(2025, 0, 15)
        var column = part(picker, "calendarWeekNumbers_")
        compare(column.visible, data.shown)
        compareColor(part(picker, "weekNumberCover").color, "#10000000")
        compare(column.width, 24)
    }

    function test_arrowsAndTitleByStyleAndScale_data() {
        return [
            { tag: "light at 1", dark: false, scale: 1, left: "qrc:Elements/png/LeftArrowGray.png",
              right: "qrc:Elements/png/RightArrowGray.png", title: "black" },
            { tag: "light at 2", dark: false, scale: 2, left: "qrc:Elements/png/LeftArrowGray@2x.png",
              right: "qrc:Elements/png/RightArrowGray@2x.png", title: "black" },
            { tag: "dark at 1", dark: true, scale: 1, left: "qrc:Elements/png/LeftArrowWhite.png",
              right: "qrc:Elements/png/RightArrowWhite.png", title: "white" },
            { tag: "dark at 2", dark: true, scale: 2, left: "qrc:Elements/png/LeftArrowWhite@2x.png",
              right: "qrc:Elements/png/RightArrowWhite@2x.png", title: "white" }
        ]
    }

    function test_arrowsAndTitleByStyleAndScale(data) {
        var picker = createPicker({ darkBackgroundUIStyle: data.dark, pixelScaleFactor: data.scale,
                                    width: 320 * data.scale, height: 220 * data.scale })
        var left = part(picker, "previousMonthImage")
        var right = part(picker, "nextMonthImage")
        compare(["" + left.source, "" + right.source], [data.left, data.right])
        compare([left.status, right.status], [Image.Ready, Image.Ready])
        compare(left.width <= 0.9 * part(picker, "previousMonth").width, true)
        compareColor(part(picker, "dateText").color, data.title)
        compare(part(picker, "datePickerCalendar").height, 172 * data.scale)
    }

    // The debug lines of a click on a day, when the trace is on.
    function test_aDayClickTracesTheNewDate() {
        var picker = createPicker()
        picker.goToDate(2025, 2, 1)
        qmlTestHarness.traceDocuments(true)
        mouseClick(calendarDayCell(picker, 5, true))
        var lines = qmlTestHarness.traceLines()
        verify(lines.indexOf("UPDATE SELECTE DATE TO 2025/2/5") >= 0, lines.join("\n"))
        verify(lines.some(function(line) { return line.indexOf("MARK AS SELECTED DATE: 5") === 0 }), lines.join("\n"))
    }
}
