import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The ribbon's action bar: the library toggle, the six panels with their
// buttons, calls and pictures, the fitting of a panel row to its width and
// the picker buttons' insets, in the host the ribbon's own test uses.
DocumentTestCase {
    id: panelsTest
    name: "RibbonPanels"
    width: 1800
    height: 200

    Item { id: menu_content_; property int uiStyle: 0 }
    Item { id: mapExtScopeBar; property int fontRenderType: Text.NativeRendering }

    Component { id: ribbonComponent; RibbonBar { width: 1800 } }

    readonly property var panelNames: ["ribbonPanelTasks", "ribbonPanelLibrary", "ribbonPanelShare",
                                       "ribbonPanelView", "ribbonPanelHelp", "ribbonPanelDebug"]
    // Each row's children, "|" for a divider.
    readonly property var rowChildren: ({
        ribbonPanelTasks: ["Add Subtask", "Quick Add", "|", "Duplicate", "Deselect", "Add Attachment", "|",
                           "Delete", "|", "Task Style", "|", "Auto Sort", "Filter", "|", "Automate", "|"],
        ribbonPanelLibrary: ["Add Project", "Add Folder", "Add Meeting", "Add Context", "|", "Expand all",
                             "Expand active", "Collapse all", "|", "Add from Template", "Online Templates", "|"],
        ribbonPanelShare: ["Share Project", "|", "Save as Template", "Reveal Template Folder", "|", "Create Report",
                           "As CSV", "As Image", "As Email", "|", "Import", "|"],
        ribbonPanelView: ["Task List", "Mind Map", "Work Breakdown Structure", "Kanban", "Eisenhower", "Gantt", "|",
                          "Task Style", "Zoom Scale", "|", "Authorize", "|"],
        ribbonPanelHelp: ["Shortcuts", "|", "Manual (Web)", "Support (Web)", "Rate", "|", "Kandrovell Cloud", "|",
                          "Check for Updates", "|"],
        ribbonPanelDebug: ["Clear Rating", "|", "Clear Sorting (Project)", "Clear Sorting (All)", "|"]
    })
    readonly property int permanentWidth: 33

    property var emitted: []

    function init() {
        resetHarness()
        menu_content_.uiStyle = 0
    }

    function makeRibbon(platform, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        var ribbon = createItem(ribbonComponent, properties)
        verify(waitForRendering(ribbon))
        emitted = []
        ;["showTaskStylePicker", "showZoomScalePicker", "showSortPicker", "showTaskFilterPicker",
          "showAutomatePicker", "showImportPicker", "showAuthorizePicker", "showHelp",
          "showManageCloudPicker"].forEach(function(signalName) {
            ribbon[signalName].connect(function(inset) {
                emitted.push({ at: QtHandler.calls().length,
                               text: "emit " + signalName + (inset === undefined ? "" : "(" + inset + ")") })
            })
        })
        QtHandler.clear()
        return ribbon
    }

    // The controller's calls with the ribbon's requests between them, in order.
    function sequence() {
        var calls = QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
        var out = []
        var next = 0
        emitted.forEach(function(e) {
            out = out.concat(calls.slice(next, e.at))
            next = e.at
            out.push(e.text)
        })
        return out.concat(calls.slice(next))
    }

    function clearRecords() {
        QtHandler.clear()
        emitted = []
    }

    function row(ribbon, panelName) { return part(ribbon, panelName).row }
    // A row not made yet has no children.
    function kids(ribbon, panelName) {
        var r = row(ribbon, panelName)
        var list = []
        for (var i = 0; r && i < r.children.length; ++i)
            list.push(r.children[i])
        return list
    }
    function describe(child) { return child.label === undefined ? "|" : child.label }
    function button(ribbon, panelName, label) {
        var found = kids(ribbon, panelName).filter(function(child) { return child.label === label })
        verify(found.length === 1, "no button " + label)
        return found[0]
    }
    function showPanel(ribbon, panelName) {
        ribbon.selectedTab = panelNames.indexOf(panelName) + 1
        row(ribbon, panelName).forceLayout()
        clearRecords()
    }
    function flags(ribbon, panelName) {
        return kids(ribbon, panelName).map(function(child) { return child.showIconOnly })
    }
    // The ribbon as wide as the permanent items plus the row's width.
    function setRowWidth(ribbon, width) {
        ribbon.width = permanentWidth + width
    }

    // ---------------------------------------------------- the library toggle

    function test_libraryToggle_data() {
        return [{ tag: "library shown", perspective: 0, argument: 1 },
                { tag: "library hidden", perspective: 1, argument: 0 }]
    }

    function test_libraryToggle(data) {
        var ribbon = makeRibbon("windows", { currentPerspective: data.perspective })
        var toggle = part(ribbon, "ribbonButtonShowLibrary_")
        mouseClick(toggle)
        compare(sequence(), ["closeAllPickers", "qmlPerspectiveButtonPressed(" + data.argument + ")"])
        compare([toggle.width, part(ribbon, "ribbonPanelPermanentItems_").width], [32, permanentWidth])
        compare(toggle.darkColorMode, true)
        compare(origin(ribbon, part(ribbon, "ribbonPanelTasks")).x, permanentWidth)
    }

    function test_libraryToggleFollowsTheStyleAndScale() {
        var ribbon = makeRibbon("windows", { uiStyle: 1, pixelScaleFactor: 2 })
        compare(part(ribbon, "ribbonButtonShowLibrary_").darkColorMode, false)
        compare(part(ribbon, "ribbonPanelPermanentItems_").width, 65)
        compare(origin(ribbon, part(ribbon, "ribbonPanelHelp")).x, 65)
    }

    // ------------------------------------------------------------ panels

    function test_oneTabOnePanel_data() {
        return [0, 1, 2, 3, 4, 5, 6, 7, -1].map(function(tab) { return { tag: "tab " + tab, tab: tab } })
    }

    // The panels out of sight read no pictures.
    function test_oneTabOnePanel(data) {
        var ribbon = makeRibbon("windows", { selectedTab: data.tab })
        var shown = data.tab >= 1 && data.tab <= 6 ? [panelNames[data.tab - 1]] : []
        compare(panelNames.filter(function(name) { return part(ribbon, name).visible }), shown)
        verify(part(ribbon, "ribbonButtonShowLibrary_").visible)
        panelNames.forEach(function(name) {
            var read = kids(ribbon, name).filter(function(child) {
                return child.label !== undefined && String(part(child, "buttonIcon").source) !== ""
            })
            compare(read.length > 0, shown.indexOf(name) >= 0, name)
        })
    }

    // The children hidden on each platform name, by their place in the row.
    function test_shownChildren_data() {
        var desktop = ["windows", "osx", "winrt"]
        var hidden = {
            ribbonPanelTasks: { windows: [], osx: [], winrt: [1], android: [1, 4], ios: [1, 4, 5], linux: [1, 4, 5] },
            ribbonPanelLibrary: { other: [8, 9, 10] },
            ribbonPanelShare: { windows: [], osx: [], winrt: [3, 5], ios: [2, 3, 4, 5, 11],
                                android: [2, 3, 4, 5, 10, 11], linux: [2, 3, 4, 5, 10, 11] },
            ribbonPanelView: {},
            ribbonPanelHelp: { other: [0, 1, 7, 8] },
            ribbonPanelDebug: {}
        }
        var rows = []
        panelNames.forEach(function(panel) {
            ["windows", "osx", "winrt", "android", "ios", "linux"].forEach(function(platform) {
                var table = hidden[panel]
                var gone = table[platform] || (desktop.indexOf(platform) < 0 && table.other) || []
                rows.push({ tag: panel + " " + platform, panel: panel, platform: platform, hidden: gone })
            })
        })
        rows.push({ tag: "ribbonPanelHelp store build", panel: "ribbonPanelHelp", platform: "windows",
                    hidden: [7, 8], store: true })
        return rows
    }

    function test_shownChildren(data) {
        var ribbon = makeRibbon(data.platform, { buildForAppStore: !!data.store })
        showPanel(ribbon, data.panel)
        var children = kids(ribbon, data.panel)
        compare(children.map(describe), rowChildren[data.panel])
        compare(children.filter(function(child) { return child.visible }).map(describe),
                rowChildren[data.panel].filter(function(label, i) { return data.hidden.indexOf(i) < 0 }))
    }

    // "@" stands for the button's middle in the ribbon at the click.
    function test_buttonCalls_data() {
        var close = "closeAllPickers"
        var rows = []
        function add(panel, label, calls) { rows.push({ tag: label, panel: panel, label: label, calls: calls }) }
        add("ribbonPanelTasks", "Add Subtask", ["qmlAddButtonPressed"])
        add("ribbonPanelTasks", "Quick Add", ["qmlQuickAddButtonPressed"])
        add("ribbonPanelTasks", "Duplicate", [close, "duplicateCurrentItem"])
        add("ribbonPanelTasks", "Deselect", [close, "deselectAll"])
        add("ribbonPanelTasks", "Add Attachment", ["addAttachmentToCurrentItem"])
        add("ribbonPanelTasks", "Delete", [close, "qmlDeleteButtonPressed"])
        add("ribbonPanelTasks", "Task Style", ["emit showTaskStylePicker(@)"])
        add("ribbonPanelTasks", "Auto Sort", ["emit showSortPicker"])
        add("ribbonPanelTasks", "Filter", ["emit showTaskFilterPicker"])
        add("ribbonPanelTasks", "Automate", ["emit showAutomatePicker"])
        var dock = [close, "setProjectDockVisible(true)"]
        add("ribbonPanelLibrary", "Add Project", dock.concat(["selectLibraryTab(1)", "addProject"]))
        add("ribbonPanelLibrary", "Add Folder", dock.concat(["selectLibraryTab(1)", "addProject(1)"]))
        add("ribbonPanelLibrary", "Add Meeting", dock.concat(["selectLibraryTab(1)", "addProject(2)"]))
        add("ribbonPanelLibrary", "Add Context", dock.concat(["selectLibraryTab(2)", "addContext"]))
        add("ribbonPanelLibrary", "Expand all", [close, "libraryExpandAll"])
        add("ribbonPanelLibrary", "Expand active", [close, "libraryExpandActive"])
        add("ribbonPanelLibrary", "Collapse all", [close, "libraryCollapseAll"])
        add("ribbonPanelLibrary", "Add from Template", [close, "addProjectFromTemplate"])
        add("ribbonPanelLibrary", "Online Templates", [close])
        add("ribbonPanelShare", "Share Project", [close, "qmlShareButtonPressed"])
        add("ribbonPanelShare", "Save as Template", [close, "exportSelectedProject"])
        add("ribbonPanelShare", "Reveal Template Folder", [close, "revealTemplateFolder"])
        add("ribbonPanelShare", "Create Report", [close, "qmlExportAsReportButtonPressed"])
        add("ribbonPanelShare", "As CSV", [close, "qmlExportAsCSVButtonPressed"])
        add("ribbonPanelShare", "As Image", [close, "qmlExportAsImageButtonPressed"])
        add("ribbonPanelShare", "As Email", [close, "qmlSendListByMailButtonPressed"])
        add("ribbonPanelShare", "Import", ["emit showImportPicker"])
        add("ribbonPanelView", "Task List", [close, "viewAsList"])
        add("ribbonPanelView", "Mind Map", [close, "viewAsMindMap"])
        add("ribbonPanelView", "Work Breakdown Structure", [close, "viewAsWBS"])
        add("ribbonPanelView", "Kanban", [close, "viewAsKanban"])
        add("ribbonPanelView", "Eisenhower", [close, "viewAsEisenhower"])
        add("ribbonPanelView", "Gantt", [close, "viewAsGantt"])
        rows.push({ tag: "View Task Style", panel: "ribbonPanelView", label: "Task Style",
                    calls: ["emit showTaskStylePicker(@)"] })
        add("ribbonPanelView", "Zoom Scale", ["emit showZoomScalePicker(@)"])
        add("ribbonPanelView", "Authorize", [close, "emit showAuthorizePicker"])
        add("ribbonPanelHelp", "Shortcuts", [close, "emit showHelp"])
        add("ribbonPanelHelp", "Manual (Web)", [close, "qmlShowOnlineManualButtonPressed"])
        add("ribbonPanelHelp", "Support (Web)", [close, "qmlShowOnlineSupportButtonPressed"])
        add("ribbonPanelHelp", "Rate", [close, "rateCurrentVersion(0)"])
        add("ribbonPanelHelp", "Kandrovell Cloud", [close, "emit showManageCloudPicker"])
        add("ribbonPanelHelp", "Check for Updates", [close, "qmlCheckForUpdatesButtonPressed"])
        add("ribbonPanelDebug", "Clear Rating", ["clearRatingData"])
        add("ribbonPanelDebug", "Clear Sorting (Project)", ["clearSortingForCurrentProject"])
        add("ribbonPanelDebug", "Clear Sorting (All)", ["clearSortingForAll"])
        return rows
    }

    function test_buttonCalls(data) {
        var ribbon = makeRibbon("windows", { _deviceMarginLeftInset: 3 })
        showPanel(ribbon, data.panel)
        var clicked = button(ribbon, data.panel, data.label)
        var middle = Math.floor(origin(ribbon, clicked).x + clicked.width / 2)
        mouseClick(clicked)
        compare(sequence(), data.calls.map(function(call) { return call.replace("@", middle) }))
    }

    // ---------------------------------------------------------- pictures

    function iconName(button) {
        var source = String(button.iconSource)
        var match = /^qrc:\/ToolbarIcons\/png\/(\w+?)(Black|White)(20|24)px\.png$/.exec(source)
        return source === "" ? "" : match ? match[1] : "unexpected " + source
    }

    function test_taskStyleIcon_data() {
        return [{ tag: "-1", id: -1, icon: "" }, { tag: "0", id: 0, icon: "ToolbarListModeButton" },
                { tag: "1", id: 1, icon: "ToolbarListModeButton" }, { tag: "2", id: 2, icon: "ToolbarPreviewModeButton" },
                { tag: "3", id: 3, icon: "" }]
    }

    function test_taskStyleIcon(data) {
        var ribbon = makeRibbon("windows", { taskStyleSelectionIconId: data.id })
        showPanel(ribbon, "ribbonPanelView")
        compare([iconName(button(ribbon, "ribbonPanelTasks", "Task Style")),
                 iconName(button(ribbon, "ribbonPanelView", "Task Style"))], [data.icon, data.icon])
    }

    // Narrowed to icons, a button without a picture keeps its label.
    function test_filterIcon_data() {
        return [{ tag: "-1", id: -1, icon: "" }, { tag: "0", id: 0, icon: "ToolbarAIDFilterOff" },
                { tag: "1", id: 1, icon: "ToolbarAIDFilterAI" }, { tag: "2", id: 2, icon: "ToolbarAIDFilterA" },
                { tag: "3", id: 3, icon: "ToolbarAIDFilterI" }, { tag: "4", id: 4, icon: "ToolbarAIDFilterD" },
                { tag: "5", id: 5, icon: "" }]
    }

    function test_filterIcon(data) {
        var ribbon = makeRibbon("windows")
        var filter = part(ribbon, "ribbonButtonAIDFilter")
        filter.currentSelectionIconId = data.id
        compare(iconName(filter), data.icon)
        setRowWidth(ribbon, 100)
        verify(filter.showIconOnly)
        compare(part(filter, "buttonLabel").visible, data.icon === "")
        compare(filter.width, data.icon === "" ? filter.fullWidth : filter.iconOnlyWidth)
    }

    function test_viewMarks_data() {
        return [[0, "Mind Map"], [1, "Work Breakdown Structure"], [2, "Task List"], [3, ""], [4, "Kanban"],
                [5, "Eisenhower"], [6, "Gantt"], [7, ""], [-1, ""]].map(function(pair) {
            return { tag: "style " + pair[0], style: pair[0], marked: pair[1] ? [pair[1]] : [] }
        })
    }

    function test_viewMarks(data) {
        var ribbon = makeRibbon("windows", { currentMapStyle: data.style })
        showPanel(ribbon, "ribbonPanelView")
        compare(kids(ribbon, "ribbonPanelView").filter(function(child) { return child.selected === true })
                .map(describe), data.marked)
    }

    // Every picture of every panel is a resource, in both colours and at
    // both densities, and the colour follows the marks with the drop markers.
    function test_picturesFollowTheMarks_data() {
        return [{ tag: "scale 1", scale: 1 }, { tag: "scale 2", scale: 2 }]
    }

    function test_picturesFollowTheMarks(data) {
        var ribbon = makeRibbon("windows", { pixelScaleFactor: data.scale })
        ;[false, true].forEach(function(white) {
            ribbon.markerIsWhite = white
            var colour = white ? "White" : "Black"
            panelNames.forEach(function(panel) {
                showPanel(ribbon, panel)
                var size = panel === "ribbonPanelHelp" ? "24px" : "20px"
                kids(ribbon, panel).filter(function(child) { return child.label !== undefined }).forEach(function(b) {
                    var tag = panel + " " + b.label + " " + colour
                    if (b.iconSource !== "") {
                        verify(String(b.iconSource).indexOf(colour + size + ribbon.hidpi + ".png") > 0, tag)
                        tryCompare(part(b, "buttonIcon"), "status", Image.Ready, 1000, tag)
                    }
                    if (b.showDropMenuButton)
                        compare(String(part(b, "dropMenuIcon").source).indexOf("scopeBarExpandList" + (white ? "White" : "")
                                                                               + ribbon.hidpi + ".png") > 0, true, tag)
                    compareColor(b.labelColor, white ? "white" : "black", tag)
                })
            })
        })
    }

    // ----------------------------------------------------------- fitting

    function test_fullWidthKeepsEveryLabel() {
        var ribbon = makeRibbon("windows")
        var tasks = row(ribbon, "ribbonPanelTasks")
        var full = tasks.fullbarWidth()
        setRowWidth(ribbon, full)
        compare(tasks.width, full)
        compare(flags(ribbon, "ribbonPanelTasks").indexOf(true), -1)
        compare(tasks.barWidth(), full)
        setRowWidth(ribbon, full - 1)
        var children = kids(ribbon, "ribbonPanelTasks")
        compare(flags(ribbon, "ribbonPanelTasks").map(function(flag, i) { return flag ? i : -1 })
                .filter(function(i) { return i >= 0 }), [14, 15])
        compare(children.filter(function(child) {
            return child.label !== undefined && !part(child, "buttonLabel").visible
        }).map(describe), ["Automate"])
        verify(tasks.barWidth() <= full - 1)
    }

    // Labels go from the right end and come back from the left; every
    // step stops as soon as the row fits.
    function test_narrowingAndWidening() {
        var ribbon = makeRibbon("windows")
        var tasks = row(ribbon, "ribbonPanelTasks")
        var full = tasks.fullbarWidth()
        var narrowest = 260
        var down = {}
        var lastKept = 16
        for (var w = full + 10; w >= narrowest; w -= 13) {
            setRowWidth(ribbon, w)
            var kept = checkFitted(ribbon, tasks, w)
            verify(kept <= lastKept, "width " + w)
            lastKept = kept
            down[w] = kept
        }
        verify(lastKept < 4)
        for (w += 13; w <= full + 10; w += 13) {
            setRowWidth(ribbon, w)
            var again = checkFitted(ribbon, tasks, w)
            verify(again >= lastKept, "width " + w)
            compare(again, down[w], "width " + w)
            lastKept = again
        }
        compare(lastKept, 16)
    }

    // The flagged children form the end of the row; the first of them had
    // to go. Returns how many children keep their label.
    function checkFitted(ribbon, tasks, width) {
        var set = flags(ribbon, "ribbonPanelTasks")
        var first = set.indexOf(true)
        if (first < 0)
            return set.length
        compare(set.slice(first).indexOf(false), -1, "width " + width)
        var child = tasks.children[first]
        verify(tasks.barWidth() <= width || first === 0, "width " + width)
        verify(tasks.barWidth() - child.width + child.fullWidth > width, "width " + width)
        return first
    }

    function test_tooNarrowOverflowsAndZeroKeepsAll() {
        var ribbon = makeRibbon("windows")
        var tasks = row(ribbon, "ribbonPanelTasks")
        setRowWidth(ribbon, 80)
        compare(flags(ribbon, "ribbonPanelTasks").indexOf(false), -1)
        verify(tasks.barWidth() > 80)
        compare(tasks.width, 80)
        compare(part(ribbon, "ribbonPanelTasks").clip, false)
        compare(kids(ribbon, "ribbonPanelTasks").filter(function(child) { return !child.visible }).length, 0)
        verify(waitForRendering(ribbon))
        var last = tasks.children[tasks.children.length - 1]
        verify(origin(ribbon, last).x > ribbon.width)
        setRowWidth(ribbon, 0)
        compare(tasks.width, 0)
        compare(flags(ribbon, "ribbonPanelTasks").indexOf(true), -1)
    }

    // On a platform that hides three Tasks buttons their widths still count.
    function test_hiddenChildCounts() {
        var ribbon = makeRibbon("linux")
        var tasks = row(ribbon, "ribbonPanelTasks")
        var full = tasks.fullbarWidth()
        var shownWidth = 0
        kids(ribbon, "ribbonPanelTasks").forEach(function(child) { if (child.visible) shownWidth += child.width })
        verify(shownWidth < full - 100)
        compare(button(ribbon, "ribbonPanelTasks", "Quick Add").iconOnlyWidth, 20 + 16)
        setRowWidth(ribbon, full)
        compare(flags(ribbon, "ribbonPanelTasks").indexOf(true), -1)
        setRowWidth(ribbon, full - 1)
        compare(flags(ribbon, "ribbonPanelTasks").indexOf(true), 14)
    }

    // A row refits when it is shown: the flags an earlier fitting left
    // are recomputed for the width it has then.
    function test_tabSwitchRefitsAtOnce() {
        var ribbon = makeRibbon("windows")
        showPanel(ribbon, "ribbonPanelLibrary")
        ribbon.selectedTab = 1
        var library = row(ribbon, "ribbonPanelLibrary")
        setRowWidth(ribbon, library.fullbarWidth() + 5)
        kids(ribbon, "ribbonPanelLibrary").forEach(function(child) { child.showIconOnly = true })
        ribbon.selectedTab = 2
        compare(flags(ribbon, "ribbonPanelLibrary").indexOf(true), -1)
        ribbon.selectedTab = 1
        setRowWidth(ribbon, 150)
        // Rows out of sight refit on width changes too.
        compare(flags(ribbon, "ribbonPanelLibrary").indexOf(false), -1)
    }

    function test_collapseHidesTheBarAndExpandingRefits() {
        var ribbon = makeRibbon("windows")
        var tasks = row(ribbon, "ribbonPanelTasks")
        setRowWidth(ribbon, tasks.fullbarWidth() - 150)
        var fitted = flags(ribbon, "ribbonPanelTasks")
        verify(fitted.indexOf(true) > 0)
        ribbon.showRibbonExpanded = false
        compare([part(ribbon, "ribbonActionBar").visible, part(ribbon, "ribbonActionBarBackground").visible,
                 tasks.visible], [false, false, false])
        kids(ribbon, "ribbonPanelTasks").forEach(function(child) { child.showIconOnly = false })
        ribbon.showRibbonExpanded = true
        compare(flags(ribbon, "ribbonPanelTasks"), fitted)
        compare(part(ribbon, "ribbonActionBarBackground").width, ribbon.width)
    }

    // ------------------------------------------------- pointing and insets

    function test_taskStylePointsAtItsMiddle() {
        var ribbon = makeRibbon("windows", { _deviceMarginLeftInset: 5 })
        var style = button(ribbon, "ribbonPanelTasks", "Task Style")
        var points = []
        ribbon.showTaskStylePicker.connect(function(inset) { points.push(inset) })
        mouseClick(style)
        ribbon.width = 5 + permanentWidth + 300
        verify(waitForRendering(ribbon))
        verify(style.showIconOnly)
        mouseClick(style)
        verify(points[1] < points[0])
        compare(points[1], 5 + permanentWidth + style.x + Math.floor(style.width / 2))
        compare(sequence(), ["emit showTaskStylePicker(" + points[0] + ")",
                             "emit showTaskStylePicker(" + points[1] + ")"])
    }

    function test_insetsFollowTheirButtons_data() {
        return [
            { tag: "sort", panel: "ribbonPanelTasks", button: "ribbonButtonSortTasks", pair: "ribbonSort" },
            { tag: "filter", panel: "ribbonPanelTasks", button: "ribbonButtonAIDFilter", pair: "ribbonTaskFilter" },
            { tag: "automate", panel: "ribbonPanelTasks", button: "ribbonButtonAutomate", pair: "ribbonAutomate" },
            { tag: "import", panel: "ribbonPanelShare", button: "ribbonButtonImport", pair: "ribbonImport" },
            { tag: "authorize", panel: "ribbonPanelView", button: "ribbonButtonAuthorize", pair: "ribbonAuthorize" },
            { tag: "cloud", panel: "ribbonPanelHelp", button: "ribbonBarButtonManageCloudAccount_",
              pair: "ribbonManageCloud" }
        ]
    }

    function test_insetsFollowTheirButtons(data) {
        var ribbon = makeRibbon("windows", { _deviceMarginLeftInset: 7 })
        showPanel(ribbon, data.panel)
        var target = part(ribbon, data.button)
        var full = row(ribbon, data.panel).fullbarWidth()
        var seen = []
        ;[full + 20, full - 40, Math.floor(full / 2), 120].forEach(function(width) {
            ribbon.width = 7 + permanentWidth + width
            verify(waitForRendering(ribbon))
            compare([ribbon[data.pair + "Inset"], ribbon[data.pair + "Width"]],
                    [origin(ribbon, target).x, target.width], "row width " + width)
            seen.push(ribbon[data.pair + "Inset"] + "/" + target.width)
        })
        verify(seen[0] !== seen[seen.length - 1])
    }

    // ------------------------------------------------ rows made on demand

    // One panel shows at a time: the ribbon makes the row of the tab it
    // opens on, and another row when its tab is first selected, fitted to
    // the width it gets as a row made with the ribbon is, and refitted.
    function test_aRowIsMadeWhenItsTabIsFirstSelected_data() {
        return panelNames.slice(1).map(function(name) { return { tag: name, panel: name } })
    }

    function test_aRowIsMadeWhenItsTabIsFirstSelected(data) {
        var tab = panelNames.indexOf(data.panel) + 1
        var made = makeRibbon("windows", { selectedTab: tab })
        compare(madeRows(made), [data.panel])
        setRowWidth(made, 150)
        row(made, data.panel).forceLayout()
        var fitted = flags(made, data.panel)
        verify(fitted.indexOf(true) >= 0)

        var ribbon = makeRibbon("windows")
        compare(madeRows(ribbon), ["ribbonPanelTasks"])
        setRowWidth(ribbon, 150)
        showPanel(ribbon, data.panel)
        compare(madeRows(ribbon), ["ribbonPanelTasks", data.panel])
        compare(kids(ribbon, data.panel).map(describe), rowChildren[data.panel])
        compare(flags(ribbon, data.panel), fitted)
        setRowWidth(ribbon, row(ribbon, data.panel).fullbarWidth() + 20)
        row(ribbon, data.panel).forceLayout()
        compare(flags(ribbon, data.panel).indexOf(true), -1)
    }

    // ------------------------------------------- rows of a hidden window

    // The start-up makes the ribbon in a hidden window: the Tasks row comes
    // with it, another row when its tab is first selected, fitted to its
    // width, or when the rows are made together; a picker's inset follows
    // its button from then on.
    Window {
        id: hiddenWindow
        width: 1800
        height: 200
        visible: false
    }

    function madeRows(ribbon) {
        return panelNames.filter(function(name) { return part(ribbon, name).row !== null })
    }

    function test_rowsOfAHiddenWindowWaitUntilShown_data() {
        return [
            { tag: "tab selected", make: function(ribbon) { ribbon.selectedTab = 3 },
              made: ["ribbonPanelTasks", "ribbonPanelShare"] },
            { tag: "made together", make: function(ribbon) { ribbon.makePanelRows() }, made: panelNames }
        ]
    }

    function test_rowsOfAHiddenWindowWaitUntilShown(data) {
        qmlTestHarness.usePlatform("windows")
        var ribbon = createTemporaryObject(ribbonComponent, hiddenWindow.contentItem)
        verify(ribbon !== null)
        compare(madeRows(ribbon), ["ribbonPanelTasks"])
        compare([ribbon.ribbonImportInset, ribbon.ribbonImportWidth], [0, 0])
        setRowWidth(ribbon, 150)
        data.make(ribbon)
        compare(madeRows(ribbon), data.made)
        data.made.forEach(function(name) {
            var children = part(ribbon, name).children
            compare([children.length, children[0]], [1, row(ribbon, name)], name)
            compare(kids(ribbon, name).map(describe), rowChildren[name], name)
        })
        compare(flags(ribbon, "ribbonPanelShare").indexOf(false), -1)
        var importButton = part(ribbon, "ribbonButtonImport")
        ribbon.width = permanentWidth + row(ribbon, "ribbonPanelShare").fullbarWidth() + 20
        row(ribbon, "ribbonPanelShare").forceLayout()
        verify(importButton.x > 0)
        compare([ribbon.ribbonImportInset, ribbon.ribbonImportWidth], [origin(ribbon, importButton).x, importButton.width])
        var asked = 0
        ribbon.showImportPicker.connect(function() { ++asked })
        importButton.clicked()
        compare(asked, 1)
    }

    // ------------------------------------------------------------- links

    function test_onlineTemplatesPage_data() {
        return [
            { tag: "default", setting: "", url: "https://www.kandrovell.example/templates.php" },
            { tag: "site with a path and port", setting: "https://web.example.org:8443/de/start",
              url: "https://web.example.org:8443/templates.php" },
            { tag: "plain http", setting: "http://web.example.org/", url: "https://web.example.org/templates.php" }
        ]
    }

    function test_onlineTemplatesPage(data) {
        if (data.setting !== "")
            QtPreferencesHandler.setStringForSettings("services/web", data.setting)
        var ribbon = makeRibbon("windows", { selectedTab: 2 })
        mouseClick(button(ribbon, "ribbonPanelLibrary", "Online Templates"))
        qmlTestHarness.removeSetting("services/web")
        compare(qmlTestHarness.openedUrls(), [data.url])
        compare(sequence(), ["closeAllPickers"])
    }
}
