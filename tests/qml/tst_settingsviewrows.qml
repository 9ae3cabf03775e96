import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The option rows of the Task View, Library and Review sections (the ones
// no panel places among them) over the real preferences object and this
// run's own settings file, on every platform name: their titles, the
// default shown while the key is absent, what a click stores and
// announces, that the highlight moves only once the stored value is read
// back, what values outside a picker's range show, and the keys they
// share with the appearance pop-over.
DocumentTestCase {
    id: rowsTest
    name: "SettingsViewRows"
    width: 700
    height: 700

    Component { id: inspectorStyle; SettingsOptionTasklistInspectorUIStyle {} }
    Component { id: filterBarStyle; SettingsOptionTasklistDateTimeSelectorUIStyle {} }
    Component { id: topBarStyle; SettingsOptionTasklistTopBarUIStyle {} }
    Component { id: actionBarStyle; SettingsOptionTasklistActionBarUIStyle {} }
    Component { id: inspectorOnStartup; SettingsOptionTasklistInspectorShowOnStartup {} }
    Component { id: nodeStyle; SettingsOptionTasklistNodeStyle {} }
    Component { id: defaultEditor; SettingsOptionTasklistDefaultEditor {} }
    Component { id: autoshow; SettingsOptionTasklistInspectorAutoshow {} }
    Component { id: autohide; SettingsOptionTasklistInspectorAutohide {} }
    Component { id: valueSelection; SettingsOptionTasklistValueSelectionUIStyle {} }
    Component { id: inboxView; SettingsOptionTasklistDefaultViewInbox {} }
    Component { id: projectsView; SettingsOptionTasklistDefaultViewProjects {} }
    Component { id: colorMarker; SettingsOptionTasklistColorMarkerStyle {} }
    Component { id: previewLines; SettingsOptionTasklistNotePreviewLines {} }
    Component { id: noteOnLoad; SettingsOptionTasklistNoteShowOnLoad {} }
    Component { id: tabSize; SettingsOptionLibraryUITabSize {} }
    Component { id: fontSize; SettingsOptionLibraryUIFontSize {} }
    Component { id: libraryOnStartup; SettingsOptionLibrarySidebarShowOnStartup {} }
    Component { id: libraryAutohide; SettingsOptionLibrarySidebarAutohide {} }
    Component { id: nextActions; SettingsOptionNextActionsPreselection {} }
    Component { id: byDuration; SettingsOptionNextByDurationPreselection {} }
    Component { id: startDate; SettingsOptionNextActionsIncludeTimelineStartDate {} }
    Component { id: dueDate; SettingsOptionNextActionsIncludeTimelineDueDate {} }
    Component {
        id: popoverComponent
        PickerUIStyle2 { width: 330; height: 464 }
    }

    readonly property var platforms: ["windows", "winrt", "osx", "ios", "android", "linux"]
    readonly property var groupSignals: ["displaySettingsChanged", "iconSettingsChanged", "languageSettingsChanged",
                                         "inspectorSettingsChanged", "taskListSettingsChanged",
                                         "reviewSettingsChanged", "networkSettingsChanged",
                                         "calSidebarSettingsChanged"]
    readonly property string themeKey: "displayUIThemeIntegratedSelection"
    property var heard: []

    function desktop(p) { return p === "windows" || p === "osx" }
    function phone(p) { return p === "ios" || p === "android" }
    function fixed(value) { return function(p) { return value } }

    readonly property var barTitles: ["Automatic", "Light Glass", "Dark Glass", "Transparent", "Light", "Dark"]
    readonly property var viewTitles: ["Remember", "Task List", "Mind Map", "WBS", "Kanban", "Eisenhower"]

    // Per row: its titles, the segment shown while the key is absent (on a
    // desktop-sized screen, a wide device), what a click on `click` stores
    // and which group it announces ("" for none); `scaled` rows hand their
    // scale to the picker, `tall` ones take two lines, `theme` rows write a
    // key that the themes set too.
    readonly property var rows: [
        { name: "inspector style", component: inspectorStyle, label: "Task Inspector", key: "itemInspectorUIStyle",
          titles: barTitles, shown: fixed(0), click: 5, stores: 5, notice: "inspectorSettingsChanged",
          scaled: true, tall: true, theme: true },
        { name: "filter bar style", component: filterBarStyle, label: "Date/Duration Filter",
          key: "dateTimeSelectorUIStyle", titles: barTitles, shown: fixed(0), click: 2, stores: 2,
          notice: "inspectorSettingsChanged", scaled: true, tall: true, theme: true },
        { name: "top bar style", component: topBarStyle, label: "Top Bar", key: "topBarUIStyle", titles: barTitles,
          shown: fixed(0), click: 0, stores: 0, notice: "inspectorSettingsChanged", scaled: true, tall: true,
          theme: true },
        { name: "action bar style", component: actionBarStyle, label: "Action Bar", key: "actionBarUIStyle",
          titles: barTitles, shown: fixed(0), click: 3, stores: 3, notice: "inspectorSettingsChanged",
          scaled: true, tall: true, theme: false },
        { name: "inspector on start-up", component: inspectorOnStartup, label: "Show on Startup",
          key: "itemUIShowInspectorOnStartup", titles: ["Hide", "Show", "Remember"],
          shown: function(p) { return desktop(p) ? 1 : 0 }, click: 2, stores: 2, notice: "displaySettingsChanged",
          scaled: false, tall: false, theme: false },
        { name: "node style", component: nodeStyle, label: "Node Style", key: "taskViewNodeBorderStyle",
          titles: ["Rounded", "Transparent", "Square"], shown: fixed(0), click: 1, stores: 1,
          notice: "taskListSettingsChanged", scaled: true, tall: false, theme: true },
        { name: "default editor", component: defaultEditor, label: "Default Editor", key: "itemDefaultEditor",
          titles: ["Inline Editor", "Details Inspector"], shown: fixed(1), click: 0, stores: 0,
          notice: "displaySettingsChanged", scaled: false, tall: false, theme: false },
        { name: "auto-show", component: autoshow, label: "Show on Task select", key: "itemUIAutoshowInspector",
          titles: ["Manual Show", "Auto Show"], shown: function(p) { return phone(p) || p === "winrt" ? 1 : 0 },
          click: 1, stores: 1, notice: "displaySettingsChanged", scaled: false, tall: false, theme: false },
        { name: "auto-hide", component: autohide, label: "Hide on Task deselect", key: "itemUIAutohideInspector",
          titles: ["Manual Hide", "Auto Hide"], shown: function(p) { return phone(p) ? 1 : 0 }, click: 1, stores: 1,
          notice: "displaySettingsChanged", scaled: false, tall: false, theme: false },
        { name: "value selection", component: valueSelection, label: "Value Selection",
          key: "itemValueSelectionUIStyle", titles: ["System", "In Place", "Popover"], shown: fixed(0), click: 2,
          stores: 2, notice: "displaySettingsChanged", scaled: false, tall: false, theme: false },
        { name: "Inbox view", component: inboxView, label: "Inbox", key: "taskViewDefaultStyleForInbox",
          titles: viewTitles, shown: fixed(1), click: 4, stores: 4, notice: "", scaled: true, tall: true,
          theme: true },
        { name: "projects view", component: projectsView, label: "Projects", key: "taskViewDefaultStyleForProjects",
          titles: viewTitles, shown: fixed(1), click: 0, stores: 0, notice: "", scaled: true, tall: true,
          theme: true },
        { name: "colour marker", component: colorMarker, label: "Color Marker", key: "taskViewNodeColorMarkerStyle",
          titles: ["Background", "Line"], shown: fixed(1), click: 0, stores: 0, notice: "taskListSettingsChanged",
          scaled: true, tall: false, theme: true },
        { name: "preview lines", component: previewLines, label: "Note Preview",
          key: "displayTaskNumberOfPreviewLinesSelection", titles: ["2 Lines", "3 Lines", "4 Lines", "5 Lines"],
          shown: fixed(0), click: 3, stores: 4, notice: "taskListSettingsChanged", scaled: true, tall: false,
          theme: false },
        { name: "note on load", component: noteOnLoad, label: "Auto Preview Note", key: "displayTaskShowPreviewOnLoad",
          titles: ["Compact", "Preview", "Remember"], shown: fixed(1), click: 2, stores: 2,
          notice: "taskListSettingsChanged", scaled: false, tall: false, theme: false },
        { name: "tab size", component: tabSize, label: "Library Tab Size", key: "displayLibraryUITabSize5Selection",
          titles: ["Small", "Large"], shown: fixed(1), click: 0, stores: 0, notice: "displaySettingsChanged",
          scaled: false, tall: false, theme: false },
        { name: "font size", component: fontSize, label: "Library Font Size", key: "displayLibraryUIFontSize5Selection",
          titles: ["Small", "Medium", "Large"], shown: fixed(1), click: 2, stores: 2, notice: "displaySettingsChanged",
          scaled: false, tall: false, theme: false },
        { name: "library on start-up", component: libraryOnStartup, label: "Show on Startup",
          key: "displayLibraryUIShowOnStartup", titles: ["Hide", "Show", "Remember"], shown: fixed(2), click: 1,
          stores: 1, notice: "displaySettingsChanged", scaled: false, tall: false, theme: false },
        { name: "library auto-hide", component: libraryAutohide, label: "Hide on Select",
          key: "displayLibraryUIAutohideSelection", titles: ["Manual Hide", "Auto Hide"], shown: fixed(0), click: 1,
          stores: 1, notice: "displaySettingsChanged", scaled: false, tall: false, theme: false, asksWidth: true },
        { name: "Next Actions", component: nextActions, label: "Preselection", key: "reviewPreSelection",
          titles: ["Month", "Week", "Overdue", "Upcoming", "Yesterday", "Today", "Tomorrow", "+2 Days"],
          shown: fixed(5), click: 7, stores: 7, notice: "reviewSettingsChanged", scaled: true, tall: true,
          theme: false },
        { name: "By Duration", component: byDuration, label: "Preselection", key: "reviewByDurationPreSelection",
          titles: ["Open", "10 mins", "30 mins", "1 hour", "2 hours", "4 hours", "1 day", "2 days"],
          shown: fixed(2), click: 0, stores: 0, notice: "reviewSettingsChanged", scaled: true, tall: true,
          theme: false },
        { name: "start date", component: startDate, label: "Start Date", key: "reviewScopeOnStartDate",
          titles: ["Disabled", "Enabled"], shown: fixed(1), click: 0, stores: 0, notice: "reviewSettingsChanged",
          scaled: false, tall: false, theme: false },
        { name: "due date", component: dueDate, label: "Due Date", key: "reviewScopeOnDueDate",
          titles: ["Disabled", "Enabled"], shown: fixed(1), click: 1, stores: 1, notice: "reviewSettingsChanged",
          scaled: false, tall: false, theme: false }
    ]

    function init() {
        resetHarness()
        QtHandler.setWideDevice(true)
        rows.forEach(function(row) { qmlTestHarness.removeSetting(row.key) })
        qmlTestHarness.removeSetting(themeKey)
        heard = []
        groupSignals.forEach(function(name) { QtPreferencesHandler[name].connect(record(name)) })
    }

    function cleanup() {
        groupSignals.forEach(function(name) { QtPreferencesHandler[name].disconnect(listeners[name]) })
    }

    property var listeners: ({})
    function record(name) {
        listeners[name] = function() { heard.push(name) }
        return listeners[name]
    }

    function makeRow(component, properties) {
        var values = { width: 600, pixelScaleFactor: 2 }
        for (var name in properties)
            values[name] = properties[name]
        return createRendered(component, values)
    }

    // The segments drawn in the selected colour.
    function highlighted(picker) {
        var lit = []
        for (var i = 0; i < 8; ++i) {
            var face = findChild(picker, "segment" + i)
            if (face && Qt.colorEqual(face.color, picker.segmentSelectedColor))
                lit.push(i)
        }
        return lit
    }

    function titles(picker, count) {
        var shown = []
        for (var i = 0; i < count; ++i)
            shown.push(part(picker, "segment" + i + "Label").text)
        return shown
    }

    function clickSegment(picker, segment) {
        mouseClick(part(picker, "segment" + segment + "MouseArea"))
    }

    function askedWidth() {
        return QtHandler.callNames().indexOf("isWideDevice") >= 0
    }

    function test_rows_data() {
        var table = []
        rows.forEach(function(row) {
            platforms.forEach(function(platform) {
                table.push({ tag: row.name + " on " + platform, row: row, platform: platform })
            })
        })
        return table
    }

    function test_rows(data) {
        var row = data.row
        qmlTestHarness.usePlatform(data.platform)
        QtPreferencesHandler.setStringForSettings(themeKey, "DarkSingle")
        var made = makeRow(row.component)
        var picker = made.control
        var shown = row.shown(data.platform)
        compare([made.label, titles(picker, row.titles.length)], [row.label, row.titles])
        compare(picker.pixelScaleFactor, row.scaled ? 2 : 1)
        compare(made.height, (row.tall ? 2 : 1) * made.lineHeight + (made.wideLayout ? 0 : made.compactLineHeight))
        compare(highlighted(picker), [shown])
        compare(QtPreferencesHandler.getStringFromSettings(row.key, "absent"), "absent", "nothing written")
        compare(askedWidth(), row.asksWidth === true && phone(data.platform))

        // When the highlight moves, the value is stored and announced.
        var atMove = []
        picker.segmentSelectedChanged.connect(function() {
            atMove.push([QtPreferencesHandler.getIntFromSettings(row.key, -9), heard.length])
        })
        heard = []
        clickSegment(picker, row.click)
        compare(QtPreferencesHandler.getIntFromSettings(row.key, -9), row.stores)
        compare(heard, row.notice === "" ? [] : [row.notice])
        compare(highlighted(picker), [row.click])
        compare(atMove, shown === row.click ? [] : [[row.stores, heard.length]])
        compare(QtPreferencesHandler.getStringFromSettings(themeKey, "absent"), row.theme ? "" : "DarkSingle")

        // The highlighted segment again: stored and announced again.
        clickSegment(picker, row.click)
        compare(heard.length, row.notice === "" ? 0 : 2)
    }

    // The branches for a phone's tiny screen and a narrow device; a
    // desktop ignores both.
    function test_smallScreenDefaults_data() {
        var table = []
        platforms.forEach(function(p) {
            table.push({ tag: "inspector style, tiny, " + p, component: inspectorStyle, tiny: true,
                         shown: phone(p) ? 1 : 0, platform: p })
            table.push({ tag: "library on start-up, tiny, " + p, component: libraryOnStartup, tiny: true, shown: 0,
                         platform: p })
            table.push({ tag: "library auto-hide, narrow, " + p, component: libraryAutohide, narrow: true,
                         shown: phone(p) ? 1 : 0, platform: p })
        })
        return table
    }

    function test_smallScreenDefaults(data) {
        qmlTestHarness.usePlatform(data.platform)
        QtHandler.setWideDevice(!data.narrow)
        var made = makeRow(data.component, data.tiny ? { runsOnTinyScreen: true } : {})
        compare(highlighted(made.control), [data.shown])
    }

    // A value outside a picker highlights nothing; the next click stores in
    // range again.
    function test_storedValues_data() {
        return [
            { tag: "bar style above the range", component: topBarStyle, key: "topBarUIStyle", stored: 6, click: 1,
              stores: 1 },
            { tag: "start-up below the range", component: inspectorOnStartup, key: "itemUIShowInspectorOnStartup",
              stored: -1, click: 0, stores: 0 },
            { tag: "default editor above the range", component: defaultEditor, key: "itemDefaultEditor", stored: 3,
              click: 1, stores: 1 },
            { tag: "default view Gantt", component: inboxView, key: "taskViewDefaultStyleForInbox", stored: 6,
              click: 2, stores: 2 },
            { tag: "preview lines 0", component: previewLines, key: "displayTaskNumberOfPreviewLinesSelection",
              stored: 0, click: 0, stores: 1 },
            { tag: "preview lines 5", component: previewLines, key: "displayTaskNumberOfPreviewLinesSelection",
              stored: 5, click: 1, stores: 2 },
            { tag: "font size 3", component: fontSize, key: "displayLibraryUIFontSize5Selection", stored: 3, click: 0,
              stores: 0 },
            { tag: "preselection 8", component: nextActions, key: "reviewPreSelection", stored: 8, click: 4,
              stores: 4 },
            { tag: "switch 2", component: startDate, key: "reviewScopeOnStartDate", stored: 2, click: 1, stores: 1 }
        ]
    }

    function test_storedValues(data) {
        QtPreferencesHandler.setIntForSettings(data.key, data.stored)
        var picker = makeRow(data.component).control
        compare(highlighted(picker), [])
        clickSegment(picker, data.click)
        compare(QtPreferencesHandler.getIntFromSettings(data.key, -9), data.stores)
        compare(highlighted(picker), [data.click])
    }

    // ------------------------------------------------- shared with the pop-over

    function openCustomizePage(popover) {
        mouseClick(part(popover, "customizeThemeLinkRow"))
        var stack = part(popover, "stack")
        tryCompare(stack, "busy", false)
        compare(stack.depth, 2)
        return stack.currentItem
    }

    function sharedKeys() {
        return [
            { tag: "inspector", component: inspectorStyle, popoverRow: "inspectorsStyleRow", segment: 4 },
            { tag: "filter bar", component: filterBarStyle, popoverRow: "inspectorsStyleRow", segment: 2 },
            { tag: "top bar", component: topBarStyle, popoverRow: "inspectorsStyleRow", segment: 5 },
            { tag: "Inbox", component: inboxView, popoverRow: "inboxViewRow", segment: 4 },
            { tag: "projects", component: projectsView, popoverRow: "projectsViewRow", segment: 2 }
        ]
    }

    function test_popoverValueShowsHere_data() {
        return sharedKeys()
    }

    function test_popoverValueShowsHere(data) {
        var popover = createRendered(popoverComponent)
        var page = openCustomizePage(popover)
        clickSegment(part(page, data.popoverRow), data.segment)
        var row = makeRow(data.component)
        compare(highlighted(row.control), [data.segment])
    }

    // The pop-over marks a stored theme; once a row changes one of its
    // values, it marks none and shows the row's value.
    function test_rowValueShowsInPopover_data() {
        return sharedKeys()
    }

    function test_rowValueShowsInPopover(data) {
        QtPreferencesHandler.setStringForSettings(themeKey, "DarkSingle")
        var popover = createRendered(popoverComponent)
        var grid = part(popover, "themeGrid")
        compare(grid.currentIndex, 3)
        popover.visible = false
        // The inspectors' row of the pop-over shows a value only while its
        // three keys agree.
        var shared = data.popoverRow === "inspectorsStyleRow" ? [inspectorStyle, filterBarStyle, topBarStyle]
                                                              : [data.component]
        shared.forEach(function(component) {
            var row = makeRow(component)
            clickSegment(row.control, data.segment)
            // Out of the way of the pop-over's presses.
            row.visible = false
        })
        popover.visible = true
        compare(grid.currentIndex, -1)
        var page = openCustomizePage(popover)
        compare(part(page, data.popoverRow).segmentSelected, data.segment)
    }
}
