import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The File backstage and its section menus: the panel's geometry by
// platform, width and scale, the section choice, what closes it and what
// it lets through, the menus' slides and entries, and the maker's pages
// from any setting.
DocumentTestCase {
    id: backstageTest
    name: "RibbonBackstage"
    width: 400
    height: 300

    readonly property string site: "https://www.kandrovell.example"

    // The host: something below that counts what reaches it, the backstage
    // over it; hiding the host hides the backstage as the loader does.
    Component {
        id: hostComponent
        Item {
            property alias backstage: hosted
            property int wheels: 0
            property alias hovered: below.containsMouse
            MouseArea {
                id: below
                anchors.fill: parent
                hoverEnabled: true
                onWheel: wheels += 1
            }
            RibbonBackstage { id: hosted; anchors.fill: parent }
        }
    }

    // A menu as the backstage holds it: in a holder that shows and hides.
    Component {
        id: printMenuComponent
        Item {
            property bool wide: false
            property alias menu: printMenu
            RibbonBackstagePrintMenu {
                id: printMenu
                anchors.fill: parent
                wideLayoutMode: wide
                navLayoutWidth: 320
                detailsLayoutWidth: 320
            }
        }
    }
    Component {
        id: infoMenuComponent
        Item {
            property bool wide: false
            property alias menu: infoMenu
            RibbonBackstageInfoMenu {
                id: infoMenu
                anchors.fill: parent
                wideLayoutMode: wide
                navLayoutWidth: 320
                detailsLayoutWidth: 320
            }
        }
    }

    // The settings page alone, over an area that counts what comes through.
    Component {
        id: settingsMenuComponent
        Item {
            property bool wide: false
            property alias menu: settingsMenu
            property int presses: 0
            property int wheels: 0
            MouseArea {
                anchors.fill: parent
                onPressed: presses += 1
                onWheel: wheels += 1
            }
            RibbonBackstageSettingsMenu {
                id: settingsMenu
                anchors.fill: parent
                wideLayoutMode: wide
                navLayoutWidth: wide ? 220 : parent.width
                detailsLayoutWidth: 320
            }
        }
    }

    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    function makeHost(platform, width, scale) {
        qmlTestHarness.usePlatform(platform)
        var host = createItem(hostComponent, { width: width, height: 600 })
        host.backstage.pixelScaleFactor = scale || 1
        verify(waitForRendering(host))
        QtHandler.clear()
        hideSpy.target = host.backstage
        hideSpy.clear()
        return host
    }

    function makeMenu(component, wide, shown) {
        var holder = createItem(component, { width: 320, height: 500, visible: shown, wide: wide })
        verify(waitForRendering(holder))
        QtHandler.clear()
        hideSpy.target = holder.menu
        hideSpy.clear()
        return holder
    }

    function column(root) {
        return part(root, "ribbonBackstageButtonBar")
    }

    function entriesShown(backstage) {
        var entries = part(column(backstage), "ribbonBackstageButtonColumn").children
        var shown = []
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].visible)
                shown.push(entries[i].objectName)
        }
        return shown
    }

    // Triggers an entry as a click does and waits out its delay.
    function choose(root, objectName) {
        var entry = part(root, objectName)
        mouseClick(entry)
        wait(300)
    }

    // The settings page's panels shown, by name.
    function shownPanels(page) {
        var panels = part(page, "settingsPanelStack_").children
        var shown = []
        for (var i = 0; i < panels.length; ++i) {
            if (panels[i].visible)
                shown.push(panels[i].objectName)
        }
        return shown
    }

    function linesWith(text) {
        return qmlTestHarness.traceLines().filter(function(line) { return line.indexOf(text) >= 0 }).length
    }

    // The backstage at its settings page, slid in.
    function settingsPage(backstage) {
        backstage.preselectSection("SETTINGS")
        var page = backstage.sectionSettings
        tryCompare(page.anchors, "leftMargin", 0, 1000)
        hideSpy.target = page
        hideSpy.clear()
        return page
    }

    // ------------------------------------------------------------ layout

    function test_layout_data() {
        var windows = ["ribbonBackstageTitleButton", "ribbonBackstageAboutButton", "ribbonBackstagePrintButton",
                       "ribbonBackstageSettingsButton"]
        var linux = ["ribbonBackstageTitleButton", "ribbonBackstageAboutButton", "ribbonBackstageSettingsButton"]
        var osx = windows.concat(["ribbonBackstageExitButton"])
        return [
            { tag: "windows below the panel", platform: "windows", width: 200, scale: 1, x: 0, panel: 200,
              wide: false, column: 200, entries: windows },
            { tag: "windows between", platform: "windows", width: 500, scale: 1, x: 180, panel: 320, wide: false,
              column: 320, entries: windows },
            { tag: "windows wide", platform: "windows", width: 1200, scale: 1, x: 880, panel: 320, wide: false,
              column: 320, entries: windows },
            { tag: "windows below the panel @1.5", platform: "windows", width: 400, scale: 1.5, x: 0, panel: 400,
              wide: false, column: 400, entries: windows },
            { tag: "windows between @1.5", platform: "windows", width: 500, scale: 1.5, x: 20, panel: 480,
              wide: false, column: 480, entries: windows },
            { tag: "winrt wide @1.5", platform: "winrt", width: 1200, scale: 1.5, x: 720, panel: 480, wide: false,
              column: 480, entries: linux },
            { tag: "linux narrow", platform: "linux", width: 500, scale: 1, x: 0, panel: 500, wide: false,
              column: 500, entries: linux },
            { tag: "linux at the threshold", platform: "linux", width: 760, scale: 1, x: 0, panel: 760,
              wide: false, column: 760, entries: linux },
            { tag: "linux above the threshold", platform: "linux", width: 761, scale: 1, x: 0, panel: 761,
              wide: true, column: 220, entries: linux },
            { tag: "linux narrow @1.5", platform: "linux", width: 1100, scale: 1.5, x: 0, panel: 1100,
              wide: false, column: 1100, entries: linux },
            { tag: "osx wide @1.5", platform: "osx", width: 1200, scale: 1.5, x: 0, panel: 1200, wide: true,
              column: 330, entries: osx }
        ]
    }

    function test_layout(data) {
        var backstage = makeHost(data.platform, data.width, data.scale).backstage
        var panel = part(backstage, "ribbonBackstageBackground")
        var area = part(panel, "ribbonBackstageActionArea")
        compare([panel.x, panel.width, backstage.wideLayoutMode, column(backstage).width],
                [data.x, data.panel, data.wide, data.column])
        compare(area.visible, data.wide, "with no section the area shows only beside the column")
        compare(entriesShown(backstage), data.entries)
        compare(part(panel, "ribbonBackstageHeader").height, data.wide ? 52 * data.scale : 0)

        // A chosen section lies inside the panel: beside the column in the
        // wide layout, over the whole panel otherwise.
        backstage.preselectSection("SETTINGS")
        var menu = backstage.sectionSettings
        tryCompare(menu.anchors, "leftMargin", 0, 1000)
        var where = origin(panel, menu)
        compare([where.x, menu.width], data.wide ? [data.column, data.panel - data.column] : [0, data.panel])
        compare([menu.wideLayoutMode, menu.navLayoutWidth], [data.wide, data.column])
        compare(column(menu).width, data.column)
    }

    // The backstage's own colours, the same in every theme.
    function test_colours_data() {
        return [
            { tag: "windows", platform: "windows", panel: "white" },
            { tag: "winrt", platform: "winrt", panel: "#ededed" },
            { tag: "osx", platform: "osx", panel: "#ededed" }
        ]
    }

    function test_colours(data) {
        var backstage = makeHost(data.platform, 1000).backstage
        compareColor(part(backstage, "ribbonBackstageBackground").color, data.panel)
        compareColor(part(backstage, "ribbonBackstageHeader").color, "#888888")
        compareColor(column(backstage).color, "#0068d8")
        compareColor(part(column(backstage), "ribbonBackstageBackButtonLine").color, "#919191")
        compareColor(backstage.sectionPrint.backButtonBackgroundColor, "#888888")
    }

    function test_preselectSection_data() {
        return [
            { tag: "INFO", section: "INFO", selected: 1, shown: "ribbonBackstageAreaInfoMenu" },
            { tag: "PRINT", section: "PRINT", selected: 2, shown: "ribbonBackstageAreaPrintMenu" },
            { tag: "SETTINGS", section: "SETTINGS", selected: 3, shown: "ribbonBackstageAreaSettingsMenu" },
            { tag: "lower case", section: "settings", selected: 0 },
            { tag: "empty", section: "", selected: 0 },
            { tag: "a number", section: 3, selected: 0 },
            { tag: "undefined", section: undefined, selected: 0 }
        ]
    }

    function test_preselectSection(data) {
        var backstage = makeHost("windows", 500).backstage
        backstage.preselectSection("INFO")
        backstage.preselectSection(data.section)
        compare(backstage.selectedButton, data.selected)
        var holders = ["ribbonBackstageAreaInfoMenu", "ribbonBackstageAreaPrintMenu", "ribbonBackstageAreaSettingsMenu"]
        compare(holders.filter(function(name) { return part(backstage, name).visible }), data.shown ? [data.shown] : [])
        compare(part(backstage, "ribbonBackstageActionArea").visible, data.selected > 0)
    }

    // The settings asked for while another section shows in the narrow
    // layout: that menu slides out unseen and leaves the new choice alone.
    function test_anotherSectionStaysChosen() {
        var backstage = makeHost("windows", 500).backstage
        backstage.preselectSection("INFO")
        tryCompare(backstage.sectionInfo.anchors, "leftMargin", 0, 1000)
        backstage.preselectSection("SETTINGS")
        wait(400)
        compare([backstage.selectedButton, backstage.sectionSettings.visible], [3, true])
    }

    // The settings page gets the section asked for; the calendar reload
    // reaches its Integration panel once.
    function test_settingsSectionIsHandedOn() {
        var backstage = makeHost("windows", 500).backstage
        settingsPage(backstage)
        backstage.preselectSettingsSection("NETWORK")
        compare([backstage.sectionSettings.selectedButton, shownPanels(backstage.sectionSettings)],
                [6, ["settingsPanelNetwork_"]])
        backstage.preselectSettingsSection("network")
        compare([backstage.sectionSettings.selectedButton, shownPanels(backstage.sectionSettings)], [0, []])
        var rows = part(backstage.sectionSettings.panels.integration, "settingsOptionsColumn").children
        QtPreferencesHandler.setIntForSettings("calsidebarFilterEnabledSelection", 1)
        backstage.reloadSettingsForCalendar()
        compare(rows[rows.length - 1].control.segmentSelected, 1)
        qmlTestHarness.removeSetting("calsidebarFilterEnabledSelection")
        compare(backstage.sectionSettings.selectedButton, 0)
    }

    // Wide, the section chosen last is there again; narrow, its menu slides
    // out unseen and the backstage reopens on its list.
    function test_reopening_data() {
        return [
            { tag: "wide", platform: "linux", width: 1000, selected: 3 },
            { tag: "narrow", platform: "windows", width: 1000, selected: 0 }
        ]
    }

    function test_reopening(data) {
        var host = makeHost(data.platform, data.width)
        var backstage = host.backstage
        choose(column(backstage), "ribbonBackstageSettingsButton")
        compare(backstage.selectedButton, 3)
        host.visible = false
        wait(300)
        host.visible = true
        compare(backstage.selectedButton, data.selected)
        compare(backstage.sectionSettings.visible, data.selected === 3)
        compare(hideSpy.count, 0)
    }

    // ----------------------------------------------------- hide requests

    function test_hideRequests_data() {
        return [
            { tag: "overlay click", act: function(backstage) { mouseClick(backstage, 20, 300) } },
            { tag: "overlay press action", act: function(backstage) {
                part(backstage, "ribbonBackstageOverlay_").Accessible.pressAction()
            } },
            { tag: "back button", act: function(backstage) {
                mouseClick(part(column(backstage), "ribbonBackstageBackButton"))
            } }
        ]
    }

    function test_hideRequests(data) {
        var backstage = makeHost("windows", 800).backstage
        data.act(backstage)
        tryCompare(hideSpy, "count", 1)
        wait(300)
        compare(hideSpy.count, 1)
        compare(QtHandler.callNames(), [])
    }

    function test_overlayLetsNothingThrough() {
        var host = makeHost("windows", 800)
        mouseMove(host, 20, 300)
        mouseWheel(host, 20, 300, 0, -120)
        compare([host.hovered, host.wheels, hideSpy.count], [false, 0, 0])
    }

    function test_emptyPanelClosesThePickers() {
        var backstage = makeHost("linux", 1000).backstage
        mouseClick(backstage, 900, 300)
        compare(QtHandler.callNames(), ["closeAllPickers"])
        compare(hideSpy.count, 0)
    }

    function test_titleAndExit() {
        var backstage = makeHost("osx", 1000).backstage
        var title = part(column(backstage), "ribbonBackstageTitleButton")
        compare(title.text, "Tollibar:Me 4")
        verify(title.subtitle !== "")
        choose(column(backstage), "ribbonBackstageExitButton")
        compare(QtHandler.callNames(), ["qmlExitButtonPressed"])
        qmlTestHarness.publishQtHandler(false)
        compare(title.text, "")
    }

    // ------------------------------------------------------------- menus

    function test_slides_data() {
        return [
            { tag: "print narrow", menu: printMenuComponent, wide: false },
            { tag: "print wide", menu: printMenuComponent, wide: true },
            { tag: "info narrow", menu: infoMenuComponent, wide: false },
            { tag: "info wide", menu: infoMenuComponent, wide: true }
        ]
    }

    function test_slides(data) {
        var holder = makeMenu(data.menu, data.wide, false)
        var menu = holder.menu
        holder.visible = true
        if (data.wide) {
            compare(menu.anchors.leftMargin, 0, "it stands in place")
        } else {
            verify(menu.anchors.leftMargin > 0, "it slides in from the right")
            tryCompare(menu.anchors, "leftMargin", 0, 1000)
        }
        holder.visible = false
        compare(hideSpy.count, 0, "only the end of a slide-out asks to leave")
        wait(400)
        compare(hideSpy.count, data.wide ? 0 : 1)
        holder.visible = true
        tryCompare(menu.anchors, "leftMargin", 0, 1000)

        // The back button: a slide-out, then the request; in the wide
        // layout a spacer whose press action asks at once.
        var back = part(menu, "ribbonBackstageBackButton")
        hideSpy.clear()
        mouseClick(back)
        wait(data.wide ? 500 : 200)
        compare(hideSpy.count, 0)
        if (data.wide)
            back.Accessible.pressAction()
        tryCompare(hideSpy, "count", 1)
        compare(menu.anchors.leftMargin, data.wide ? 0 : 320)
    }

    function test_toPrinterTwiceChangesNothing() {
        var holder = makeMenu(printMenuComponent, false, true)
        var menu = holder.menu
        var panel = part(menu, "settingsMenuGeneral")
        choose(menu, "printMenuToPrinterButton")
        compare([menu.selectedButton, panel.visible], [1, true])
        tryCompare(panel.anchors, "leftMargin", 0, 1000)
        compare(origin(menu, panel).x, 0, "the panel covers the column")
        compare([panel.optionsColumn.children[0].label, panel.optionsColumn.children[0].currentSegmentSelection],
                ["List Type", 0])
        choose(menu, "printMenuToPrinterButton")
        compare([menu.selectedButton, panel.visible, hideSpy.count], [1, true, 0])
        // The panel's back button uncovers the column.
        mouseClick(part(panel, "ribbonBackstagePanelBackButton"))
        tryCompare(menu, "selectedButton", 0, 1000)
        compare([panel.visible, hideSpy.count], [false, 0])
    }

    // In the backstage itself, narrow as on Windows, in a small window or
    // in one made narrow while the print panel shows: the print panel's
    // back uncovers the print menu, whose back brings the backstage's list
    // back, as the wide layout's do.
    function test_printPanelBackInTheBackstage_data() {
        return [
            { tag: "windows", platform: "windows", width: 800 },
            { tag: "osx narrow", platform: "osx", width: 500 },
            { tag: "osx narrow @1.5", platform: "osx", width: 1100, scale: 1.5 },
            { tag: "osx made narrow", platform: "osx", width: 1000, narrowedTo: 500 },
            { tag: "osx made narrow by the scale", platform: "osx", width: 1000, scaledTo: 1.5 }
        ]
    }

    function test_printPanelBackInTheBackstage(data) {
        var host = makeHost(data.platform, data.width, data.scale)
        var backstage = host.backstage
        mouseClick(part(column(backstage), "ribbonBackstagePrintButton"))
        tryCompare(backstage, "selectedButton", 2, 1000)
        var menu = backstage.sectionPrint
        tryCompare(menu.anchors, "leftMargin", 0, 1000)
        var panel = part(menu, "settingsMenuGeneral")
        mouseClick(part(menu, "printMenuToPrinterButton"))
        tryCompare(menu, "selectedButton", 1, 1000)
        tryCompare(panel.anchors, "leftMargin", 0, 1000)
        compare(panel.visible, true)
        if (data.narrowedTo)
            host.width = data.narrowedTo
        if (data.scaledTo)
            backstage.pixelScaleFactor = data.scaledTo
        compare(backstage.wideLayoutMode, false)

        mouseClick(part(panel, "ribbonBackstagePanelBackButton"))
        tryCompare(menu, "selectedButton", 0, 1000)
        compare([panel.visible, menu.visible, backstage.selectedButton], [false, true, 2])

        mouseClick(part(column(menu), "ribbonBackstageBackButton"))
        tryCompare(backstage, "selectedButton", 0, 1000)
        compare([menu.visible, part(backstage, "ribbonBackstageActionArea").visible, hideSpy.count],
                [false, false, 0])
        verify(part(column(backstage), "ribbonBackstagePrintButton").visible)
    }

    function test_rateStaysOpen() {
        var holder = makeMenu(infoMenuComponent, false, true)
        choose(holder.menu, "infoMenuRateButton")
        compare(QtHandler.calls(), [{ name: "rateCurrentVersion", args: [5] }])
        wait(200)
        compare(hideSpy.count, 0)
    }

    function test_pages_data() {
        return [
            { tag: "Documentation", entry: "infoMenuDocumentationButton", url: site + "/" },
            { tag: "Support", entry: "infoMenuSupportButton", url: site + "/support.php" },
            { tag: "Privacy", entry: "infoMenuPrivacyButton", url: site + "/privacy.php" }
        ]
    }

    function test_pages(data) {
        var holder = makeMenu(infoMenuComponent, false, true)
        var openedAtHide = null
        holder.menu.hideBackstage.connect(function() { openedAtHide = qmlTestHarness.openedUrls().length })
        choose(holder.menu, data.entry)
        compare([hideSpy.count, openedAtHide], [1, 0], "the backstage goes back first")
        compare(qmlTestHarness.openedUrls(), [data.url])
    }

    function test_aboutThisAppAndBack() {
        var holder = makeMenu(infoMenuComponent, false, true)
        var menu = holder.menu
        var about = part(menu, "infoPanelAbout")
        choose(menu, "infoMenuAboutThisAppButton")
        compare([menu.selectedButton, about.visible, part(menu, "infoMenuAboutThisAppButton").isSelected],
                [1, true, true])
        tryCompare(about.anchors, "leftMargin", 0, 1000)
        compare([origin(menu, about).x, about.width], [0, menu.width])
        mouseClick(part(about, "ribbonBackstagePanelBackButton"))
        tryCompare(menu, "selectedButton", 0, 1000)
        compare([about.visible, hideSpy.count], [false, 0])
    }

    // ----------------------------------------------------- settings page

    function buttonTexts(page) {
        var entries = part(column(page), "ribbonBackstageButtonColumn").children
        var texts = []
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].text !== undefined)
                texts.push(entries[i].text)
        }
        return texts
    }

    // Narrow: the list alone, Library before Task View; a press shows its
    // panel over the list once the button's press feedback is over, jumping
    // in the first time and sliding in later; the panel's back slides it
    // out to the list, the page staying.
    function test_settingsPageNarrow() {
        var backstage = makeHost("windows", 500).backstage
        var page = settingsPage(backstage)
        var area = part(page, "ribbonBackstageActionArea")
        compare([area.visible, shownPanels(page), column(page).width], [false, [], page.width])
        compare(buttonTexts(page), ["Settings", "General", "Library", "Task View", "Integration", "Review", "Storage",
                                    "Network", "Security"])
        compare(part(column(page), "ribbonBackstageMenuScrollview").contentHeight, 52 + 8 * 48)

        mouseClick(part(page, "settingsMenuIntegrationButton"))
        compare(page.selectedButton, 0, "the press shows first")
        tryCompare(page, "selectedButton", 11, 1000)
        var panel = part(page, "_settingsPanelIntegration")
        compare([area.visible, shownPanels(page)], [true, ["_settingsPanelIntegration"]])
        compare([origin(page, panel).x, panel.width, panel.backButtonLabel], [0, page.width, "Integration"])
        compare(part(page, "settingsMenuIntegrationButton").isSelected, true)

        mouseClick(part(panel, "ribbonBackstageBackButton"))
        tryCompare(page, "selectedButton", 0, 1000)
        compare([area.visible, shownPanels(page), backstage.selectedButton, hideSpy.count], [false, [], 3, 0])

        var marginAtShowing = -1
        var note = function() { if (panel.visible) marginAtShowing = panel.anchors.leftMargin }
        panel.visibleChanged.connect(note)
        mouseClick(part(page, "settingsMenuIntegrationButton"))
        tryCompare(panel.anchors, "leftMargin", 0, 1000)
        panel.visibleChanged.disconnect(note)
        compare(marginAtShowing, page.width, "it slides in from the right")
    }

    // The page's back button: the page slides away and only then asks the
    // backstage to go back to its own list.
    function test_settingsPageBack() {
        var backstage = makeHost("windows", 500).backstage
        var page = settingsPage(backstage)
        var back = part(column(page), "ribbonBackstageBackButton")
        var atTrigger = null
        var note = function() { atTrigger = [hideSpy.count, page.state] }
        back.triggered.connect(note)
        mouseClick(back)
        tryCompare(hideSpy, "count", 1, 1000)
        back.triggered.disconnect(note)
        compare(atTrigger, [0, "collapsed"])
        compare([page.anchors.leftMargin, backstage.selectedButton], [page.navLayoutWidth, 0])
    }

    // On a short window a wheel notch over the section list, or over a
    // panel's rows, scrolls by the desktop's lines, and back.
    function test_settingsWheelStepsByTheDesktopsLines_data() {
        return [
            { tag: "section list", list: function(page) {
                return part(column(page), "ribbonBackstageMenuScrollview") },
              over: "settingsMenuLibraryButton" },
            { tag: "panel rows", section: "TASKLIST", list: function(page) {
                return part(part(page, "settingsPanelTasklist_"), "settingsMenuScrollview") } }
        ]
    }

    function test_settingsWheelStepsByTheDesktopsLines(data) {
        var host = makeHost("linux", 1000)
        host.height = 260
        var page = settingsPage(host.backstage)
        if (data.section)
            page.preselectSection(data.section)
        var list = data.list(page)
        tryCompare(list, "visible", true)
        verify(list.contentHeight > list.height + 100, "the list is longer than the window")
        var at = data.over ? part(page, data.over).mapToItem(list, 10, 10) : Qt.point(list.width / 2, 20)
        mouseWheel(list, at.x, at.y, 0, -120)
        compare(list.contentY, Qt.styleHints.wheelScrollLines * 20)
        compare(host.wheels, 0)
        mouseWheel(list, at.x, at.y, 0, 120)
        compare(list.contentY, 0)
    }

    // Another section asked for while a panel shows: the panel sliding out
    // leaves the new choice alone.
    function test_settingsPageSwitchKeepsTheNewSection() {
        var backstage = makeHost("windows", 500).backstage
        var page = settingsPage(backstage)
        page.preselectSection("NETWORK")
        page.preselectSection("GENERAL")
        wait(400)
        compare([page.selectedButton, shownPanels(page)], [1, ["settingsPanelGeneral_"]])
    }

    // The backstage closed with a panel open, then Settings again: narrow,
    // the list; wide, that panel. A section button pressed as the backstage
    // closes, its press feedback ending after, chooses nothing.
    function test_settingsPageReopening_data() {
        return [
            { tag: "narrow", platform: "windows", width: 500, selected: 0, shown: [] },
            { tag: "wide", platform: "linux", width: 1000, selected: 1, shown: ["settingsPanelGeneral_"] },
            { tag: "narrow, pressed as it closes", platform: "windows", width: 500, pressedAsItCloses: true,
              selected: 0, shown: [] },
            { tag: "wide, pressed as it closes", platform: "linux", width: 1000, pressedAsItCloses: true,
              selected: 0, shown: [] }
        ]
    }

    function test_settingsPageReopening(data) {
        var host = makeHost(data.platform, data.width)
        var page = settingsPage(host.backstage)
        if (data.pressedAsItCloses) {
            mouseClick(part(page, "settingsMenuGeneralButton"))
        } else {
            choose(page, "settingsMenuGeneralButton")
            compare(shownPanels(page), ["settingsPanelGeneral_"])
        }
        host.visible = false
        wait(400)
        host.visible = true
        settingsPage(host.backstage)
        compare([page.selectedButton, shownPanels(page)], [data.selected, data.shown])
    }

    // Wide: list and panel side by side; the panel's back empties the
    // details, and nothing slides.
    function test_settingsPageWide() {
        var backstage = makeHost("linux", 1000).backstage
        var page = settingsPage(backstage)
        var area = part(page, "ribbonBackstageActionArea")
        compare([area.visible, origin(page, area).x, column(page).width], [true, 220, 220])
        page.preselectSection("NETWORK")
        var network = part(page, "settingsPanelNetwork_")
        compare([network.anchors.leftMargin, network.anchors.rightMargin, origin(page, network).x], [32, 32, 252])
        choose(page, "settingsMenuStorageButton")
        var storage = part(page, "settingsPanelStorage_")
        compare([shownPanels(page), storage.anchors.leftMargin], [["settingsPanelStorage_"], 32])
        // Empty when the back button's press feedback ends, not after a slide.
        var back = part(storage, "ribbonBackstageBackButton")
        var atTrigger = -1
        var note = function() { atTrigger = page.selectedButton }
        back.triggered.connect(note)
        back.Accessible.pressAction()
        tryCompare(page, "selectedButton", 0, 1000)
        back.triggered.disconnect(note)
        compare(atTrigger, 0)
        compare([shownPanels(page), area.visible, hideSpy.count], [[], true, 0])
        compare([page.state, network.state, storage.state], ["", "", ""])
    }

    // Presses and wheel turns on the empty parts of the page, on its title
    // and on an empty panel reach nothing below; the title changes nothing.
    function test_settingsPageLetsNothingThrough_data() {
        return [ { tag: "narrow", wide: false }, { tag: "wide", wide: true } ]
    }

    function test_settingsPageLetsNothingThrough(data) {
        var holder = createRendered(settingsMenuComponent, { width: 800, height: 600, wide: data.wide })
        var page = holder.menu
        hideSpy.target = page
        hideSpy.clear()
        // Below the entries, and on the title.
        var emptyPoints = [Qt.point(100, 580), Qt.point(100, 78)]
        if (data.wide)
            emptyPoints.push(Qt.point(500, 300))
        emptyPoints.forEach(function(at) {
            mouseClick(holder, at.x, at.y)
            mouseWheel(holder, at.x, at.y, 0, -120)
        })
        wait(300)
        compare([holder.presses, holder.wheels, page.selectedButton, hideSpy.count], [0, 0, 0, 0])

        page.preselectSection("INTEGRATION")
        mouseClick(holder, 500, 400)
        mouseWheel(holder, 500, 400, 0, -120)
        wait(300)
        compare([holder.presses, holder.wheels, page.selectedButton, hideSpy.count], [0, 0, 11, 0])
    }

    // The General panel's colour picker and its shade lie over the whole
    // page, list and details area included: a press where a button of the
    // page lies (wide, a section button; narrow, over the list, the panel's
    // back button) closes the picker and presses nothing.
    function test_settingsPageColourPickerCoversTheList_data() {
        return [
            { tag: "narrow", platform: "windows", width: 500, under: "panelBack" },
            { tag: "wide", platform: "linux", width: 1000, under: "settingsMenuLibraryButton" }
        ]
    }

    function test_settingsPageColourPickerCoversTheList(data) {
        var backstage = makeHost(data.platform, data.width).backstage
        var page = settingsPage(backstage)
        page.preselectSection("GENERAL")
        tryCompare(page.panelGeneral.anchors, "leftMargin", data.tag === "wide" ? 32 : 0, 1000)
        page.panelGeneral.showBackgroundColorPicker("#336699")
        var shade = part(page, "pickerBackgroundOverlay")
        compare([origin(page, shade).x, origin(page, shade).y, shade.width, shade.height],
                [0, 0, page.width, page.height])
        var under = data.under === "panelBack" ? part(page.panelGeneral, "ribbonBackstageBackButton")
                                               : part(page, data.under)
        // Beyond the button's feedback and a slide out.
        mouseClick(under, 10, under.height / 2)
        wait(500)
        compare([page.panelGeneral.colorPicker.visible, page.selectedButton, page.panelGeneral.visible],
                [false, 1, true])
    }

    // ------------------------------------------------------------- pages

    function test_siteSetting_data() {
        var longSite = "https://" + new Array(1993).join("a") + "/"
        return [
            { tag: "plain http with port and path", setting: "http://h:8080/x", page: "https://h:8080/support.php" },
            { tag: "user and password", setting: "https://u:p@h/", page: "https://h/support.php" },
            { tag: "another scheme", setting: "javascript:alert(1)", page: "" },
            { tag: "a bare host", setting: "h", page: "https://h/support.php" },
            { tag: "empty", setting: "", page: site + "/support.php" },
            { tag: "2,000 characters", setting: longSite, page: "" },
            { tag: "a file", setting: "file:///etc/passwd", page: "" }
        ]
    }

    function test_siteSetting(data) {
        QtPreferencesHandler.setStringForSettings("services/web", data.setting)
        var page = kdGlobalsHandler.webPageAddress("/support.php")
        qmlTestHarness.removeSetting("services/web")
        compare(page, data.page)
    }
}
