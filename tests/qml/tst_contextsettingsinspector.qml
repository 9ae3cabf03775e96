import QtQuick 2.10
import QtTest 1.2

// The context settings inspector as the scene controller fills it: its
// look on each platform and scale, what a fill shows, which rows each type
// shows, what of each control reaches the controller, and how synced texts
// from elsewhere are shown.
DocumentTestCase {
    id: testCase
    name: "ContextSettingsInspector"
    width: 400
    height: 800

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml")
    property int wheelsBehind: 0

    // Whatever lies behind the inspector; a wheel turn that reached it
    // would scroll the task view.
    MouseArea {
        anchors.fill: parent
        onWheel: ++testCase.wheelsBehind
    }

    readonly property var fieldRows: [
        ["extInspectorEmail", "Email", "context_adr_email", "adr_email"],
        ["extInspectorAddressTitle", "Alias", "context_adr_acronym", "adr_acronym"],
        ["extInspectorAddressFirstName", "Name", "context_adr_name", "adr_name"],
        ["extInspectorAddressLastName", "Last Name", "context_adr_lastname", "adr_lastname"],
        ["extInspectorAddressPhone", "Phone", "context_adr_phone", "adr_phone"],
        ["extInspectorAddressCompany", "Company", "context_adr_company", "adr_company"],
        ["extInspectorAddressDivision", "Division", "context_adr_division", "adr_division"],
        ["extInspectorAddressTeam", "Team", "context_adr_team", "adr_team"],
        ["extInspectorAddressStreet", "Street", "context_adr_street", "adr_street"],
        ["extInspectorAddressZIP", "ZIP", "context_adr_zip", "adr_zip"],
        ["extInspectorAddressCity", "City", "context_adr_city", "adr_city"],
        ["extInspectorAddressCountry", "Country", "context_adr_country", "adr_country"],
        ["extInspectorMapTitle", "Map", "context_location_name", "location_name"],
        ["extInspectorMapLatitude", "Latitude", "context_latitude", "location_latitude"],
        ["extInspectorMapLongitude", "Longitude", "context_longitude", "location_longitude"]
    ]

    function createInspector(platform, properties) {
        if (platform)
            qmlTestHarness.usePlatform(platform)
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        var values = { width: 380, height: 780 }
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

    // Context C1, "Work", of the given type, filled and with the call
    // records cleared.
    function createWithContext(type, properties) {
        var inspector = createInspector(null, properties)
        fill(inspector, { contextUID: "C1", contextTitle: "Work", contextType: type || 0 })
        verify(waitForRendering(inspector))
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function stores(prefix) {
        return recorded().filter(function(call) { return call.indexOf(prefix) === 0 })
    }

    function typeAtTheEnd(text) {
        keyClick(Qt.Key_End)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i] === "\b" ? Qt.Key_Backspace : text[i])
    }

    function selectedTabLabel(inspector) {
        var tabs = part(inspector, "extInspectorContextTypeSelector")
        return findChild(part(tabs, "segment_" + tabs.segmentSelected), "label").text
    }

    function fieldPreview(inspector, row) {
        return part(part(inspector, row + "Input"), "textPreview")
    }

    // ---------------------------------------------------------- look

    function test_metricsFollowPlatformAndScale_data() {
        // Per platform: label line, section spacer, picker button; title,
        // picker button, label and info fonts over the base size.
        var columns = {
            windows: [32, 24, 20, 4, 2, 0, -3],
            osx: [32, 24, 20, 4, 2, 0, -3],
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
                    labelInfoFontSize: base + c[6] * scale,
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
                      labelInfoFont: "labelInfoFontSize" }
        for (var font in fonts)
            compare(inspector[font].pixelSize, inspector[fonts[font]], font)
        ;["extInspectorContextType", "extInspectorMarkerColor", "extInspectorTrafficLight", "extInspectorNote",
          "extInspectorProject", "extInspectorEmail", "extInspectorCreated"].forEach(function(row) {
            compare(part(inspector, row).height, inspector.labelLineHeight, row)
        })
        compare(part(inspector, "extInspectorFirstSectionSpacer").height, inspector.sectionSpacerHeight)
        compare(part(inspector, "extInspectorNotePicker").width, inspector.pickerButtonSize)
        compare(part(inspector, "extInspectorContextParentPicker").height, inspector.pickerButtonSize)
        compare(part(inspector, "extInspectorEmailLabel").font.pixelSize, inspector.labelFontSize)
        compare(part(inspector, "extInspectorCreatedLabel").font.pixelSize, inspector.labelInfoFontSize)
        var title = part(inspector, "extInspectorTitleInput")
        compare(title.font.pixelSize, inspector.titleFontSize)
        compare(part(inspector, "extInspectorHeader").height,
                title.height + inspector.labelLineHeight + 2 * data.scale)
    }

    function test_hidpiPicksTheIcons_data() {
        return [{ tag: "1", scale: 1, hidpi: "" }, { tag: "1.09", scale: 1.09, hidpi: "" },
                { tag: "1.1", scale: 1.1, hidpi: "@2x" }, { tag: "2", scale: 2, hidpi: "@2x" }]
    }

    function test_hidpiPicksTheIcons(data) {
        var inspector = createInspector(null, { pixelScaleFactor: data.scale, contextType: 1 })
        compare(inspector.hidpi, data.hidpi)
        var icons = findChildrenOfType(part(inspector, "extInspectorTaskDetailsColumn"), "source")
        verify(icons.length >= 8, "every row's icon and the parent button's image")
        icons.forEach(function(icon) {
            compare(icon.status, Image.Ready, icon.source)
            compare(String(icon.source).indexOf("@2x") >= 0, data.hidpi === "@2x", icon.source)
        })
    }

    function test_theDarkStyleFlipsEveryColourAtOnce() {
        var inspector = createWithContext(1)
        var light = { activatedTextColor: "black", deactivatedTextColor: "#9a9a9a", divisionLineColor: "#c8c7cc",
                      labelLineBackgroundColor: "#a2ffffff", titleInputBackgroundColor: "#a2ffffff",
                      titleInputLabelColor: "black" }
        var dark = { activatedTextColor: "white", deactivatedTextColor: "#d0ffffff", divisionLineColor: "#252525",
                     labelLineBackgroundColor: "#a2000000", titleInputBackgroundColor: "#a2000000",
                     titleInputLabelColor: "white" }
        ;[light, dark, light].forEach(function(colours, i) {
            var isDark = i === 1
            inspector.inspectorDarkUIStyle = isDark
            for (var name in colours)
                compareColor(inspector[name], colours[name], name + (isDark ? " dark" : " light"))
            compareColor(part(inspector, "extInspectorContextType").color, colours.labelLineBackgroundColor, "tab row")
            compareColor(part(inspector, "extInspectorContextTypeSelector").textColor, colours.activatedTextColor)
            compareColor(part(inspector, "extInspectorFirstSectionLine").color, colours.divisionLineColor)
            var icons = findChildrenOfType(part(inspector, "extInspectorTaskDetailsColumn"), "source").filter(function(icon) {
                return /\/(email|raci|company|direction|map|kdComment|project)(White)?(@2x)?\.png$/.test(icon.source)
            })
            compare(icons.length, 7, "the rows' seven icons")
            icons.forEach(function(icon) {
                compare(String(icon.source).indexOf("White") >= 0, isDark, icon.source)
                compare(icon.status, Image.Ready, icon.source)
            })
        })
    }

    // Every Image under the root, found by a property only images have.
    function findChildrenOfType(root, property) {
        var found = []
        var visit = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child[property] !== undefined && child.fillMode !== undefined && String(child[property]) !== "")
                    found.push(child)
                visit(child)
            }
        }
        visit(root)
        return found
    }

    // ------------------------------------------------------- loading

    function test_aFillShowsTheRecord_data() {
        return [
            { tag: "generic top level", values: { contextTitle: "Work", contextIsFlagged: 0, contextType: 0,
              contextBackgroundColor: 0, contextStatus: 0, contextHasNote: false, contextNote: "" },
              flagged: false, tab: "Generic", parent: "Top Level Context", note: false },
            { tag: "people under a parent", values: { contextTitle: "Ann", contextIsFlagged: 1, contextType: 1,
              contextParentUID: "P", contextParentTitle: "Team", contextBackgroundColor: 3, contextStatus: 2,
              contextHasNote: true, contextNote: "<p>call back</p>" },
              flagged: true, tab: "People", parent: "Part of Team", note: true },
            { tag: "location, untitled parent, flag 2", values: { contextTitle: "Bern", contextIsFlagged: 2,
              contextType: 2, contextParentUID: "P", contextParentTitle: "", contextBackgroundColor: 9,
              contextStatus: 1, contextHasNote: false, contextNote: "stale" },
              flagged: false, tab: "Location", parent: "Part of ", note: false },
            { tag: "event, flag 3, parent title without uid", values: { contextTitle: "Fair", contextIsFlagged: 3,
              contextType: 3, contextParentUID: "", contextParentTitle: "Team", contextStatus: 0,
              contextHasNote: false, contextNote: "" },
              flagged: true, tab: "Event", parent: "Top Level Context", note: false }
        ]
    }

    function test_aFillShowsTheRecord(data) {
        var inspector = createInspector()
        // The previous context was flagged, with a note and a parent.
        fill(inspector, { contextUID: "C0", contextTitle: "Before", contextIsFlagged: 1, contextHasNote: true,
                          contextNote: "old", contextParentUID: "X", contextParentTitle: "Old" })
        var values = { contextUID: "C1", contextParentUID: "", contextParentTitle: "" }
        for (var name in data.values)
            values[name] = data.values[name]
        fill(inspector, values)
        verify(waitForRendering(inspector))
        var title = part(inspector, "extInspectorTitleInput")
        compare([title.itemTitle, title.defaultText, title.itemIsFlagged],
                [data.values.contextTitle, data.values.contextTitle, data.flagged])
        compare(selectedTabLabel(inspector), data.tab)
        compare(part(inspector, "extInspectorNoteLabel").text, "Note")
        compareColor(part(inspector, "extInspectorNoteLabel").color,
                     data.note ? inspector.activatedTextColor : inspector.deactivatedTextColor)
        compare(part(inspector, "extInspectorNote").showNotePreview, data.note)
        compare(part(inspector, "extInspectorNotePreview").text, data.note ? data.values.contextNote : "")
        compare(part(inspector, "extInspectorNoteClearPicker").visible, data.note)
        compare(part(inspector, "extInspectorMarkerColorPicker").itemColor, data.values.contextBackgroundColor || 0)
        compare(part(inspector, "extInspectorTrafficLightPicker").segmentSelected, data.values.contextStatus)
        compare(part(inspector, "extInspectorContextParentLabel").text, data.parent)
        fieldRows.forEach(function(row) {
            compare(part(inspector, row[0] + "Label").text, row[1])
            compareColor(part(inspector, row[0] + "Label").color, inspector.activatedTextColor, row[0])
        })
        var focused = fieldRows.map(function(row) { return part(inspector, row[0] + "Input") })
                               .concat([title])
                               .filter(function(input) { return part(input, "itemTitleInput").activeFocus })
        compare(focused.length, 0, "no input keeps the focus after a fill")
    }

    function test_theFieldsShowTheirValues() {
        var inspector = createInspector()
        var values = { contextUID: "C1", contextType: 1 }
        fieldRows.forEach(function(row, i) { values[row[2]] = "value " + i })
        values.contextCreatedDTS = "1/2/26 9:30 AM"
        fill(inspector, values)
        verify(waitForRendering(inspector))
        fieldRows.forEach(function(row, i) {
            compare(fieldPreview(inspector, row[0]).text, "value " + i, row[0])
        })
        compare(part(inspector, "extInspectorCreatedLabel").text, "Created: 1/2/26 9:30 AM")
        inspector.contextCreatedDTS = ""
        compare(part(inspector, "extInspectorCreatedLabel").visible, false)
    }

    // ---------------------------------------------------- visibility

    function test_eachTypeShowsItsRows_data() {
        // Rows, section spacers and one-pixel lines shown in the column.
        var rows = []
        ;[true, false].forEach(function(spacers) {
            var shape = [
                { type: 0, shown: 2, rows: 7, spacers: 4, lines: 10 },
                { type: 1, shown: 12, rows: 17, spacers: 6, lines: 22 },
                { type: 2, shown: 9, rows: 14, spacers: 6, lines: 19 },
                { type: 3, shown: 2, rows: 7, spacers: 4, lines: 10 }
            ]
            shape.forEach(function(s) {
                rows.push({ tag: "type " + s.type + (spacers ? "" : " without spacers"), type: s.type,
                            spacers: spacers, rows: s.rows, spacerCount: spacers ? s.spacers : 0,
                            lines: spacers ? s.lines : s.lines - s.spacers })
            })
        })
        return rows
    }

    function test_eachTypeShowsItsRows(data) {
        var inspector = createWithContext(data.type, { enableSectionSpacer: data.spacers })
        var people = [2, 3, 4, 5, 6, 7], address = [8, 9, 10, 11], location = [12, 13, 14]
        fieldRows.forEach(function(row, i) {
            var shown = i < 2 || (people.indexOf(i) >= 0 && data.type === 1)
                    || (address.indexOf(i) >= 0 && (data.type === 1 || data.type === 2))
                    || (location.indexOf(i) >= 0 && data.type === 2)
            compare(part(inspector, row[0]).visible, shown, row[0])
        })
        compare(part(inspector, "extInspectorTaskDetailsColumn").height,
                data.rows * 32 + data.spacerCount * 24 + data.lines)
    }

    function test_aTypeTabShowsItsRowsAtOnce() {
        var inspector = createWithContext(0)
        mouseClick(part(part(inspector, "extInspectorContextTypeSelector"), "segment_1"))
        compare(part(inspector, "extInspectorAddressFirstName").visible, true)
        compare(part(inspector, "extInspectorMapTitle").visible, false)
        mouseClick(part(part(inspector, "extInspectorContextTypeSelector"), "segment_2"))
        compare(part(inspector, "extInspectorAddressFirstName").visible, false)
        compare([part(inspector, "extInspectorAddressStreet").visible, part(inspector, "extInspectorMapTitle").visible],
                [true, true])
        compare(stores("setType"), ["setTypeForContext(C1,1)", "setTypeForContext(C1,2)"])
    }

    // -------------------------------------------------------- header

    function test_aTabStoresTheType_data() {
        return [
            { tag: "People", type: 0, tab: 1, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setTypeForContext(C1,1)"], shown: 1 },
            { tag: "Event", type: 2, tab: 3, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setTypeForContext(C1,3)"], shown: 3 },
            { tag: "the selected tab again", type: 2, tab: 2, loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setTypeForContext(C1,2)"], shown: 2 },
            { tag: "while loading", type: 0, tab: 2, loading: true, calls: ["endEdit(true)", "closeAllPickers"],
              shown: 0 }
        ]
    }

    function test_aTabStoresTheType(data) {
        var inspector = createWithContext(data.type)
        inspector.itemIsLoading = data.loading
        var tabs = part(inspector, "extInspectorContextTypeSelector")
        mouseClick(part(tabs, "segment_" + data.tab))
        compare(recorded(), data.calls)
        compare([tabs.segmentSelected, inspector.contextType], [data.shown, data.shown])
    }

    function test_aNameIsStoredOnlyWhenChanged_data() {
        return [
            { tag: "Return unchanged", typed: "", key: Qt.Key_Return, stored: [] },
            { tag: "the same text again", typed: "x\b", key: Qt.Key_Return, stored: [] },
            { tag: "a new name", typed: " shed", key: Qt.Key_Return, stored: ["setNameForContext(C1,Work shed)"] },
            { tag: "emptied", typed: "\b\b\b\b", key: Qt.Key_Return, stored: ["setNameForContext(C1,)"] },
            { tag: "Escape", typed: " shed", key: Qt.Key_Escape, stored: [] }
        ]
    }

    function test_aNameIsStoredOnlyWhenChanged(data) {
        var inspector = createWithContext(0)
        var title = part(inspector, "extInspectorTitleInput")
        var preview = part(title, "textPreview")
        mouseClick(preview, 10, preview.height / 2)
        compare(inspector.isEditing, true)
        typeAtTheEnd(data.typed)
        keyClick(data.key)
        compare(inspector.isEditing, false)
        compare(stores("setName"), data.stored)
        compare(inspector.contextTitle, "Work", "the loaded name stays until the next fill")
    }

    function test_theFlagIsStoredAfterTheEditsEnd_data() {
        return [
            { tag: "loaded", loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setFlaggedForContext(C1,true)"] },
            { tag: "while loading", loading: true, calls: ["endEdit(true)", "closeAllPickers"] }
        ]
    }

    function test_theFlagIsStoredAfterTheEditsEnd(data) {
        var inspector = createWithContext(0)
        inspector.itemIsLoading = data.loading
        mouseClick(part(inspector, "itemFlaggedMouseArea"))
        compare(recorded(), data.calls)
    }

    function test_theEditFunctionsActOnTheTitle() {
        var inspector = createWithContext(0)
        inspector.editTitle()
        compare(inspector.isEditing, true)
        inspector.selectAll()
        compare([inspector.hasSelectedText(), inspector.selectedText()], [true, "Work"])
        inspector.deleteSelectedText()
        inspector.pasteText("Home")
        verify(inspector.isUndoAvailable())
        inspector.undo()
        verify(inspector.isRedoAvailable())
        inspector.redo()
        inspector.reviewAllDataForChanges()
        compare(inspector.isEditing, false)
        compare(stores("setName"), ["setNameForContext(C1,Home)"])
    }

    // ---------------------------------------------- colour and light

    function test_colourAndLightAreStored_data() {
        return [
            { tag: "colour", part: "colorBlock3", loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setViewSettingsForContext(C1,3)"] },
            { tag: "colour while loading", part: "colorBlock3", loading: true,
              calls: ["endEdit(true)", "closeAllPickers"] },
            { tag: "Red", part: "segment2MouseArea", loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setStatusForContext(C1,2)"] },
            { tag: "Green", part: "segment0MouseArea", loading: false,
              calls: ["endEdit(true)", "closeAllPickers", "setStatusForContext(C1,0)"] },
            { tag: "light while loading", part: "segment2MouseArea", loading: true,
              calls: ["endEdit(true)", "closeAllPickers"] }
        ]
    }

    function test_colourAndLightAreStored(data) {
        var inspector = createWithContext(0)
        fill(inspector, { contextStatus: 1 })
        QtHandler.clear()
        inspector.itemIsLoading = data.loading
        var light = data.part.indexOf("segment") === 0
        var control = part(inspector, light ? "extInspectorTrafficLightPicker" : "extInspectorMarkerColorPicker")
        mouseClick(part(control, data.part))
        compare(recorded(), data.calls)
        if (light)
            compare(control.segmentSelected, data.loading ? 1 : Number(data.part.charAt(7)))
    }

    // A fill that changes the colour ends the edits and closes the pickers,
    // and stores nothing.
    function test_aLoadedColourStoresNothing() {
        var inspector = createWithContext(0)
        fill(inspector, { contextBackgroundColor: 4 })
        compare(recorded(), ["endEdit(true)", "closeAllPickers"])
        compare(part(inspector, "extInspectorMarkerColorPicker").itemColor, 4)
    }

    // ---------------------------------------------------------- rows

    function test_aFieldCommitsAsTyped_data() {
        var rows = []
        var texts = [["apostrophe", "o'brien@x.org"], ["comma", "48,2"], ["emptied", ""]]
        ;[0, 4, 11, 14].forEach(function(index) {
            texts.forEach(function(text) {
                rows.push({ tag: fieldRows[index][0] + " " + text[0], row: fieldRows[index], text: text[1] })
            })
        })
        return rows
    }

    function test_aFieldCommitsAsTyped(data) {
        var inspector = createWithContext(1)
        fill(inspector, { contextType: data.row[2].indexOf("location") >= 0 || data.row[2] === "context_longitude"
                          || data.row[2] === "context_latitude" ? 2 : 1 })
        inspector[data.row[2]] = "old"
        verify(waitForRendering(inspector))
        QtHandler.clear()
        var preview = fieldPreview(inspector, data.row[0])
        mouseClick(preview, 5, preview.height / 2)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.text.length; ++i)
            keyClick(data.text[i])
        keyClick(Qt.Key_Return)
        compare(recorded(), ["endEdit(true)", "closeAllPickers",
                             "setTextFieldForContext(C1," + data.row[3] + "," + data.text + ")"])
        compare(inspector[data.row[2]], data.text)
        compare(preview.text, data.text)
    }

    function test_enteringLeavingOrEscapingAFieldStoresNothing_data() {
        return [{ tag: "enter and leave", typed: "", key: Qt.Key_Return },
                { tag: "Escape after typing", typed: "xyz", key: Qt.Key_Escape }]
    }

    function test_enteringLeavingOrEscapingAFieldStoresNothing(data) {
        var inspector = createWithContext(0)
        fill(inspector, { context_adr_email: "ann@x.org" })
        verify(waitForRendering(inspector))
        QtHandler.clear()
        var input = part(inspector, "extInspectorEmailInput")
        var preview = part(input, "textPreview")
        mouseClick(preview, 5, preview.height / 2)
        verify(input.isEditing)
        typeAtTheEnd(data.typed)
        keyClick(data.key)
        compare(input.isEditing, false)
        compare(stores("setTextField"), [])
        compare(preview.text, "ann@x.org")
        compare(inspector.context_adr_email, "ann@x.org")
    }

    function test_aCommitWhileLoadingStoresNothing() {
        var inspector = createWithContext(0)
        var preview = fieldPreview(inspector, "extInspectorEmail")
        mouseClick(preview, 5, preview.height / 2)
        typeAtTheEnd("new@x.org")
        inspector.itemIsLoading = true
        QtHandler.clear()
        keyClick(Qt.Key_Return)
        compare(recorded(), ["endEdit(true)", "closeAllPickers"])
        compare(inspector.context_adr_email, "")
    }

    function test_aRowStartsItsEdit_data() {
        return [{ tag: "name on click", row: "extInspectorMapTitle", onPress: false },
                { tag: "latitude on click", row: "extInspectorMapLatitude", onPress: false },
                { tag: "longitude on press", row: "extInspectorMapLongitude", onPress: true },
                { tag: "e-mail on click", row: "extInspectorEmail", onPress: false }]
    }

    function test_aRowStartsItsEdit(data) {
        var inspector = createWithContext(2)
        var label = part(inspector, data.row + "Label")
        var input = part(part(inspector, data.row + "Input"), "itemTitleInput")
        mousePress(label, 10, label.height / 2)
        compare(input.isActive, data.onPress, "after the press")
        mouseRelease(label, 10, label.height / 2)
        verify(input.isActive, "after the release")
    }

    // -------------------------------------------------- hostile texts

    function test_syncedTextsShowAsTyped_data() {
        var picture = "<img src=\"" + qmlStandInService.baseUrl + "/p.png\">"
        var lengthy = new Array(5001).join("w")
        return [
            { tag: "markup", text: "<b>Work</b>" },
            { tag: "remote picture", text: picture + "x" },
            { tag: "5,000 characters", text: lengthy }
        ]
    }

    function test_syncedTextsShowAsTyped(data) {
        var inspector = createInspector()
        fill(inspector, { contextUID: "C1", contextTitle: data.text, contextType: 1, contextParentUID: "P",
                          contextParentTitle: data.text, context_adr_email: data.text, context_adr_street: data.text,
                          contextHasNote: true, contextNote: "<p>" + data.text + "</p>" })
        verify(waitForRendering(inspector))
        wait(300)
        var title = part(part(inspector, "extInspectorTitleInput"), "textPreview")
        compare([title.text, title.textFormat], [data.text, Text.PlainText])
        var parent = part(inspector, "extInspectorContextParentLabel")
        compare([parent.text, parent.textFormat], ["Part of " + data.text, Text.PlainText])
        ;["extInspectorEmail", "extInspectorAddressStreet"].forEach(function(row) {
            var preview = fieldPreview(inspector, row)
            compare([preview.text, preview.textFormat], [data.text, Text.PlainText], row)
            compare(part(inspector, row + "Label").textFormat, Text.PlainText)
        })
        compare(part(inspector, "extInspectorNoteLabel").textFormat, Text.PlainText)
        compare(part(inspector, "extInspectorNotePreview").textFormat, Text.RichText)
        compare(qmlStandInService.requests(), [])
    }

    // ------------------------------------------------ note and parent

    function test_theNoteButtons_data() {
        return [
            { tag: "... with a note", note: true, part: "extInspectorNoteDefaultMouseArea",
              calls: ["endEdit(true)", "showCommentInspectorForContext(C1)"] },
            { tag: "... without a note", note: false, part: "extInspectorNoteDefaultMouseArea",
              calls: ["endEdit(true)", "showCommentInspectorForContext(C1)"] },
            { tag: "the label", note: false, part: "extInspectorNoteLabel",
              calls: ["endEdit(true)", "showCommentInspectorForContext(C1)"] },
            { tag: "the preview", note: true, part: "extInspectorNotePreview",
              calls: ["endEdit(true)", "showCommentInspectorForContext(C1)"] },
            { tag: "X", note: true, part: "extInspectorNoteClearDefaultMouseArea",
              calls: ["endEdit(true)", "clearCommentForProjectOrContext(C1)"] }
        ]
    }

    function test_theNoteButtons(data) {
        var inspector = createWithContext(0)
        fill(inspector, { contextHasNote: data.note, contextNote: data.note ? "<p>n</p>" : "" })
        verify(waitForRendering(inspector))
        compare(part(inspector, "extInspectorNoteClearPicker").visible, data.note, "X only with a note")
        QtHandler.clear()
        var target = part(inspector, data.part)
        mouseClick(target, 5, 5)
        compare(recorded(), data.calls)
    }

    function test_theParentPickerReloadsAtEachOpening_data() {
        return [{ tag: "button", part: "extInspectorProjectDefaultMouseArea" },
                { tag: "label frame", part: "extInspectorContextParentLabel" }]
    }

    function test_theParentPickerReloadsAtEachOpening(data) {
        var inspector = createWithContext(0)
        var row = part(inspector, "extInspectorProject")
        var reload = "resetContextModelForSelector(extInspectorContextSettingsParentInPlacePickerSelector,,,false,true)"
        var target = part(inspector, data.part)
        mouseClick(target, 5, 5)
        compare([row.inPlacePickerVisible, row.height], [true, inspector.labelLineHeight + 220])
        compare(recorded(), ["endEdit(true)", reload])
        QtHandler.clear()
        mouseClick(target, 5, 5)
        compare([row.inPlacePickerVisible, row.height], [false, inspector.labelLineHeight])
        compare(recorded(), ["endEdit(true)"], "closing loads nothing")
        QtHandler.clear()
        mouseClick(target, 5, 5)
        compare(recorded(), ["endEdit(true)", reload])
    }

    function test_aPickedParentReloads() {
        var inspector = createWithContext(0)
        mouseClick(part(inspector, "extInspectorProjectDefaultMouseArea"))
        var picker = part(inspector, "extInspectorContextSettingsParentInPlacePickerSelector")
        compare([picker.itemUID, picker.parentUID, picker.processContextParentAssignmentOnTrigger], ["C1", "", true])
        picker.text = "Te"
        QtHandler.clear()
        picker.triggered("P2")
        // The emptied search reloads the list as well.
        var reload = "resetContextModelForSelector(extInspectorContextSettingsParentInPlacePickerSelector,,,false,true)"
        compare(recorded(), ["endEdit(true)", "closeAllPickers", "reloadValuesForContextSettingsInspector", reload,
                             reload])
        compare(picker.text, "")
        compare(part(inspector, "extInspectorProject").inPlacePickerVisible, true, "a pick leaves it open")
        fill(inspector, { contextParentUID: "P2", contextParentTitle: "Team" })
        compare([picker.parentUID, part(inspector, "extInspectorContextParentLabel").text], ["P2", "Part of Team"])
    }

    function test_pickingTheCurrentParentDoesNothing() {
        var inspector = createWithContext(0)
        fill(inspector, { contextParentUID: "P", contextParentTitle: "Team" })
        mouseClick(part(inspector, "extInspectorProjectDefaultMouseArea"))
        var picker = part(inspector, "extInspectorContextSettingsParentInPlacePickerSelector")
        picker.text = "Te"
        QtHandler.clear()
        picker.selectRow(0, "P")
        compare(recorded(), ["endEdit(true)"])
        compare(picker.text, "Te", "the search stays as typed")
    }

    // -------------------------------------------------------- scroll

    function test_aScrollStepClosesThePickers() {
        var inspector = createWithContext(1, { height: 400 })
        var view = part(inspector, "extInspectorScrollView")
        mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
        tryVerify(function() { return view.contentY > 0 })
        verify(recorded().length > 0 && recorded().every(function(call) { return call === "closeAllPickers" }),
               recorded().join(" "))
        compare(part(inspector, "flickableItemVerticalScrollbar_").position, view.visibleArea.yPosition)
        compare(testCase.wheelsBehind, 0)
    }

    function test_theBackgroundTakesPressAndWheel() {
        var inspector = createWithContext(0)
        var header = part(inspector, "extInspectorHeader")
        mousePress(header, header.width - 3, 5)
        mouseRelease(header, header.width - 3, 5)
        compare(recorded(), ["saveCachedUpdate", "endEdit(true)", "closeAllPickers"])
        mouseWheel(header, header.width - 3, 5, 0, -120)
        wait(50)
        compare(testCase.wheelsBehind, 0)
    }

    function test_mapY2ScrollAndAutoScroll_data() {
        return [{ tag: "windows", platform: "windows", moves: false }, { tag: "ios", platform: "ios", moves: true }]
    }

    function test_mapY2ScrollAndAutoScroll(data) {
        var inspector = createInspector(data.platform, { height: 300, contextType: 1 })
        var view = part(inspector, "extInspectorScrollView")
        compare(view.mapY2Scroll(0), part(inspector, "extInspectorHeader").height)
        var row = part(inspector, "extInspectorProject")
        view.autoScrollToTop(row)
        compare(view.contentY, data.moves ? row.y : 0)
    }
}
