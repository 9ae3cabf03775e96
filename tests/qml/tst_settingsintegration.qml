import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The Integration panel over the real preferences object and this run's
// own settings, with the calendars of a fixture calendar service: its
// column per platform, the defaults, the access row's writes and
// announcements, the reload of the hidden selection row, and the
// selection row's list: heights, colours, ticks in the settings file,
// hostile calendars and a list far longer than the view.
DocumentTestCase {
    id: integrationTest
    name: "SettingsIntegration"
    width: 800
    height: 700

    readonly property var usedKeys: ["calsidebarScopeSelection", "calsidebarPeriodeSelection",
                                     "displayCalSidebarUIShowOnStartup", "calsidebarFilterEnabledSelection"]
    readonly property var threeCalendars: [
        { title: "Home", identifier: "cal-home", color: "#ff0000" },
        { title: "Work", identifier: "cal-work", color: "#00ff00" },
        { title: "Birthdays", identifier: "cal-birthdays", color: "#0000ff" }
    ]

    Component {
        id: panelComponent
        SettingsPanelIntegration {
            width: 600
            height: integrationTest.height
        }
    }

    SignalSpy { id: sidebarSpy; target: QtPreferencesHandler; signalName: "calSidebarSettingsChanged" }
    SignalSpy { id: displaySpy; target: QtPreferencesHandler; signalName: "displaySettingsChanged" }

    function init() {
        resetHarness()
        usedKeys.forEach(function(key) { qmlTestHarness.removeSetting(key) })
        qmlCalendars.clear()
        qmlCalendars.tick([])
        qmlStandInService.clear()
        sidebarSpy.clear()
        displaySpy.clear()
    }

    function cleanupTestCase() {
        qmlCalendars.clear()
        qmlCalendars.tick([])
    }

    function makePanel(platform, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        return createRendered(panelComponent, properties)
    }

    function rowName(row) {
        var kind = String(row).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
        return kind === "SettingsOptionSectionHeader" || kind === "SettingsOptionSectionLabel" ? row.label : kind
    }

    function rowOf(panel, kind) {
        var rows = part(panel, "settingsOptionsColumn").children
        for (var i = 0; i < rows.length; ++i) {
            if (rowName(rows[i]) === kind)
                return rows[i]
        }
        fail("no row " + kind)
    }

    function accessRow(panel) { return rowOf(panel, "SettingsOptionIntegratonCalPreviewEnabled") }
    function selectionRow(panel) { return rowOf(panel, "SettingsOptionIntegratonCalPreviewSelection") }

    function highlighted(picker) {
        var lit = []
        for (var i = 0; i < 5; ++i) {
            var face = findChild(picker, "segment" + i)
            if (face && Qt.colorEqual(face.color, picker.segmentSelectedColor))
                lit.push(i)
        }
        return lit
    }

    // The list's rows that are made, in the list's order.
    function entries(row) {
        var made = part(row, "calFilterListView").contentItem.children
        var found = []
        for (var i = 0; i < made.length; ++i) {
            if (made[i].objectName === "calFilterEntry")
                found.push(made[i])
        }
        found.sort(function(a, b) { return a.y - b.y })
        return found
    }

    function manualSelection(row) {
        mouseClick(part(row.control, "segment1MouseArea"))
        verify(waitForRendering(row))
    }

    // ------------------------------------------------------------ column

    function test_columnPerPlatform_data() {
        var note = "Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings > Privacy."
        var head = ["Calendar Preview Options", "SettingsOptionIntegratonCalPreviewEnabled"]
        var middle = ["SettingsOptionIntegratonCalPreviewPeriode", "SettingsOptionSectionSpacer",
                      "Calendar Sidebar Behaviour", "SettingsOptionIntegrationCalSidebarShowOnStartup",
                      "SettingsOptionSectionSpacer"]
        var selection = ["Calendar Selection", "SettingsOptionIntegratonCalPreviewSelection"]
        return [
            { tag: "windows", platform: "windows", label: "Calendar Preview", rows: head.concat(middle) },
            { tag: "osx", platform: "osx", label: "OSX Calendar", rows: head.concat(middle, selection) },
            { tag: "ios", platform: "ios", label: "iOS Calendar", rows: head.concat([note], middle, selection) },
            { tag: "android", platform: "android", label: "Android Calendar", rows: head.concat(middle, selection) },
            { tag: "winrt", platform: "winrt", label: "Calendar Preview", rows: head.concat(middle, selection) },
            { tag: "linux", platform: "linux", label: "Calendar Preview", rows: head.concat(middle) }
        ]
    }

    function test_columnPerPlatform(data) {
        var panel = makePanel(data.platform)
        var column = part(panel, "settingsOptionsColumn")
        var shown = []
        for (var i = 0; i < column.children.length; ++i) {
            var row = column.children[i]
            if (row.visible)
                shown.push(rowName(row))
            compare(row.width, column.width, rowName(row) + " spans the column")
        }
        compare(shown, data.rows)
        compare(accessRow(panel).label, data.label)
        compare(panel.calendarSelectionAvailable, data.rows.indexOf("Calendar Selection") >= 0)
    }

    // Nothing stored: access on, five days, the sidebar remembered, all
    // calendars; nothing is written by showing them.
    function test_defaults() {
        var panel = makePanel("osx")
        var rows = ["SettingsOptionIntegratonCalPreviewEnabled", "SettingsOptionIntegratonCalPreviewPeriode",
                    "SettingsOptionIntegrationCalSidebarShowOnStartup", "SettingsOptionIntegratonCalPreviewSelection"]
        compare(rows.map(function(kind) { return highlighted(rowOf(panel, kind).control) }), [[1], [0], [2], [0]])
        usedKeys.forEach(function(key) {
            compare(QtPreferencesHandler.getStringFromSettings(key, "absent"), "absent", key)
        })
        compare(part(rowOf(panel, "SettingsOptionIntegratonCalPreviewPeriode"), "segment3Label").text, "3 weeks")
    }

    // Each row's click stores the segment and announces its group once.
    function test_choices_data() {
        return [
            { tag: "disabled", kind: "SettingsOptionIntegratonCalPreviewEnabled", key: "calsidebarScopeSelection",
              click: 0, sidebar: 1, display: 0 },
            { tag: "enabled again", kind: "SettingsOptionIntegratonCalPreviewEnabled",
              key: "calsidebarScopeSelection", click: 1, sidebar: 1, display: 0 },
            { tag: "two weeks", kind: "SettingsOptionIntegratonCalPreviewPeriode", key: "calsidebarPeriodeSelection",
              click: 2, sidebar: 1, display: 0 },
            { tag: "hide at start", kind: "SettingsOptionIntegrationCalSidebarShowOnStartup",
              key: "displayCalSidebarUIShowOnStartup", click: 0, sidebar: 0, display: 1 },
            { tag: "manual selection", kind: "SettingsOptionIntegratonCalPreviewSelection",
              key: "calsidebarFilterEnabledSelection", click: 1, sidebar: 1, display: 0 }
        ]
    }

    function test_choices(data) {
        var row = rowOf(makePanel("osx"), data.kind)
        mouseClick(part(row.control, "segment" + data.click + "MouseArea"))
        compare(QtPreferencesHandler.getIntFromSettings(data.key, -9), data.click)
        compare([sidebarSpy.count, displaySpy.count], [data.sidebar, data.display])
        compare(highlighted(row.control), [data.click])
    }

    // A value outside the segments lights none; the tiny screen's default
    // is Hide.
    function test_storedValues() {
        QtPreferencesHandler.setIntForSettings("calsidebarScopeSelection", 5)
        QtPreferencesHandler.setIntForSettings("calsidebarPeriodeSelection", 4)
        var panel = makePanel("windows")
        compare(highlighted(accessRow(panel).control), [])
        compare(highlighted(rowOf(panel, "SettingsOptionIntegratonCalPreviewPeriode").control), [])
        var sidebar = rowOf(panel, "SettingsOptionIntegrationCalSidebarShowOnStartup")
        sidebar.runsOnTinyScreen = true
        sidebar.reload()
        compare(highlighted(sidebar.control), [0])
    }

    // The hidden selection row is read again, with the calendars of now,
    // straight or through the backstage's calendar reload.
    function test_reloadReadsTheHiddenSelection_data() {
        return [ { tag: "panel", backstage: false }, { tag: "backstage", backstage: true } ]
    }

    function test_reloadReadsTheHiddenSelection(data) {
        var host = null, panel
        if (data.backstage) {
            qmlTestHarness.usePlatform("windows")
            host = createRendered(backstageComponent)
            panel = findChild(host, "_settingsPanelIntegration")
        } else {
            panel = makePanel("windows")
        }
        var row = selectionRow(panel)
        verify(!row.visible)
        QtPreferencesHandler.setIntForSettings("calsidebarScopeSelection", 0)
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        qmlCalendars.use(threeCalendars)
        if (data.backstage)
            host.reloadSettingsForCalendar()
        else
            panel.reloadSettings()
        compare([accessRow(panel).control.segmentSelected, row.control.segmentSelected, row.calFilterModelItems],
                [0, 1, 3])
    }

    Component {
        id: backstageComponent
        RibbonBackstage {
            width: 1000
            height: 700
        }
    }

    // -------------------------------------------------------- selection

    // The list under the picker, one line a calendar, the row grown by
    // the list and its margin; with none, by the margin alone.
    function test_selectionHeights_data() {
        return [
            { tag: "three calendars", calendars: 3, width: 600, frame: 48 },
            { tag: "none", calendars: 0, width: 600, frame: 48 },
            { tag: "three narrow", calendars: 3, width: 400, frame: 80 }
        ]
    }

    function test_selectionHeights(data) {
        qmlCalendars.use(threeCalendars.slice(0, data.calendars))
        var row = selectionRow(makePanel("osx", { width: data.width }))
        compare(row.width, data.width)
        compare([row.height, part(row, "calFilterListView").visible], [data.frame, false])
        manualSelection(row)
        var list = part(row, "calFilterListView")
        compare([row.calFilterModelItems, list.height, part(row, "calFilterBackdrop").height],
                [data.calendars, 32 * data.calendars, 32 * data.calendars])
        compare(row.height, data.frame + 32 * data.calendars + 12)
        compare(list.mapToItem(row, 0, 0).y, data.frame)
        compare(entries(row).length, data.calendars)
        mouseClick(part(row.control, "segment0MouseArea"))
        compare([row.height, list.visible], [data.frame, false])
    }

    // Ticked calendars in the darker blue and black, others lighter; a
    // tick writes the array in tick order, an untick takes the identifier
    // out, and a stored identifier of no calendar stays.
    function test_ticks() {
        qmlCalendars.use(threeCalendars)
        qmlCalendars.tick(["cal-gone", "cal-work"])
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        var row = selectionRow(makePanel("osx"))
        var made = entries(row)
        compare(made.length, 3)
        var colours = function() {
            return entries(row).map(function(entry) {
                return [String(part(entry, "calSelectorSwitch").color), String(part(entry, "calSelectorTitle").color)]
            })
        }
        var on = ["#4d9adf", "#000000"], off = ["#9dc3ed", "#444444"]
        compare(colours(), [off, on, off])
        compare(part(made[2], "calSelectorTitle").text, "Birthdays")
        compareColor(part(made[0], "calSelectorColorMark").color, "#ff0000")

        mouseClick(made[2])
        mouseClick(made[0])
        compare(qmlCalendars.ticked(), ["cal-gone", "cal-work", "cal-birthdays", "cal-home"])
        compare(colours(), [on, on, on])
        mouseClick(made[1])
        compare(qmlCalendars.ticked(), ["cal-gone", "cal-birthdays", "cal-home"])
        compare(sidebarSpy.count, 3)
        compare(colours(), [on, off, on])
        // Read again: the same marks from the stored list.
        row.reload()
        compare(colours(), [on, off, on])
    }

    // Titles from the calendar service stay plain text: no markup, no
    // picture fetched; identifiers that the settings file must quote
    // come back whole.
    function test_hostileCalendars_data() {
        var picture = "<img src=\"" + qmlStandInService.baseUrl + "/x\">"
        return [
            { tag: "markup", title: "<b>bold</b> <a href=\"x\">link</a>", identifier: "a,b" },
            { tag: "remote picture", title: picture + "Holidays", identifier: "line\nbreak" },
            { tag: "right to left", title: "\u202Eeman\u202C and \u200F\u05E9\u05DC\u05D5\u05DD", identifier: "back\\slash" },
            { tag: "very long", title: new Array(10001).join("x"), identifier: "\"quoted\" ;= [x]" }
        ]
    }

    function test_hostileCalendars(data) {
        qmlCalendars.use([{ title: data.title, identifier: data.identifier, color: "not a colour" }])
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        var row = selectionRow(makePanel("osx"))
        var entry = entries(row)[0]
        var title = part(entry, "calSelectorTitle")
        compare([title.text, title.textFormat], [data.title, Text.PlainText])
        verify(title.width <= entry.width, "the title stays in its line")
        compare(entry.height, 32)
        mouseClick(entry)
        compare(qmlCalendars.ticked(), [data.identifier])
        row.reload()
        compare(String(part(entries(row)[0], "calSelectorSwitch").color), "#4d9adf")
        mouseClick(entries(row)[0])
        compare(qmlCalendars.ticked(), [])
        verify(waitForRendering(row))
        wait(300)
        compare(qmlStandInService.requests(), [])
    }

    // A thousand calendars: the list is as tall as all of them, and only
    // the rows near the column's view are made, also after a scroll.
    function test_longListMakesTheRowsInView() {
        var many = []
        for (var i = 0; i < 1000; ++i)
            many.push({ title: "Calendar " + i, identifier: "cal-" + i, color: "#336699" })
        qmlCalendars.use(many)
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        var panel = makePanel("osx")
        var row = selectionRow(panel)
        compare(part(row, "calFilterListView").height, 32000)
        var fits = Math.ceil(panel.height / 32)
        verify(entries(row).length <= fits + 8, entries(row).length + " rows made")
        var view = part(panel, "settingsMenuScrollview")
        view.contentY = 20000
        verify(waitForRendering(panel))
        var made = entries(row)
        verify(made.length > 0 && made.length <= fits + 8, made.length + " rows made")
        // The row at the top of the view is among them.
        var top = Math.floor((20000 - part(row, "calFilterListView").mapToItem(view.contentItem, 0, 0).y) / 32)
        verify(made.some(function(entry) { return part(entry, "calSelectorTitle").text === "Calendar " + top }),
               "Calendar " + top + " is made")
    }
}
