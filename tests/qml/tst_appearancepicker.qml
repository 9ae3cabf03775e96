import QtQuick 2.10
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"
import "qrc:/QMLUI/Map/Widgets"

// The appearance picker over the real preferences object and this run's
// own settings file: its frame and pages, the themes grid, the themes
// page, the option rows of the customise page and the section header.
DocumentTestCase {
    id: testCase
    name: "AppearancePicker"
    width: 480
    height: 640

    // The main container's value, read by the picker on the phones only.
    property bool runsOnTinyScreen: false
    property var realPreferences: null
    readonly property var themeNames: ["LightSingle", "ColorSingle", "ImageSingle", "DarkSingle",
                                       "LightCompact", "ColorCompact", "ImageCompact", "DarkCompact",
                                       "LightExpanded", "ColorExpanded", "ImageExpanded", "DarkExpanded"]
    readonly property var usedKeys: ["displayUIThemeIntegratedSelection", "displayLibraryUIWindowsStyleV5Selection",
                                     "itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle",
                                     "taskViewDefaultStyleForInbox", "taskViewDefaultStyleForProjects",
                                     "kanbanViewNodeStyle", "taskViewNodeStyle",
                                     "displayUIBackgroundImageIntegrated5Selection",
                                     "displayUIBackgroundColorCode5Selection"].concat(loadStyleKeys())
    // Each load-style section's keys: node size, frame, text colour, marker.
    readonly property var loadStyles: [
        { section: "taskListStyleSection_", header: "taskListDefaultStyleHeader_", collapsed: false,
          border: "taskViewNodeBorderStyle_", labels: ["Node", "Frame", "Text", "Marker"],
          keys: ["taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle",
                 "taskViewNodeColorMarkerStyle"], defaults: [0, 0, 1, 1] },
        { section: "lrDiagramStyleSection_", header: "mapDefaultStyleHeader_", collapsed: true,
          border: "lrDiagramNodeBorderStyle_", labels: ["Node Size", "Node Style", "Text", "Marker"],
          keys: ["lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle",
                 "lrDiagramViewNodeColorMarkerStyle"], defaults: [0, 0, 1, 1] },
        { section: "wbsStyleSection_", header: "wbsDefaultStyleHeader_", collapsed: true,
          border: "wbsViewNodeBorderStyle_", labels: ["Node Size", "Node Style", "Text", "Marker"],
          keys: ["wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"],
          defaults: [1, 0, 1, 1] }
    ]
    readonly property var loadStyleRows: ["nodeRow", "borderRow", "textRow", "markerRow"]
    readonly property var nodeSizeValues: [-2, -1, 0, 2, 3, 4]

    Component {
        id: pickerComponent
        PickerUIStyle2 {
            width: 330 * pixelScaleFactor
            height: 464 * pixelScaleFactor
        }
    }
    Component {
        id: gridComponent
        PickerDefaultThemesSelectionGrid {}
    }
    Component {
        id: headerComponent
        SettingsOptionSectionHeader { width: 300 }
    }
    // The colour grid reads its footer height and the white swatch's edge
    // from its host.
    Component {
        id: colorGridHostComponent
        Item {
            property bool runsOnDesktop: true
            property color divisionLineColor: "#c8c7cc"
            width: 200
            height: 300
            PickerColorCodeSelectionGrid { objectName: "colorGrid"; anchors.fill: parent }
        }
    }
    Component {
        id: wallpaperGridHostComponent
        Item {
            property bool runsOnDesktop: true
            width: 300
            height: 300
            PickerBackgroundImageSelectionGrid { objectName: "wallpaperGrid"; anchors.fill: parent }
        }
    }
    Component {
        id: backgroundImageComponent
        PickerBackgroundImage { width: 320; height: 400 }
    }
    Component {
        id: colorCodeComponent
        PickerColorCode { width: 200; height: 320 }
    }
    Component {
        id: colorCellComponent
        PickerColorCell {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Stands in for the preferences object, handing every call on to the
    // real one and writing it down.
    QtObject {
        id: recorder
        property var calls: []
        function getIntFromSettings(key, value) {
            calls.push("get " + key + " " + value)
            return realPreferences.getIntFromSettings(key, value)
        }
        function getStringFromSettings(key, value) {
            calls.push("getString " + key)
            return realPreferences.getStringFromSettings(key, value)
        }
        function setIntForSettings(key, value) {
            calls.push("set " + key + " " + value)
            realPreferences.setIntForSettings(key, value)
        }
        function setStringForSettings(key, value) {
            calls.push("setString " + key + " '" + value + "'")
            realPreferences.setStringForSettings(key, value)
        }
        function applyTheme(theme) {
            calls.push("applyTheme " + theme)
            realPreferences.applyTheme(theme)
        }
        function defaultDisplaySettingsChanged() {
            calls.push("display")
            realPreferences.defaultDisplaySettingsChanged()
        }
        function colorNameFromColor(color) {
            calls.push("colorName")
            return realPreferences.colorNameFromColor(color)
        }
        function defaultInspectorSettingsChanged() {
            calls.push("inspector")
            realPreferences.defaultInspectorSettingsChanged()
        }
    }

    // The three relays of an applied theme, in the order they came.
    property var relays: []
    Connections {
        target: realPreferences
        function onDisplaySettingsChanged() { relays.push("display") }
        function onTaskListSettingsChanged() { relays.push("taskList") }
        function onInspectorSettingsChanged() { relays.push("inspector") }
    }

    function initTestCase() {
        realPreferences = QtPreferencesHandler
    }

    function init() {
        resetHarness()
        runsOnTinyScreen = false
        relays = []
        recorder.calls = []
        usedKeys.forEach(function(key) { qmlTestHarness.removeSetting(key) })
    }

    function cleanup() {
        qmlTestHarness.useLanguage("")
        qmlTestHarness.setContextProperty("QtPreferencesHandler", realPreferences)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function record() {
        qmlTestHarness.setContextProperty("QtPreferencesHandler", recorder)
        recorder.calls = []
    }

    function createPicker(platform, scale) {
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        return createRendered(pickerComponent)
    }

    // Until the page transition ends: the wait ends on busy's change, not
    // on the next look of a poll, since the tests push the page some 150 times.
    function settle(picker) {
        var stack = part(picker, "stack")
        for (var i = 0; stack.busy && i < 10; ++i)
            qmlTestHarness.waitForSignal(stack, "busyChanged", 5000)
        compare(stack.busy, false)
        return stack
    }

    function openCustomizePage(picker) {
        mouseClick(part(picker, "customizeThemeLinkRow"))
        var stack = settle(picker)
        compare(stack.depth, 2)
        return stack.currentItem
    }

    function grid(picker) {
        return part(picker, "pickerDefaultThemesSelectionGrid_")
    }

    function markedCell(picker) {
        return part(grid(picker), "themeGrid").currentIndex
    }

    function optionRow(page, name) {
        return part(page, name)
    }

    function clickSegment(row, index) {
        mouseClick(part(row, "segment" + index + "MouseArea"))
    }

    function loadStyleKeys() {
        return ["taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle",
                "lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle",
                "lrDiagramViewNodeColorMarkerStyle", "wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle",
                "wbsViewNodeColorMarkerStyle"]
    }

    // Scrolls the page until the item's bottom edge is in view.
    function scrollTo(page, item) {
        for (var column = item; column && column !== page; column = column.parent)
            verify(waitForItemPolished(column), "the page's columns are laid out")
        var bottom = item.mapToItem(page.contentItem, 0, item.height).y
        page.contentY = Math.max(0, bottom - page.height)
    }

    // The customise page with the section open.
    function openLoadStyle(style) {
        var page = openCustomizePage(createPicker())
        var section = part(page, style.section)
        if (section.collapsed) {
            scrollTo(page, section)
            mouseClick(part(section, style.header))
        }
        scrollTo(page, section)
        return { page: page, section: section }
    }

    function test_frame_data() {
        return [
            { tag: "windows", platform: "windows", margin: 0, color: "transparent", border: 1, header: 42,
              inset: 1, caret: 0, line: 32, spacer: 24 },
            { tag: "winrt", platform: "winrt", margin: 0, color: "white", border: 1, header: 42,
              inset: 1, caret: 0, line: 32, spacer: 24 },
            { tag: "osx", platform: "osx", margin: 0, color: "transparent", border: 0, header: 42,
              inset: 0, caret: 0, line: 32, spacer: 24 },
            { tag: "android", platform: "android", margin: 2, color: "white", border: 0, header: 48,
              inset: 4, caret: 8, line: 48, spacer: 32 },
            { tag: "unnamed", platform: "linux", margin: 2, color: "transparent", border: 0, header: 42,
              inset: 4, caret: 0, line: 32, spacer: 24 }
        ]
    }

    function test_frame(data) {
        var picker = createPicker(data.platform)
        var frame = part(picker, "contentFrame_")
        var stack = part(picker, "stack")
        compare(frame.anchors.margins, data.margin)
        compareColor(frame.color, data.color)
        compare(frame.border.width, data.border)
        compareColor(frame.border.color, "#666666")
        compare(part(picker, "popoverTitle_").height, data.header)
        compare([stack.anchors.leftMargin, stack.anchors.rightMargin, stack.anchors.bottomMargin],
                [data.inset, data.inset, data.inset])
        compare(stack.y, data.header)
        compare(part(picker, "popoverBackCaret_").anchors.leftMargin, data.caret)
        compare([picker.labelLineHeight, picker.sectionSpacerHeight], [data.line, data.spacer])
        compare(part(picker, "popoverTitleLine_").height, 1)
    }

    // At scale 2 everything doubles but the header's line.
    function test_frameAtScaleTwo() {
        var picker = createPicker("windows", 2)
        var page = openCustomizePage(picker)
        var caret = part(picker, "popoverBackCaret_")
        compare([part(picker, "popoverTitle_").height, caret.width, caret.height], [84, 32, 32])
        verify(String(caret.source).indexOf("carretLeft@2x.png") >= 0, caret.source)
        compare(part(picker, "popoverTitleLine_").height, 1)
        compare(part(page, "frameStyleRow").height, 128)
    }

    function test_pageNavigation() {
        var picker = createPicker()
        var stack = part(picker, "stack")
        var title = part(picker, "popoverTitleText_")
        compare([title.text, stack.depth, part(picker, "popoverBackArea_").visible], ["Apply Theme", 1, false])
        mouseClick(title)
        compare(settle(picker).depth, 1)

        var page = openCustomizePage(picker)
        compare([title.text, part(picker, "popoverBackArea_").visible], ["Customize Theme", true])
        picker.visible = false
        picker.visible = true
        compare([stack.depth, stack.currentItem, title.text], [2, page, "Customize Theme"])

        mouseClick(title)
        compare(settle(picker).depth, 1)
        compare([title.text, part(picker, "popoverBackArea_").visible], ["Apply Theme", false])
        // The popped page goes; the next push makes a new one.
        tryVerify(function() { return findChild(picker, "customizeThemeGridScrollView") === null })
    }

    // A page scrolls up and down only.
    function test_noSidewaysDrag() {
        var picker = createPicker()
        var page = openCustomizePage(picker)
        mouseDrag(page, 150, 100, -80, 0)
        compare(page.contentX, 0)
        page.contentX = 40
        compare(page.contentX, 0)
    }

    function test_gridMark_data() {
        var rows = themeNames.map(function(name, index) { return { tag: name, style: name, index: index } })
        rows.push({ tag: "lower case", style: "lightSingle", index: -1 })
        rows.push({ tag: "empty", style: "", index: -1 })
        return rows
    }

    function test_gridMark(data) {
        var themes = createRendered(gridComponent, { width: 296, height: 276, pixelScaleFactor: 1 })
        var view = part(themes, "themeGrid")
        themes.selectedStyle = "DarkExpanded"
        themes.selectedStyle = data.style
        compare(view.currentIndex, data.index)
        verify(waitForRendering(themes))
        for (var i = 0; i < 12; ++i) {
            var marked = i === data.index
            compareColor(part(part(themes, "themeCell" + i), "themeBadge").color, marked ? "#3366dd" : "#a2f0f0f0")
            compareColor(part(part(themes, "themeCell" + i), "themeLabel").color, marked ? "white" : "black")
        }
    }

    // The click reports; the mark moves only with selectedStyle.
    function test_gridClick() {
        var themes = createRendered(gridComponent, { width: 296, height: 276, pixelScaleFactor: 1 })
        themes.selectedStyle = "LightSingle"
        var reports = []
        themes.autohidePicker.connect(function() { reports.push("autohide") })
        themes.themeSelected.connect(function(name) { reports.push(name) })
        mouseClick(part(themes, "themeCell6"))
        mouseClick(part(themes, "themeCell0"))
        compare(reports, ["autohide", "ImageCompact", "autohide", "LightSingle"])
        compare(part(themes, "themeGrid").currentIndex, 0)
    }

    function test_gridSizes_data() {
        return [
            { tag: "1.0", scale: 1, width: 296, height: 276, suffix: "light_single_thumb44px.png" },
            { tag: "1.5", scale: 1.5, width: 444, height: 414, suffix: "light_single_thumb44px@2x.png" }
        ]
    }

    function test_gridSizes(data) {
        var themes = createRendered(gridComponent, { width: 480, height: 500, pixelScaleFactor: data.scale })
        var view = part(themes, "themeGrid")
        var s = data.scale
        compare([view.width, themes.contentHeight], [data.width, data.height])
        var cell = part(themes, "themeCell0")
        var square = part(cell, "delegateIcon_")
        var picture = part(cell, "themeThumbnail")
        compare([cell.width, cell.height, square.width, square.height, square.y], [74 * s, 84 * s, 64 * s, 64 * s, 10 * s])
        compare([picture.width, picture.height, part(cell, "themeBadge").height], [44 * s, 44 * s, 16 * s])
        compare(String(picture.source), "qrc:/wallicons/QMLUI/Wallpapers/Themes2017/thumbs/" + data.suffix)
        compare(picture.status, Image.Ready)
        compare(part(themes, "themeCell11").x, 3 * 74 * s)
    }

    function test_centerOnSelection_data() {
        return [
            { tag: "top", style: "ColorSingle", contentY: 0 },
            { tag: "middle", style: "LightCompact", contentY: 84 + 42 - 100 },
            { tag: "end", style: "DarkExpanded", contentY: 276 - 200 },
            { tag: "none", style: "", contentY: 30 }
        ]
    }

    function test_centerOnSelection(data) {
        var themes = createRendered(gridComponent, { width: 296, height: 200, pixelScaleFactor: 1 })
        var view = part(themes, "themeGrid")
        view.contentY = 30
        themes.selectedStyle = data.style
        themes.centerOnSelection()
        compare(view.contentY, data.contentY)
    }

    // A preset stores its name and its keys, relays the three changes in
    // order and marks its cell; the popover stays open.
    function test_presetIsStoredAndApplied() {
        var picker = createPicker()
        compare(markedCell(picker), -1)
        mouseClick(part(grid(picker), "themeCell6"))
        compare(QtPreferencesHandler.getStringFromSettings("displayUIThemeIntegratedSelection", ""), "ImageCompact")
        compare(["displayLibraryUIWindowsStyleV5Selection", "topBarUIStyle", "taskViewNodeStyle",
                 "taskViewDefaultStyleForInbox", "kanbanViewNodeStyle"].map(function(key) {
                     return QtPreferencesHandler.getIntFromSettings(key, -5)
                 }), [2, 2, 0, 0, 2])
        compare(relays, ["display", "taskList", "inspector"])
        compare(markedCell(picker), 6)
        verify(picker.visible)

        mouseClick(part(grid(picker), "themeCell6"))
        compare(relays, ["display", "taskList", "inspector", "display", "taskList", "inspector"])
        compare([markedCell(picker), part(picker, "stack").depth], [6, 1])
    }

    function test_reopeningMarksTheStoredName_data() {
        return [
            { tag: "changed elsewhere", stored: "ColorExpanded", marked: 9 },
            { tag: "absent", stored: undefined, marked: -1 }
        ]
    }

    function test_reopeningMarksTheStoredName(data) {
        QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "DarkSingle")
        var picker = createPicker()
        compare(markedCell(picker), 3)
        picker.visible = false
        if (data.stored === undefined)
            qmlTestHarness.removeSetting("displayUIThemeIntegratedSelection")
        else
            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", data.stored)
        picker.visible = true
        compare(markedCell(picker), data.marked)
    }

    function test_storedValues_data() {
        var rows = []
        var options = [
            { row: "frameStyleRow", keys: ["displayLibraryUIWindowsStyleV5Selection"], absent: 5 },
            { row: "inspectorsStyleRow", keys: ["itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle"],
              absent: 0 },
            { row: "inboxViewRow", keys: ["taskViewDefaultStyleForInbox"], absent: 1 },
            { row: "projectsViewRow", keys: ["taskViewDefaultStyleForProjects"], absent: 1 }
        ]
        options.forEach(function(option) {
            [undefined, 0, 1, 2, 3, 4, 5, 7, "text"].forEach(function(value) {
                rows.push({ tag: option.row + " " + value, row: option.row, keys: option.keys, value: value,
                            shown: value === undefined ? option.absent : value === "text" ? 0 : value })
            })
        })
        rows.push({ tag: "inspectorsStyleRow disagreeing", row: "inspectorsStyleRow",
                    keys: ["itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle"], value: [2, 2, 4],
                    shown: -1 })
        return rows
    }

    function test_storedValues(data) {
        data.keys.forEach(function(key, i) {
            var value = Array.isArray(data.value) ? data.value[i] : data.value
            if (typeof value === "number")
                QtPreferencesHandler.setIntForSettings(key, value)
            else if (typeof value === "string")
                QtPreferencesHandler.setStringForSettings(key, value)
        })
        var page = openCustomizePage(createPicker())
        var row = optionRow(page, data.row)
        compare(row.segmentSelected, data.shown)
        for (var i = 0; i < 6; ++i)
            compare(Qt.colorEqual(part(row, "segment" + i).color, part(row, "optionRowPicker").segmentSelectedColor),
                    i === data.shown, "segment " + i)
    }

    // Phones open the inspector light while the container is tiny: with
    // both bars stored light, the absent inspector key agrees only there.
    function test_inspectorsDefault_data() {
        return [
            { tag: "ios tiny", platform: "ios", tiny: true, shown: 1 },
            { tag: "android tiny", platform: "android", tiny: true, shown: 1 },
            { tag: "android wide", platform: "android", tiny: false, shown: -1 },
            { tag: "windows tiny", platform: "windows", tiny: true, shown: -1 }
        ]
    }

    function test_inspectorsDefault(data) {
        runsOnTinyScreen = data.tiny
        QtPreferencesHandler.setIntForSettings("dateTimeSelectorUIStyle", 1)
        QtPreferencesHandler.setIntForSettings("topBarUIStyle", 1)
        var page = openCustomizePage(createPicker(data.platform))
        compare(optionRow(page, "inspectorsStyleRow").segmentSelected, data.shown)
    }

    function test_choiceIsStoredAndApplied_data() {
        return [
            { tag: "Frame", row: "frameStyleRow", segment: 1,
              calls: ["set displayLibraryUIWindowsStyleV5Selection 1",
                      "setString displayUIThemeIntegratedSelection ''", "display",
                      "get displayLibraryUIWindowsStyleV5Selection 5"] },
            { tag: "Inspectors", row: "inspectorsStyleRow", segment: 3,
              calls: ["set itemInspectorUIStyle 3", "set dateTimeSelectorUIStyle 3", "set topBarUIStyle 3",
                      "setString displayUIThemeIntegratedSelection ''", "inspector", "display",
                      "get itemInspectorUIStyle 0", "get dateTimeSelectorUIStyle 0", "get topBarUIStyle 0"] },
            { tag: "Inbox", row: "inboxViewRow", segment: 4,
              calls: ["set taskViewDefaultStyleForInbox 4", "setString displayUIThemeIntegratedSelection ''",
                      "get taskViewDefaultStyleForInbox 1"] },
            { tag: "Projects", row: "projectsViewRow", segment: 0,
              calls: ["set taskViewDefaultStyleForProjects 0", "setString displayUIThemeIntegratedSelection ''",
                      "get taskViewDefaultStyleForProjects 1"] }
        ]
    }

    // Afterwards the themes page marks no theme.
    function test_choiceIsStoredAndApplied(data) {
        var picker = createPicker()
        mouseClick(part(grid(picker), "themeCell7"))
        compare(markedCell(picker), 7)
        var page = openCustomizePage(picker)
        var row = optionRow(page, data.row)
        record()
        clickSegment(row, data.segment)
        compare(recorder.calls, data.calls)
        compare(row.segmentSelected, data.segment)
        mouseClick(part(picker, "popoverTitle_"))
        settle(picker)
        compare(markedCell(picker), -1)
    }

    // The header hides its rows and keeps the spacer; opened again, the
    // rows read their keys anew.
    function test_defaultViewCollapses() {
        var page = openCustomizePage(createPicker())
        var section = part(page, "defaultViewSection_")
        var header = part(section, "taskListDefaultViewForProjectsHeader_")
        var inbox = optionRow(section, "inboxViewRow")
        var spacer = section.children[section.children.length - 1]
        compare([inbox.visible, spacer.visible, spacer.height], [true, true, 24])
        mouseClick(header)
        compare([header.isCollapsed, inbox.visible, optionRow(section, "projectsViewRow").visible, spacer.visible],
                [true, false, false, true])
        verify(waitForRendering(section))
        compare(section.height, 32 + 24)
        QtPreferencesHandler.setIntForSettings("taskViewDefaultStyleForInbox", 2)
        mouseClick(header)
        compare([inbox.visible, inbox.segmentSelected], [true, 2])
    }

    // Every click toggles, the second of a double click too; the rows
    // follow the header each time.
    function test_everyClickOnTheHeaderToggles_data() {
        var once = function(header) { mouseClick(header) }
        var twice = function(header) { mouseDoubleClickSequence(header) }
        return [
            { tag: "one click", mode: true, clicks: once, collapsed: true },
            { tag: "double click", mode: true, clicks: twice, collapsed: false },
            { tag: "one click, collapse mode off", mode: false, clicks: once, collapsed: false },
            { tag: "double click, collapse mode off", mode: false, clicks: twice, collapsed: false }
        ]
    }

    function test_everyClickOnTheHeaderToggles(data) {
        var page = openCustomizePage(createPicker())
        var section = part(page, "defaultViewSection_")
        var header = part(section, "taskListDefaultViewForProjectsHeader_")
        var rows = [optionRow(section, "inboxViewRow"), optionRow(section, "projectsViewRow")]
        var shown = function() { return rows.map(function(row) { return row.visible }) }
        header.enableCollapseMode = data.mode
        data.clicks(header)
        compare(header.isCollapsed, data.collapsed)
        compare(shown(), [!data.collapsed, !data.collapsed])
        data.clicks(header)
        compare(header.isCollapsed, false, "the same clicks again bring the section back")
        compare(shown(), [true, true])
    }

    function test_sectionHeader_data() {
        return [
            { tag: "collapse mode off", mode: false, collapsed: false, caret: "" },
            { tag: "collapse mode on", mode: true, collapsed: true, caret: "carretLeft.png" }
        ]
    }

    function test_sectionHeader(data) {
        var header = createRendered(headerComponent, { enableCollapseMode: data.mode, label: "Style" })
        var caret = part(header, "settingsSectionCaret")
        compare(caret.visible, data.mode)
        if (data.mode)
            verify(String(caret.source).indexOf("carretDown.png") >= 0, caret.source)
        mouseClick(header)
        compare(header.isCollapsed, data.collapsed)
        if (data.mode)
            verify(String(caret.source).indexOf(data.caret) >= 0, caret.source)
        compare([header.height, part(header, "settingsLabelTitle").text], [32, "Style"])
    }

    // A node size maps through its table both ways, a value outside it
    // showing "Remember"; the other rows show the stored number.
    function test_loadStyleStoredValues_data() {
        var rows = []
        loadStyles.forEach(function(style) {
            [0, 1, 2, 3].forEach(function(r) {
                [undefined, -2, -1, 0, 1, 2, 3, 4, 7].forEach(function(value) {
                    var read = value === undefined ? style.defaults[r] : value
                    var shown = r === 0 ? Math.max(0, nodeSizeValues.indexOf(read)) : read
                    rows.push({ tag: style.section + " " + loadStyleRows[r] + " " + value, style: style, row: r,
                                value: value, shown: shown })
                })
            })
        })
        return rows
    }

    function test_loadStyleStoredValues(data) {
        if (data.value !== undefined)
            QtPreferencesHandler.setIntForSettings(data.style.keys[data.row], data.value)
        if (data.row === 2)
            QtPreferencesHandler.setIntForSettings(data.style.keys[1], 1)
        var opened = openLoadStyle(data.style)
        var row = part(opened.section, loadStyleRows[data.row])
        compare([row.visible, row.label, row.segmentSelected], [true, data.style.labels[data.row], data.shown])
    }

    // A pick stores the segment's value and empties the theme name, then
    // reads back; nothing is announced and no other key is touched.
    function test_loadStylePick_data() {
        var rows = []
        loadStyles.forEach(function(style) {
            [[0, 0, -2], [0, 1, -1], [0, 2, 0], [0, 3, 2], [0, 5, 4], [1, 2, 2], [1, 0, 0], [2, 0, 0], [2, 1, 1],
             [3, 0, 0], [3, 1, 1]].forEach(function(pick) {
                rows.push({ tag: style.section + " " + loadStyleRows[pick[0]] + " segment " + pick[1], style: style,
                            row: pick[0], segment: pick[1], stored: pick[2] })
            })
        })
        return rows
    }

    function test_loadStylePick(data) {
        QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "DarkSingle")
        if (data.row === 2)
            QtPreferencesHandler.setIntForSettings(data.style.keys[1], 1)
        var opened = openLoadStyle(data.style)
        var row = part(opened.section, loadStyleRows[data.row])
        scrollTo(opened.page, row)
        record()
        relays = []
        clickSegment(row, data.segment)
        var key = data.style.keys[data.row]
        compare(recorder.calls, ["set " + key + " " + data.stored, "setString displayUIThemeIntegratedSelection ''",
                                 "get " + key + " " + data.style.defaults[data.row]])
        compare(relays, [])
        compare([row.segmentSelected, realPreferences.getIntFromSettings(key, 99)], [data.segment, data.stored])
        compare(realPreferences.getStringFromSettings("displayUIThemeIntegratedSelection", "x"), "")
    }

    // "Text" shows for the transparent frame only; hiding it keeps its key.
    function test_loadStyleTextRow_data() {
        var rows = []
        loadStyles.forEach(function(style) {
            [[1, true], [0, false], [2, false]].forEach(function(pick) {
                rows.push({ tag: style.section + " frame " + pick[0], style: style, segment: pick[0], shown: pick[1] })
            })
        })
        return rows
    }

    function test_loadStyleTextRow(data) {
        var opened = openLoadStyle(data.style)
        var border = part(opened.section, "borderRow")
        var text = part(opened.section, "textRow")
        compare([part(opened.section, data.style.border).segmentSelected, text.visible], [0, false])
        clickSegment(border, 1)
        compare([text.visible, text.segmentSelected], [true, 1])
        clickSegment(text, 0)
        clickSegment(border, data.segment)
        compare(text.visible, data.shown)
        compare(QtPreferencesHandler.getIntFromSettings(data.style.keys[2], 9), 0)
    }

    // Collapsed sections read nothing until opened; collapsing hides every
    // row and the closing line and keeps the spacer.
    function test_loadStyleCollapses_data() {
        return loadStyles.map(function(style) { return { tag: style.section, style: style } })
    }

    function test_loadStyleCollapses(data) {
        record()
        var page = openCustomizePage(createPicker())
        var section = part(page, data.style.section)
        var reads = function() {
            return recorder.calls.filter(function(call) {
                return data.style.keys.some(function(key) { return call.indexOf(" " + key + " ") > 0 })
            })
        }
        var shown = ["get " + data.style.keys[0] + " " + data.style.defaults[0],
                     "get " + data.style.keys[1] + " 0", "get " + data.style.keys[3] + " 1"].sort()
        compare(reads().sort(), data.style.collapsed ? [] : shown)
        var header = part(section, data.style.header)
        scrollTo(page, section)
        if (data.style.collapsed) {
            mouseClick(header)
            compare(reads().sort(), shown)
        }
        var closing = section.children[section.children.length - 2]
        var spacer = section.children[section.children.length - 1]
        compare([closing.visible, closing.height, spacer.visible], [true, 1, true])
        QtPreferencesHandler.setIntForSettings(data.style.keys[3], 0)
        // Two clicks this close make a double click, which the header takes as one.
        wait(600)
        mouseClick(header)
        compare([header.isCollapsed, closing.visible, spacer.visible], [true, false, true])
        loadStyleRows.forEach(function(name) { compare(part(section, name).visible, false, name) })
        verify(waitForRendering(section))
        compare(section.height, 32 + 24)
        mouseClick(header)
        compare(part(section, "markerRow").segmentSelected, 0)
    }

    readonly property var gridColors: ["#000000", "#808080", "#ffffff", "#ff0000", "#ff8000", "#ffff00", "#80ff00",
                                       "#00ff00", "#00ff80", "#0000ff", "#0080ff", "#0000ff", "#8000ff", "#ff00ff",
                                       "#ff0080"]

    // What a grid or popover sent, in order.
    function listen(source) {
        var heard = []
        source.autohidePicker.connect(function() { heard.push("autohide") })
        source.colorSelected.connect(function(selected) { heard.push(String(selected)) })
        return heard
    }

    function colorGrid(properties) {
        var host = createRendered(colorGridHostComponent, properties || {})
        return part(host, "colorGrid")
    }

    // Only the white swatch has an edge, in the host's line colour.
    function test_colorGridSwatches() {
        var grid = colorGrid()
        gridColors.forEach(function(code, i) {
            var swatch = part(grid, "colorButton" + i)
            compare([String(swatch.mycolor), swatch.border.width], [code, i === 2 ? 1 : 0], "cell " + i)
        })
        verify(Qt.colorEqual(part(grid, "colorButton2").border.color, "#c8c7cc"))
        compare(part(grid, "colorButton14").mapToItem(grid, 0, 0).y, 4 * 48 + 8)
        compare(part(grid, "footerLabel").text, "")
        grid.colorCode = "#ff0080"
        compare(part(grid, "footerLabel").text, "#ff0080")
        verify(Qt.colorEqual(part(grid, "footerSwatch").color, "#ff0080"))
    }

    // A click reports the colour after asking to be hidden, and the grid
    // keeps its code until the host writes one.
    function test_colorGridClick_data() {
        return [0, 2, 9, 11, 14].map(function(cell) { return { tag: "cell " + cell, cell: cell } })
    }

    function test_colorGridClick(data) {
        var grid = colorGrid()
        grid.colorCode = "#0000ff"
        var heard = listen(grid)
        mouseClick(part(grid, "colorButton" + data.cell))
        compare(heard, ["autohide", gridColors[data.cell]])
        compare([grid.colorCode, grid.visible], ["#0000ff", true])
    }

    function test_colorGridDrag_data() {
        return [
            { tag: "flickable", flickable: true, moved: true },
            { tag: "fixed", flickable: false, moved: false }
        ]
    }

    function test_colorGridDrag(data) {
        var grid = colorGrid({ height: 120 })
        grid.contentFlickable = data.flickable
        var view = part(grid, "grid")
        mouseDrag(view, view.width / 2, view.height - 5, 0, -60)
        compare(view.contentY > 0, data.moved)
    }

    function test_colorGridFooter_data() {
        return [
            { tag: "desktop", desktop: true, footer: 32, content: 280 },
            { tag: "touch", desktop: false, footer: 48, content: 296 }
        ]
    }

    function test_colorGridFooter(data) {
        var grid = colorGrid({ runsOnDesktop: data.desktop })
        compare([part(grid, "footerRect").height, grid.contentHeight], [data.footer, data.content])
    }

    // The popover passes a pick up once, and Done only hides it.
    function test_colorCodePopover() {
        qmlTestHarness.usePlatform("windows")
        var popover = createRendered(colorCodeComponent, { colorCode: "#808080" })
        var grid = part(popover, "pickerColorCodeSelectionGrid_")
        compare([grid.colorCode, part(grid, "footerRect").height, grid.parent.y],
                [("#808080"), 32, popover.navigationBarHeight_])
        compare(part(popover, "navigationBarTitle_").text, "Background Color")
        var heard = listen(popover)
        mouseClick(part(grid, "colorButton3"))
        compare(heard, ["autohide", "#ff0000"])
        mouseClick(part(popover, "navigationBarDoneButton_"))
        compare([popover.visible, heard.length], [false, 2])
    }

    // Fixed at 50 by 50 whatever the scale; a press carried off it is no click.
    function test_colorCell() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 2)
        var cell = createRendered(colorCellComponent)
        compare([cell.width, cell.height], [50, 50])
        verify(Qt.colorEqual(cell.color, "white"))
        var spy = createTemporaryObject(spyComponent, testCase, { target: cell, signalName: "clicked" })
        mousePress(cell, 25, 25)
        mouseMove(cell, 80, 80, -1, Qt.LeftButton)
        mouseRelease(cell, 80, 80)
        compare(spy.count, 0)
        mouseClick(cell)
        compare(spy.count, 1)
    }

    readonly property var wallpaperNames: ["None", "Day Sky 1", "Day Sky 2", "Day Sky 3", "Night Sky 1", "Night Sky 2",
                                           "Night Sky 3", "Night Sky 4", "Gold 1", "Gold 2", "Lavender", "Mountain",
                                           "Raindrops 1", "Raindrops 2", "Snow", "Sea 1", "Sea 2", "Cherry Trees",
                                           "Desert", "Desk 1", "Office", "Seoul", "Paris", "Manhattan", "Hong Kong",
                                           "London", "Vintage Steelblue", "Paper", "Notepad"]

    function wallpaperGrid(height) {
        return part(createRendered(wallpaperGridHostComponent, { height: height || 300 }), "wallpaperGrid")
    }

    // Three to a row between 10-pixel spacers: ten rows, the last holding
    // two; every thumbnail loads.
    function test_wallpaperGridCells() {
        var grid = wallpaperGrid(1700)
        var view = part(grid, "themeGrid")
        compare([view.count, view.width, grid.contentHeight], [29, 300, 10 + 10 * 160 + 10 + 32])
        wallpaperNames.forEach(function(name, i) {
            var cell = part(view, "wallpaperCell" + i)
            compare([cell.x, cell.y, part(cell, "wallpaperTitle").text], [(i % 3) * 100, Math.floor(i / 3) * 160, name])
            tryCompare(part(cell, "wallpaperThumbnail"), "status", Image.Ready)
        })
        var thumbs = "qrc:/wallicons/QMLUI/Wallpapers/"
        compare([0, 1, 25, 28].map(function(i) { return String(part(part(view, "wallpaperCell" + i), "wallpaperThumbnail").source) }),
                [thumbs + "Classic/thumbs/basicwhite01_thumb.png", thumbs + "Photos2017/thumbs/daysky001_thumb.jpg",
                 thumbs + "Photos/thumbs/london01_thumb.jpg", thumbs + "Classic/thumbs/notepad01_thumb.png"])
    }

    // Only an exact name moves the mark; any other leaves it and empties
    // the footer.
    function test_wallpaperGridSelection_data() {
        return [
            { tag: "listed", style: "Gold 2", footer: "Gold 2", marked: 9 },
            { tag: "unlisted", style: "Dark Wood", footer: "", marked: 25 },
            { tag: "empty", style: "", footer: "", marked: 25 },
            { tag: "lower case", style: "gold 2", footer: "", marked: 25 },
            { tag: "a path", style: "../../etc/passwd", footer: "", marked: 25 }
        ]
    }

    function test_wallpaperGridSelection(data) {
        var grid = wallpaperGrid()
        grid.selectedStyle = "London"
        compare(part(grid, "footerLabel").text, "London")
        grid.selectedStyle = data.style
        var view = part(grid, "themeGrid")
        compare([part(grid, "footerLabel").text, view.currentIndex], [data.footer, data.marked])
        view.positionViewAtIndex(data.marked, GridView.Center)
        var badge = part(part(view, "wallpaperCell" + data.marked), "wallpaperBadge")
        verify(Qt.colorEqual(badge.color, "#3366dd"))
    }

    // A click asks to be hidden, then names the wallpaper; the mark waits
    // for the host.
    function test_wallpaperGridClick() {
        var grid = wallpaperGrid()
        var heard = []
        grid.autohidePicker.connect(function() { heard.push("autohide") })
        grid.imageSelected.connect(function(name) { heard.push(name) })
        mouseClick(part(grid, "wallpaperCell4"))
        compare([heard, part(grid, "themeGrid").currentIndex], [["autohide", "Night Sky 1"], 0])
    }

    function test_wallpaperGridCenter_data() {
        var height = 300 - 32
        var content = 10 + 10 * 160 + 10
        return [
            { tag: "top", style: "Day Sky 1", contentY: 0 },
            { tag: "end", style: "Notepad", contentY: content - height },
            { tag: "middle", style: "Raindrops 2", contentY: 4 * 160 + 156 / 2 - height / 2 }
        ]
    }

    function test_wallpaperGridCenter(data) {
        var grid = wallpaperGrid()
        grid.selectedStyle = data.style
        grid.centerOnSelection()
        compare(part(grid, "themeGrid").contentY, data.contentY)
    }

    // The popover passes the name down and a pick up once; Done only hides
    // it; both grids of a desktop host have the same footer.
    function test_backgroundImagePopover() {
        qmlTestHarness.usePlatform("windows")
        var popover = createRendered(backgroundImageComponent)
        var grid = part(popover, "pickerForUIStyleImageSelectionGrid_")
        var top = part(grid, "themeGrid").contentY
        popover.selectedStyle = "Snow"
        compare([grid.selectedStyle, part(grid, "themeGrid").currentIndex, grid.parent.y],
                ["Snow", 14, popover.navigationBarHeight_])
        compare([part(grid, "footerRect").height, part(popover, "navigationBarTitle_").text], [32, "Background Image"])
        var heard = []
        popover.autohidePicker.connect(function() { heard.push("autohide") })
        popover.imageSelected.connect(function(name) { heard.push(name) })
        // A new mark does not scroll.
        compare(part(grid, "themeGrid").contentY, top)
        mouseClick(part(grid, "wallpaperCell4"))
        compare([heard, popover.visible, popover.selectedStyle], [["autohide", "Night Sky 1"], true, "Snow"])
        popover.centerOnSelection()
        var view = part(grid, "themeGrid")
        compare(view.contentY, 4 * 160 + 156 / 2 - view.height / 2)
        mouseClick(part(popover, "navigationBarDoneButton_"))
        compare([popover.visible, heard.length], [false, 2])
        compare(part(grid, "footerRect").height, part(createRendered(colorCodeComponent), "footerRect").height)
    }

    function openBackground() {
        var page = openCustomizePage(createPicker())
        var section = part(page, "backgroundStyleSection_")
        scrollTo(page, part(section, "pickerUIStylingTypeTabs"))
        return { page: page, section: section, tabs: part(section, "pickerUIStylingTypeTabs") }
    }

    // A pick stores, empties the theme name, announces, then shows the
    // stored value; a colour keeps the wallpaper and loses its alpha.
    function test_backgroundPick_data() {
        return [
            { tag: "wallpaper", tab: 0, pick: "London",
              calls: ["setString displayUIThemeIntegratedSelection ''",
                      "setString displayUIBackgroundImageIntegrated5Selection 'London'", "display",
                      "getString displayUIBackgroundImageIntegrated5Selection"],
              image: "London", color: "#123456" },
            { tag: "colour with alpha", tab: 1, pick: Qt.rgba(1, 0, 0, 0.5),
              calls: ["colorName", "setString displayUIBackgroundColorCode5Selection '#ff0000'",
                      "setString displayUIThemeIntegratedSelection ''", "display"],
              image: "Paper", color: "#ff0000" }
        ]
    }

    function test_backgroundPick(data) {
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundImageIntegrated5Selection", "Paper")
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundColorCode5Selection", "#123456")
        var opened = openBackground()
        if (data.tab === 1)
            mouseClick(part(opened.tabs, "segment_1"))
        var imageGrid = part(opened.section, "pickerUIStyleImageSelectionGrid_")
        var colorGrid = part(opened.section, "pickerUIStyleColorSelectionGrid_")
        compare([imageGrid.selectedStyle, colorGrid.colorCode], ["Paper", "#123456"])
        record()
        if (data.tab === 0) {
            var cell = part(imageGrid, "wallpaperCell25")
            scrollTo(opened.page, cell)
            mouseClick(cell)
        } else {
            colorGrid.colorSelected(data.pick)
        }
        compare(recorder.calls, data.calls)
        compare([realPreferences.getStringFromSettings("displayUIBackgroundImageIntegrated5Selection", ""),
                 realPreferences.getStringFromSettings("displayUIBackgroundColorCode5Selection", ""),
                 realPreferences.getStringFromSettings("displayUIThemeIntegratedSelection", "x")],
                [data.image, data.color, ""])
        compare(data.tab === 0 ? imageGrid.selectedStyle : colorGrid.colorCode, data.tab === 0 ? data.image : data.color)
    }

    // A switch writes nothing and both grids read anew; a new page opens
    // on "Image" again.
    function test_backgroundTabs() {
        var picker = createPicker()
        var page = openCustomizePage(picker)
        var section = part(page, "backgroundStyleSection_")
        var tabs = part(section, "pickerUIStylingTypeTabs")
        scrollTo(page, tabs)
        compare([part(section, "imageSelectionHolder").visible, part(section, "colorSelectionHolder").visible,
                 part(section, "pickerUIStyleColorSelectionGrid_").colorCode], [true, false, "#ffffff"])
        record()
        mouseClick(part(tabs, "segment_1"))
        compare(recorder.calls.sort(), ["getString displayUIBackgroundColorCode5Selection",
                                        "getString displayUIBackgroundImageIntegrated5Selection"])
        compare([tabs.segmentSelected, part(section, "imageSelectionHolder").visible,
                 part(section, "colorSelectionHolder").visible], [1, false, true])
        mouseClick(part(picker, "popoverTitle_"))
        settle(picker)
        page = openCustomizePage(picker)
        compare(part(page, "pickerUIStylingTypeTabs").segmentSelected, 0)
    }

    // Collapsing hides the rows and the page's closing line, not its spacer.
    function test_backgroundCollapses() {
        var opened = openBackground()
        var header = part(opened.section, "backgroundStyleHeader_")
        mouseClick(header)
        compare([part(opened.page, "backgroundClosingLine").visible, part(opened.page, "backgroundSpacer").visible,
                 part(opened.section, "pickerUIStylingTypeTabs").visible,
                 part(opened.section, "imageSelectionHolder").visible], [false, true, false, false])
    }

    // In German the grids show translated titles and store the English
    // names; a stored English name shows translated.
    function test_germanTitlesStoreEnglishNames() {
        verify(qmlTestHarness.useLanguage("de"))
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundImageIntegrated5Selection", "Mountain")
        var opened = openBackground()
        var imageGrid = part(opened.section, "pickerUIStyleImageSelectionGrid_")
        compare(part(imageGrid, "footerLabel").text, "Berg")
        var cell = part(imageGrid, "wallpaperCell14")
        scrollTo(opened.page, cell)
        mouseClick(cell)
        compare(realPreferences.getStringFromSettings("displayUIBackgroundImageIntegrated5Selection", ""), "Snow")
        compare(part(imageGrid, "footerLabel").text, "Schnee")

        var picker = createPicker()
        compare(part(part(grid(picker), "themeCell6"), "themeLabel").text, "Kompakt")
        mouseClick(part(grid(picker), "themeCell6"))
        compare(realPreferences.getStringFromSettings("displayUIThemeIntegratedSelection", ""), "ImageCompact")
    }
}
