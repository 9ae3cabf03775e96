import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The calendar dock of the My Day window's own document with the real My
// Day handler over a fixture calendar: its left margin by platform, screen
// and size class, the handler's calendar model reaching the grid through
// the root's name, the values the dock hands the grid, and the notice of a
// calendar switched off bringing up the calendar settings once a click.
DocumentTestCase {
    id: testCase
    name: "MyDayDock"
    width: 1500
    height: 900

    Component {
        id: windowComponent
        KDMyDayOverlay {}
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function createWindow(properties) {
        var made = createItem(windowComponent, properties)
        myDay.attach(made)
        verify(waitForRendering(made))
        return made
    }

    function test_dockLeftMargin_data() {
        return [
            { tag: "windows wide", os: "windows", width: 1400, tiny: false, margin: 4 },
            { tag: "windows narrow", os: "windows", width: 500, tiny: false, margin: 4 },
            { tag: "osx wide", os: "osx", width: 1400, tiny: false, margin: 4 },
            { tag: "winrt on a tiny screen", os: "winrt", width: 1400, tiny: true, margin: 4 },
            { tag: "ios on a tiny screen", os: "ios", width: 1400, tiny: true, margin: 0 },
            { tag: "android wide", os: "android", width: 1400, tiny: false, margin: 8 },
            { tag: "android not wide", os: "android", width: 700, tiny: false, margin: 4 }
        ]
    }

    function test_dockLeftMargin(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ width: data.width, height: 700, runsOnTinyScreen: data.tiny })
        window.changeTabBarSelection(0)
        var dock = part(window, "calendarDock_")
        compare(dock.anchors.leftMargin, data.margin)
        compare(dock.visible, true)
        var grid = part(window, "calendarDockContent_")
        compare(grid.width, dock.width)
        compare(grid.height, dock.height)
    }

    function test_theDockHandsTheGridTheRootsValues() {
        var window = createWindow({ width: 1200, height: 700, pixelScaleFactor: 2, _markerIsWhite: false,
                                    borderColor: "#30ffffff" })
        var grid = part(window, "calendarDockContent_")
        compare(grid.pixelScaleFactor, 2)
        compare(grid.desktopStyle, true)
        compare(grid.uiStyle, 1)
        compare(grid.markerIsWhite, false)
        compare(grid.outerTopDivisionLineColor, window.borderColor)
        compare(grid.backgroundColor, Qt.rgba(0, 0, 0, 0))
        compare(grid.footerBackgroundColor, Qt.rgba(0, 0, 0, 0))
        compare(grid.footerAdjustHeightBy, 0)
        compare(grid.buttonSize, 84)
        compare(grid.globalEventStoreEnabled, false)
        myDay.enableCalendar(true)
        compare(grid.globalEventStoreEnabled, true)
    }

    function test_theHandlersCalendarReachesTheGrid() {
        myDay.addEvent("EV-1", "Standup", 0, 9, 10, "#56b1ff")
        myDay.addEvent("EV-2", "Dentist", 1, 10, 11, "")
        myDay.enableCalendar(true)
        var window = createWindow({ width: 1200, height: 700 })
        var grid = part(window, "calendarDockContent_")
        QtMyDayHandler.reloadCalendar()
        verify(window._calendarSelectionModel !== null)
        compare(grid.calendarSelectionModel, window._calendarSelectionModel)
        var list = part(grid, "calendarGridList_")
        tryVerify(function() { return list.count > 0 })
        compare(list.count, window._calendarSelectionModel.rowCount())
    }

    function test_theNoticeBringsUpTheCalendarSettingsOnce() {
        myDay.enableCalendar(false)
        var window = createWindow({ width: 1200, height: 700 })
        var notice = part(window, "integration_disabled_band_area_")
        tryVerify(function() { return notice.visible })
        qmlTestHarness.traceDocuments(true)
        mouseClick(notice)
        var lines = qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("CalendarGridView onShowBackstage") >= 0
        })
        qmlTestHarness.traceDocuments(false)
        compare(myDay.calendarPreferencesAsked(), 1)
        compare(lines.length, 1)
    }
}
