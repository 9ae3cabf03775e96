import QtQuick 2.10
import QtTest 1.2

// The task inspector's timeline row: its preview lines and height by the
// task's values, the three buttons with their in-place pages or pop-up
// signals, the label line, the calendar's Set and Clear, the duration
// pickers by platform with their tiles, lists and wheels, and the placement
// of the selector's value list.
InspectorTestCase {
    id: testCase
    name: "MapExtInspectorTimeline"

    readonly property var lineNames: ["extInspectorTimelineStartPreviewLabel", "extInspectorTimelineEndPreviewLabel",
                                      "extInspectorTimelineDurationPreviewLabel",
                                      "extInspectorTimelineProgressPreviewLabel"]

    function test_thePreviewShowsTheValuesTheTaskHas_data() {
        var none = { itemStartDTS: "", itemEndDTS: "", itemDuration: "", itemDurationInMinutes: 0, itemProgress: 0 }
        var endOnly = { itemStartDTS: "", itemEndDTS: "09.05.2024", itemDuration: "", itemProgress: 0 }
        var all = { itemStartDTS: "01.05.2024", itemEndDTS: "09.05.2024", itemDuration: "1d 02:30h",
                    itemDurationInMinutes: 1590, itemProgress: 40 }
        var done = { itemStartDTS: "", itemEndDTS: "", itemDuration: "", itemProgress: 100 }
        var noDuration = { itemStartDTS: "", itemEndDTS: "", itemDuration: "", itemDurationInMinutes: 0, itemProgress: 0 }
        var rows = []
        ;[1, 2].forEach(function(scale) {
            rows.push({ tag: "none at " + scale, scale: scale, task: none, entries: 0, lines: {}, extra: 0 })
            rows.push({ tag: "end only at " + scale, scale: scale, task: endOnly, entries: 1,
                        lines: { extInspectorTimelineEndPreviewLabel: ["End: 09.05.2024", 0] }, extra: 18 })
            rows.push({ tag: "all four at " + scale, scale: scale, task: all, entries: 4,
                        lines: { extInspectorTimelineStartPreviewLabel: ["Start: 01.05.2024", 0],
                                 extInspectorTimelineEndPreviewLabel: ["End: 09.05.2024", 14],
                                 extInspectorTimelineDurationPreviewLabel: ["Duration: 1d 02:30h", 28],
                                 extInspectorTimelineProgressPreviewLabel: ["Progress: 40%", 42] }, extra: 60 })
            rows.push({ tag: "progress 100 at " + scale, scale: scale, task: done, entries: 1,
                        lines: { extInspectorTimelineProgressPreviewLabel: ["Progress: 100%", 0] }, extra: 18 })
            rows.push({ tag: "duration 0 at " + scale, scale: scale, task: noDuration, entries: 0, lines: {}, extra: 0 })
        })
        return rows
    }

    function test_thePreviewShowsTheValuesTheTaskHas(data) {
        var inspector = createInspector("windows", { pixelScaleFactor: data.scale })
        load(inspector, data.task)
        var row = part(inspector, "extInspectorTimeline")
        compare(row.timelineEntries, data.entries)
        compare(part(inspector, "extInspectorTimelinePreviewFrame").visible, data.entries > 0)
        lineNames.forEach(function(name) {
            var line = part(inspector, name)
            var want = data.lines[name]
            compare(line.visible, want !== undefined, name)
            if (want)
                compare([line.text, line.anchors.topMargin], [want[0], want[1] * data.scale], name)
            compareColor(line.color, inspector.deactivatedTextColor, name)
        })
        var label = part(inspector, "extInspectorTimelineLabel")
        compare(label.text, "Timeline")
        compareColor(label.color, data.entries > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(row.height, inspector.labelLineHeight + data.extra * data.scale)
    }

    // The row's buttons by the page they serve.
    readonly property var buttons: ({ start: "extInspectorStartDatePicker", end: "extInspectorEndDatePicker",
                                      duration: "extInspectorDurationPicker" })

    function selectorOf(inspector) { return part(inspector, "extInspectorDurationInPlacePickerSelector") }

    // The selector's value list, which it hands to the inspector.
    function valueList(inspector) { return part(inspector, "durationGenericPicker_") }

    // The rows' column places an opened page at its next polish.
    function clickInPage(inspector, item) {
        verify(waitForItemPolished(part(inspector, "extInspectorTaskDetailsColumn")))
        mouseClick(item)
    }

    function clickAll(inspector, clicks) {
        clicks.forEach(function(click) {
            if (click === "label")
                clickLabelLine(inspector, "extInspectorTimeline")
            else if (click === "hours")
                clickInPage(inspector, part(selectorOf(inspector), "dateSelectorMonth"))
            else
                clickPart(inspector, buttons[click])
        })
    }

    // loaded: the minutes the selector and the wheels were given (-1: none).
    function test_inPlaceClicksOpenSwitchAndCloseThePages_data() {
        return [
            { tag: "start opens on the stored day", platform: "windows", clicks: ["start"], open: true, page: 0,
              calendar: [2024, 4, 1], loaded: [-1, -1], list: false },
            { tag: "start twice closes", platform: "windows", clicks: ["start", "start"], open: false, page: 0,
              calendar: [2024, 4, 1], loaded: [-1, -1], list: false },
            { tag: "start then end turns the page to today", platform: "windows", clicks: ["start", "end"],
              open: true, page: 1, calendar: "today", loaded: [-1, -1], list: false },
            { tag: "duration on windows", platform: "windows", clicks: ["duration", "hours"], open: true, page: 2,
              calendar: untouched, loaded: [95, -1], list: true },
            { tag: "duration closed on windows", platform: "windows", clicks: ["duration", "hours", "duration"],
              open: false, page: 2, calendar: untouched, loaded: [95, -1], list: false },
            { tag: "duration on osx", platform: "osx", clicks: ["duration", "duration"], open: false, page: 2,
              calendar: untouched, loaded: [-1, 95], list: false },
            { tag: "label closes any page", platform: "windows", clicks: ["end", "label"], open: false, page: 1,
              calendar: "today", loaded: [-1, -1], list: false },
            { tag: "label opens page 0", platform: "windows", clicks: ["duration", "hours", "label", "label"],
              open: true, page: 0, calendar: [2024, 4, 1], loaded: [95, -1], list: false }
        ]
    }

    // A day no page turns the calendar to, set before the clicks.
    readonly property var untouched: [2001, 0, 1]

    // The day the calendar selects and the month it shows, month from 0.
    function calendarDay(calendar) {
        var block = part(calendar, "datePickerCalendar")
        var day = block.selectedDate
        compare([block.visibleYear, block.visibleMonth], [day.getFullYear(), day.getMonth()], "the day's month shows")
        return [day.getFullYear(), day.getMonth(), day.getDate()]
    }

    function today() {
        var now = new Date()
        return [now.getFullYear(), now.getMonth(), now.getDate()]
    }

    function test_inPlaceClicksOpenSwitchAndCloseThePages(data) {
        var inspector = createInspector(data.platform)
        load(inspector, dated())
        var row = part(inspector, "extInspectorTimeline")
        var calendar = part(inspector, "extInspectorTimelineInPlacePickerCalendar")
        var selector = part(inspector, "extInspectorDurationInPlacePickerSelector")
        var tumbler = part(inspector, "extInspectorDurationInPlacePickerTumbler")
        calendar.goToDate(untouched[0], untouched[1], untouched[2])
        ;[selector, tumbler].forEach(function(picker) { picker.durationInMinutes = -1 })
        QtHandler.clear()

        clickAll(inspector, data.clicks)
        compare([row.inPlacePickerVisible, row.inPlacePickerActive], [data.open, data.page])
        compare(calendarDay(calendar), data.calendar === "today" ? today() : data.calendar)
        compare([selector.durationInMinutes, tumbler.durationInMinutes], data.loaded)
        if (data.platform === "windows")
            compare(valueList(inspector).visible, data.list, "the selector's value list")
        compare(requests(), [], "the pages call no controller")
        compare(row.height, inspector.labelLineHeight + (data.open ? 220 : 4 + 14))
        var marker = part(inspector, "extInspectorTimelineMarker")
        compare(marker.visible, data.open)
        var under = part(inspector, [buttons.start, buttons.end, buttons.duration][data.page])
        compare(centreX(inspector, marker), centreX(inspector, under), "the marker is under the page's button")
        compare(part(inspector, "extInspectorTimelineInPlacePicker").visible, data.open && data.page < 2)
        compare(part(inspector, "extInspectorDurationInPlacePicker").visible, data.open && data.page === 2)
        compare(calendar.fieldIndex, ["start_dt", "end_dt", ""][data.page])
        compare([selector.visible, tumbler.visible],
                [data.open && data.page === 2 && data.platform === "windows",
                 data.open && data.page === 2 && data.platform === "osx"])
    }

    function dated() {
        return { itemUID: "T1", itemStartDTS: "01.05.2024", itemStartYear: 2024, itemStartMonth: 4, itemStartDay: 1,
                 itemEndDTS: "", itemDurationInMinutes: 95 }
    }

    function test_theMarkerTracesAndRepaintsWhenItShows() {
        var inspector = createInspector()
        qmlTestHarness.traceDocuments(true)
        clickPart(inspector, buttons.end)
        // The calendar marks its selected day as it shows.
        var lines = qmlTestHarness.traceLines()
        compare(lines.filter(function(line) { return line.indexOf("MARK AS") !== 0 }),
                ["TOGGLE CALENDAR FOR END_DT", "extInspectorTimeline PickerTriangle onVisibleChanged"])
        var marker = part(inspector, "extInspectorTimelineMarker")
        waitForPaint(marker)
        compareColorNear(canvasPixel(marker, marker.width / 2, marker.height - 2), inspector.divisionLineColor)
        compare(marker.anchors.topMargin, -2)
    }

    function test_popUpModeSendsTheSignalsAndKeepsTheHeight_data() {
        return [
            { tag: "start", clicks: ["start"], signal: "showStartDatePicker" },
            { tag: "end", clicks: ["end"], signal: "showDueDatePicker" },
            { tag: "duration", clicks: ["duration"], signal: "showDurationPicker" },
            { tag: "label", clicks: ["label"], signal: "showStartDatePicker" }
        ]
    }

    function test_popUpModeSendsTheSignalsAndKeepsTheHeight(data) {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        var row = part(inspector, "extInspectorTimeline")
        var height = row.height
        var spy = spyOn(inspector, data.signal)
        clickAll(inspector, data.clicks)
        clickAll(inspector, data.clicks)
        compare(spy.count, 2)
        compare([row.inPlacePickerVisible, row.height], [false, height])
    }

    function test_inPopUpModeTheLabelLineClosesAnOpenPopUp() {
        var inspector = createInspector()
        inspector.useInPlacePickers = false
        var spy = spyOn(inspector, "showStartDatePicker")
        QtHandler.setAnyPickerVisible(true)
        QtHandler.clear()
        clickLabelLine(inspector, "extInspectorTimeline")
        compare([spy.count, recorded()], [0, ["closeAllPickers"]])
    }

    function test_setAndClearSendTheFieldAndCloseTheArea_data() {
        return [
            { tag: "set the start", page: "start", button: "setButton", call: "calendarPickerSetDate(start_dt,2024,11,31)" },
            { tag: "set the end", page: "end", button: "setButton", call: "calendarPickerSetDate(end_dt,2024,11,31)" },
            { tag: "clear the start", page: "start", button: "removeButton", call: "calendarPickerClearDate(start_dt)" },
            { tag: "clear the end", page: "end", button: "removeButton", call: "calendarPickerClearDate(end_dt)" }
        ]
    }

    function test_setAndClearSendTheFieldAndCloseTheArea(data) {
        var inspector = createInspector()
        clickPart(inspector, buttons[data.page])
        var calendar = part(inspector, "extInspectorTimelineInPlacePickerCalendar")
        // The rows below move down with the open page at the next frame.
        waitForRendering(inspector)
        calendar.goToDate(2024, 11, 1)
        mouseClick(calendarDayCell(calendar, 31, true))
        QtHandler.clear()
        var button = part(calendar, data.button)
        mouseClick(button, button.width / 2, button.height / 2)
        compare(recorded(), [data.call])
        compare(part(inspector, "extInspectorTimeline").inPlacePickerVisible, false)
    }

    // The hours and minutes turned to 0 on the tiles' lists or the wheels.
    function test_aDurationOfNothingStoresZeroAndTheLineGoes_data() {
        var onTiles = function(inspector, picker) {
            compare(["dateSelectorDay", "dateSelectorMonth", "dateSelectorYear"].map(function(name) {
                return part(picker, name).mainLabel
            }), ["00", "01", "30"])
            ;["dateSelectorMonth", "dateSelectorYear"].forEach(function(name) {
                clickInPage(inspector, part(picker, name))
                valueList(inspector).listSelectionChanged(0, "00")
            })
        }
        var onWheels = function(inspector, picker) {
            var wheels = ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"].map(function(name) {
                return part(picker, name)
            })
            compare(wheels.map(function(wheel) { return wheel.currentIndex }), [0, 1, 6])
            wheels[1].currentIndex = 0
            wheels[2].currentIndex = 0
        }
        return [
            { tag: "windows", platform: "windows", picker: "extInspectorDurationInPlacePickerSelector", choose: onTiles },
            { tag: "osx", platform: "osx", picker: "extInspectorDurationInPlacePickerTumbler", choose: onWheels },
            { tag: "android", platform: "android", picker: "extInspectorDurationInPlacePickerTumbler", choose: onWheels }
        ]
    }

    function test_aDurationOfNothingStoresZeroAndTheLineGoes(data) {
        var inspector = createInspector(data.platform)
        load(inspector, { itemDuration: "1:30h", itemDurationInMinutes: 90 })
        clickPart(inspector, buttons.duration)
        var picker = part(inspector, data.picker)
        data.choose(inspector, picker)
        QtHandler.clear()
        clickInPage(inspector, part(picker, "setButton"))
        // The click may first close open pop-overs.
        compare(requests().filter(function(call) { return call !== "closeAllPickers" }),
                ["selectedItemDurationChanged(0)"])
        var row = part(inspector, "extInspectorTimeline")
        compare(row.inPlacePickerVisible, false)
        load(inspector, { itemDuration: "", itemDurationInMinutes: 0 })
        compare(part(inspector, "extInspectorTimelineDurationPreviewLabel").visible, false)
        compare(row.height, inspector.labelLineHeight)
    }

    function test_scrollingTheDetailsLowersTheValueListByAsMuch() {
        var inspector = createInspector("windows", { height: 300 })
        var selector = part(inspector, "extInspectorDurationInPlacePickerSelector")
        var column = part(inspector, "extInspectorTaskDetailsColumn")
        compare(selector.pickerParent, inspector)
        clickPart(inspector, buttons.duration)
        var before = selector.pickerParentYAdjust
        compare(before, selector.mapToItem(column, 0, 0).y + inspector.labelLineHeight + 18)
        part(inspector, "extInspectorScrollView").contentY = 70
        compare(selector.pickerParentYAdjust, before - 70)
    }

    function test_closingTheDurationPageHidesTheValueList_data() {
        return [
            { tag: "by its button", close: function(inspector) { clickPart(inspector, buttons.duration) } },
            { tag: "by another page", close: function(inspector) { clickPart(inspector, buttons.start) } },
            { tag: "by the shell", close: function(inspector) { inspector.hideTimelineInPlacePicker() } }
        ]
    }

    function test_closingTheDurationPageHidesTheValueList(data) {
        var inspector = createInspector()
        clickAll(inspector, ["duration", "hours"])
        var list = valueList(inspector)
        verify(list.visible)
        data.close(inspector)
        compare([list.visible, selectorOf(inspector).visible], [false, false])
    }
}
