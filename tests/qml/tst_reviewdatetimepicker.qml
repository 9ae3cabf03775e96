import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map"

// The date tile of the review date and time pickers: its sizes and fonts at
// two scales, its texts in the host's colour, and its one click. The
// inspector's review date and time picker: the 12-hour display and picks,
// the six lists, Set, Clear and Now, and the day kept inside its month.
// The review-date wheels: the day list, positions, Set and Remove, the day
// the list was built, and their looks.
DocumentTestCase {
    id: testCase
    name: "ReviewDateTimePicker"
    width: 400
    height: 300

    // The tile reads its text colour by name from its host, here this one.
    property color dateSelectorTextColor: "white"

    // The picker reads these from the inspector around it.
    property font labelFont: Qt.font({ pixelSize: 13 })
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"

    Component {
        id: tileComponent
        PickerReviewDateButton {}
    }
    Component {
        id: pickerComponent
        PickerReviewDateInlineForRT {
            width: 320
            height: 184
            pickerParent: testCase
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function cleanup() {
        dateSelectorTextColor = "white"
        clickSpy.clear()
        QtHandler.useLocale("")
        useZone("")
    }

    function useZone(zone) {
        qmlTestHarness.useTimeZone(zone)
        Date.timeZoneUpdated()
    }

    // Each row of a table once in UTC and once in Asia/Kolkata (UTC+5:30).
    function inZones(rows) {
        var zoned = []
        ;[{ zone: "UTC", offset: 0 }, { zone: "Asia/Kolkata", offset: 330 }].forEach(function(zone) {
            rows.forEach(function(row) {
                var copy = { tag: row.tag + " in " + zone.zone, zone: zone.zone, offset: zone.offset }
                for (var key in row)
                    if (key !== "tag")
                        copy[key] = row[key]
                zoned.push(copy)
            })
        })
        return zoned
    }

    // The zone's wall clock at a moment, read from UTC fields.
    function wallClock(moment, offsetMinutes) {
        var shifted = new Date(moment.getTime() + offsetMinutes * 60000)
        return { year: shifted.getUTCFullYear(), month: shifted.getUTCMonth(), day: shifted.getUTCDate(),
                 hour: shifted.getUTCHours(), minutes: shifted.getUTCMinutes() }
    }

    function commands() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    // A picker in the locale's clock, on the given date and time.
    function makePicker(locale, dateTime) {
        QtHandler.useLocale(locale)
        var picker = createRendered(pickerComponent)
        picker.goToDateTime.apply(picker, dateTime)
        return picker
    }

    function list(picker) { return part(picker.pickerParent, "genericPicker_") }

    function clickTile(picker, name) {
        mouseClick(part(picker, name))
    }

    function pick(picker, row) {
        var genericPicker = list(picker)
        genericPicker.listSelectionChanged(row, genericPicker.model[row])
    }

    function test_tileSizes_data() {
        return [
            { tag: "psf 1", psf: 1, side: 72, labelSize: 24, infoSize: 11, margin: 4 },
            // The int sizes drop the fraction: 16.5 becomes 16.
            { tag: "psf 1.5", psf: 1.5, side: 108, labelSize: 36, infoSize: 16, margin: 6 }
        ]
    }

    function test_tileSizes(data) {
        var tile = createRendered(tileComponent, { pixelScaleFactor: data.psf, mainLabel: "15",
                                                   infoLabel: "Friday" })
        compare(tile.width, data.side)
        compare(tile.height, data.side)
        compareColor(tile.color, "orange")
        compare(tile.labelFontSize, data.labelSize)
        compare(tile.infoFontSize, data.infoSize)
        var main = part(tile, "dateSelectorDayLabel")
        var info = part(tile, "dateSelectorDayInfoLabel")
        compare(main.font.pixelSize, data.labelSize)
        compare(info.font.pixelSize, data.infoSize)
        compare(main.font.family, KDTheme.lightFont(data.labelSize).family)
        compare(main.font.weight, KDTheme.lightFont(data.labelSize).weight)
        compare(info.font.family, KDTheme.lightFont(data.infoSize).family)
        compare(main.x, data.margin)
        compare(main.width, data.side - 2 * data.margin)
        compare(info.x, data.margin)
        compare(info.width, data.side - 2 * data.margin)
        compare(info.y + info.height, data.side - data.margin)
    }

    // The value stays centred whatever the caption, and long texts run past
    // the right margin: no wrap, no elision, no clip.
    function test_tileTexts_data() {
        return [
            { tag: "empty caption", mainLabel: "15", infoLabel: "" },
            { tag: "caption", mainLabel: "Mar", infoLabel: "March" },
            { tag: "long texts", mainLabel: "2024 2025 2026", infoLabel: "Wednesday, the longest" }
        ]
    }

    function test_tileTexts(data) {
        var tile = createRendered(tileComponent, { mainLabel: data.mainLabel, infoLabel: data.infoLabel })
        var main = part(tile, "dateSelectorDayLabel")
        var info = part(tile, "dateSelectorDayInfoLabel")
        compare(main.text, data.mainLabel)
        compare(info.text, data.infoLabel)
        // Centring snaps to whole pixels.
        fuzzyCompare(main.y + main.height / 2, tile.height / 2, 0.5)
        compare(main.horizontalAlignment, Text.AlignLeft)
        compare(info.horizontalAlignment, Text.AlignLeft)
        for (var label of [main, info]) {
            compare(label.wrapMode, Text.NoWrap)
            compare(label.elide, Text.ElideNone)
            verify(!label.clip)
        }
        verify(!tile.clip)
        if (data.infoLabel === "")
            compare(info.contentWidth, 0)
        if (data.tag === "long texts") {
            verify(main.contentWidth > main.width)
            verify(info.contentWidth > info.width)
            compare(main.lineCount, 1)
        }
    }

    function test_tileTakesTheHostsTextColour() {
        var tile = createRendered(tileComponent, { mainLabel: "9", infoLabel: "AM" })
        compareColor(part(tile, "dateSelectorDayLabel").color, "white")
        compareColor(part(tile, "dateSelectorDayInfoLabel").color, "white")
        dateSelectorTextColor = "#204080"
        compareColor(part(tile, "dateSelectorDayLabel").color, "#204080")
        compareColor(part(tile, "dateSelectorDayInfoLabel").color, "#204080")
    }

    // Anywhere on the tile, the texts included: one click, one signal.
    function test_tileClick_data() {
        return [
            { tag: "on the value", x: 20, y: 36 },
            { tag: "on the caption", x: 10, y: 62 },
            { tag: "top right corner", x: 70, y: 2 }
        ]
    }

    function test_tileClick(data) {
        var tile = createRendered(tileComponent, { mainLabel: "15", infoLabel: "Friday" })
        clickSpy.target = tile
        mouseClick(tile, data.x, data.y)
        compare(clickSpy.count, 1)
        compare(clickSpy.signalArguments[0].length, 0)
    }

    function test_hourDisplay_data() {
        return [
            { tag: "en 0", locale: "en_US", hour: 0, text: "12", ampm: "AM" },
            { tag: "en 11", locale: "en_US", hour: 11, text: "11", ampm: "AM" },
            { tag: "en 12", locale: "en_US", hour: 12, text: "12", ampm: "PM" },
            { tag: "en 13", locale: "en_US", hour: 13, text: "01", ampm: "PM" },
            { tag: "de 0", locale: "de_DE", hour: 0, text: "00", ampm: "" },
            { tag: "de 13", locale: "de_DE", hour: 13, text: "13", ampm: "" }
        ]
    }

    function test_hourDisplay(data) {
        var picker = makePicker(data.locale, [2024, 3, 15, data.hour, 5])
        compare(part(picker, "timeSelectorHour").mainLabel, data.text)
        var ampm = part(picker, "timeSelectorAMPM")
        compare(ampm.visible, data.ampm !== "")
        if (data.ampm !== "")
            compare(ampm.mainLabel, data.ampm)
        // Each time tile keeps a third of its row, also without AM/PM.
        var hourTile = part(picker, "timeSelectorHour")
        compare(part(picker, "timeSelectorMinutes").width, hourTile.width)
        compare(hourTile.width, Math.floor((320 - 38 - 16 - 16) / 3))
    }

    // A pick in the hour list stays in the half of the day shown; a pick in
    // the AM/PM list moves the hour into its half.
    function test_hourPicks_data() {
        return [
            { tag: "9, pick 12", locale: "en_US", hour: 9, tile: "timeSelectorHour", row: 11, preselected: 8, result: 0 },
            { tag: "9, pick 03", locale: "en_US", hour: 9, tile: "timeSelectorHour", row: 2, preselected: 8, result: 3 },
            { tag: "15, pick 12", locale: "en_US", hour: 15, tile: "timeSelectorHour", row: 11, preselected: 2, result: 12 },
            { tag: "15, pick 03", locale: "en_US", hour: 15, tile: "timeSelectorHour", row: 2, preselected: 2, result: 15 },
            { tag: "0 opens on 12", locale: "en_US", hour: 0, tile: "timeSelectorHour", row: 0, preselected: 11, result: 1 },
            { tag: "12 opens on 12", locale: "en_US", hour: 12, tile: "timeSelectorHour", row: 0, preselected: 11, result: 13 },
            { tag: "9, PM", locale: "en_US", hour: 9, tile: "timeSelectorAMPM", row: 1, preselected: 0, result: 21 },
            { tag: "12, PM", locale: "en_US", hour: 12, tile: "timeSelectorAMPM", row: 1, preselected: 1, result: 12 },
            { tag: "12, AM", locale: "en_US", hour: 12, tile: "timeSelectorAMPM", row: 0, preselected: 1, result: 0 },
            { tag: "15, AM", locale: "en_US", hour: 15, tile: "timeSelectorAMPM", row: 0, preselected: 1, result: 3 },
            { tag: "7, AM", locale: "en_US", hour: 7, tile: "timeSelectorAMPM", row: 0, preselected: 0, result: 7 },
            { tag: "24-hour", locale: "de_DE", hour: 9, tile: "timeSelectorHour", row: 15, preselected: 9, result: 15 }
        ]
    }

    function test_hourPicks(data) {
        var picker = makePicker(data.locale, [2024, 3, 15, data.hour, 0])
        clickTile(picker, data.tile)
        verify(list(picker).isSelected(data.preselected), "preselected row " + data.preselected)
        pick(picker, data.row)
        compare(picker.hour, data.result)
        verify(!picker.pickerVisible())
    }

    function test_lists_data() {
        return [
            { tag: "day, February 2024", date: [2024, 2, 10, 9, 0], tile: "dateSelectorDay", rows: 29,
              first: "01", last: "29", width: 72, preselected: 9, top: 80 },
            { tag: "day, February 2023", date: [2023, 2, 10, 9, 0], tile: "dateSelectorDay", rows: 28,
              first: "01", last: "28", width: 72, preselected: 9, top: 80 },
            { tag: "day, April", date: [2024, 4, 30, 9, 0], tile: "dateSelectorDay", rows: 30,
              first: "01", last: "30", width: 72, preselected: 29, top: 80 },
            { tag: "day, December", date: [2024, 12, 1, 9, 0], tile: "dateSelectorDay", rows: 31,
              first: "01", last: "31", width: 72, preselected: 0, top: 80 },
            { tag: "month", date: [2024, 1, 10, 9, 0], tile: "dateSelectorMonth", rows: 12,
              first: "January", last: "December", width: 112, preselected: 0, top: 80 },
            { tag: "year", date: [2024, 1, 10, 9, 0], tile: "dateSelectorYear", rows: 51,
              first: "2010", last: "2060", width: 72, preselected: 14, top: 80 },
            { tag: "minutes", date: [2024, 1, 10, 9, 37], tile: "timeSelectorMinutes", rows: 12,
              first: "00", last: "55", width: 64, preselected: 7, top: 124 },
            { tag: "hour, 12-hour", date: [2024, 1, 10, 0, 0], tile: "timeSelectorHour", rows: 12,
              first: "01", last: "12", width: 64, preselected: 11, top: 124 },
            { tag: "hour, 24-hour", locale: "de_DE", date: [2024, 1, 10, 0, 0], tile: "timeSelectorHour", rows: 24,
              first: "00", last: "23", width: 64, preselected: 0, top: 124 }
        ]
    }

    function test_lists(data) {
        var picker = makePicker(data.locale || "en_US", data.date)
        picker.pickerParentYAdjust = 40
        QtHandler.clear()
        var tile = part(picker, data.tile)
        clickTile(picker, data.tile)
        var genericPicker = list(picker)
        verify(genericPicker.visible)
        compare(genericPicker.model.length, data.rows)
        compare(genericPicker.model[0], data.first)
        compare(genericPicker.model[data.rows - 1], data.last)
        compare(genericPicker.width, data.width)
        compare(genericPicker.lineCount, 5)
        verify(genericPicker.isSelected(data.preselected), "preselected row " + data.preselected)
        var topx = tile.mapToItem(picker, 0, tile.height).x
        compare(genericPicker.y, data.top + 40)
        compare(genericPicker.pointToX, Math.floor(topx + data.width / 2))
        compare(genericPicker.pointToY, data.top + 40)
        compare(commands(), ["endEdit(true)"])
    }

    function test_aSecondTileOnlyClosesTheOpenList() {
        var picker = makePicker("en_US", [2024, 3, 15, 14, 30])
        clickTile(picker, "dateSelectorDay")
        compare(list(picker).pickerType, "day")
        clickTile(picker, "dateSelectorMonth")
        verify(!picker.pickerVisible())
        clickTile(picker, "dateSelectorMonth")
        verify(picker.pickerVisible())
        compare(list(picker).pickerType, "month")
        compare(list(picker).model.length, 12)
    }

    SignalSpy { id: setSpy; signalName: "setButtonPressed" }
    SignalSpy { id: clearSpy; signalName: "clearButtonPressed" }

    function test_setAndClearCallTheControllerThenSignal_data() {
        return [
            { tag: "set", button: "setButton", spy: setSpy, call: "reviewDatePickerSetDate(2024,3,15,14,30)" },
            { tag: "clear", button: "clearButton", spy: clearSpy, call: "reviewDatePickerClearDate()" }
        ]
    }

    function test_setAndClearCallTheControllerThenSignal(data) {
        var picker = makePicker("en_US", [2024, 3, 15, 14, 30])
        compare(part(picker, "dateSelectorMonth").mainLabel, "03")
        QtHandler.clear()
        var seen = []
        data.spy.clear()
        data.spy.target = picker
        var record = function() { seen = commands() }
        picker[data.spy.signalName].connect(record)
        mouseClick(part(picker, data.button))
        picker[data.spy.signalName].disconnect(record)
        compare(data.spy.count, 1)
        compare(seen, [data.call], "the controller hears of it before the signal")
    }

    function test_nowClosesTheListAndTheOthersLeaveIt_data() {
        return inZones([
            { tag: "now", move: function(picker) { mouseClick(part(picker, "nowStripMouseArea")) }, open: false },
            { tag: "today", move: function(picker) { picker.goToToday(8, 15) }, open: true },
            { tag: "tomorrow", move: function(picker) { picker.goToTomorrow(9, 0) }, open: true },
            { tag: "date", move: function(picker) { picker.goToDateTime(2025, 1, 2, 3, 4) }, open: true }
        ])
    }

    function test_nowClosesTheListAndTheOthersLeaveIt(data) {
        useZone(data.zone)
        var picker = makePicker("en_US", [2020, 3, 15, 14, 30])
        clickTile(picker, "dateSelectorYear")
        var before = wallClock(new Date(), data.offset)
        data.move(picker)
        compare(picker.pickerVisible(), data.open)
        if (data.tag.indexOf("now ") === 0) {
            var after = wallClock(new Date(), data.offset)
            var shown = { year: picker.year, month: picker.month, day: picker.day, hour: picker.hour,
                          minutes: picker.minutes }
            verify(JSON.stringify(shown) === JSON.stringify(before) || JSON.stringify(shown) === JSON.stringify(after),
                   JSON.stringify(shown) + " is the zone's clock " + JSON.stringify(before))
        }
    }

    function test_goToTomorrowCrossesTheYear_data() {
        return inZones([{ tag: "tomorrow" }])
    }

    function test_goToTomorrowCrossesTheYear(data) {
        useZone(data.zone)
        var picker = makePicker("en_US", [2024, 3, 15, 14, 30])
        picker.goToTomorrow(9, 0)
        var tomorrow = wallClock(new Date(new Date().getTime() + 86400000), data.offset)
        compare([picker.year, picker.month, picker.day, picker.hour, picker.minutes],
                [tomorrow.year, tomorrow.month, tomorrow.day, 9, 0])
    }

    // A month or year pick keeps the day inside the month, so tiles, labels
    // and Set agree on a real date.
    function test_dayStaysInsideTheMonth_data() {
        return [
            { tag: "31 January, February 2024", date: [2024, 1, 31], tile: "dateSelectorMonth", row: 1, day: 29, month: 2, year: 2024 },
            { tag: "29 February 2024, 2023", date: [2024, 2, 29], tile: "dateSelectorYear", row: 13, day: 28, month: 2, year: 2023 },
            { tag: "31 March, April", date: [2024, 3, 31], tile: "dateSelectorMonth", row: 3, day: 30, month: 4, year: 2024 },
            { tag: "15 January, February", date: [2024, 1, 15], tile: "dateSelectorMonth", row: 1, day: 15, month: 2, year: 2024 }
        ]
    }

    function test_dayStaysInsideTheMonth(data) {
        var picker = makePicker("en_US", data.date.concat([10, 0]))
        clickTile(picker, data.tile)
        pick(picker, data.row)
        compare(part(picker, "dateSelectorDay").mainLabel, picker.zeroPad(data.day, 2))
        var shown = new Date(data.year, data.month - 1, data.day)
        compare(part(picker, "dateSelectorMonth").infoLabel, QtHandler.monthHRForCode(shown.getMonth()))
        compare(part(picker, "dateSelectorDay").infoLabel, QtHandler.weekdayHRForCode(shown.getDay()))
        QtHandler.clear()
        mouseClick(part(picker, "setButton"))
        compare(commands(), ["reviewDatePickerSetDate(" + [data.year, data.month, data.day, 10, 0].join(",") + ")"])
    }

    function test_zeroPad_data() {
        return [
            { tag: "7, 2", num: 7, count: 2, text: "07" },
            { tag: "2024, 2", num: 2024, count: 2, text: "2024" },
            { tag: "5, 4", num: 5, count: 4, text: "0005" }
        ]
    }

    function test_zeroPad(data) {
        var picker = makePicker("en_US", [2024, 3, 15, 14, 30])
        compare(picker.zeroPad(data.num, data.count), data.text)
    }

    // ------------------------------------------------------------ wheels

    Component {
        id: wheelsComponent
        PickerReviewDateTumbler {
            width: 320
            height: 220
        }
    }
    SignalSpy { id: wheelSetSpy; signalName: "setButtonPressed" }
    SignalSpy { id: wheelRemoveSpy; signalName: "clearButtonPressed" }

    function wheelPositions(wheels) {
        return ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"].map(function(name) {
            return part(wheels, name).currentIndex
        })
    }

    function test_wheelsDayList() {
        var wheels = createRendered(wheelsComponent)
        var days = part(wheels, "dateTumblerColumn")
        compare(wheels.todayIndex, 700)
        compare(days.count, 1400)
        compare(days.model[wheels.todayIndex], "Today")
        compare(part(wheels, "hourTumblerColumn").count, 24)
        compare(part(wheels, "minunteTumblerColumn").count, 60)
    }

    // The row each wheel shows in its middle.
    function centredRows(wheels) {
        return ["dateTumblerColumn", "hourTumblerColumn", "minunteTumblerColumn"].map(function(name) {
            var shown = []
            function walk(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (child.objectName === "tumblerEntry" && child.displacement < 0.5)
                        shown.push(child.text)
                    walk(child)
                }
            }
            walk(part(wheels, name))
            return shown.join()
        })
    }

    // The host positions the wheels while they are hidden, before they were
    // ever drawn; shown, they stand on that day and time at once.
    function test_wheelsPositionedWhileHiddenShowThatMoment() {
        var wheels = createItem(wheelsComponent, { visible: false })
        wheels.goToIndex(703, 10, 15)
        wheels.visible = true
        verify(waitForRendering(wheels))
        var days = part(wheels, "dateTumblerColumn")
        compare(centredRows(wheels), [days.model[703], "10", "15"])
        compare(wheelPositions(wheels), [703, 10, 15])
    }

    function test_wheelPositions_data() {
        var now = new Date()
        return [
            { tag: "tomorrow at 9", move: function(w) { w.goToTomorrow(9, 0) }, positions: [701, 9, 0] },
            { tag: "an index", move: function(w) { w.goToIndex(702, 10, 30) }, positions: [702, 10, 30] },
            { tag: "today", move: function(w) { w.goToToday(23, 59) }, positions: [700, 23, 59] },
            // A review date beyond the list stands on its nearer end.
            { tag: "before the list", move: function(w) { w.goToIndex(-20, 1, 2) }, positions: [0, 1, 2] },
            { tag: "after the list", move: function(w) { w.goToIndex(2100, 1, 2) }, positions: [1399, 1, 2] },
            { tag: "now", move: function(w) { mouseClick(part(w, "nowStripMouseArea")) },
              positions: [700, now.getHours(), now.getMinutes()] }
        ]
    }

    function test_wheelPositions(data) {
        var wheels = createRendered(wheelsComponent)
        QtHandler.clear()
        data.move(wheels)
        var positions = wheelPositions(wheels)
        if (data.tag === "now" && positions[2] !== data.positions[2]) {
            var later = new Date()
            data.positions = [700, later.getHours(), later.getMinutes()]
        }
        compare(positions, data.positions)
        compare(commands(), [], "nothing is stored")
    }

    // The labels belong to the day the list was built; a list built
    // yesterday hands the controller, which counts from today, one less.
    function test_wheelsSetAndRemove_data() {
        return inZones([
            { tag: "set", button: "setButton", spy: wheelSetSpy, builtDaysAgo: 0,
              call: "reviewDatePickerTumblerSetDate(702,10,30)" },
            { tag: "set across midnight", button: "setButton", spy: wheelSetSpy, builtDaysAgo: 1,
              call: "reviewDatePickerTumblerSetDate(701,10,30)" },
            { tag: "remove", button: "removeButton", spy: wheelRemoveSpy, builtDaysAgo: 0,
              call: "reviewDatePickerClearDate()" }
        ])
    }

    function test_wheelsSetAndRemove(data) {
        useZone(data.zone)
        var wheels = createRendered(wheelsComponent)
        wheels.goToIndex(702, 10, 30)
        var built = new Date()
        built.setDate(built.getDate() - data.builtDaysAgo)
        wheels.dayListBuiltOn = built
        QtHandler.clear()
        var seen = []
        data.spy.clear()
        data.spy.target = wheels
        var record = function() { seen = commands() }
        wheels[data.spy.signalName].connect(record)
        mouseClick(part(wheels, data.button))
        wheels[data.spy.signalName].disconnect(record)
        compare(data.spy.count, 1)
        compare(seen, [data.call], "the controller hears of it before the signal")
    }

    function test_wheelsReloadTheDayListOnEachVisibilityChange() {
        var wheels = createRendered(wheelsComponent)
        var days = part(wheels, "dateTumblerColumn")
        var first = days.model
        wheels.dayListBuiltOn = new Date(2000, 0, 1)
        wheels.visible = false
        verify(days.model !== first, "a fresh list")
        compare(days.model.length, 1400)
        verify(wheels.dayListBuiltOn.getFullYear() > 2000, "the build day follows the list")
    }

    function descendants(item) {
        var all = []
        for (var i = 0; i < item.children.length; ++i)
            all = all.concat([item.children[i]], descendants(item.children[i]))
        return all
    }

    function test_wheelLooks_data() {
        return [
            { tag: "light", dark: false, text: "black", divider: "#444444" },
            { tag: "dark", dark: true, text: "white", divider: "#888888" }
        ]
    }

    function test_wheelLooks(data) {
        var wheels = createRendered(wheelsComponent, { darkBackgroundUIStyle: data.dark })
        wheels.goToIndex(700, 12, 30)
        var hours = part(wheels, "hourTumblerColumn")
        verify(waitForRendering(hours))
        compareColor(part(wheels, "buttonRowDivider").color, data.divider)
        // The opacity falls with the distance from the current row.
        var opacities = {}
        var entries = descendants(hours).filter(function(item) { return item.objectName === "tumblerEntry" })
        verify(entries.length >= 5)
        entries.forEach(function(entry) {
            compareColor(entry.color, data.text)
            var rows = Math.round(entry.displacement * 100) / 100
            if ([0, 1, 2].indexOf(rows) >= 0)
                opacities[rows] = Math.round(entry.opacity * 100) / 100
        })
        compare(JSON.stringify(opacities), JSON.stringify({ 0: 1, 1: 0.36, 2: 0.2 }))
    }
}
