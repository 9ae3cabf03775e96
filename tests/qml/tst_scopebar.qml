import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The scope bar in a host of the test's own width: its layout by width,
// scale and platform, the choice of projects or contexts and of an entry,
// the cut-off mark and the scope picker, the side-bar toggles and the touch
// platforms' search field.
DocumentTestCase {
    id: testCase
    name: "ScopeBar"
    width: 1400
    height: 200

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    Component {
        id: hostComponent
        Item {
            property alias bar: scopeBar
            width: 900
            height: 24
            MapExtScopeBar { id: scopeBar }
        }
    }

    SignalSpy { id: pickerSpy; signalName: "showScopePicker" }
    SignalSpy { id: leftSpy; signalName: "leftSideBarButtonClicked" }
    SignalSpy { id: rightSpy; signalName: "rightSideBarButtonClicked" }

    readonly property var projects: ["All", "Garden", "House"]
    readonly property var contexts: ["All", "None", "Phone", "Car"]

    function cleanup() {
        QtHandler.resetPickerLists()
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function createBar(platform, properties, hostWidth) {
        qmlTestHarness.usePlatform(platform || "windows")
        QtHandler.setPickerList("currentViewProjectNameList", projects)
        QtHandler.setPickerList("currentViewContextNameList", contexts)
        var host = createRendered(hostComponent, { width: hostWidth || 900 })
        var bar = host.bar
        for (var key in (properties || {}))
            bar[key] = properties[key]
        ;[pickerSpy, leftSpy, rightSpy].forEach(function(spy) {
            spy.target = bar
            spy.clear()
        })
        wait(20)
        QtHandler.clear()
        return bar
    }

    function callNames() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function repeater(bar) {
        return part(bar, "scopeFieldSelectionRepeater")
    }

    function entryTexts(bar) {
        var texts = []
        for (var i = 0; i < repeater(bar).count; ++i)
            texts.push(repeater(bar).itemAt(i).text)
        return texts
    }

    // The positions of the marked entries.
    function marked(bar) {
        var rows = []
        for (var i = 0; i < repeater(bar).count; ++i) {
            if (repeater(bar).itemAt(i).selected)
                rows.push(i)
        }
        return rows
    }

    // The row places new entries when the window next renders.
    function reload(bar) {
        part(bar, "scopeFieldFrame").reloadSelectionOptions()
        var entries = repeater(bar)
        tryVerify(function() { return entries.count < 2 || entries.itemAt(entries.count - 1).x > 0 })
    }

    function kinds(bar) {
        return [part(bar, "scopeSelectorButtonProjects").selected, part(bar, "scopeSelectorButtonContexts").selected]
    }

    function leftOf(bar, name) {
        return part(bar, name).mapToItem(bar, 0, 0).x
    }

    function rightOf(bar, name) {
        return leftOf(bar, name) + part(bar, name).width
    }

    // --------------------------------------------------------------- layout

    // Around both thresholds at the scales 1 and 1.5: the scope field shows
    // only strictly above 600 × s, the toggle labels strictly above 320 × s.
    function test_layout_data() {
        var rows = []
        ;[1, 1.5].forEach(function(scale) {
            [["windows", 600, false, true], ["windows", 601, true, true], ["windows", 320, false, false],
             ["windows", 321, false, true], ["android", 600, false, true], ["android", 601, true, true],
             ["android", 320, false, false]].forEach(function(row) {
                rows.push({ tag: row[0] + " " + row[1] + " × s at S " + scale, platform: row[0], scale: scale,
                            width: Math.round(row[1] * scale), scope: row[2], labels: row[3] })
            })
        })
        return rows
    }

    function test_layout(data) {
        var bar = createBar(data.platform, { pixelScaleFactor: data.scale, enableLibrarySidebarToggle: true },
                            data.width)
        var s = data.scale
        var mobile = data.platform === "android"
        compare(bar.displayScopeSection, data.scope)
        compare(part(bar, "scopeFieldFrame").visible, data.scope)
        compare(part(bar, "leftSideBarToggleLabel").visible, data.labels, "library label")
        compare(part(bar, "rightSideBarToggleLabel").visible, data.labels && !mobile, "calendar label")
        compare(part(bar, "rightSideBarToggleButton").visible, !mobile)

        var frame = part(bar, "searchFieldFrame")
        compare(frame.visible, mobile)
        // At the right end, before the calendar toggle where it shows.
        var rightEnd = mobile ? data.width - 12 * s : leftOf(bar, "rightSideBarToggleDiv") - 4 * s
        fuzzyCompare(rightOf(bar, "searchFieldFrame"), rightEnd, 0.01, "search frame's right edge")
        if (data.scope)
            fuzzyCompare(frame.width, 180 * s, 0.01, "fixed width")
        else if (mobile)
            fuzzyCompare(leftOf(bar, "searchFieldFrame"), 4 * s, 0.01, "from the header's left")
        else
            fuzzyCompare(leftOf(bar, "searchFieldFrame"), rightOf(bar, "leftSideBarToggleDiv") + 4 * s, 0.01,
                         "from the divider")
        // Also before the hidden frame of the desktop.
        if (data.scope)
            fuzzyCompare(rightOf(bar, "scopeFieldFrame"), leftOf(bar, "searchFieldFrame") - 4 * s, 0.01,
                         "scope field's right edge")
    }

    // A wide search frame handed back to a narrow bar spans it again.
    function test_layoutFollowsTheWidth() {
        var bar = createBar("android", {}, 900)
        var host = bar.parent
        host.width = 500
        compare(leftOf(bar, "searchFieldFrame"), 4)
        compare(rightOf(bar, "searchFieldFrame"), 488)
        host.width = 900
        compare(part(bar, "searchFieldFrame").width, 180)
        compare(rightOf(bar, "scopeFieldFrame"), 900 - 12 - 180 - 4)
    }

    function test_fieldHeight_data() {
        return [
            { tag: "touch", touch: true, desktop: true, height: 31 },
            { tag: "desktop", touch: false, desktop: true, height: 19 },
            { tag: "neither", touch: false, desktop: false, height: 23 },
            { tag: "touch at 1.5", touch: true, desktop: false, scale: 1.5, height: 46.5 }
        ]
    }

    function test_fieldHeight(data) {
        var bar = createBar("android", { optimizeForTouch: data.touch, desktopStyle: data.desktop,
                                         pixelScaleFactor: data.scale || 1 }, 1300)
        compare(part(bar, "scopeFieldFrame").height, data.height)
        compare(part(bar, "searchFieldFrame").height, data.height)
    }

    // ------------------------------------------------------ kinds and entries

    function test_startsWithProjectsAndNoEntries() {
        var bar = createBar()
        compare(kinds(bar), [true, false])
        compare(part(bar, "scopeFieldSelectionRow").selectionIndex, 0)
        compare(repeater(bar).count, 0)
    }

    // The kind is only recorded; the mark stays at its position until the
    // controller's next call.
    function test_switchingTheKind() {
        var bar = createBar()
        var field = part(bar, "scopeFieldFrame")
        field.reloadSelectionOptions()
        field.setCurrentScopeFilter(0, 2)
        compare(entryTexts(bar), projects)
        compare(marked(bar), [2])
        QtHandler.clear()

        mouseClick(part(bar, "scopeSelectorButtonContexts"))
        compare(kinds(bar), [false, true])
        compare(callNames(), ["setCurrentFilterSelector(1)", "currentViewContextNameList"])
        compare(entryTexts(bar), contexts)
        compare(marked(bar), [2], "the old position")

        field.setCurrentScopeFilter(1, 3)
        compare(marked(bar), [3])
        QtHandler.clear()
        mouseClick(part(bar, "scopeSelectorButtonProjects"))
        compare(kinds(bar), [true, false])
        compare(callNames(), ["setCurrentFilterSelector(0)", "currentViewProjectNameList"])
        compare(entryTexts(bar), projects)
    }

    function test_entryClick_data() {
        return [
            { tag: "projects", selector: 0, entry: 1, calls: ["filterProjectByNameList(1)"] },
            { tag: "projects' All", selector: 0, entry: 0, calls: ["filterProjectByNameList(0)"] },
            { tag: "contexts' None", selector: 1, entry: 1, calls: ["filterContextByNameList(1)"] },
            { tag: "contexts", selector: 1, entry: 3, calls: ["filterContextByNameList(3)"] },
            { tag: "no kind", selector: 2, entry: 1, calls: [] }
        ]
    }

    function test_entryClick(data) {
        var bar = createBar()
        var field = part(bar, "scopeFieldFrame")
        field.setCurrentScopeFilter(data.selector === 2 ? 0 : data.selector, -1)
        reload(bar)
        field.setCurrentScopeFilter(data.selector, -1)
        QtHandler.clear()
        mouseClick(repeater(bar).itemAt(data.entry))
        compare(callNames(), data.calls)
        compare(part(bar, "scopeFieldSelectionRow").selectionIndex, -1, "the controller marks the entry")
    }

    // Another selector marks no kind and leaves the entries as they are.
    function test_noKindKeepsTheEntries() {
        var bar = createBar()
        var field = part(bar, "scopeFieldFrame")
        field.reloadSelectionOptions()
        field.setCurrentScopeFilter(2, 1)
        compare(kinds(bar), [false, false])
        QtHandler.clear()
        field.reloadSelectionOptions()
        compare(callNames(), [])
        compare(entryTexts(bar), projects)
        compare(marked(bar), [1])
    }

    // After each rebuild the controller reloads the same names and marks the
    // active filter: the clicked entry's own mark must not outlive that.
    function test_controllerMarksAfterTheRebuild_data() {
        return [
            { tag: "All picked, no filter", clicked: 0, index: -1, marked: [] },
            { tag: "entry picked", clicked: 1, index: 1, marked: [1] },
            { tag: "another entry marked", clicked: 1, index: 2, marked: [2] },
            { tag: "outside the list", clicked: 2, index: 7, marked: [] }
        ]
    }

    function test_controllerMarksAfterTheRebuild(data) {
        var bar = createBar()
        var field = part(bar, "scopeFieldFrame")
        field.reloadSelectionOptions()
        field.setCurrentScopeFilter(0, 2)
        reload(bar)
        mouseClick(repeater(bar).itemAt(data.clicked))
        reload(bar)
        field.setCurrentScopeFilter(0, data.index)
        compare(marked(bar), data.marked)
    }

    // ---------------------------------------------------- overflow and picker

    function test_expandMark_data() {
        var many = ["All"]
        for (var i = 0; i < 40; ++i)
            many.push("Project number " + i)
        return [
            { tag: "few entries", names: projects, shown: false },
            { tag: "cut off", names: many, shown: true },
            { tag: "empty", names: [], shown: false }
        ]
    }

    function test_expandMark(data) {
        var bar = createBar()
        QtHandler.setPickerList("currentViewProjectNameList", data.names)
        reload(bar)
        var mark = part(bar, "scopeFieldExpandMenuFrame")
        compare(mark.visible, data.shown)
        compare([mark.width, mark.height], [19, 19])
        var row = part(bar, "scopeFieldSelectionRow")
        verify(rightOf(bar, "scopeFieldSelectionRow") <= leftOf(bar, "scopeFieldExpandMenuFrame") - 4)
        verify(row.clip)

        // The picker area answers also while the mark is hidden.
        var area = part(bar, "scopeFieldPickerArea")
        mouseClick(area, area.width - 2, area.height / 2)
        compare(pickerSpy.count, 1)
    }

    // A list of hundreds of names makes only the entries that reach the
    // row's right edge, and more as the row widens; the names, their order
    // and the positions clicked are those of the whole list.
    function test_onlyEntriesThatCanShowAreMade_data() {
        return [{ tag: "S 1", scale: 1 }, { tag: "S 1.5", scale: 1.5 }]
    }

    function test_onlyEntriesThatCanShowAreMade(data) {
        var many = ["All"]
        for (var i = 0; i < 500; ++i)
            many.push(i % 3 ? "Project " + i : "P" + i)
        var bar = createBar("windows", { pixelScaleFactor: data.scale }, 1000)
        QtHandler.setPickerList("currentViewProjectNameList", many)
        reload(bar)
        var row = part(bar, "scopeFieldSelectionRow")
        var entries = repeater(bar)
        var reachesTheEdge = function() {
            var last = entries.itemAt(entries.count - 1)
            return last.x + last.width > row.width
        }
        tryVerify(reachesTheEdge, 1000, "every entry that shows is made")
        verify(entries.count < 60, entries.count + " entries made")
        compare(entryTexts(bar), many.slice(0, entries.count))
        verify(part(bar, "scopeFieldExpandMenuFrame").visible)

        var before = entries.count
        bar.parent.width = 1400
        tryVerify(function() { return entries.count > before && reachesTheEdge() }, 1000, "the wider row shows more")
        compare(entryTexts(bar), many.slice(0, entries.count))
        verify(part(bar, "scopeFieldExpandMenuFrame").visible)

        var lastWhole = entries.count - 1
        while (entries.itemAt(lastWhole).x + entries.itemAt(lastWhole).width > row.width)
            --lastWhole
        QtHandler.clear()
        mouseClick(entries.itemAt(lastWhole))
        compare(callNames(), ["filterProjectByNameList(" + lastWhole + ")"])

        QtHandler.setPickerList("currentViewProjectNameList", projects)
        reload(bar)
        compare(entryTexts(bar), projects)
        verify(!part(bar, "scopeFieldExpandMenuFrame").visible)
    }

    function test_containerPointsItsPickerAtTheMark_data() {
        return [{ tag: "S 1", scale: 1 }, { tag: "S 1.5", scale: 1.5 }]
    }

    function test_containerPointsItsPickerAtTheMark(data) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        QtHandler.setPickerList("scopePickerList", ["All", "Garden"])
        var root = createItem(containerComponent, { width: 1400, height: 1100 })
        var scopeBar = part(root, "mapExtScopeBar")
        verify(scopeBar.visible)
        scopeBar.showScopePicker()
        var picker = part(root, "scopeBarPicker")
        var taskArea = part(root, "mapBackground")
        verify(picker.visible)
        compare(picker.model, ["All", "Garden"])
        // The picker's anchor is whole pixels.
        fuzzyCompare(picker.pointToX, taskArea.x + scopeBar.scopeButtonInset + scopeBar.scopeButtonWidth / 2, 0.5)
        compare(picker.pointToY, taskArea.y + scopeBar.height)
        fuzzyCompare(scopeBar.scopeButtonInset, leftOf(scopeBar, "scopeFieldExpandMenuFrame"), 1)
        compare(scopeBar.scopeButtonWidth, 19)
    }

    // ------------------------------------------------------------- toggles

    function test_toggleVisibility_data() {
        return [
            { tag: "windows, both on", platform: "windows", library: true, calendar: true },
            { tag: "windows, both off", platform: "windows", library: false, calendar: false },
            { tag: "osx, library only", platform: "osx", library: true, calendar: false },
            { tag: "android, both on", platform: "android", library: true, calendar: true, noCalendar: true },
            { tag: "ios, both off", platform: "ios", library: false, calendar: false }
        ]
    }

    function test_toggleVisibility(data) {
        var bar = createBar(data.platform, { enableLibrarySidebarToggle: data.library,
                                             enableCalendarSidebarToggle: data.calendar })
        var calendar = data.calendar && !data.noCalendar
        compare([part(bar, "leftSideBarToggleButton").visible, part(bar, "leftSideBarToggleDiv").visible],
                [data.library, data.library])
        compare([part(bar, "rightSideBarToggleButton").visible, part(bar, "rightSideBarToggleDiv").visible],
                [calendar, calendar])
        fuzzyCompare(leftOf(bar, "scopeFieldFrame"),
                     data.library ? rightOf(bar, "leftSideBarToggleDiv") + 4 : 12, 0.01)
    }

    function test_libraryToggleDefault_data() {
        return [
            { tag: "windows", platform: "windows", shown: true },
            { tag: "android", platform: "android", shown: false },
            { tag: "ios", platform: "ios", shown: false }
        ]
    }

    function test_libraryToggleDefault(data) {
        compare(createBar(data.platform).enableLibrarySidebarToggle, data.shown)
    }

    function test_toggleClick_data() {
        return [
            { tag: "library", side: "left", spy: leftSpy, call: "toggleSideBarLeftTriggered" },
            { tag: "calendar", side: "right", spy: rightSpy, call: "toggleSideBarRightTriggered" }
        ]
    }

    // Highlighted while pressed; the click reports, asks the controller and
    // clears the highlight. A press that leaves the toggle clears it too.
    function test_toggleClick(data) {
        var bar = createBar("windows", { markerIsWhite: false })
        var toggle = part(bar, data.side + "SideBarToggleButton")
        var highlight = part(bar, data.side + "SideBarBackgroundFrame")
        mousePress(toggle, toggle.width / 2, toggle.height / 2)
        compareColor(highlight.color, "#dddddddd", "pressed")
        compare(callNames(), [])
        mouseRelease(toggle, toggle.width / 2, toggle.height / 2)
        compareColor(highlight.color, "transparent", "clicked")
        compare(callNames(), [data.call])
        compare(data.spy.count, 1)

        mousePress(toggle, toggle.width / 2, toggle.height / 2)
        mouseMove(toggle, toggle.width + 50, toggle.height / 2)
        mouseRelease(toggle, toggle.width + 50, toggle.height / 2)
        compareColor(highlight.color, "transparent", "released outside")
        compare(callNames(), [data.call])
    }

    function test_emptySpotDeselects() {
        var bar = createBar("windows", {}, 500)
        mouseClick(bar, 250, 2)
        compare(callNames(), ["deselectAll"])
    }

    // -------------------------------------------------------------- search

    function test_searchFieldOnlyOnTouchPlatforms_data() {
        return [
            { tag: "windows", platform: "windows", shown: false },
            { tag: "osx", platform: "osx", shown: false },
            { tag: "android", platform: "android", shown: true },
            { tag: "ios", platform: "ios", shown: true },
            { tag: "android, disabled", platform: "android", disabled: true, shown: false }
        ]
    }

    function test_searchFieldOnlyOnTouchPlatforms(data) {
        var bar = createBar(data.platform, { searchFieldTemporaryDisabled: !!data.disabled })
        compare(part(bar, "searchFieldFrame").visible, data.shown)
    }

    function searchBar() {
        var bar = createBar("android", { markerIsWhite: false })
        return { bar: bar, frame: part(bar, "searchFieldFrame"), input: part(bar, "searchFieldInputMobile") }
    }

    function test_activateAndEscape() {
        var s = searchBar()
        compare([s.input.visible, s.input.enabled, s.bar.isSearching], [false, false, false])
        compareColor(s.frame.border.color, "#28252525", "at rest")
        mouseClick(s.frame, s.frame.width / 2, s.frame.height / 2)
        compare([s.input.visible, s.input.enabled, s.input.activeFocus], [true, true, true])
        compare(s.bar.isSearching, true, "a focused field searches")
        compareColor(s.frame.border.color, "#4898e1", "active")
        compare(part(s.bar, "searchFieldPlaceholder").visible, false)

        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(s.bar.searchText, "ab")
        compare(callNames(), ["startSearch", "startSearch"], "one request per keystroke")
        verify(part(s.bar, "searchFieldResetButton").visible)

        keyClick(Qt.Key_Escape)
        compare([s.bar.searchText, s.input.visible, s.input.enabled], ["", false, false])
        compare(callNames(), ["startSearch", "startSearch", "resetSearch"])
        compare(s.bar.isSearching, false)
        compareColor(s.frame.border.color, "#28252525", "left")
    }

    // The last character deleted ends the search in the field only.
    function test_deletingTheLastCharacter() {
        var s = searchBar()
        s.bar.activateSearch()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Backspace)
        compare(callNames(), ["startSearch"])
        compare([s.input.visible, s.input.enabled], [false, false])
    }

    function test_resetArea_data() {
        return [
            { tag: "empty field", text: "", calls: [] },
            { tag: "filled field", text: "milk", calls: ["resetSearch"] }
        ]
    }

    // Also while the clear image is hidden.
    function test_resetArea(data) {
        var s = searchBar()
        s.bar.activateSearch()
        s.input.text = data.text
        QtHandler.clear()
        var area = part(s.bar, "searchFieldResetArea")
        mouseClick(area, area.width - 2, area.height / 2)
        compare(callNames(), data.calls)
        compare([s.input.text, s.input.visible, s.input.enabled], ["", false, false])
    }

    function test_assignedText_data() {
        return [
            { tag: "text", text: "milk", calls: ["startSearch"], searching: true },
            { tag: "empty over a text", before: "milk", text: "", calls: [], searching: false }
        ]
    }

    function test_assignedText(data) {
        var s = searchBar()
        if (data.before)
            s.bar.searchText = data.before
        QtHandler.clear()
        s.bar.searchText = data.text
        compare(callNames(), data.calls)
        compare(s.bar.isSearching, data.searching)
        compare(s.input.visible, data.text !== "")
    }

    // Deactivating takes the focus and keeps the text; the text alone keeps
    // the bar searching.
    function test_deactivateKeepsTheText() {
        var s = searchBar()
        s.bar.activateSearch()
        keyClick(Qt.Key_C)
        s.bar.deactivateSearch()
        compare([s.input.activeFocus, s.input.enabled, s.input.visible], [false, false, false])
        compare(s.bar.searchText, "c")
        compare(s.bar.isSearching, true)
        compareColor(s.frame.border.color, "#28252525")
        s.bar.searchText = ""
        compare(s.bar.isSearching, false)
    }
}
