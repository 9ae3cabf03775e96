import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"
import "qrc:/QMLUI/Map/CalendarCommonJS.js" as KDCalCommon

DocumentTestCase {
    id: testCase
    name: "CalendarPicker"
    width: 460
    height: 320

    Component { id: picker; AICalendarPicker { width: 420; height: 260 } }

    function cleanup() {
        ;["qtSqlDTS1", "qtSqlDTS2", "qtSqlDTS3"].forEach(function(name) { qmlTestHarness.setContextProperty(name, "") })
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        qmlTestHarness.setContextProperty("qtPickerShowHandle", false)
        qmlTestHarness.setContextProperty("qtPickerDirection", 3)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
        qmlTestHarness.useLanguage("")
    }

    // A picker preset as a host does: the three texts, then a tab.
    function createPicker(texts, tab) {
        ;(texts || []).forEach(function(text, i) { qmlTestHarness.setContextProperty("qtSqlDTS" + (i + 1), text) })
        var made = createRendered(picker, {})
        made.onPresetValuesCompleted()
        ;[made.selectNextReviewDate, made.selectStartDate, made.selectDueDate][tab || 0]()
        QtHandler.clear()
        return made
    }

    function clickPart(made, name) {
        mouseClick(part(made, name))
    }

    function selectedIn(made, prefix) {
        var names = []
        for (var r = 0; r <= 5; ++r) {
            for (var c = 1; c <= 7; ++c) {
                var id = prefix + r + c
                var cell = findChild(made, id)
                if (cell && cell.selected)
                    names.push(id)
            }
        }
        return names
    }

    function test_eightyFiveCellsUnderTheirIds() {
        var made = createPicker()
        var ids = []
        for (var i = 1; i <= 7; ++i) ids.push("xlwd" + i)
        for (var r = 0; r <= 5; ++r) for (var c = 1; c <= 7; ++c) ids.push("xld" + r + c)
        for (r = 0; r <= 3; ++r) for (c = 1; c <= 6; ++c) ids.push("xlt" + r + c)
        for (r = 0; r <= 1; ++r) for (c = 1; c <= 6; ++c) ids.push("xlm" + r + c)
        compare(ids.length, 85)
        var grid = part(made, "grid")
        ids.forEach(function(id) {
            var cell = part(made, id)
            compare(cell.width, grid.w, id)
            compare(cell.height, part(made, "column").h, id)
        })
        compare(grid.w, 168 / 7)
        verify(part(made, "xlwd1").font.bold)
        compare(part(made, "xlwd1").buttonMode, false)
        compare(part(made, "xlwd1").operation, "Su")
    }

    function test_monthStepsAcrossTheYear_data() {
        return [
            { tag: "back from January", month: 1, year: 2011, step: "dateNavLeft", shown: [12, 2010], title: "December 2010" },
            { tag: "on from December", month: 12, year: 2010, step: "dateNavRight", shown: [1, 2011], title: "January 2011" },
            { tag: "back from July", month: 7, year: 2010, step: "dateNavLeft", shown: [6, 2010], title: "June 2010" },
            { tag: "on from July", month: 7, year: 2010, step: "dateNavRight", shown: [8, 2010], title: "August 2010" }
        ]
    }

    function test_monthStepsAcrossTheYear(data) {
        var made = createPicker()
        made.displayMonth = data.month
        made.displayYear = data.year
        clickPart(made, data.step)
        compare([made.displayMonth, made.displayYear], data.shown)
        compare(part(made, "dateNavLabel").text, data.title)
        clickPart(made, data.step === "dateNavLeft" ? "dateNavRight" : "dateNavLeft")
        compare([made.displayMonth, made.displayYear], [data.month, data.year])
        compare(QtHandler.calls(), [])
    }

    function test_todayShowsThisMonthAndChoosesNothing() {
        var made = createPicker(["", "2019-05-02 09:00:00 +0000"], 1)
        clickPart(made, "dateNavLeft")
        clickPart(made, "dateNavToday")
        var now = new Date()
        compare([made.displayMonth, made.displayYear], [now.getMonth() + 1, now.getFullYear()])
        compare([made.theDay, made.theMonth, made.theYear], [2, 5, 2019])
        compare(made.sqlDTS2, "2019-05-02 09:00:00 +0000")
        compare(QtHandler.calls(), [])
    }

    function test_selectFunctionsUpdateThePicker_data() {
        return [
            { tag: "another tab", from: 0, select: "selectStartDate", tab: 1, updates: 2 },
            { tag: "the current tab", from: 1, select: "selectStartDate", tab: 1, updates: 1 },
            { tag: "due from start", from: 1, select: "selectDueDate", tab: 2, updates: 2 },
            { tag: "review again", from: 0, select: "selectNextReviewDate", tab: 0, updates: 1 }
        ]
    }

    function test_selectFunctionsUpdateThePicker(data) {
        var made = createPicker([], data.from)
        qmlTestHarness.traceDocuments(true)
        made[data.select]()
        compare(made.selectedTab, data.tab)
        compare(qmlTestHarness.traceLines().filter(function(line) { return /^AICalendarPicker: tab /.test(line) }).length,
                data.updates)
    }

    function test_activationGivesTheTabsTheFocus() {
        var made = createPicker()
        var tabs = part(made, "segmentGrid")
        testCase.forceActiveFocus()
        verify(!tabs.activeFocus)
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "1")
        verify(tabs.activeFocus)
        testCase.forceActiveFocus()
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        verify(tabs.activeFocus)
        keyClick(Qt.Key_Right)
        compare(made.selectedTab, 1)
        keyClick(Qt.Key_Left)
        compare(made.selectedTab, 0)
        compare(QtHandler.calls(), [])
    }

    // A stored text names a moment: it shows on the local clock, and a pick
    // goes out with the offset in force on the chosen day.
    function test_storedTextsShowOnTheLocalClock_data() {
        // 2025-03-01 is a Saturday and 2025-07-01 a Tuesday: the 10th of March
        // stands in row 2, column 2, the 13th in column 5; the 10th of July
        // in row 1, column 5, the 13th in row 2, column 1.
        var march = "2025-03-10 20:00:00 +0000"
        return [
            { tag: "UTC", zone: "UTC", stored: march, day: "xld22", hour: "xlt33", minute: "xlm01",
              pick: "xld25", picked: "2025-03-13 20:00:00 -0000" },
            { tag: "Asia/Kolkata", zone: "Asia/Kolkata", stored: march, day: "xld23", hour: "xlt02", minute: "xlm04",
              pick: "xld25", picked: "2025-03-13 01:30:00 +0530" },
            { tag: "summer in Berlin", zone: "Europe/Berlin", stored: "2025-07-10 08:00:00 +0000", day: "xld15",
              hour: "xlt15", minute: "xlm01", pick: "xld21", picked: "2025-07-13 10:00:00 +0200" }
        ]
    }

    function test_storedTextsShowOnTheLocalClock(data) {
        qmlTestHarness.useTimeZone(data.zone)
        Date.timeZoneUpdated()
        var made = createPicker(["", data.stored], 1)
        compare(selectedIn(made, "xld"), [data.day])
        verify(part(made, data.hour).selected, data.hour)
        verify(part(made, data.minute).selected, data.minute)
        verify(part(made, "timePicker").enabled)
        mouseClick(part(made, data.pick))
        compare(QtHandler.calls(), [{ name: "dateChanged", args: ["start_dt", data.picked, false] }])
        compare(made.sqlDTS2, data.picked)
        compare(selectedIn(made, "xld"), [data.pick])
    }

    function test_eachTabReportsItsField_data() {
        return [
            { tag: "review", tab: 0, field: "review_dt" },
            { tag: "start", tab: 1, field: "start_dt" },
            { tag: "due", tab: 2, field: "end_dt" }
        ]
    }

    function test_eachTabReportsItsField(data) {
        qmlTestHarness.useTimeZone("UTC")
        Date.timeZoneUpdated()
        var made = createPicker(["2025-03-10 09:00:00 +0000", "2025-03-11 09:00:00 +0000", "2025-03-12 09:00:00 +0000"])
        mouseClick(part(part(made, "segmentGrid").itemAtIndex(data.tab), "segmentCellMouseArea"))
        compare(made.selectedTab, data.tab)
        compare(made.theDay, 10 + data.tab)
        mouseClick(part(made, "xld26"))
        compare(QtHandler.calls()[0].args.slice(0, 2), [data.field, "2025-03-14 09:00:00 -0000"])
    }

    function test_theClosePictureClears() {
        var made = createPicker(["", "2025-03-10 20:00:00 +0000"], 1)
        clickPart(made, "titlebarCloseImage")
        compare(QtHandler.calls(), [{ name: "dateChanged", args: ["start_dt", "", false] }])
        compare(made.sqlDTS2, "")
        compare(selectedIn(made, "xld"), [])
        compare(part(made, "footerLabel").text, "Start Date not set")
    }

    function test_theTimeSwitch() {
        var made = createPicker(["", "2025-03-10 20:00:00 +0000"], 1)
        var onOff = part(made, "timePickerOnOffSwitch")
        compareColor(onOff.color, "green")
        clickPart(made, "timePickerOnOffSwitch")
        compareColor(onOff.color, "transparent")
        verify(shows(made, "timePickerLeftOffMarker"))
        verify(!shows(made, "timePickerRightOnMarker"))
        compare(QtHandler.calls()[0].args[1].substr(11, 8), "00:00:00")
        clickPart(made, "timePickerOnOffSwitch")
        compareColor(onOff.color, "green")
        verify(shows(made, "timePickerRightOnMarker"))
        compare(onOff.radius, 0)
    }

    // Switching the time on takes the clock's hour and the shown minutes in
    // fives; just after midnight that would read as no time at all.
    function test_switchedTimeStaysOn_data() {
        return [
            { tag: "afternoon", time: "20:17:00", hour: 14, expected: "14:15:00" },
            { tag: "just after midnight", time: "20:00:00", hour: 0, expected: "00:05:00" },
            { tag: "midnight hour, later minutes", time: "20:40:00", hour: 0, expected: "00:40:00" },
            { tag: "switched off", time: "20:40:00", hour: 14, off: true, expected: "00:00:00" }
        ]
    }

    function test_switchedTimeStaysOn(data) {
        var now = new Date(2026, 11, 31, data.hour, 30)
        compare(KDCalCommon.switchedTime(data.time, !data.off, now), data.expected)
    }

    function test_tabLabelsByLanguage_data() {
        return [
            { tag: "English", language: "", labels: ["Next Review", "Start Date", "Due Date"] },
            { tag: "German", language: "de", labels: ["Wiedervorlage", "Starttermin", "Endtermin"] },
            { tag: "French", language: "fr", labels: ["Prochaine révision", "Date de début", "Échéance"] }
        ]
    }

    function test_tabLabelsByLanguage(data) {
        if (data.language !== "")
            verify(qmlTestHarness.useLanguage(data.language))
        var made = createPicker()
        var tabs = part(made, "segmentGrid")
        var labels = []
        for (var i = 0; i < 3; ++i)
            labels.push(part(tabs.itemAtIndex(i), "segmentCellLabel").text)
        compare(labels, data.labels)
        // The three tabs fit the bar.
        verify(tabs.itemAtIndex(2).x + tabs.itemAtIndex(2).width <= tabs.width)
    }

    function test_contentLeavesRoomForThePointer_data() {
        var rows = []
        var expected = { 1: [8, 0, 0, 0], 2: [0, 8, 0, 0], 3: [0, 0, 16, 0], 4: [0, 0, 0, 16] }
        ;[false, true].forEach(function(shown) {
            for (var direction = 0; direction <= 5; ++direction) {
                rows.push({ tag: (shown ? "pointer " : "no pointer ") + direction, shown: shown, direction: direction,
                            margins: shown && expected[direction] ? expected[direction] : [0, 0, 0, 0] })
            }
        })
        return rows
    }

    function test_contentLeavesRoomForThePointer(data) {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", data.shown)
        qmlTestHarness.setContextProperty("qtPickerDirection", data.direction)
        var made = createItem(picker, {})
        var content = part(made, "popOverContent")
        compare([content.y, made.height - content.y - content.height, content.x, made.width - content.x - content.width],
                data.margins)
        // The tabs take their width from the bar: three fit beside a side pointer.
        var tabs = part(made, "segmentGrid")
        verify(waitForRendering(made))
        verify(tabs.itemAtIndex(2).y === tabs.itemAtIndex(0).y)
    }

    function test_picturesByScale_data() {
        return [ { tag: "@1", scale: 1, suffix: "" }, { tag: "@1.1", scale: 1.1, suffix: "@2x" } ]
    }

    function test_picturesByScale(data) {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        var made = createItem(picker, {})
        compare(String(part(made, "dateNavToday").source), "qrc:/Elements/png/CalendarTodayButton12px" + data.suffix + ".png")
        compare(String(part(made, "titlebarCloseImage").source),
                "qrc:/Elements/png/PanelCloseButtonWhite14" + data.suffix + ".png")
        compare(part(made, "dateNavToday").status, Image.Ready)
        compare(part(made, "titlebarCloseImage").status, Image.Ready)
    }
}
