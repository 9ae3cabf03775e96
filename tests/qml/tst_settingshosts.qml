import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"
import "qrc:/QMLUI/Map"

// The two hosts of the settings panels, the settings window's document and
// the backstage's settings page, over the real panels: one table of
// sections for both (the section a name chooses and the one panel shown),
// the calendar reload reaching the Integration panel, and the window's
// own look: panels made once and kept, no back buttons, no slides.
DocumentTestCase {
    id: hostsTest
    name: "SettingsHosts"
    width: 640
    height: 480

    Component {
        id: windowComponent
        AIModernSettingsDialog { }
    }

    // The page as the backstage holds it in the narrow layout.
    Component {
        id: pageComponent
        Item {
            property alias host: settingsPage
            RibbonBackstageSettingsMenu {
                id: settingsPage
                anchors.fill: parent
                wideLayoutMode: false
                navLayoutWidth: parent.width
            }
        }
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1.0)
    }

    function makeHost(kind) {
        var made = createRendered(kind === "window" ? windowComponent : pageComponent,
                                  { width: hostsTest.width, height: hostsTest.height })
        return kind === "window" ? made : made.host
    }

    function panelsOf(host) {
        return part(host, "settingsPanelStack_").children
    }

    // The panels shown, by name and document.
    function shownPanels(host) {
        var panels = panelsOf(host)
        var shown = []
        for (var i = 0; i < panels.length; ++i) {
            if (panels[i].visible)
                shown.push(panels[i].objectName + " " + String(panels[i]).replace(/_QML(TYPE)?_\d+\(.*$/, ""))
        }
        return shown
    }

    function linesWith(text) {
        return qmlTestHarness.traceLines().filter(function(line) { return line.indexOf(text) >= 0 }).length
    }

    // -------------------------------------------------------- sections

    function test_sections_data() {
        var sections = [
            { tag: "GENERAL", section: "GENERAL", selected: 1, panel: "settingsPanelGeneral_ SettingsPanelGeneral",
              label: "General" },
            { tag: "TASKLIST", section: "TASKLIST", selected: 2,
              panel: "settingsPanelTasklist_ SettingsPanelTasklist", label: "Task View" },
            { tag: "LIBRARY", section: "LIBRARY", selected: 3, panel: "settingsPanelLibrary_ SettingsPanelLibrary",
              label: "Library" },
            { tag: "REVIEW", section: "REVIEW", selected: 4, panel: "settingsPanelReview_ SettingsPanelReview",
              label: "Review" },
            { tag: "STORAGE", section: "STORAGE", selected: 5, panel: "settingsPanelStorage_ SettingsPanelStorage",
              label: "Storage" },
            { tag: "NETWORK", section: "NETWORK", selected: 6, panel: "settingsPanelNetwork_ SettingsPanelNetwork",
              label: "Network" },
            { tag: "SECURITY", section: "SECURITY", selected: 9,
              panel: "settingsPanelSecurity_ SettingsPanelSecurity", label: "Security" },
            { tag: "INTEGRATION", section: "INTEGRATION", selected: 11,
              panel: "_settingsPanelIntegration SettingsPanelIntegration", label: "Integration" },
            { tag: "lower case", section: "general", selected: 0 },
            { tag: "WIFI", section: "WIFI", selected: 0 },
            { tag: "padded", section: "GENERAL ", selected: 0 },
            { tag: "empty", section: "", selected: 0 },
            { tag: "a number", section: 1, selected: 0 },
            { tag: "undefined", section: undefined, selected: 0 }
        ]
        var rows = []
        ;["window", "page"].forEach(function(kind) {
            sections.forEach(function(row) {
                rows.push({ tag: kind + " " + row.tag, kind: kind, section: row.section, selected: row.selected,
                            panel: row.panel, label: row.label })
            })
        })
        return rows
    }

    // From another section: the name's number and its panel alone, with
    // its label; the window traces the name, the page does not.
    function test_sections(data) {
        var host = makeHost(data.kind)
        host.preselectSection("STORAGE")
        qmlTestHarness.traceDocuments(true)
        host.preselectSection(data.section)
        compare(host.selectedButton, data.selected)
        compare(shownPanels(host), data.panel ? [data.panel] : [])
        if (data.label)
            compare(findChild(host, data.panel.split(" ")[0]).backButtonLabel, data.label)
        compare(linesWith("preselectSection " + data.section), data.kind === "window" ? 1 : 0)
    }

    // Both hosts hand the calendar reload to the Integration panel, which
    // reads its calendar rows again, the section staying.
    function test_calendarReload_data() {
        return [ { tag: "window", kind: "window" }, { tag: "page", kind: "page" } ]
    }

    function test_calendarReload(data) {
        var host = makeHost(data.kind)
        host.preselectSection("INTEGRATION")
        var panel = findChild(host, "_settingsPanelIntegration")
        QtPreferencesHandler.setIntForSettings("calsidebarScopeSelection", 0)
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        host.reloadSettingsForCalendar()
        var rows = part(panel, "settingsOptionsColumn").children
        compare([rows[1].control.segmentSelected, rows[rows.length - 1].control.segmentSelected, host.selectedButton],
                [0, 1, 11])
        qmlTestHarness.removeSetting("calsidebarScopeSelection")
        qmlTestHarness.removeSetting("calsidebarFilterEnabledSelection")
    }

    // ---------------------------------------------------------- window

    // All eight panels at load, each filling the content area inside the
    // margin, none with a back button; a switch neither makes nor moves a
    // panel, and a scrolled one keeps its place.
    function test_windowKeepsItsPanels() {
        var window = createRendered(windowComponent, { width: 640, height: 300 })
        var panels = panelsOf(window)
        compare(panels.length, 8)
        var area = part(window, "contentArea_")
        for (var i = 0; i < panels.length; ++i) {
            compare([origin(window, panels[i]).x, origin(window, panels[i]).y, panels[i].width, panels[i].height],
                    [12, 12, 616, 276], panels[i].objectName)
            compare([part(panels[i], "ribbonBackstageBackButton").visible, part(panels[i], "settingsMenuScrollview").y],
                    [false, 0], panels[i].objectName)
        }
        window.preselectSection("GENERAL")
        var general = part(window, "settingsPanelGeneral_")
        var rows = part(general, "settingsMenuScrollview")
        verify(rows.contentHeight > rows.height, "the General rows scroll in a short window")
        rows.contentY = 60
        window.preselectSection("NETWORK")
        window.preselectSection("GENERAL")
        compare([part(window, "settingsPanelGeneral_") === general, rows.contentY], [true, 60])
        compare([general.state, general.anchors.leftMargin, general.anchors.rightMargin], ["", 0, 0])
        wait(300)
        compare(window.selectedButton, 1, "no panel asked to close")
    }

    function test_windowLook_data() {
        return [
            { tag: "windows", platform: "windows", scale: 1, ground: "#4394fd" },
            { tag: "osx @1.5", platform: "osx", scale: 1.5, ground: "white" }
        ]
    }

    function test_windowLook(data) {
        qmlTestHarness.usePlatform(data.platform)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        var window = makeHost("window")
        compareColor(window.color, "#ECECEC")
        compareColor(window.backButtonBackgroundColor, data.ground)
        compare([window.pixelScaleFactor, part(window, "contentArea_").x], [data.scale, 12 * data.scale])
        compare(part(window, "settingsPanelGeneral_").pixelScaleFactor, data.scale)
    }
}
