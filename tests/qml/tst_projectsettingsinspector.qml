import QtQuick 2.10
import QtTest 1.2

// The project settings inspector as the scene controller fills it: its
// look on each platform and scale, what a fill shows, what of the header
// reaches the controller, and how its rows scroll.
DocumentTestCase {
    id: testCase
    name: "ProjectSettingsInspector"
    width: 400
    height: 600

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")
    property int wheelsBehind: 0

    // Whatever lies behind the inspector; a wheel turn that reached it
    // would scroll the task view.
    MouseArea {
        id: behind
        anchors.fill: parent
        onWheel: ++testCase.wheelsBehind
    }

    // Takes the focus away from the title, as a click on another control
    // would.
    Rectangle {
        id: elsewhere
        width: 10
        height: 10
    }

    // Rows tall enough to scroll, standing in for those of the column.
    Component {
        id: tallRowComponent
        Item {
            width: parent ? parent.width : 0
            height: 2000
        }
    }

    function createInspector(platform, properties) {
        if (platform)
            qmlTestHarness.usePlatform(platform)
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        var values = { width: 380, height: 500 }
        for (var name in properties)
            values[name] = properties[name]
        testCase.wheelsBehind = 0
        return createRendered(inspectorComponent, values)
    }

    // The controller's fill, in its order.
    function fill(inspector, values) {
        inspector.itemIsLoading = true
        for (var name in values)
            inspector[name] = values[name]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    // Project P1, "Garden", filled and with the call records cleared.
    function createWithProject(platform, properties) {
        var inspector = createInspector(platform, properties)
        fill(inspector, { projectUID: "P1", projectTitle: "Garden" })
        QtHandler.clear()
        return inspector
    }

    function createScrolling(platform) {
        var inspector = createWithProject(platform, { height: 300 })
        createTemporaryObject(tallRowComponent, part(inspector, "extInspectorTaskDetailsColumn"))
        verify(waitForRendering(inspector))
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function clickTitle(inspector) {
        var preview = part(inspector, "textPreview")
        mouseClick(preview, 10, preview.height / 2)
    }

    function typeAtTheEnd(text) {
        keyClick(Qt.Key_End)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function selectedTabLabel(inspector) {
        var tabs = part(inspector, "extInspectorTypePicker")
        return findChild(part(tabs, "segment_" + tabs.segmentSelected), "label").text
    }

    // ---------------------------------------------------------- look

    function test_metricsFollowPlatformAndScale_data() {
        // Per platform: label line, section spacer, picker button; title,
        // picker button, label and info fonts over the base size.
        var columns = {
            windows: [32, 24, 20, 4, 2, 0, -3],
            winrt: [38, 24, 28, 4, 2, 2, -3],
            android: [48, 32, 32, 6, 2, 5, 2],
            ios: [48, 32, 32, 6, 5, 5, 2]
        }
        var rows = []
        ;[1, 2].forEach(function(scale) {
            for (var platform in columns) {
                var c = columns[platform]
                var base = 13 * scale
                rows.push({ tag: platform + " at " + scale, platform: platform, scale: scale, expected: {
                    layoutFontBaseSize: base, labelLineHeight: c[0] * scale, sectionSpacerHeight: c[1] * scale,
                    pickerButtonSize: c[2] * scale, pickerButtonRadius: 0, titleFontSize: base + c[3] * scale,
                    pickerButtonFontSize: base + c[4] * scale, labelFontSize: base + c[5] * scale,
                    labelDetailsFontSize: base - scale, labelInfoFontSize: base + c[6] * scale,
                    runsOnDesktop: platform !== "android" && platform !== "ios" } })
            }
        })
        return rows
    }

    function test_metricsFollowPlatformAndScale(data) {
        var inspector = createInspector(data.platform, { pixelScaleFactor: data.scale })
        for (var name in data.expected)
            compare(inspector[name], data.expected[name], name)
        var fonts = { titleFont: "titleFontSize", pickerButtonFont: "pickerButtonFontSize", labelFont: "labelFontSize",
                      labelDetailsFont: "labelDetailsFontSize", labelInfoFont: "labelInfoFontSize" }
        for (var font in fonts)
            compare(inspector[font].pixelSize, inspector[fonts[font]], font)
        compare(part(inspector, "extInspectorType").height, inspector.labelLineHeight)
        compare(part(inspector, "extInspectorFirstSectionSpacer").height, inspector.sectionSpacerHeight)
        var title = part(inspector, "extInspectorTitleInput")
        compare(title.font.pixelSize, inspector.titleFontSize)
        compare(part(inspector, "extInspectorHeader").height,
                title.height + inspector.labelLineHeight + 2 * data.scale)
    }

    function test_hidpiSwitchesAtOnePointOne_data() {
        return [{ tag: "1", scale: 1, hidpi: "" }, { tag: "1.09", scale: 1.09, hidpi: "" },
                { tag: "1.1", scale: 1.1, hidpi: "@2x" }, { tag: "2", scale: 2, hidpi: "@2x" }]
    }

    function test_hidpiSwitchesAtOnePointOne(data) {
        compare(createInspector(null, { pixelScaleFactor: data.scale }).hidpi, data.hidpi)
    }

    function test_theDarkStyleFlipsEveryColourAtOnce() {
        var inspector = createInspector()
        var light = { activatedTextColor: "black", deactivatedTextColor: "#9a9a9a", divisionLineColor: "#c8c7cc",
                      labelLineBackgroundColor: "#a2ffffff", titleInputBackgroundColor: "#a2ffffff",
                      titleInputLabelColor: "black", markerActiveColor: "#4d9ade" }
        var dark = { activatedTextColor: "white", deactivatedTextColor: "#d0ffffff", divisionLineColor: "#252525",
                     labelLineBackgroundColor: "#a2000000", titleInputBackgroundColor: "#a2000000",
                     titleInputLabelColor: "white", markerActiveColor: "#4d9ade" }
        var title = part(inspector, "extInspectorTitleInput")
        ;[light, dark, light].forEach(function(colours, i) {
            inspector.inspectorDarkUIStyle = i === 1
            for (var name in colours)
                compareColor(inspector[name], colours[name], name + (i === 1 ? " dark" : " light"))
            compareColor(title.backgroundColor, colours.labelLineBackgroundColor, "title background")
            compareColor(title.labelColor, colours.titleInputLabelColor, "title label")
            compareColor(part(inspector, "extInspectorType").color, colours.labelLineBackgroundColor, "tab row")
            compareColor(part(inspector, "extInspectorTypePicker").textColor, colours.activatedTextColor, "tabs")
            compareColor(part(inspector, "extInspectorHeaderSeparator").color, colours.divisionLineColor, "separator")
            compareColor(part(inspector, "extInspectorFirstSectionLine").color, colours.divisionLineColor, "divider")
        })
    }

    // ------------------------------------------------------- loading

    function test_theFillStoresNothingAndShowsTheHeader() {
        var inspector = createInspector()
        qmlTestHarness.traceDocuments(true)
        fill(inspector, { projectUID: "P1", projectTitle: "<b>Garden</b>", projectIsFlagged: 1, projectCategory: 2,
                          projectRunStatus: 3 })
        compare(recorded(), [], "the controls the fill sets store nothing")
        var title = part(inspector, "extInspectorTitleInput")
        compare([title.itemTitle, title.defaultText, title.itemIsFlagged], ["<b>Garden</b>", "<b>Garden</b>", true])
        compare(part(inspector, "textPreview").textFormat, Text.PlainText)
        compare(selectedTabLabel(inspector), "Meeting")
        verify(qmlTestHarness.traceLines().indexOf("mapExtProjectSettingsInspector initUIFromValues: 3") >= 0)
    }

    function test_onlyBitZeroFlags_data() {
        return [{ tag: "0", flag: 0, shown: false }, { tag: "1", flag: 1, shown: true },
                { tag: "2", flag: 2, shown: false }, { tag: "3", flag: 3, shown: true }]
    }

    function test_onlyBitZeroFlags(data) {
        var inspector = createInspector()
        fill(inspector, { projectUID: "P1", projectIsFlagged: data.flag })
        compare(part(inspector, "extInspectorTitleInput").itemIsFlagged, data.shown)
    }

    // A project without a flag or a category, filled after a flagged folder,
    // shows neither of the folder's.
    function test_aProjectWithoutFlagOrCategoryAfterAFlaggedFolder() {
        var inspector = createInspector()
        fill(inspector, { projectUID: "A", projectTitle: "Folder A", projectIsFlagged: 1, projectCategory: 1 })
        compare(selectedTabLabel(inspector), "Folder")
        fill(inspector, { projectUID: "B", projectTitle: "B", projectIsFlagged: 0, projectCategory: 0 })
        compare(part(inspector, "extInspectorTitleInput").itemIsFlagged, false)
        compare(selectedTabLabel(inspector), "Project")
        compare(inspector.projectCategory, 0)
    }

    // -------------------------------------------------------- header

    function test_aTabStoresTheCategory_data() {
        return [
            { tag: "Folder", category: 0, tab: 1, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setCategoryForProject(P1,1)"], shown: 1 },
            { tag: "Meeting", category: 1, tab: 2, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setCategoryForProject(P1,2)"], shown: 2 },
            { tag: "the selected tab again", category: 1, tab: 1, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setCategoryForProject(P1,1)"], shown: 1 },
            { tag: "while loading", category: 0, tab: 2, loading: true,
              calls: ["endEdit(true)", "closeAllPickers"], shown: 0 }
        ]
    }

    function test_aTabStoresTheCategory(data) {
        var inspector = createInspector()
        fill(inspector, { projectUID: "P1", projectCategory: data.category })
        QtHandler.clear()
        inspector.itemIsLoading = data.loading
        var tabs = part(inspector, "extInspectorTypePicker")
        mouseClick(part(tabs, "segment_" + data.tab))
        compare(recorded(), data.calls)
        compare([tabs.segmentSelected, inspector.projectCategory], [data.shown, data.shown])
    }

    function test_aTitleIsStoredOnlyWhenChanged_data() {
        return [
            { tag: "Return unchanged", typed: "", key: Qt.Key_Return, stored: [], shown: "Garden" },
            { tag: "the same text again", typed: "x\b", key: Qt.Key_Return, stored: [], shown: "Garden" },
            { tag: "a new name", typed: " shed", key: Qt.Key_Return, stored: ["setNameForProject(P1,Garden shed)"],
              shown: "Garden shed" },
            { tag: "Escape", typed: " shed", key: Qt.Key_Escape, stored: [], shown: "Garden" }
        ]
    }

    function test_aTitleIsStoredOnlyWhenChanged(data) {
        var inspector = createWithProject()
        clickTitle(inspector)
        compare(inspector.isEditing, true)
        keyClick(Qt.Key_End)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i] === "\b" ? Qt.Key_Backspace : data.typed[i])
        keyClick(data.key)
        compare(inspector.isEditing, false)
        compare(recorded().filter(function(call) { return call.indexOf("setNameForProject") === 0 }), data.stored)
        compare(part(inspector, "extInspectorTitleInput").itemTitle, data.shown)
        compare(inspector.projectTitle, "Garden", "the stored name comes back with the next fill")
    }

    function test_theFlagIsStoredAfterTheEditsEnd_data() {
        return [
            { tag: "loaded", loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setFlaggedForProject(P1,true)"] },
            { tag: "while loading", loading: true, calls: ["endEdit(true)", "closeAllPickers"] }
        ]
    }

    function test_theFlagIsStoredAfterTheEditsEnd(data) {
        var inspector = createWithProject()
        inspector.itemIsLoading = data.loading
        mouseClick(part(inspector, "itemFlaggedMouseArea"))
        compare(recorded(), data.calls)
        compare(part(inspector, "extInspectorTitleInput").itemIsFlagged, true)
    }

    function test_reviewingEndsOnlyAModifiedTitle_data() {
        return [
            { tag: "not edited", edit: false, typed: "", editing: false, stored: [] },
            { tag: "edited, unchanged", edit: true, typed: "", editing: true, stored: [] },
            { tag: "edited and changed", edit: true, typed: "s", editing: false,
              stored: ["setNameForProject(P1,Gardens)"] }
        ]
    }

    function test_reviewingEndsOnlyAModifiedTitle(data) {
        var inspector = createWithProject()
        var title = part(inspector, "extInspectorTitleInput")
        if (data.edit) {
            clickTitle(inspector)
            // A fill marks the field changed; the start of an edit is where
            // the user's changes begin.
            title.isModified = false
            typeAtTheEnd(data.typed)
        }
        QtHandler.clear()
        inspector.reviewAllDataForChanges()
        compare(inspector.isEditing, data.editing)
        compare(recorded().filter(function(call) { return call.indexOf("setNameForProject") === 0 }), data.stored)
    }

    function test_theEditFunctionsActOnTheTitle() {
        var inspector = createWithProject()
        inspector.editTitle()
        compare(inspector.isEditing, true)
        compare(recorded(), ["closeAllPickers"], "starting an edit closes the pickers")
        compare(part(part(inspector, "extInspectorTitleInput"), "itemTitleInput").textField.maximumLength, 255,
                "a name editor")
        inspector.selectAll()
        compare([inspector.hasSelectedText(), inspector.selectedText()], [true, "Garden"])
        inspector.deleteSelectedText()
        inspector.pasteText("Orchard")
        verify(inspector.isUndoAvailable())
        inspector.undo()
        verify(inspector.isRedoAvailable())
        inspector.redo()
        inspector.activateFirstInputOnPanel()
        compare(inspector.isEditing, true)
        inspector.deactivateEdit()
        compare(inspector.isEditing, false)
        compare(recorded().filter(function(call) { return call.indexOf("setNameForProject") === 0 }),
                ["setNameForProject(P1,Orchard)"])
    }

    // ------------------------------------------------ shared handlers

    function test_aChoiceIsStoredThenShown_data() {
        return [
            { tag: "by slot name", loading: false, setter: "setCategoryForProject", value: 2,
              calls: ["endEdit(true)", "closeAllPickers", "setCategoryForProject(P1,2)"], shown: 2 },
            { tag: "by function", loading: false,
              setter: function(value) { QtHandler.setFlaggedForProject("P2", value === 1) },
              value: 1, calls: ["endEdit(true)", "closeAllPickers", "setFlaggedForProject(P2,true)"], shown: 1 },
            { tag: "while loading", loading: true, setter: "setCategoryForProject", value: 2,
              calls: ["endEdit(true)", "closeAllPickers"], shown: 0 }
        ]
    }

    function test_aChoiceIsStoredThenShown(data) {
        var inspector = createWithProject()
        var control = { itemColor: 0 }
        var followed = []
        inspector.itemIsLoading = data.loading
        inspector.storeChoice(control, "itemColor", data.setter, data.value, function(value) {
            followed.push(control.itemColor === value ? "after the control" : "before the control")
        })
        compare(recorded(), data.calls)
        compare(control.itemColor, data.shown)
        compare(followed, data.loading ? [] : ["after the control"])
    }

    function test_anInPlacePickerToggles_data() {
        return [
            { tag: "one button, closed", visible: false, active: undefined, index: undefined,
              open: true, nowActive: undefined },
            { tag: "one button, open", visible: true, active: undefined, index: undefined,
              open: false, nowActive: undefined },
            { tag: "its own button", visible: true, active: 1, index: 1, open: false, nowActive: 1 },
            { tag: "another button while open", visible: true, active: 0, index: 1, open: true, nowActive: 1 },
            { tag: "another button while closed", visible: false, active: 0, index: 1, open: true, nowActive: 1 }
        ]
    }

    function test_anInPlacePickerToggles(data) {
        var inspector = createInspector()
        var row = { inPlacePickerVisible: data.visible, inPlacePickerActive: data.active }
        compare(inspector.toggleInPlacePicker(row, data.index), data.open)
        compare([row.inPlacePickerVisible, row.inPlacePickerActive], [data.open, data.nowActive])
    }

    // -------------------------------------------------------- scroll

    function test_scrollingClosesThePickers_data() {
        return [
            { tag: "wheel", move: function(view) { mouseWheel(view, view.width / 2, view.height / 2, 0, -120) } },
            { tag: "flick", move: function(view) { mouseDrag(view, view.width / 2, view.height - 10, 0, -150) } }
        ]
    }

    function test_scrollingClosesThePickers(data) {
        var inspector = createScrolling()
        var view = part(inspector, "extInspectorScrollView")
        data.move(view)
        tryVerify(function() { return view.contentY > 0 })
        verify(recorded().length > 0 && recorded().every(function(call) { return call === "closeAllPickers" }),
               recorded().join(" "))
        compare(part(inspector, "flickableItemVerticalScrollbar_").position, view.visibleArea.yPosition)
        compare(testCase.wheelsBehind, 0)
    }

    function test_theHandleMovesTheRowsOnlyOnRelease() {
        var inspector = createScrolling()
        var view = part(inspector, "extInspectorScrollView")
        var bar = part(inspector, "flickableItemVerticalScrollbar_")
        compare(bar.size, view.visibleArea.heightRatio)
        qmlTestHarness.traceDocuments(true)
        var x = bar.width / 2
        mousePress(bar, x, 5)
        mouseMove(bar, x, bar.height / 2)
        verify(bar.position > 0, "the handle moved")
        compare(view.contentY, 0, "the rows wait for the release")
        mouseRelease(bar, x, bar.height / 2)
        fuzzyCompare(view.contentY, bar.position * view.contentHeight, 1)
        compare(bar.position, view.visibleArea.yPosition)
        var lines = qmlTestHarness.traceLines()
        verify(lines.some(function(line) { return /^_flickableTarget onPositionChanged SCROLL TO Y \S+ pressed true$/.test(line) }),
               lines.join("\n"))
        verify(lines.some(function(line) { return /^_flickableTarget onPressedChanged SCROLL TO Y \S+ pressed false$/.test(line) }),
               lines.join("\n"))
    }

    function test_mapY2ScrollFollowsTheScrolling() {
        var inspector = createScrolling()
        var view = part(inspector, "extInspectorScrollView")
        var header = part(inspector, "extInspectorHeader")
        compare(view.mapY2Scroll(0), header.height)
        var spacer = part(inspector, "extInspectorFirstSectionLine")
        compare(view.mapY2Scroll(spacer.y), spacer.mapToItem(inspector, 0, 0).y)
        view.contentY = 100
        compare(view.mapY2Scroll(0), header.height - 100)
        compare(view.mapY2Scroll(spacer.y), spacer.mapToItem(inspector, 0, 0).y)
    }

    function test_autoScrollToTopOnlyOnPhonesAndTablets_data() {
        return [
            { tag: "windows", platform: "windows", moves: false },
            { tag: "winrt", platform: "winrt", moves: false },
            { tag: "osx", platform: "osx", moves: false },
            { tag: "android", platform: "android", moves: true },
            { tag: "ios", platform: "ios", moves: true }
        ]
    }

    function test_autoScrollToTopOnlyOnPhonesAndTablets(data) {
        var inspector = createScrolling(data.platform)
        var view = part(inspector, "extInspectorScrollView")
        var row = part(inspector, "extInspectorFirstSectionLine")
        view.autoScrollToTop(row)
        compare(view.contentY, data.moves ? row.y : 0)
    }

    function test_theBackgroundTakesPressAndWheel() {
        var inspector = createWithProject()
        var header = part(inspector, "extInspectorHeader")
        mousePress(header, header.width - 3, 5)
        mouseRelease(header, header.width - 3, 5)
        compare(recorded(), ["saveCachedUpdate", "endEdit(true)", "closeAllPickers"])
        mouseWheel(header, header.width - 3, 5, 0, -120)
        wait(50)
        compare(testCase.wheelsBehind, 0)
    }

    // --------------------------------------------------- status rows

    function test_aStatusRowStoresItsChoice_data() {
        var ends = ["endEdit(true)", "closeAllPickers"]
        return [
            { tag: "On Hold", control: "extInspectorProjectStatusPicker", child: "segment1", property: "segmentSelected",
              values: { projectRunStatus: 0 }, calls: ends.concat(["setRunStatusForProject(P1,1)"]), shown: 1 },
            { tag: "the selected run status again", control: "extInspectorProjectStatusPicker", child: "segment2",
              property: "segmentSelected", values: { projectRunStatus: 2 },
              calls: ends.concat(["setRunStatusForProject(P1,2)"]), shown: 2 },
            { tag: "Red", control: "extInspectorTrafficLightPicker", child: "segment2", property: "segmentSelected",
              values: { projectStatus: 0 }, calls: ends.concat(["setStatusForProject(P1,2)"]), shown: 2 },
            { tag: "the selected light again", control: "extInspectorTrafficLightPicker", child: "segment0",
              property: "segmentSelected", values: { projectStatus: 0 },
              calls: ends.concat(["setStatusForProject(P1,0)"]), shown: 0 },
            { tag: "a colour", control: "extInspectorMarkerColorPicker", child: "colorBlock3", property: "itemColor",
              values: { projectBackgroundColor: 1 }, calls: ends.concat(["setViewSettingsForProject(P1,3)"]), shown: 3 },
            { tag: "the shown colour", control: "extInspectorMarkerColorPicker", child: "colorBlock1",
              property: "itemColor", values: { projectBackgroundColor: 1 }, calls: [], shown: 1 }
        ]
    }

    function test_aStatusRowStoresItsChoice(data) {
        var inspector = createInspector()
        var values = { projectUID: "P1" }
        for (var name in data.values)
            values[name] = data.values[name]
        fill(inspector, values)
        QtHandler.clear()
        var control = part(inspector, data.control)
        mouseClick(part(control, data.child))
        compare(recorded(), data.calls)
        compare(control[data.property], data.shown)
    }

    function test_theRunStatusOffersFourStatesAndTheLightThree() {
        var inspector = createWithProject()
        var status = part(inspector, "extInspectorProjectStatusPicker")
        compare([status.segment0Title, status.segment1Title, status.segment2Title, status.segment3Title],
                ["Active", "On Hold", "Cancelled", "Completed"])
        var light = part(inspector, "extInspectorTrafficLightPicker")
        compare([light.segment0Title, light.segment1Title, light.segment2Title], ["Green", "Yellow", "Red"])
        compare(part(part(inspector, "extInspectorMarkerColorPicker"), "colorBlockRow").children.length >= 10, true)
    }

    // A load with another colour ends the edits and closes the pickers,
    // and stores nothing; a pick back to the loaded colour after another
    // pick is stored.
    function test_aLoadedColourIsNeverStored() {
        var inspector = createInspector()
        fill(inspector, { projectUID: "A", projectBackgroundColor: 2, projectStatus: 1, projectRunStatus: 3 })
        QtHandler.clear()
        fill(inspector, { projectUID: "B", projectBackgroundColor: 5, projectStatus: 1, projectRunStatus: 3 })
        compare(recorded(), ["endEdit(true)", "closeAllPickers"])
        QtHandler.clear()
        fill(inspector, { projectUID: "C", projectBackgroundColor: 5 })
        compare(recorded(), [])
        var colours = part(inspector, "extInspectorMarkerColorPicker")
        mouseClick(part(colours, "colorBlock7"))
        mouseClick(part(colours, "colorBlock5"))
        compare(recorded().filter(function(call) { return call.indexOf("setViewSettingsForProject") === 0 }),
                ["setViewSettingsForProject(C,7)", "setViewSettingsForProject(C,5)"])
    }

    function test_theStatusGroupClosesWithASpacer_data() {
        return [{ tag: "with spacer", enabled: true }, { tag: "without", enabled: false }]
    }

    function test_theStatusGroupClosesWithASpacer(data) {
        var inspector = createWithProject(null, { enableSectionSpacer: data.enabled })
        var rows = ["extInspectorProjectRunStatus", "extInspectorMarkerColor", "extInspectorTrafficLight"]
        rows.forEach(function(name) { compare(part(inspector, name).height, inspector.labelLineHeight, name) })
        compare(part(inspector, "extInspectorStatusSectionSpacer").visible, data.enabled)
        compare(part(inspector, "extInspectorStatusSectionLine").visible, data.enabled)
        var run = part(inspector, "extInspectorProjectRunStatus")
        var light = part(inspector, "extInspectorTrafficLight")
        // Three rows and the two separators between them.
        compare(light.y + light.height - run.y, 3 * inspector.labelLineHeight + 2)
        compare(part(inspector, "extInspectorNote").y - (light.y + light.height),
                data.enabled ? 2 + inspector.sectionSpacerHeight : 1)
    }

    // ----------------------------------------------------------- note

    function test_theNoteRowWithAndWithoutANote_data() {
        var rows = []
        ;[1, 2].forEach(function(scale) {
            rows.push({ tag: "no note at " + scale, scale: scale, note: "", extra: 0, clear: false })
            rows.push({ tag: "a note at " + scale, scale: scale, note: "<p>Seeds <b>first</b></p>", extra: 100,
                        clear: true })
        })
        return rows
    }

    function test_theNoteRowWithAndWithoutANote(data) {
        var inspector = createInspector(null, { pixelScaleFactor: data.scale })
        fill(inspector, { projectUID: "P1", projectHasNote: data.note !== "", projectNote: data.note })
        var s = data.scale
        var row = part(inspector, "extInspectorNote")
        compare(row.height, inspector.labelLineHeight + data.extra * s)
        compare(row.showNotePreview, data.clear)
        var label = part(inspector, "extInspectorNoteLabel")
        compare(label.text, "Note")
        compareColor(label.color, data.clear ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        var frame = part(inspector, "extInspectorNoteLabelFrame")
        var dots = part(inspector, "extInspectorNotePicker")
        var clear = part(inspector, "extInspectorNoteClearPicker")
        compare(clear.visible, data.clear)
        if (data.clear) {
            compare(clear.x + clear.width, frame.width - 8 * s)
            compare(dots.x + dots.width, clear.x - 2 * s)
        } else {
            compare(dots.x + dots.width, frame.width - 8 * s)
        }
        var preview = part(inspector, "extInspectorNotePreview")
        var box = part(inspector, "extInspectorNotePreviewFrame")
        compare(box.visible, data.clear)
        compare(preview.textFormat, Text.RichText)
        compare(preview.text.indexOf("first") >= 0, data.clear)
        if (data.clear) {
            compare(box.height, 92 * s)
            compare([preview.width, preview.height], [(box.width - 16 * s) * 2, (box.height - 8 * s) * 2])
        }
    }

    function test_everyPartOfTheLabelLineOpensTheNote_data() {
        return [{ tag: "label line", name: "extInspectorNoteLabelFrame" },
                { tag: "...", name: "extInspectorNotePicker" },
                { tag: "preview", name: "extInspectorNotePreviewFrame" }]
    }

    function test_everyPartOfTheLabelLineOpensTheNote(data) {
        var inspector = createInspector()
        fill(inspector, { projectUID: "P1", projectHasNote: true, projectNote: "<p>Seeds</p>" })
        QtHandler.clear()
        var target = part(inspector, data.name)
        // The column places the taller row at the next frame.
        verify(waitForRendering(inspector))
        mouseClick(target, data.name === "extInspectorNoteLabelFrame" ? 60 : target.width / 2, target.height / 2)
        compare(recorded(), ["endEdit(true)", "showCommentInspectorForProject(P1)"])
    }

    function test_clearingAsksOnlyForANote_data() {
        return [{ tag: "with a note", note: true, calls: ["endEdit(true)", "clearCommentForProjectOrContext(P1)"] },
                { tag: "without", note: false, calls: ["endEdit(true)"] }]
    }

    function test_clearingAsksOnlyForANote(data) {
        var inspector = createInspector()
        fill(inspector, { projectUID: "P1", projectHasNote: data.note, projectNote: data.note ? "<p>Seeds</p>" : "" })
        QtHandler.clear()
        if (data.note)
            mouseClick(part(inspector, "extInspectorNoteClearPicker"))
        else
            part(inspector, "extInspectorNote").clearNote()
        compare(recorded(), data.calls)
    }

    // After the controller cleared the note, its reload shows one line
    // without "X".
    function test_aClearedNoteReloadsToOneLine() {
        var inspector = createInspector()
        fill(inspector, { projectUID: "P1", projectHasNote: true, projectNote: "<p>Seeds</p>" })
        fill(inspector, { projectUID: "P1", projectHasNote: false, projectNote: "" })
        compare(part(inspector, "extInspectorNote").height, inspector.labelLineHeight)
        compare(part(inspector, "extInspectorNoteClearPicker").visible, false)
        compare(part(inspector, "extInspectorNotePreview").text, "")
    }

    // ------------------------------------------------------- timeline

    function test_theTimelineShowsItsDatesInOrder_data() {
        var review = "1/2/25 9:00 AM", start = "1/3/25 9:00 AM", end = "1/4/25 9:00 AM"
        var cases = [
            { tag: "no dates", dates: ["", "", ""], lines: [] },
            { tag: "end only", dates: ["", "", end], lines: [["End", "End: " + end, 0]] },
            { tag: "review and end", dates: [review, "", end],
              lines: [["NextReview", "Review: " + review, 0], ["End", "End: " + end, 14]] },
            { tag: "all three", dates: [review, start, end],
              lines: [["NextReview", "Review: " + review, 0], ["Start", "Start: " + start, 14], ["End", "End: " + end, 28]] }
        ]
        var rows = []
        ;[1, 2].forEach(function(scale) {
            cases.forEach(function(c) {
                rows.push({ tag: c.tag + " at " + scale, scale: scale, dates: c.dates, lines: c.lines })
            })
        })
        return rows
    }

    function test_theTimelineShowsItsDatesInOrder(data) {
        var inspector = createInspector(null, { pixelScaleFactor: data.scale })
        // A project with every date first: the lines of dates now empty
        // must hide.
        fill(inspector, { projectUID: "A", projectReviewDTS: "x", projectStartDTS: "y", projectEndDTS: "z" })
        fill(inspector, { projectUID: "P1", projectReviewDTS: data.dates[0], projectStartDTS: data.dates[1],
                          projectEndDTS: data.dates[2] })
        var s = data.scale
        var row = part(inspector, "extInspectorTimeline")
        var entries = data.lines.length
        compare(row.timelineEntries, entries)
        compare(row.height, inspector.labelLineHeight + (entries > 0 ? (4 + 14 * entries) * s : 0))
        var label = part(inspector, "extInspectorTimelineLabel")
        compare(label.text, "Timeline")
        compareColor(label.color, entries > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(part(inspector, "extInspectorTimelinePreviewFrame").visible, entries > 0)
        var shown = ["NextReview", "Start", "End"].map(function(name) {
            return part(inspector, "extInspectorTimeline" + name + "PreviewLabel")
        }).filter(function(line) { return line.visible }).map(function(line) {
            return [line.objectName.replace("extInspectorTimeline", "").replace("PreviewLabel", ""), line.text, line.y / s]
        })
        compare(shown, data.lines)
    }

    // A day no page turns the calendar to, set before the steps.
    readonly property var untouched: [2001, 0, 1]

    // Each step is a click on the row, a date button, a day and the
    // calendar's Set, its Remove, a reload with the calendar open, or a
    // change to a folder. day: the day the calendar then selects, month from
    // 0 ("today", or untouched when no page turned it).
    function test_theTimelineCalendarOpensAndCloses_data() {
        var stored = { projectStartDTS: "3/5/24 9:00 AM", projectStartYear: 2024, projectStartMonth: 2,
                       projectStartDay: 5 }
        var ends = ["endEdit(true)"]
        return [
            { tag: "row", values: {}, steps: ["row"], open: true, field: "start_dt", marker: "start",
              day: "today", calls: [] },
            { tag: "row twice", values: {}, steps: ["row", "row"], open: false, field: "start_dt", marker: "",
              day: "today", calls: [] },
            { tag: "start with a date", values: stored, steps: ["start"], open: true, field: "start_dt", marker: "start",
              day: [2024, 2, 5], calls: ends },
            { tag: "start again", values: stored, steps: ["start", "start"], open: false, field: "start_dt",
              marker: "", day: [2024, 2, 5], calls: ends.concat(ends) },
            { tag: "end while start is open", values: stored, steps: ["start", "end"], open: true, field: "end_dt",
              marker: "end", day: "today", calls: ends.concat(ends) },
            { tag: "row after end opens start", values: stored, steps: ["end", "row", "row"], open: true,
              field: "start_dt", marker: "start", day: [2024, 2, 5], calls: ends },
            { tag: "Set", values: {}, steps: ["end", "set"], open: false, field: "end_dt", marker: "",
              day: [2025, 0, 31], calls: ends.concat(["calendarPickerProjectSetDate(end_dt,2025,0,31)"]) },
            { tag: "Remove", values: {}, steps: ["start", "remove"], open: false, field: "start_dt", marker: "",
              day: "today", calls: ends.concat(["calendarPickerProjectClearDate(start_dt)"]) },
            { tag: "reload while open", values: stored, steps: ["end", "reload"], open: true, field: "end_dt",
              marker: "end", day: [2025, 0, 31], calls: ends },
            { tag: "folder", values: {}, steps: ["start", "folder"], open: true, field: "start_dt", marker: "start",
              day: "today", calls: ends, hidden: true }
        ]
    }

    function test_theTimelineCalendarOpensAndCloses(data) {
        // Tall enough for the open calendar's buttons to take clicks.
        var inspector = createInspector(undefined, { height: 900 })
        var values = { projectUID: "P1" }
        for (var name in data.values)
            values[name] = data.values[name]
        fill(inspector, values)
        QtHandler.clear()
        var row = part(inspector, "extInspectorTimeline")
        var calendar = part(inspector, "extInspectorTimelineInPlacePickerCalendar")
        calendar.goToDate(untouched[0], untouched[1], untouched[2])
        var start = part(inspector, "extInspectorStartDatePicker")
        var end = part(inspector, "extInspectorEndDatePicker")
        data.steps.forEach(function(step) {
            if (step === "row")
                mouseClick(part(inspector, "extInspectorTimelineLabel"), 10, 5)
            else if (step === "start" || step === "end")
                mouseClick(step === "start" ? start : end)
            else if (step === "set" || step === "remove") {
                // The open calendar takes its place at the next frame.
                waitForRendering(inspector)
                if (step === "set") {
                    calendar.goToDate(2025, 0, 1)
                    mouseClick(calendarDayCell(calendar, 31, true))
                }
                var button = part(calendar, step === "set" ? "setButton" : "removeButton")
                mouseClick(button, button.width / 2, button.height / 2)
            }
            else if (step === "reload")
                fill(inspector, { projectUID: "P2", projectEndDTS: "1/31/25 9:00 AM", projectEndYear: 2025,
                                  projectEndMonth: 0, projectEndDay: 31 })
            else if (step === "folder")
                fill(inspector, { projectUID: "P1", projectCategory: 1 })
        })
        compare(row.inPlacePickerVisible, data.open)
        compare(calendar.fieldIndex, data.field)
        var hidden = data.hidden === true
        compare(part(inspector, "extInspectorTimelineInPlacePicker").visible, data.open && !hidden)
        var marker = part(inspector, "extInspectorTimelineMarker")
        compare(marker.visible, data.marker !== "" && !hidden)
        if (marker.visible) {
            var button = data.marker === "start" ? start : end
            compare(marker.x + marker.width / 2, button.x + button.width / 2)
            compare(row.height, inspector.labelLineHeight + 220)
        }
        var selected = part(calendar, "datePickerCalendar").selectedDate
        var now = new Date()
        compare([selected.getFullYear(), selected.getMonth(), selected.getDate()],
                data.day === "today" ? [now.getFullYear(), now.getMonth(), now.getDate()] : data.day)
        compare(recorded().filter(function(call) { return call.indexOf("setNameForProject") < 0 }), data.calls)
        compare(row.visible, !hidden)
        ;["extInspectorTimelineSectionTopLine", "extInspectorTimelineSectionSpacer",
          "extInspectorTimelineSectionLine"].forEach(function(name) { compare(part(inspector, name).visible, !hidden, name) })
    }
}
