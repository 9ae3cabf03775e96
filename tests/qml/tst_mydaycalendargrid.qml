import QtQuick 2.10
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"

// The My Day calendar list over lists of day headers and entries: the rows'
// heights and documents, the values the rows are given, the size table, the
// banner shown with calendar integration off and its click, and a year of
// busy days made near the view only.
DocumentTestCase {
    id: testCase
    name: "MyDayCalendarGrid"
    width: 400
    height: 600

    Component {
        id: gridComponent
        KDMyDayCalendarGridView {
            width: 300
            height: 500
            desktopStyle: true
            globalEventStoreEnabled: true
        }
    }

    Component {
        id: modelComponent
        ListModel {}
    }

    SignalSpy {
        id: backstageSpy
        signalName: "showBackstage"
    }

    function header(day, uid) {
        return { name: day + " TODAY", subtitle: "", level: -2, uid: uid, day: day, month: "MARCH",
                 weekday: "TUESDAY", realColorMarker: "" }
    }

    function entry(title, uid) {
        return { name: title, subtitle: "09:00 - 10:00", level: 0, uid: uid, day: 10, month: "MARCH",
                 weekday: "TUESDAY", realColorMarker: "#56b1ff" }
    }

    function listOf(rows) {
        var model = createTemporaryObject(modelComponent, testCase)
        rows.forEach(function(values) { model.append(values) })
        return model
    }

    // A day header with two entries, a header with one.
    function fixture() {
        return listOf([header(10, "INTERNAL REVIEW TODAY"), entry("Dentist", "E-1"), entry("Lunch", "E-2"),
                       header(11, "INTERNAL REVIEW TOMORROW"), entry("Train", "E-3")])
    }

    function grid(properties) {
        var made = createItem(gridComponent, properties)
        verify(waitForRendering(made))
        return made
    }

    function list(made) {
        return part(made, "calendarGridList_")
    }

    function cell(made, index) {
        var row = list(made).itemAtIndex(index)
        verify(row !== null, "no row " + index)
        return findChild(row, "actionCell")
    }

    function test_rowsOfHeadersAndEntries_data() {
        return [
            { tag: "scale 1", scale: 1, entry: 36, header: 54 },
            { tag: "scale 1.5", scale: 1.5, entry: 54, header: 81 }
        ]
    }

    function test_rowsOfHeadersAndEntries(data) {
        var made = grid({ calendarSelectionModel: fixture(), pixelScaleFactor: data.scale })
        var rows = list(made)
        var heights = []
        var documents = []
        for (var i = 0; i < 5; ++i) {
            heights.push(rows.itemAtIndex(i).height)
            documents.push(("" + cell(made, i).source).replace(/^.*\//, ""))
        }
        var e = data.entry
        var h = data.header
        compare(heights, [h, e, e, h, e])
        compare(documents, ["KDMyDayCalendarGridSectionHeaderView.qml", "KDMyDayCalendarGridItemView.qml",
                            "KDMyDayCalendarGridItemView.qml", "KDMyDayCalendarGridSectionHeaderView.qml",
                            "KDMyDayCalendarGridItemView.qml"])
        compare(rows.contentHeight, 2 * h + 3 * e + Math.floor(48 * data.scale))
        compare(cell(made, 0).showHeaderTopDivisionLine, false)
        compare(cell(made, 3).showHeaderTopDivisionLine, false)
        compare(cell(made, 0).item.width, 300)
        compare(cell(made, 0).item.height, h)
    }

    // What every row is given, from its roles and the grid.
    function test_rowValues() {
        var made = grid({ calendarSelectionModel: fixture() })
        var shown = cell(made, 1)
        compare([shown.name, shown.subtitle, shown.level, shown.itemDay, shown.itemMonth, shown.itemWeekday,
                 shown.realColorMarker],
                ["Dentist", "09:00 - 10:00", 0, "10", "MARCH", "TUESDAY", "#56b1ff"])
        compare([shown.multiLine, shown.desktopStyle, shown.fontPixelSize, shown.subtitleFontPixelSize,
                 shown.sectionHeaderFontSize, shown.sectionHeaderBigFontSize, shown.sectionHeaderTagFontSize],
                [true, true, 13, 9, 10, 12, 20])
        compareColor(shown.fontColor, "#202020")
        compareColor(shown.fontStyleColor, "transparent")
        compareColor(shown.selectionFontColor, "white")
        compareColor(shown.selectionBackgroundColor, "#0068d8")
        compareColor(shown.backgroundColor, "transparent")
        compareColor(shown.divisionLineColor, "#50909090")
        compare(shown.itemIsSelected, false)
        compare(shown.showHeaderBottomDivisionLine, false)
        compare(made.sectionHeaderLeftInset, 0)
        compare(part(shown.item, "menu_item_title_").text, "Dentist")
        compare(part(cell(made, 0).item, "header_day_").text, "10")
    }

    // Only uids beginning with GLOBAL or INTERNAL, in capitals, are not
    // editable; the grid's own selectedUID marks no calendar row.
    function test_editableRows_data() {
        return [
            { tag: "INTERNAL…", uid: "INTERNAL REVIEW DAY 3", editable: false },
            { tag: "GLOBAL…", uid: "GLOBAL EVENT", editable: false },
            { tag: "internal…", uid: "internal event", editable: true },
            { tag: "x INTERNAL", uid: "x INTERNAL", editable: true }
        ]
    }

    function test_editableRows(data) {
        var made = grid({ calendarSelectionModel: listOf([entry("Any", data.uid)]) })
        compare(cell(made, 0).itemIsEditable, data.editable)
        compare(cell(made, 0).itemIsSelected, false)
    }

    // Desktop and touch sizes by uiFontSize, any other value as 1 with a
    // larger touch title; fractional products are cut toward zero.
    function test_sizeTable_data() {
        var rows = []
        var table = [[36, 13, 10, 13, 42, 14, 13, 15], [42, 15, 11, 15, 52, 16, 14, 17],
                     [48, 17, 12, 17, 62, 19, 15, 19], [42, 15, 11, 15, 52, 17, 14, 17]]
        ;[0, 1, 2, 3].forEach(function(size) {
            ;[true, false].forEach(function(desktop) {
                var v = table[size].slice(desktop ? 0 : 4, desktop ? 4 : 8)
                rows.push({ tag: "size " + size + (desktop ? " desktop" : " touch"), size: size, desktop: desktop,
                            scale: 1, want: v })
            })
        })
        rows.push({ tag: "size 2 touch at 1.5", size: 2, desktop: false, scale: 1.5, want: [93, 28, 22, 28] })
        return rows
    }

    function test_sizeTable(data) {
        var s = data.scale
        var made = grid({ uiFontSize: data.size, desktopStyle: data.desktop, pixelScaleFactor: s })
        var w = data.want
        compare([made.itemHeight, made.itemFontSize, made.sectionHeaderFontSize, made.labelFontSize], w)
        compare(made.itemSubtitleFontSize, Math.floor(w[1] - 4 * s))
        compare(made.sectionHeaderBigFontSize, Math.floor(w[2] + 2 * s))
        compare(made.sectionHeaderTagFontSize, 2 * w[2])
        compare(made.labelFont.pixelSize, w[3])
    }

    // The worked example: entries 62, headers 80, title 19, time 15,
    // weekday 15, month 17 and day 30.
    function test_largeTouchRows() {
        var made = grid({ calendarSelectionModel: fixture(), uiFontSize: 2, desktopStyle: false })
        compare(list(made).itemAtIndex(0).height, 80)
        compare(list(made).itemAtIndex(1).height, 62)
        var shown = cell(made, 1)
        compare([shown.fontPixelSize, shown.subtitleFontPixelSize], [19, 15])
        compare([shown.sectionHeaderFontSize, shown.sectionHeaderBigFontSize, shown.sectionHeaderTagFontSize],
                [15, 17, 30])
    }

    function test_colours_data() {
        return [
            { tag: "dark text", white: false, font: "#202020", style: "transparent", desktop: true,
              selection: "#0068d8" },
            { tag: "white text", white: true, font: "white", style: "white", desktop: false, selection: "transparent" }
        ]
    }

    function test_colours(data) {
        var made = grid({ markerIsWhite: data.white, desktopStyle: data.desktop, globalEventStoreEnabled: false })
        compareColor(made.fontColor, data.font)
        compareColor(made.fontStyleColor, data.style)
        compareColor(made.selectionBackgroundColor, data.selection)
        compareColor(part(made, "integration_disabled_label_").color, data.font)
    }

    function test_markerIsWhiteByPlatform_data() {
        return [{ tag: "windows", os: "windows", white: false }, { tag: "android", os: "android", white: true },
                { tag: "ios", os: "ios", white: true }]
    }

    function test_markerIsWhiteByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        compare(grid().markerIsWhite, data.white)
    }

    // Off, the banner takes the place of the list, rows or not; on, the list
    // is back with its rows.
    function test_theBannerStandsForTheList() {
        var made = grid({ calendarSelectionModel: fixture(), globalEventStoreEnabled: false })
        verify(shows(made, "integration_disabled_frame_"))
        verify(!part(made, "rootScrollViewBackground").visible)
        made.globalEventStoreEnabled = true
        verify(!part(made, "integration_disabled_frame_").visible)
        verify(part(made, "rootScrollViewBackground").visible)
        compare(list(made).count, 5)
    }

    // On, but with no calendar to read, the banner says there is none.
    function test_noCalendarConnected() {
        var made = grid({ calendarSelectionModel: fixture(), globalEventStoreEnabled: true, calendarConnected: false })
        verify(shows(made, "integration_disabled_frame_"))
        verify(!part(made, "rootScrollViewBackground").visible)
        compare(part(made, "integration_disabled_label_").text, "No calendar connected")
    }

    function test_bannerText_data() {
        return [
            { tag: "windows", os: "windows", text: "Calendar integration disabled. Click to change settings." },
            { tag: "osx", os: "osx", text: "Calendar integration disabled. Click to change settings." },
            { tag: "android", os: "android", text: "Calendar integration disabled. Tap to change settings." },
            { tag: "ios", os: "ios", text: "Calendar integration disabled. Tap to change settings." }
        ]
    }

    function test_bannerText(data) {
        qmlTestHarness.usePlatform(data.os)
        var label = part(grid({ globalEventStoreEnabled: false }), "integration_disabled_label_")
        compare(label.text, data.text)
        compare(label.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
        compare(label.font.pixelSize, 13)
    }

    // Entering the banner tints its band; a click on the band clears the
    // tint and asks for the settings once; a click beside it asks nothing.
    function test_aClickOnTheBandAsksForTheSettingsOnce() {
        var made = grid({ globalEventStoreEnabled: false })
        var band = part(made, "integration_disbabled_hover_marker_")
        var tinted = function(colour) { return function() { return Qt.colorEqual(band.color, colour) } }
        backstageSpy.target = made
        backstageSpy.clear()
        mouseMove(made, 150, 20)
        tryVerify(tinted("#10000000"))
        mouseClick(made, 150, 10)
        compare(backstageSpy.count, 0)
        mouseClick(band, band.width / 2, band.height / 2)
        compare(backstageSpy.count, 1)
        verify(tinted("transparent")())
        mouseMove(made, 150, 30)
        mouseMove(testCase, 380, 580)
        tryVerify(tinted("transparent"))
        mouseMove(made, 150, 40)
        tryVerify(tinted("#10000000"))
        mouseMove(testCase, 380, 580)
        tryVerify(tinted("transparent"))
    }

    function test_theScrollBarIsTheLists() {
        var made = grid({ calendarSelectionModel: fixture() })
        var bar = part(made, "rootVerticalScrollbar_")
        verify(bar.enabled && bar.visible && bar.interactive)
        compare(list(made).ScrollBar.vertical, bar)
    }

    function test_aClickOnAHeaderSelectsNothing() {
        var made = grid({ calendarSelectionModel: fixture() })
        var rows = list(made)
        var before = rows.currentIndex
        mouseClick(rows.itemAtIndex(3), 100, 30)
        compare(rows.currentIndex, before)
        compare(cell(made, 3).itemIsSelected, false)
    }

    // The rows the list holds, in index order.
    function madeRowsOf(rows) {
        var made = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (row !== null)
                made.push(row)
        }
        return made
    }

    // A year of 365 days with 40 entries each: rows are made for the view
    // and its buffer only, the row of the index is shown with the rows
    // before and after it in order, each where the one before it ends.
    function test_aYearIsMadeNearTheView_data() {
        return [{ tag: "top", index: 0 }, { tag: "middle", index: 7300 }, { tag: "end", index: 365 * 41 - 1 }]
    }

    function test_aYearIsMadeNearTheView(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        for (var d = 0; d < 365; ++d) {
            model.append(header(d % 31 + 1, "INTERNAL REVIEW DAY " + (d + 1)))
            for (var e = 0; e < 40; ++e)
                model.append(entry("Entry " + d + "-" + e, "E-" + d + "-" + e))
        }
        var made = grid({ calendarSelectionModel: model })
        var rows = list(made)
        rows.positionViewAtIndex(data.index, ListView.Beginning)
        verify(waitForRendering(rows))
        var shown = rows.itemAtIndex(data.index)
        verify(shown !== null)
        var top = shown.mapToItem(rows, 0, 0).y
        verify(top >= 0 && top + shown.height <= rows.height, "the row shows at " + top)
        if (data.index === 0 || data.index === 7300)
            compare(top, 0)
        compare(findChild(shown, "actionCell").name, model.get(data.index).name)
        compare(shown.height, data.index % 41 === 0 ? 54 : 36)
        var madeRows = madeRowsOf(rows)
        for (var r = 1; r < madeRows.length; ++r)
            compare(madeRows[r].y, madeRows[r - 1].y + madeRows[r - 1].height)
        var bound = Math.ceil((rows.height + 2 * rows.cacheBuffer) / 36) + 2
        verify(madeRows.length <= bound, madeRows.length + " rows made, at most " + bound)
        verify(rows.cacheBuffer <= rows.height)
    }
}
