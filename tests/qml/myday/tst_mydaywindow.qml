import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day window's own document with the real My Day handler over a test
// database: the list a showing preselects, the tabs and the calendar
// sidebar, the calendar reloaded only when the root turns visible, input on
// empty parts kept from what lies below, the layout of every size class at
// scale 1 and 2, and a clock that runs only while it is on screen.
DocumentTestCase {
    id: testCase
    name: "MyDayWindow"
    width: 2400
    height: 1400

    Component {
        id: windowComponent
        KDMyDayOverlay {}
    }

    // What lies under the window: it must never see input meant for it.
    Component {
        id: underneathComponent
        MouseArea {
            property int pressed: 0
            property int wheeled: 0
            anchors.fill: parent
            onPressed: ++pressed
            onWheel: ++wheeled
        }
    }

    Component {
        id: hiddenWindowComponent
        Window {
            property alias overlay: hostedOverlay
            width: 1200
            height: 700
            visible: false
            KDMyDayOverlay {
                id: hostedOverlay
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: modelSpy
        signalName: "modelChanged"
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

    // ----------------------------------------------------------- root

    function test_showingPreselectsTheNamedListOnly_data() {
        return [
            { tag: "TODAY", preload: "TODAY", from: 2, tab: 0 },
            { tag: "INBOX", preload: "INBOX", from: 0, tab: 1 },
            { tag: "OVERDUE", preload: "OVERDUE", from: 1, tab: 2 },
            { tag: "wrong case", preload: "inbox", from: 2, tab: 2 },
            { tag: "empty", preload: "", from: 2, tab: 2 },
            { tag: "undefined", preload: undefined, from: 0, tab: 0 }
        ]
    }

    function test_showingPreselectsTheNamedListOnly(data) {
        var window = createWindow()
        var panel = part(window, "taskPanel_")
        panel.selectedTab = data.from
        modelSpy.target = panel
        modelSpy.clear()

        window.showAsOverlay(data.preload)

        compare(panel.selectedTab, data.tab)
        compare(modelSpy.count, 1)
        // The window's own tabs keep their selection.
        compare(window.selectedTab, 1)
        verify(panel.model !== null)
    }

    function test_tabSelectionDecidesTheCalendarSidebar_data() {
        return [{ tag: "calendar", selection: 0, expanded: true },
                { tag: "tasks", selection: 1, expanded: false },
                { tag: "any other", selection: 2, expanded: true }]
    }

    function test_tabSelectionDecidesTheCalendarSidebar(data) {
        var window = createWindow({ width: 500, height: 460 })
        window.calendarDockExpanded = !data.expanded
        window.changeTabBarSelection(data.selection)
        compare(window.selectedTab, data.selection)
        compare(window.calendarDockExpanded, data.expanded)
        compare(part(window, "leftSidebar_").visible, data.expanded)
    }

    function test_theCalendarReloadsOnlyWhenTheRootTurnsVisible() {
        myDay.enableCalendar(true)
        var window = createWindow()
        QtMyDayHandler.reloadCalendar()
        var calendar = window._calendarSelectionModel
        verify(calendar !== null)
        var before = calendar.rowCount()

        myDay.addEvent("ev-1", "Dentist", 0, 9, 10, "")
        window.showAsOverlay("")
        compare(calendar.rowCount(), before, "an already visible root reloaded")

        window.hideMyDayOverlay()
        compare(window.visible, false)
        compare(calendar.rowCount(), before)
        window.showAsOverlay("")
        verify(calendar.rowCount() > before, "showing the root did not reload the calendar")
    }

    function test_inputOnEmptyPartsStopsAtTheWindow() {
        var underneath = createItem(underneathComponent)
        var window = createWindow({ width: 1200, height: 700 })
        // The header's title row and the gap below the quick add are empty.
        var points = [[window.width / 2, 20], [600, 300], [5, window.height - 5]]
        points.forEach(function(point) {
            mousePress(window, point[0], point[1])
            mouseRelease(window, point[0], point[1])
            mouseClick(window, point[0], point[1])
            mouseWheel(window, point[0], point[1], 0, -120)
        })
        compare(underneath.pressed, 0)
        compare(underneath.wheeled, 0)
    }

    function test_aHiddenWindowRunsNoClock() {
        var host = createTemporaryObject(hiddenWindowComponent, testCase)
        var clock = part(host.overlay, "dtsPanel_")
        var timer = part(clock, "clockTimer_")
        compare(timer.running, false)

        host.visible = true
        tryCompare(clock, "visible", true)
        compare(timer.running, true)
        host.visible = false
        compare(timer.running, false)
        compare(clock.visible, true, "the panel itself stays visible")
    }

    // --------------------------------------------------------- layout

    // Sizes around every threshold; lengths unscaled. dock: the sidebar's
    // width beside the content; side: its margins over the content. Only
    // beside the day's panels is the task list a column of 436; below them
    // it fills the content, leaving no empty column.
    function test_layoutFollowsTheSizeClass_data() {
        return [
            { tag: "1: narrow below 420", s: 1, w: 419, h: 460, overlay: true, side: 8, left: 0,
              cls: "narrow", quickTop: 12, task: 395, header: false },
            { tag: "1: narrow at 420", s: 1, w: 420, h: 460, overlay: true, side: 16, left: 0,
              cls: "narrow", quickTop: 12, task: 396, header: false },
            { tag: "1: narrow at 639", s: 1, w: 639, h: 600, overlay: true, side: 16, left: 0,
              cls: "semi", quickTop: 12, task: 615, header: false },
            { tag: "1: beside at 640", s: 1, w: 640, h: 476, overlay: false, dock: 240, left: 248,
              cls: "narrow", quickTop: 4, task: 376, header: false },
            { tag: "1: content 520", s: 1, w: 808, h: 477, overlay: false, dock: 280, left: 288,
              cls: "narrow", quickTop: 4, task: 504, header: true },
            { tag: "1: content 521", s: 1, w: 809, h: 460, overlay: false, dock: 280, left: 288,
              cls: "semi", quickTop: 12, task: 505, header: false },
            { tag: "1: content 640", s: 1, w: 968, h: 600, overlay: false, dock: 320, left: 328,
              cls: "semi", quickTop: 12, task: 624, header: true },
            { tag: "1: content 641", s: 1, w: 969, h: 600, overlay: false, dock: 320, left: 328,
              cls: "wide", quickTop: 4, task: 436, header: true },
            { tag: "1: beside at 1121", s: 1, w: 1121, h: 700, overlay: false, dock: 380, left: 388,
              cls: "wide", quickTop: 4, task: 436, header: true },
            { tag: "2: narrow at 1279", s: 2, w: 1279, h: 920, overlay: true, side: 16, left: 0,
              cls: "semi", quickTop: 12, task: 615.5, header: false },
            { tag: "2: beside at 1280", s: 2, w: 1280, h: 920, overlay: false, dock: 240, left: 248,
              cls: "narrow", quickTop: 4, task: 376, header: false },
            { tag: "2: content 1280", s: 2, w: 1936, h: 1200, overlay: false, dock: 320, left: 328,
              cls: "semi", quickTop: 12, task: 624, header: true },
            { tag: "2: content 1282", s: 2, w: 1938, h: 1200, overlay: false, dock: 320, left: 328,
              cls: "wide", quickTop: 4, task: 436, header: true }
        ]
    }

    function test_layoutFollowsTheSizeClass(data) {
        var s = data.s
        var window = createWindow({ pixelScaleFactor: s, width: data.w, height: data.h })
        var sidebar = part(window, "leftSidebar_")
        var content = part(window, "contentPanel_")
        compare(window.displayCalBoxAsOverlay, data.overlay)
        compare(part(window, "tabBar_").visible, data.overlay)
        if (data.overlay) {
            compare([sidebar.anchors.leftMargin, sidebar.anchors.rightMargin], [data.side * s, data.side * s])
            compare(sidebar.width, data.w - 2 * data.side * s)
            compare(content.anchors.topMargin, 88 * s)
            // "TASKS" is selected at creation: the calendar waits for its tab.
            compare(window.calendarDockExpanded, false)
        } else {
            compare(sidebar.width, data.dock * s)
            compare(content.anchors.topMargin, 56 * s)
            compare(window.calendarDockExpanded, true)
        }
        compare(content.anchors.leftMargin, data.left * s)
        compare(window.wideDisplaySize, data.cls === "wide")
        compare(window.semiwideDisplaySize, data.cls === "semi")
        compare(part(window, "dtsPanel_").visible, data.cls === "wide")
        compare(part(window, "qotdPanel_").visible, data.cls !== "narrow")
        compare(part(window, "qotdPanel_").showHeader, data.header)
        compare(part(window, "quickAddPanel_").anchors.topMargin, data.quickTop * s)
        compare(part(window, "taskPanel_").width, data.task * s)
        compare(part(window, "quickAddPanel_").width, data.task * s)
        compare(content.visible, true)
    }

    // A window resized to a size is laid out as one made at that size; a
    // resize within one layout keeps the sidebar width of its last pass.
    function test_resizingLaysOutAsMadeAtTheSize() {
        var window = createWindow()
        compare(window.displayCalBoxAsOverlay, true)
        window.width = 640
        compare(window.displayCalBoxAsOverlay, false)
        compare(part(window, "leftSidebar_").width, 240)
        compare(part(window, "quickAddPanel_").anchors.topMargin, 4)
        compare(part(window, "qotdPanel_").visible, false)
        window.width = 800
        compare(part(window, "leftSidebar_").width, 240)
        compare(window.semiwideDisplaySize, true)
        compare(part(window, "quickAddPanel_").anchors.topMargin, 12)
        window.width = 1200
        compare(window.wideDisplaySize, true)
        compare(part(window, "quickAddPanel_").anchors.topMargin, 4)
        compare([part(window, "dtsPanel_").visible, part(window, "dtsPanel_").y], [true, 0])
        // Across the narrow threshold and back the sidebar is measured again.
        window.width = 600
        window.width = 1200
        compare(part(window, "leftSidebar_").width, 380)
    }

    function test_theWidthStaysAboveItsMinimum() {
        var window = createWindow({ pixelScaleFactor: 2, width: 900, height: 700 })
        window.width = 500
        compare(window.width, 640)
    }

    // -------------------------------------------------------- tab bar

    function test_tabsShowTheCalendarOrTheContent() {
        var window = createWindow({ width: 600, height: 500 })
        var content = part(window, "contentPanel_")
        var sidebar = part(window, "leftSidebar_")
        var left = part(window, "tabLeft_")
        var right = part(window, "tabRight_")
        compare([part(left, "underline").visible, part(right, "underline").visible], [false, true])

        mouseClick(left)
        compare([window.selectedTab, window.calendarDockExpanded], [0, true])
        compare([content.visible, sidebar.visible], [false, true])
        compare([part(left, "underline").visible, part(right, "underline").visible], [true, false])

        mouseClick(right)
        compare([window.selectedTab, window.calendarDockExpanded], [1, false])
        compare([content.visible, sidebar.visible], [true, false])

        mouseClick(part(window, "dropMenuArea_"))
        compare(myDay.calendarPreferencesAsked(), 1)

        // Wide enough, the bar goes and the content stays whatever was chosen.
        mouseClick(left)
        window.width = 900
        compare(part(window, "tabBar_").visible, false)
        compare([content.visible, sidebar.visible], [true, true])
        // Back to narrow, the selected tab decides again.
        window.width = 600
        compare([content.visible, sidebar.visible], [false, true])
    }
}
