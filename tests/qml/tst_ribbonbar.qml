import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The ribbon's root, tab row, list title and search field, in a host that
// offers what the ribbon reads of its container: the library sidebar's
// interface style and the scope bar's render type.
DocumentTestCase {
    id: ribbonTest
    name: "RibbonBar"
    width: 1200
    height: 200

    Item { id: menu_content_; property int uiStyle: 0 }
    Item { id: mapExtScopeBar; property int fontRenderType: Text.NativeRendering }

    Component { id: ribbonComponent; RibbonBar { width: 1000 } }

    function init() {
        resetHarness()
        menu_content_.uiStyle = 0
        QtHandler.setDebugMode(false)
    }

    function makeRibbon(platform, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        var ribbon = createItem(ribbonComponent, properties)
        verify(waitForRendering(ribbon))
        QtHandler.clear()
        return ribbon
    }

    function calls() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function input(ribbon) { return part(ribbon, "searchFieldInputDesktop") }

    // ------------------------------------------------------------ colours

    // Expected values by platform kind: touch platforms follow the marks,
    // the others the interface style.
    function expectedColours(platform, style, white) {
        if (platform === "android" || platform === "ios")
            return { dark: white, action: white ? "#28ffffff" : "#12000000", outer: "#28252525",
                     border: "transparent", division: "#28252525", field: "transparent",
                     label: white ? "white" : "black", deactivated: white ? "#bbbbbb" : "#444444" }
        return { dark: style === 1, action: style === 1 ? "#393a39" : "#fefeff",
                 outer: style === 0 ? "#7f7f7f" : style === 1 ? "#252525" : "#909090",
                 border: white ? "#252525" : "#50909090", division: white ? "#20ffffff" : "#32909090",
                 field: "white", label: "black", deactivated: "#9a9a9a" }
    }

    function test_colours_data() {
        var rows = []
        ;["windows", "winrt", "osx", "android", "ios", "linux"].forEach(function(platform) {
            [0, 1, 2].forEach(function(style) {
                [false, true].forEach(function(white) {
                    rows.push({ tag: platform + " style " + style + (white ? " white" : ""), platform: platform,
                                style: style, white: white })
                })
            })
        })
        return rows
    }

    function test_colours(data) {
        menu_content_.uiStyle = data.style
        var ribbon = makeRibbon(data.platform, { uiStyle: data.style, markerIsWhite: data.white })
        var want = expectedColours(data.platform, data.style, data.white)
        compare(ribbon.darkBackgroundMode, want.dark)
        compareColor(ribbon.ribbonActionBackgroundColor, want.action, "action bar")
        compareColor(ribbon.outerDivisionLineColor, want.outer, "outer line")
        compareColor(ribbon.borderColor, want.border, "border")
        compareColor(ribbon.divisionLineColor, want.division, "division")
        compareColor(ribbon.actionBackgroundColor, want.field, "field")
        compareColor(ribbon.actionLabelColor, want.label, "label")
        compareColor(ribbon.actionLabelDeactivatedColor, want.deactivated, "deactivated")
        compare(ribbon.iconColorTag, data.white ? "White" : "Black")
        compareColor(ribbon.ribbonLabelColor, data.white ? "white" : "black")
        compareColor(ribbon.ribbonHoverOverlayColor, data.white ? "#dd222222" : "#dddddddd")
        compareColor(part(ribbon, "barBottomBorder").color, want.outer)
        compareColor(part(ribbon, "searchFieldFrame").border.color, want.division)
    }

    // What a host that sets neither gets.
    function test_defaultMarksAndBackground_data() {
        return [
            { tag: "windows light", platform: "windows", style: 0, white: false, background: "white" },
            { tag: "windows dark", platform: "windows", style: 1, white: true, background: "#252525" },
            { tag: "linux light", platform: "linux", style: 0, white: false, background: "#d2cfd2" },
            { tag: "winrt style 2", platform: "winrt", style: 2, white: false, background: "#d2cfd2" },
            { tag: "osx dark", platform: "osx", style: 1, white: true, background: "transparent" },
            { tag: "android light", platform: "android", style: 0, white: true, background: "transparent" }
        ]
    }

    function test_defaultMarksAndBackground(data) {
        var ribbon = makeRibbon(data.platform, { uiStyle: data.style })
        compare(ribbon.markerIsWhite, data.white)
        compareColor(ribbon.ribbonBackgroundColor, data.background)
        compareColor(part(ribbon, "ribbonBackground").color, data.background)
    }

    function test_platformFlags_data() {
        // stroke, library, settings, collapse, file, search field
        return [
            { tag: "windows", flags: [true, false, false, false, true, true] },
            { tag: "winrt", flags: [false, false, false, false, false, true] },
            { tag: "osx", flags: [true, false, false, false, true, true] },
            { tag: "android", flags: [false, true, true, true, false, false] },
            { tag: "ios", flags: [false, true, false, true, false, false] },
            { tag: "linux", flags: [true, false, false, false, true, true] }
        ]
    }

    function test_platformFlags(data) {
        var ribbon = makeRibbon(data.tag)
        compare([ribbon._strokeButtonBorderOnSelect, ribbon.enableShowLibraryButton, ribbon.enableSettingsButton,
                 ribbon.enableCollapseRibbonButton, ribbon.displayBackstageAsFileButton, ribbon.showSearchField],
                data.flags)
        compare(ribbon.enableBackstageButton, false)
        compare(part(ribbon, "ribbonButtonSettingsTab").visible, data.flags[2])
        ribbon.searchFieldTemporaryDisabled = true
        compare(ribbon.showSearchField, false)
        compare(part(ribbon, "searchFieldFrame").visible, false)
    }

    // -------------------------------------------------------------- sizes

    function test_sizes_data() {
        return [
            { tag: "windows 1", platform: "windows", scale: 1, touch: false, bar: 22, action: 32, font: 9 },
            { tag: "windows 1 touch", platform: "windows", scale: 1, touch: true, bar: 42, action: 32, font: 9 },
            { tag: "windows 1.5", platform: "windows", scale: 1.5, touch: false, bar: 33, action: 48, font: 13 },
            { tag: "windows 2 touch", platform: "windows", scale: 2, touch: true, bar: 84, action: 64, font: 18 },
            { tag: "winrt 1.5", platform: "winrt", scale: 1.5, touch: false, bar: 45, action: 66, font: 15 },
            { tag: "android 1.5", platform: "android", scale: 1.5, touch: false, bar: 42, action: 72, font: 22 },
            { tag: "ios 1", platform: "ios", scale: 1, touch: false, bar: 28, action: 44, font: 15 },
            { tag: "linux 1.5", platform: "linux", scale: 1.5, touch: false, bar: 48, action: 48, font: 16 }
        ]
    }

    function test_sizes(data) {
        var ribbon = makeRibbon(data.platform, { pixelScaleFactor: data.scale, optimizeForTouch: data.touch,
                                                 _statusBarTopInset: 5 })
        compare([ribbon.implicitHeightTabBar, ribbon.implicitHeightActionBar, ribbon.titleFontSize],
                [data.bar, data.action, data.font])
        compare(ribbon.implicitHeight, 5 + data.bar + data.action)
        compare(ribbon.titleFont.pixelSize, Math.max(6, data.font))
        compare(part(ribbon, "ribbonButtonBar").height, data.bar)
        ribbon.showRibbonExpanded = false
        compare(ribbon.implicitHeight, 5 + data.bar)
        compare([part(ribbon, "ribbonActionBar").visible, part(ribbon, "ribbonActionBarBackground").visible,
                 part(ribbon, "barBottomBorder").visible], [false, false, false])
    }

    function test_hidpi_data() {
        return [{ tag: "1.0", scale: 1.0, tag2: "" }, { tag: "1.1", scale: 1.1, tag2: "@2x" },
                { tag: "2.0", scale: 2.0, tag2: "@2x" }]
    }

    function test_hidpi(data) {
        var ribbon = makeRibbon("windows", { pixelScaleFactor: data.scale })
        compare(ribbon.hidpi, data.tag2)
        var glyph = part(ribbon, "searchFieldTypeSelector")
        compare(String(glyph.source), "qrc:/IconSetScreenDark/Small/png/isbFind12px" + data.tag2 + ".png")
        tryCompare(glyph, "status", Image.Ready)
        ribbon.searchText = "x"
        var reset = part(ribbon, "searchFieldResetButton")
        compare(String(reset.source), "qrc:/Elements/png/SearchFieldClearButton15px" + data.tag2 + ".png")
        tryCompare(reset, "status", Image.Ready)
    }

    // ------------------------------------------------------------- search

    function test_searchSequences_data() {
        return [
            { tag: "clear a filled field", steps: ["type abc", "clear"],
              calls: ["startSearch", "startSearch", "startSearch", "resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "clear an empty field", steps: ["clear"], calls: [], visible: false, enabled: false, text: "" },
            { tag: "escape in a filled field", steps: ["activate", "type abc", "escape"],
              calls: ["startSearch", "startSearch", "startSearch", "resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "erase the last character", steps: ["activate", "type a", "erase"],
              calls: ["startSearch", "resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "erase and clear again", steps: ["activate", "type a", "erase", "clear"],
              calls: ["startSearch", "resetSearch"], visible: false, enabled: false, text: "" },
            { tag: "reset strip on an idle field", steps: ["strip"], calls: [], visible: false, enabled: false,
              text: "" },
            { tag: "reset strip on an active empty field", steps: ["activate", "strip"], calls: [],
              visible: false, enabled: false, text: "" },
            { tag: "click the frame", steps: ["frame"], calls: [], visible: true, enabled: true, focus: true,
              text: "" },
            { tag: "deactivate with text, then the frame", steps: ["activate", "type ab", "deactivate", "frame"],
              calls: ["startSearch", "startSearch"], visible: true, enabled: true, focus: true, text: "ab" },
            { tag: "deactivate with text", steps: ["activate", "type ab", "deactivate"],
              calls: ["startSearch", "startSearch"], visible: false, enabled: false, text: "ab" }
        ]
    }

    function runStep(ribbon, step) {
        var frame = part(ribbon, "searchFieldFrame")
        if (step.indexOf("type ") === 0)
            step.substring(5).split("").forEach(function(letter) { keyClick(letter) })
        else if (step === "activate")
            ribbon.activateSearch()
        else if (step === "deactivate")
            ribbon.deactivateSearch()
        else if (step === "clear")
            ribbon.clearSearch()
        else if (step === "escape")
            keyClick(Qt.Key_Escape)
        else if (step === "erase")
            keyClick(Qt.Key_Backspace)
        else if (step === "strip")
            mouseClick(frame, frame.width - 10, frame.height / 2)
        else if (step === "frame")
            mouseClick(frame, 40, frame.height / 2)
    }

    function test_searchSequences(data) {
        var ribbon = makeRibbon("windows")
        var field = input(ribbon)
        data.steps.forEach(function(step) {
            if (step.indexOf("type ") === 0 && !field.activeFocus)
                ribbon.activateSearch()
            runStep(ribbon, step)
        })
        compare(calls(), data.calls)
        compare([field.visible, field.enabled, field.text], [data.visible, data.enabled, data.text])
        if (data.focus)
            verify(field.activeFocus)
        compare(part(ribbon, "searchFieldResetButton").visible, data.text !== "")
    }

    // Before any search function runs, the input shows while active or filled.
    function test_firstVisibilityRule() {
        var ribbon = makeRibbon("windows")
        var field = input(ribbon)
        compare([field.visible, field.enabled], [false, false])
        field.text = "milk"
        verify(field.visible)
        compare(calls(), ["startSearch"])
        compare(ribbon.searchText, "milk")
    }

    function test_isSearching() {
        var ribbon = makeRibbon("windows")
        var field = input(ribbon)
        compare(ribbon.isSearching, false)
        ribbon.activateSearch()
        compare(ribbon.isSearching, true)
        field.focus = false
        compare([field.enabled, ribbon.isSearching], [true, false])
        ribbon.searchText = "seed"
        ribbon.deactivateSearch()
        compare([field.visible, ribbon.isSearching], [false, true])
    }

    function test_activeBorderAndPlaceholder() {
        var ribbon = makeRibbon("windows")
        var frame = part(ribbon, "searchFieldFrame")
        var placeholder = part(ribbon, "searchFieldPlaceholder")
        compare(placeholder.visible, true)
        compare(placeholder.text, "Search")
        compare(placeholder.renderType, Text.NativeRendering)
        compare(input(ribbon).renderType, Text.NativeRendering)
        ribbon.activateSearch()
        compare([frame.isActive, placeholder.visible], [true, false])
        compareColor(frame.border.color, "#4898e1")
        compare([frame.width, frame.height, frame.radius], [212, 19, 0])
    }

    function test_fieldOnEveryPlatformRadius_data() {
        return [{ tag: "osx", radius: 3 }, { tag: "windows", radius: 0 }, { tag: "linux", radius: 0 }]
    }

    function test_fieldOnEveryPlatformRadius(data) {
        compare(part(makeRibbon(data.tag), "searchFieldFrame").radius, data.radius)
    }

    // The search frame's activate() answers Ctrl+F only while it is shown.
    function test_activateFollowsTheField() {
        var ribbon = makeRibbon("windows")
        var frame = part(ribbon, "searchFieldFrame")
        ribbon.searchFieldTemporaryDisabled = true
        frame.activate()
        compare(input(ribbon).enabled, false)
        ribbon.searchFieldTemporaryDisabled = false
        frame.activate()
        verify(input(ribbon).activeFocus)
    }

    // ------------------------------------------------------------ tab row

    function tab(ribbon, name) { return part(ribbon, name) }

    readonly property var textTabs: ["ribbonButtonStartTab", "ribbonButtonTollibarTab", "ribbonButtonShareTab",
                                     "ribbonButtonViewTab", "ribbonButtonHelpTab", "ribbonButtonDebugTab"]

    // Each tab hides when its right edge reaches the space kept for the
    // menu tab and shows one pixel before; narrowing drops them from the
    // right, widening brings them back.
    function test_tabsFitTheWidth() {
        QtHandler.setDebugMode(true)
        var ribbon = makeRibbon("windows", { width: 1200 })
        verify(ribbon.debugMode)
        var menu = tab(ribbon, "ribbonButtonRibbonMenuTab")
        var rights = textTabs.map(function(name) { return tab(ribbon, name).effectiveRight })
        var reserved = 96 + menu.width
        for (var i = textTabs.length - 1; i >= 0; --i) {
            ribbon.width = rights[i] + reserved + 1
            verify(waitForRendering(ribbon))
            verify(tab(ribbon, textTabs[i]).visible, textTabs[i] + " one pixel before its limit")
            ribbon.width = rights[i] + reserved
            verify(waitForRendering(ribbon))
            verify(!tab(ribbon, textTabs[i]).visible, textTabs[i] + " at its limit")
            for (var j = 0; j < i; ++j)
                verify(tab(ribbon, textTabs[j]).visible)
            compare(menu.visible, i <= 4)
            compare(ribbon.ribbonFullMenuInset, Math.floor(menu.x))
            compare(ribbon.ribbonFullMenuWidth, menu.width)
        }
        for (i = 0; i < textTabs.length; ++i) {
            ribbon.width = rights[i] + reserved + 1
            verify(waitForRendering(ribbon))
            verify(tab(ribbon, textTabs[i]).visible, textTabs[i] + " back")
        }
        compare(menu.visible, false)
        compare(part(ribbon, "ribbonButtonBarBottomBorder").anchors.leftMargin,
                part(ribbon, "ribbonButtonRow").implicitWidth)
    }

    function test_debugTabOnlyInDebugMode() {
        var ribbon = makeRibbon("windows", { width: 1200 })
        compare(tab(ribbon, "ribbonButtonDebugTab").visible, false)
        QtHandler.setDebugMode(true)
        ribbon = makeRibbon("windows", { width: 1200 })
        compare(tab(ribbon, "ribbonButtonDebugTab").visible, true)
    }

    function test_menuTabInsetFollowsTheMargin() {
        var ribbon = makeRibbon("windows", { width: 360, _deviceMarginLeftInset: 7 })
        var menu = tab(ribbon, "ribbonButtonRibbonMenuTab")
        verify(menu.visible)
        compare(ribbon.ribbonFullMenuInset, Math.floor(7 + menu.x))
        menu.triggered()
        compare(calls(), [])
    }

    function test_collapsedShowsOnlyTheFlaggedTabs_data() {
        return [{ tag: "windows", shown: [] },
                { tag: "android", shown: ["ribbonButtonShowLibraryTab", "ribbonButtonToggleRibbonTab"] }]
    }

    function test_collapsedShowsOnlyTheFlaggedTabs(data) {
        var ribbon = makeRibbon(data.tag, { width: 360, selectedTab: 3 })
        ribbon.showRibbonExpanded = false
        verify(waitForRendering(ribbon))
        var all = ["ribbonButtonShowLibraryTab", "ribbonButtonToggleRibbonTab", "ribbonButtonFileTab",
                   "ribbonButtonRibbonMenuTab"].concat(textTabs)
        compare(all.filter(function(name) { return tab(ribbon, name).visible }), data.shown)
        compare(ribbon.selectedTab, 3)
        compare(tab(ribbon, "ribbonButtonToggleRibbonTab").toggleRibbonDirectionDown, true)
    }

    function test_selectingClosesPickersOnce() {
        var ribbon = makeRibbon("windows")
        var view = tab(ribbon, "ribbonButtonViewTab")
        tab(ribbon, "ribbonButtonStartTab").triggered()
        compare(calls(), [])
        mouseClick(view)
        compare([ribbon.selectedTab, view.isSelected, view.strokeButton], [4, true, true])
        compare(calls(), ["closeAllPickers"])
        ribbon.selectedTab = 2
        compare(calls(), ["closeAllPickers", "closeAllPickers"])
        compare(tab(ribbon, "ribbonButtonTollibarTab").isSelected, true)
        compareColor(view.selectionBackgroundOverrideColor, "#fefeff")
    }

    function test_traceOfATabClick() {
        var ribbon = makeRibbon("windows")
        qmlTestHarness.traceDocuments(true)
        tab(ribbon, "ribbonButtonShareTab").triggered()
        verify(qmlTestHarness.traceLines().indexOf("RIBBON BUTTON for SHARE TRIGGERED") >= 0,
               qmlTestHarness.traceLines().join("\n"))
    }

    // Tabs 1 to 3 carry accessible names whose press action is the click.
    function test_accessiblePressOfTheFirstTabs() {
        var ribbon = makeRibbon("android")
        var library = tab(ribbon, "ribbonButtonShowLibraryTab")
        var toggle = tab(ribbon, "ribbonButtonToggleRibbonTab")
        compare([library.Accessible.name, toggle.Accessible.name, tab(ribbon, "ribbonButtonFileTab").Accessible.name],
                ["RibbonBarTabButtonLibrary", "RibbonBarTabButtonUpDown", "RibbonBarTabButtonFile"])
        var libraryRequests = 0
        ribbon.showLibrary.connect(function() { ++libraryRequests })
        library.Accessible.pressAction()
        toggle.Accessible.pressAction()
        compare(calls(), ["closeAllPickers", "closeAllPickers", "setQMLRibbonUIShowExpanded(false)"])
        compare(libraryRequests, 1)
        // The row never writes the expanded state itself.
        compare(ribbon.showRibbonExpanded, true)
    }

    // -------------------------------------------------------------- title

    function test_titleWidth_data() {
        return [
            { tag: "short with dots", title: "Garden", dots: true },
            { tag: "short without dots", title: "Garden", dots: false },
            { tag: "long with dots", title: "A very long list title that runs on and on ".repeat(6), dots: true },
            { tag: "long without dots", title: "A very long list title that runs on and on ".repeat(6), dots: false }
        ]
    }

    function test_titleWidth(data) {
        var ribbon = makeRibbon("windows", { width: 600, showRibbonExpanded: false, projectTitle: data.title,
                                             titleOptionsMenuEnabled: data.dots })
        var button = part(ribbon, "projectTitleButton_")
        var title = part(ribbon, "projectTitle_")
        var dots = part(ribbon, "projectTitleDropMenuIcon")
        verify(button.visible)
        compare(dots.visible, data.dots)
        var natural = title.implicitWidth + (data.dots ? 19 + 8 : 0)
        var cap = 600 - 2 * 88
        compare(button.width, Math.min(natural, cap))
        compare(title.truncated, natural > cap)
        compare(title.width, button.width - (data.dots ? 27 : 0))
        if (data.dots)
            compare(origin(button, dots).x + dots.width, button.width)
        verify(Math.abs(origin(ribbon, button).x + button.width / 2 - 300) <= 0.5)
    }

    function test_titleIsPlainText() {
        var ribbon = makeRibbon("windows", { showRibbonExpanded: false, projectTitle: "<b>x</b><img src=\"a.png\">" })
        var title = part(ribbon, "projectTitle_")
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "<b>x</b><img src=\"a.png\">")
        verify(title.implicitWidth > 60)
    }

    function test_titleClickOrder() {
        var ribbon = makeRibbon("windows", { showRibbonExpanded: false, projectTitle: "Garden" })
        var menus = 0
        var inspectors = 0
        ribbon.showOptionsMenu.connect(function() {
            compare(calls(), ["endEdit(true)", "closeAllPickers"])
            ++menus
        })
        ribbon.toggleInspector.connect(function() { ++inspectors })
        mouseClick(part(ribbon, "projectTitleButton_"))
        compare(menus, 1)
        part(ribbon, "projectTitle_").Accessible.pressAction()
        compare([menus, inspectors], [1, 1])
        ribbon.showRibbonExpanded = true
        compare(part(ribbon, "projectTitleButton_").visible, false)
    }

    // ------------------------------------------------------- search and settings tabs

    function test_searchAndSettingsTabs() {
        var ribbon = makeRibbon("windows", { enableSearchButton: true })
        var search = tab(ribbon, "ribbonButtonSearchTab")
        verify(search.visible)
        compare(origin(ribbon, search).x + search.width, ribbon.width)
        var toggles = 0
        ribbon.toggleSearch.connect(function() { ++toggles })
        search.triggered()
        compare([calls(), toggles], [["closeAllPickers"], 1])
        ribbon.searchFieldTemporaryDisabled = true
        compare(search.visible, false)

        ribbon = makeRibbon("android", { enableSearchButton: true })
        var settings = tab(ribbon, "ribbonButtonSettingsTab")
        search = tab(ribbon, "ribbonButtonSearchTab")
        compare(origin(ribbon, search).x + search.width, origin(ribbon, settings).x)
        var backstage = 0
        ribbon.showBackstage.connect(function() { ++backstage })
        settings.triggered()
        compare([calls(), backstage], [["closeAllPickers"], 1])
    }

    // Right of the short debug row the action bar is empty.
    function test_backgroundClickClosesPickers() {
        var ribbon = makeRibbon("windows", { selectedTab: 6 })
        QtHandler.clear()
        mouseClick(ribbon, ribbon.width - 10, ribbon.height - 8)
        compare(calls(), ["closeAllPickers"])
    }
}
