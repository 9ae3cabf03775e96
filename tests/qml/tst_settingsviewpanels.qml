import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Settings"

// The Task View, Library and Review panels over the real preferences
// object: their columns on every platform name in the wide and the narrow
// layout, every row read again when the panel shows again, and the
// column's height following the two-line rows.
DocumentTestCase {
    id: panelsTest
    name: "SettingsViewPanels"
    width: 900
    height: 900

    Component { id: tasklistPanel; SettingsPanelTasklist { height: panelsTest.height } }
    Component { id: libraryPanel; SettingsPanelLibrary { height: panelsTest.height } }
    Component { id: reviewPanel; SettingsPanelReview { height: panelsTest.height } }

    readonly property string spacer: "SettingsOptionSectionSpacer"
    readonly property var panels: [
        { name: "Task View", component: tasklistPanel,
          rows: ["Task Edit Options", "SettingsOptionTasklistDefaultEditor", spacer,
                 "UI Style", "SettingsOptionTasklistInspectorUIStyle", "SettingsOptionTasklistDateTimeSelectorUIStyle",
                 "SettingsOptionTasklistTopBarUIStyle", spacer,
                 "Task Inspector Behaviour", "SettingsOptionTasklistInspectorShowOnStartup",
                 "SettingsOptionTasklistInspectorAutoshow", "SettingsOptionTasklistInspectorAutohide", spacer,
                 "Value Selection UI Style", "SettingsOptionTasklistValueSelectionUIStyle", spacer] },
        { name: "Library", component: libraryPanel,
          rows: ["Display Theme Options", "SettingsOptionLibraryUITabSize", "SettingsOptionLibraryUIFontSize", spacer,
                 "Library Sidebar Behaviour", "SettingsOptionLibrarySidebarShowOnStartup",
                 "SettingsOptionLibrarySidebarAutohide"] },
        { name: "Review", component: reviewPanel,
          rows: ["Next Actions", "SettingsOptionNextActionsPreselection", "Include Tasks by Timeline",
                 "SettingsOptionNextActionsIncludeTimelineStartDate", "SettingsOptionNextActionsIncludeTimelineDueDate",
                 spacer, "By Duration", "SettingsOptionNextByDurationPreselection"] }
    ]

    function init() {
        resetHarness()
    }

    function makePanel(component, width) {
        return createRendered(component, { width: width })
    }

    function column(panel) {
        return part(panel, "settingsOptionsColumn")
    }

    function optionRows(panel) {
        var rows = column(panel).children
        var options = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].settingsKey !== undefined)
                options.push(rows[i])
        }
        return options
    }

    // A row by its kind, a section row by its text.
    function rowName(row) {
        var kind = String(row).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
        return row.label !== undefined && row.label !== "" && kind.indexOf("SettingsOptionSection") === 0
               ? row.label : kind
    }

    function shownRows(panel) {
        var rows = column(panel).children
        var shown = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].visible)
                shown.push(rowName(rows[i]))
        }
        return shown
    }

    function test_columns_data() {
        var table = []
        panels.forEach(function(panel) {
            ["windows", "winrt", "osx", "ios", "android", "linux"].forEach(function(platform) {
                [900, 400].forEach(function(width) {
                    table.push({ tag: panel.name + " on " + platform + " at " + width, panel: panel,
                                 platform: platform, width: width })
                })
            })
        })
        return table
    }

    function test_columns(data) {
        qmlTestHarness.usePlatform(data.platform)
        var panel = makePanel(data.panel.component, data.width)
        compare(shownRows(panel), data.panel.rows)
        var wide = optionRows(panel).map(function(row) { return row.wideLayout })
        compare(wide.indexOf(data.width < 496), -1)
        // The rows take the panel's scale and the column's width.
        panel.pixelScaleFactor = 2
        optionRows(panel).forEach(function(row) {
            compare([row.pixelScaleFactor, row.width], [2, column(panel).width])
        })
    }

    // Values written elsewhere while the panel was hidden show once it
    // shows again.
    function test_showingAgainReadsEveryRow_data() {
        return panels.map(function(panel) { return { tag: panel.name, component: panel.component } })
    }

    function test_showingAgainReadsEveryRow(data) {
        var panel = makePanel(data.component, 900)
        var rows = optionRows(panel)
        rows.forEach(function(row) { qmlTestHarness.removeSetting(row.settingsKey) })
        panel.visible = false
        panel.visible = true
        var wanted = rows.map(function(row) { return row.control.segmentSelected === 0 ? 1 : 0 })
        panel.visible = false
        rows.forEach(function(row, i) {
            QtPreferencesHandler.setIntForSettings(row.settingsKey, row.storedSetting(wanted[i]))
        })
        panel.visible = true
        compare(rows.map(function(row) { return row.control.segmentSelected }), wanted)
        rows.forEach(function(row) { qmlTestHarness.removeSetting(row.settingsKey) })
    }

    // In the narrow layout the two-line rows put their label on a line of
    // its own; the column, and the scroll range with it, grows.
    function test_narrowColumnTakesTheTallRows_data() {
        return [
            { tag: "Task View", component: tasklistPanel, tall: ["SettingsOptionTasklistInspectorUIStyle"] },
            { tag: "Review", component: reviewPanel,
              tall: ["SettingsOptionNextActionsPreselection", "SettingsOptionNextByDurationPreselection"] }
        ]
    }

    function test_narrowColumnTakesTheTallRows(data) {
        var panel = makePanel(data.component, 400)
        var rows = column(panel).children
        var sum = 0
        for (var i = 0; i < rows.length; ++i) {
            sum += rows[i].height
            if (data.tall.indexOf(rowName(rows[i])) >= 0)
                compare(rows[i].height, 2 * 48 + 32)
        }
        compare(column(panel).height, sum)
        var narrowHeight = sum
        panel.width = 900
        verify(waitForRendering(panel))
        verify(narrowHeight > column(panel).height)
        compare(part(panel, "settingsMenuScrollview").contentHeight, column(panel).height)
    }
}
