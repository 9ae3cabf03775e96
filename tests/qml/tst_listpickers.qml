import QtQuick 2.10
import QtTest 1.2
import QtQuick.Controls 2.3

// The text, action, font size and font family lists: their heights by
// platform, scale, pointer and title, what they count again and when, the
// rows a selection shows first, what a click reports, the accessible names
// of their rows and the rows made for what is in view.
DocumentTestCase {
    id: testCase
    name: "ListPickers"
    width: 600
    height: 700

    property var stringComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForStringList.qml")
    property var actionComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForActionList.qml")
    property var fontSizeComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerFontSize.qml")
    property var fontFamilyComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerFontFamily.qml")

    SignalSpy { id: selectionSpy; signalName: "listSelectionChanged" }
    SignalSpy { id: colorSpy; signalName: "colorSelectionChanged" }
    SignalSpy { id: fontSpy }

    readonly property var sortRows: ["Important", "Priority", "Most recent", "Due Next", "Alphabet", "Manual"]
    // A kanban lane's menu: three text rows, three separators, a colour row.
    readonly property var laneRows: [
        { label: "Rename List", action: "RENAME_LIST", option: "" },
        { label: "", action: "-", option: "" },
        { label: "Background Color", action: "COLOR_PICKER", option: "3" },
        { label: "", action: "-", option: "" },
        { label: "Complete all Tasks in List", action: "COMPLETE_ALL", option: "" },
        { label: "", action: "-", option: "" },
        { label: "Delete List", action: "REMOVE_LIST", option: "" }
    ]

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function componentOf(kind) {
        return { string: stringComponent, action: actionComponent, fontSize: fontSizeComponent,
                 fontFamily: fontFamilyComponent }[kind]
    }

    function createPicker(component, platform, properties) {
        compare(component.status, Component.Ready, component.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var props = { width: 280, visible: true }
        for (var name in properties)
            props[name] = properties[name]
        var picker = createItem(component, props)
        verify(waitForRendering(picker))
        selectionSpy.clear()
        selectionSpy.target = picker
        colorSpy.clear()
        colorSpy.target = picker
        return picker
    }

    function rowsOf(picker) {
        return ["pickerForStringListRows_", "pickerForActionListRows_", "pickerFontSizeRows_",
                "pickerFontFamilyRows_"].map(function(name) { return findChild(picker, name) })
                .filter(function(rows) { return rows !== null })[0]
    }

    function rowOf(picker, index) {
        var rows = rowsOf(picker)
        rows.forceLayout()
        var row = rows.itemAtIndex(index)
        verify(row !== null, "no row " + index)
        return row
    }

    // The row's button: an action row holds it beside its colour blocks.
    function buttonOf(picker, index) {
        var row = rowOf(picker, index)
        return findChild(row, "_pickerButton") || row
    }

    function argumentsOf(spy, i) {
        return Array.prototype.slice.call(spy.signalArguments[i])
    }

    function selectedRows(picker, count) {
        var selected = []
        for (var i = 0; i < count; ++i) {
            if (picker.isSelected(i))
                selected.push(i)
        }
        return selected
    }

    function entries(count, separatorAt) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i === separatorAt ? "" : "Entry " + i)
        return list
    }

    // ------------------------------------------------------------- heights

    // Rows by kind, the content frame's and the list's margins, the pointer
    // above or below and the title strip.
    function test_actionListHeight_data() {
        return [
            { tag: "windows: three lines, three separators, a colour row", platform: "windows", s: 1,
              height: 152, rowHeights: [28, 8, 42] },
            { tag: "windows: title strip and a side pointer", platform: "windows", s: 1,
              set: { title: "Swimlane Actions", displayTitle: true, direction: 2 }, height: 180 },
            { tag: "windows at 1.25: whole pixels", platform: "windows", s: 1.25, height: 189,
              rowHeights: [35, 10, 52] },
            { tag: "winrt at 2", platform: "winrt", s: 2, height: 388, rowHeights: [84, 16, 84] },
            { tag: "osx: pointer above", platform: "osx", s: 1, height: 160 },
            { tag: "osx: pointer below", platform: "osx", s: 1, set: { direction: 1 }, height: 160 },
            { tag: "osx: pointer at the side", platform: "osx", s: 1, set: { direction: 3 }, height: 150 },
            { tag: "android: a title, no pointer", platform: "android", s: 1, set: { title: "Lane" }, height: 270 },
            { tag: "android without a title", platform: "android", s: 1, height: 222 },
            { tag: "ios", platform: "ios", s: 1, height: 3 * 42 + 24 + 42 + 4 + 8 + 10 },
            { tag: "no model", platform: "windows", s: 1, model: undefined, height: 0 },
            { tag: "model 0", platform: "windows", s: 1, model: 0, height: 0 },
            { tag: "empty list: its margins", platform: "windows", s: 1, model: [], height: 2 }
        ]
    }

    function test_actionListHeight(data) {
        var props = { pixelScaleFactor: data.s }
        if (!data.hasOwnProperty("model"))
            props.model = laneRows
        else if (data.model !== undefined)
            props.model = data.model
        for (var name in data.set)
            props[name] = data.set[name]
        var picker = createPicker(actionComponent, data.platform, props)
        compare([picker.height, picker.implicitHeight, Math.floor(picker.getHeightFromModel())],
                [data.height, data.height, data.height])
        if (data.rowHeights) {
            compare([picker.lineHeight, picker.separatorHeight, picker.colorPickerHeight], data.rowHeights)
            compare([0, 1, 2].map(function(i) { return rowOf(picker, i).height }), data.rowHeights)
        }
    }

    // Only a new model, title or title switch counts the height again.
    function test_actionListKeepsItsHeight() {
        var picker = createPicker(actionComponent, "osx", { model: laneRows })
        compare(picker.height, 160)
        picker.pixelScaleFactor = 2
        picker.direction = 2
        picker.showHandle = false
        compare(picker.height, 160)
        picker.title = "Lane"
        compare(picker.height, 3 * 48 + 3 * 16 + 84 + 2 * 4 + 2 * 8)
        picker.displayTitle = true
        compare(picker.height, 300 + 48)
        picker.showHandle = true
        picker.direction = 0
        compare(picker.height, 348)
        picker.model = laneRows.slice(0, 1)
        compare(picker.height, 48 + 8 + 16 + 20 + 48)
        // A scale change while it is shown keeps what was counted.
        picker.pixelScaleFactor = 1
        compare(picker.height, 140)
    }

    // lineCount rows of a line each, separators too; margins, pointer and
    // title strip as for the action list.
    function test_stringListHeight_data() {
        return [
            { tag: "windows at 1.5, six lines", platform: "windows", s: 1.5, rows: sortRows, height: 255 },
            { tag: "windows at 1", platform: "windows", s: 1, rows: sortRows, height: 170 },
            { tag: "windows: a title shown by its host", platform: "windows", s: 1, rows: sortRows,
              set: { title: "Auto Sort", displayTitle: true }, height: 198 },
            { tag: "windows: a title alone shows nothing", platform: "windows", s: 1, rows: sortRows,
              set: { title: "Auto Sort" }, height: 170 },
            { tag: "winrt at 2: border and list margin one pixel", platform: "winrt", s: 2, rows: sortRows,
              height: 6 * 84 + 2 },
            { tag: "ios: pointer above", platform: "ios", s: 1, rows: sortRows, height: 6 * 43 + 4 + 8 + 10 },
            { tag: "ios: pointer at the side", platform: "ios", s: 1, rows: sortRows, set: { direction: 2 },
              height: 6 * 43 + 12 },
            { tag: "osx at 1.5", platform: "osx", s: 1.5, rows: sortRows, height: 6 * 36 + 6 + 12 + 15 },
            { tag: "android with a title", platform: "android", s: 1, rows: sortRows, set: { title: "Auto Sort" },
              height: 6 * 48 + 12 + 48 },
            { tag: "android without a title", platform: "android", s: 1, rows: sortRows, height: 300 },
            { tag: "any other platform: no pointer", platform: "linux", s: 1, rows: sortRows, height: 6 * 24 + 12 },
            { tag: "separators count as lines", platform: "windows", s: 1, rows: ["A", "-", "B", ""],
              height: 4 * 28 + 2 },
            { tag: "no model: two lines", platform: "windows", s: 1, height: 58 },
            { tag: "model 0: two lines", platform: "windows", s: 1, rows: 0, height: 58 },
            { tag: "empty list: no lines", platform: "windows", s: 1, rows: [], height: 2 },
            { tag: "lineCount set", platform: "windows", s: 1, rows: sortRows, set: { lineCount: 3 }, height: 86 },
            { tag: "a new scale counts again", platform: "windows", s: 1, rows: sortRows,
              after: { pixelScaleFactor: 1.5 }, height: 255 },
            { tag: "a new model counts again", platform: "windows", s: 1, rows: sortRows,
              after: { model: ["A", "B"] }, height: 58 }
        ]
    }

    function test_stringListHeight(data) {
        var props = { pixelScaleFactor: data.s }
        if (data.rows !== undefined)
            props.model = data.rows
        for (var name in data.set)
            props[name] = data.set[name]
        var picker = createPicker(stringComponent, data.platform, props)
        for (name in data.after)
            picker[name] = data.after[name]
        compare([picker.height, picker.implicitHeight], [data.height, data.height])
    }

    // The title strip shows on Android without a pointer, or when a host
    // switches it on; the rows start below it.
    function test_titleStrip_data() {
        var rows = []
        ;["string", "action"].forEach(function(kind) {
            rows.push({ tag: kind + " windows", kind: kind, platform: "windows", title: "Sort", shown: false },
                      { tag: kind + " android", kind: kind, platform: "android", title: "Sort", shown: true },
                      { tag: kind + " android, no title", kind: kind, platform: "android", title: "", shown: false },
                      { tag: kind + " android with a pointer", kind: kind, platform: "android", title: "Sort",
                        set: { showHandle: true }, shown: false },
                      { tag: kind + " windows, host switched on", kind: kind, platform: "windows", title: "Sort",
                        set: { displayTitle: true }, shown: true })
        })
        return rows
    }

    function test_titleStrip(data) {
        var props = { title: data.title, model: ["A"] }
        for (var name in data.set)
            props[name] = data.set[name]
        var picker = createPicker(componentOf(data.kind), data.platform, props)
        var strip = part(picker, "popoverTitle_")
        var rows = rowsOf(picker)
        compare([picker.displayTitle, strip.visible], [data.shown, data.shown])
        compare(rows.mapToItem(strip, 0, 0).y > strip.height - 1, data.shown)
        if (data.shown) {
            var label = findChild(strip, "popoverTitleText_")
            compare([label.text, label.height, label.font.pixelSize], [data.title, picker.lineHeight, 13])
        }
    }

    // --------------------------------------------------- platform tables

    function test_platformTables_data() {
        return [
            { tag: "string windows", kind: "string", platform: "windows", s: 1.5, line: 42, label: "#909090",
              margin: 0, fill: "transparent", border: 1.5, listMargin: 1.5 },
            { tag: "string winrt", kind: "string", platform: "winrt", s: 2, line: 84, label: "#909090",
              margin: 0, fill: "white", border: 1, listMargin: 1 },
            { tag: "string osx", kind: "string", platform: "osx", s: 1, line: 24, label: "#bab9c0",
              margin: 2, fill: "transparent", border: 0, listMargin: 4 },
            { tag: "string ios", kind: "string", platform: "ios", s: 1, line: 43, label: "#909090",
              margin: 2, fill: "transparent", border: 0, listMargin: 4 },
            { tag: "string android", kind: "string", platform: "android", s: 1, line: 48, label: "#757575",
              margin: 2, fill: "white", border: 0, listMargin: 4 },
            { tag: "action winrt", kind: "action", platform: "winrt", s: 2, line: 84, label: "#909090",
              margin: 0, fill: "white", border: 2, listMargin: 2 },
            { tag: "action ios", kind: "action", platform: "ios", s: 1, line: 42, label: "#909090",
              margin: 2, fill: "transparent", border: 0, listMargin: 4 },
            { tag: "action linux", kind: "action", platform: "linux", s: 2, line: 48, label: "#909090",
              margin: 4, fill: "transparent", border: 0, listMargin: 8 },
            { tag: "font size windows at 1.5", kind: "fontSize", platform: "windows", s: 1.5, line: 36,
              margin: 0, fill: "transparent", border: 1.5, listMargin: 1.5 },
            { tag: "font size osx", kind: "fontSize", platform: "osx", s: 1, line: 24,
              margin: 2, fill: "transparent", border: 0, listMargin: 4 },
            { tag: "font size ios", kind: "fontSize", platform: "ios", s: 1, line: 43,
              margin: 2, fill: "transparent", border: 0, listMargin: 4 },
            { tag: "font size android", kind: "fontSize", platform: "android", s: 1, line: 48,
              margin: 2, fill: "white", border: 0, listMargin: 4 },
            { tag: "font family winrt", kind: "fontFamily", platform: "winrt", s: 1, line: 42,
              margin: 0, fill: "white", border: 1, listMargin: 1 }
        ]
    }

    function test_platformTables(data) {
        var picker = createPicker(componentOf(data.kind), data.platform,
                                  { pixelScaleFactor: data.s, model: ["A", "B"], height: 200 })
        var frame = part(picker, "contentFrame_")
        var rows = rowsOf(picker)
        compare(picker.lineHeight, data.line)
        if (data.label)
            compareColor(picker.labelColor, data.label)
        compareColor(frame.color, data.fill)
        compareColor(frame.border.color, "#666666")
        compare([frame.frameMargin, frame.border.width, frame.listMargin], [data.margin, data.border, data.listMargin])
        var inFrame = rows.mapToItem(frame, 0, 0)
        compare([inFrame.x, rows.width], [data.listMargin, frame.width - 2 * data.listMargin])
        compare(rowOf(picker, 0).height, data.line)
    }

    // ------------------------------------------------------------ selection

    // The chosen row shows first unless it is among the last six rows (five
    // in the font lists); every row counts a line high.
    function test_setSelectedForIndex_data() {
        return [
            { tag: "string: 10 rows, 8", kind: "string", rows: entries(10), set: { lineCount: 5 }, index: 8, top: 4 },
            { tag: "string: 10 rows, 2", kind: "string", rows: entries(10), set: { lineCount: 5 }, index: 2, top: 2 },
            { tag: "string: 4 rows, 3", kind: "string", rows: entries(4), set: { lineCount: 4 }, index: 3, top: 0 },
            { tag: "string: a separator above", kind: "string", rows: entries(10, 1), set: { lineCount: 5 },
              index: 3, top: 3 },
            { tag: "action: 10 rows, 8", kind: "action", rows: entries(10), set: { height: 160 }, index: 8, top: 4 },
            { tag: "action: 6 rows, 3", kind: "action", rows: entries(6), set: { height: 180 }, index: 3, top: 0 },
            { tag: "action: separators above", kind: "action", rows: entries(10, 0), set: { height: 160 },
              index: 2, top: 2 },
            { tag: "font size: 12 rows, 10", kind: "fontSize", rows: entries(12), set: { height: 100 }, index: 10,
              top: 7 },
            { tag: "font size: 12 rows, 3", kind: "fontSize", rows: entries(12), set: { height: 100 }, index: 3,
              top: 3 },
            { tag: "font size: 5 rows, 4", kind: "fontSize", rows: entries(5), set: { height: 130 }, index: 4, top: 0 },
            { tag: "font family: 12 rows, 10", kind: "fontFamily", rows: entries(12), set: { height: 100 },
              index: 10, top: 7 }
        ]
    }

    function test_setSelectedForIndex(data) {
        var props = { model: data.rows }
        for (var name in data.set)
            props[name] = data.set[name]
        var picker = createPicker(componentOf(data.kind), "windows", props)
        var rows = rowsOf(picker)
        var count = data.rows.length
        qmlTestHarness.traceDocuments(true)
        picker.setSelectedForIndex(data.index)
        verify(waitForRendering(picker))
        var offset = data.top * picker.lineHeight
        compare([rows.contentY, selectedRows(picker, count), buttonOf(picker, data.index).selected],
                [offset, [data.index], true])
        verify(qmlTestHarness.traceLines().indexOf("SCROLL TOP TO " + offset) >= 0)
        // Other rows keep theirs; a row outside the list changes nothing.
        picker.setSelectedForIndex(0)
        ;[-1, count, count + 3, 0.5].forEach(function(index) { picker.setSelectedForIndex(index) })
        compare([rows.contentY, selectedRows(picker, count)], [0, data.index === 0 ? [0] : [0, data.index]])
        picker.resetSelection()
        compare(selectedRows(picker, count), [])
        compare(buttonOf(picker, 0).selected, false)
    }

    // Rows made again after scrolling out keep their selection; a reset
    // reaches them too.
    function test_selectionOutlivesTheRowsInView() {
        var picker = createPicker(stringComponent, "windows", { model: entries(300), lineCount: 4 })
        var rows = rowsOf(picker)
        picker.setSelectedForIndex(1)
        mouseClick(buttonOf(picker, 2))
        picker.setSelectedForIndex(290)
        verify(waitForRendering(picker))
        compare(rows.itemAtIndex(1), null, "row 1 is out of view")
        picker.setSelectedForIndex(0)
        verify(waitForRendering(picker))
        compare([1, 2].map(function(i) { return buttonOf(picker, i).selected }), [true, true])
        picker.setSelectedForIndex(290)
        picker.resetSelection()
        rows.contentY = 0
        verify(waitForRendering(picker))
        compare([0, 1, 2].map(function(i) { return buttonOf(picker, i).selected }), [false, false, false])
        compare(selectedRows(picker, 300), [])
    }

    // A new model makes fresh rows, none selected.
    function test_newModelClearsTheSelection_data() {
        return [{ tag: "string", kind: "string" }, { tag: "action", kind: "action" },
                { tag: "font size", kind: "fontSize" }]
    }

    function test_newModelClearsTheSelection(data) {
        var picker = createPicker(componentOf(data.kind), "windows", { model: sortRows, height: 200 })
        picker.setSelectedForIndex(2)
        mouseClick(buttonOf(picker, 4))
        compare(selectedRows(picker, 6), [2, 4])
        picker.model = sortRows.concat(["Added"])
        compare(selectedRows(picker, 6), [])
        compare(buttonOf(picker, 2).selected, false)
    }

    // ---------------------------------------------------------------- clicks

    // The index counts separators and colour rows; a blank separator takes
    // no click, a "-" row does. Two clicks leave both rows selected.
    function test_actionListClicks() {
        var rows = laneRows.slice()
        rows.splice(5, 1, { label: "-", action: "-", option: "" })
        var picker = createPicker(actionComponent, "windows", { model: rows })
        colorSpy.clear()
        mouseClick(buttonOf(picker, 4))
        compare(argumentsOf(selectionSpy, 0), [4, "Complete all Tasks in List", "COMPLETE_ALL"])
        mouseClick(buttonOf(picker, 1))
        compare(selectionSpy.count, 1, "a blank separator takes no click")
        mouseClick(buttonOf(picker, 5))
        compare(argumentsOf(selectionSpy, 1), [5, "-", "-"])
        compare([rowOf(picker, 5).height, selectedRows(picker, 7)], [8, [4, 5]])
        // The colour blocks report their colour and no row.
        mouseClick(part(rowOf(picker, 2), "colorBlock7"))
        compare([colorSpy.count, colorSpy.signalArguments[0][0], selectionSpy.count], [1, 7, 2])
        verify(!buttonOf(picker, 2).visible)
    }

    // Entries the controller builds (objects with label, action, option)
    // show like literal ones.
    function test_actionListTakesControllerEntries() {
        var entry = Qt.createQmlObject("import com.kandrovell.PickerActionObject 1.0; "
                                       + "PickerActionObject { label: 'Kanban'; action: 'VIEW_KANBAN' }", testCase)
        var picker = createPicker(actionComponent, "windows", { model: [entry] })
        compare(picker.height, 28 + 2)
        mouseClick(buttonOf(picker, 0))
        compare(argumentsOf(selectionSpy, 0), [0, "Kanban", "VIEW_KANBAN"])
        entry.destroy()
    }

    function test_stringListClicks() {
        var picker = createPicker(stringComponent, "windows", { model: ["Name", "", "-", "Manual"] })
        mouseClick(buttonOf(picker, 3))
        mouseClick(buttonOf(picker, 1))
        mouseClick(buttonOf(picker, 2))
        compare(selectionSpy.count, 2)
        compare([argumentsOf(selectionSpy, 0), argumentsOf(selectionSpy, 1)], [[3, "Manual"], [2, "-"]])
        compare([rowOf(picker, 1).height, rowOf(picker, 2).height, selectedRows(picker, 4)], [12, 12, [2, 3]])
    }

    // The font lists report the row's text; an empty row is a full line
    // that takes no click.
    function test_fontListClicks_data() {
        return [{ tag: "size", kind: "fontSize", signal: "fontSizeSelectionChanged" },
                { tag: "family", kind: "fontFamily", signal: "fontFamilySelectionChanged" }]
    }

    function test_fontListClicks(data) {
        var picker = createPicker(componentOf(data.kind), "windows", { model: ["8", "", "-", "12"], height: 160 })
        fontSpy.clear()
        fontSpy.target = picker
        fontSpy.signalName = data.signal
        mouseClick(buttonOf(picker, 3))
        mouseClick(buttonOf(picker, 1))
        mouseClick(buttonOf(picker, 2))
        compare([fontSpy.count, fontSpy.signalArguments[0][0], fontSpy.signalArguments[1][0]], [2, "12", "-"])
        compare([0, 1, 2, 3].map(function(i) { return rowOf(picker, i).height }), [24, 24, 24, 24])
        compare(selectedRows(picker, 4), [2, 3])
        verify(findChild(picker, "popoverTitle_") === null || !findChild(picker, "popoverTitle_").visible)
    }

    // A colour row reports the stored colour once as it is made, while the
    // picker is hidden still; colour 0 or none reports nothing.
    function test_colourRowReportsItsColourWhileMade_data() {
        return [{ tag: "colour 3", option: "3", reports: [3] }, { tag: "colour 0", option: "0", reports: [] },
                { tag: "no colour", option: "", reports: [] }]
    }

    function test_colourRowReportsItsColourWhileMade(data) {
        var picker = createPicker(actionComponent, "windows", { visible: false })
        colorSpy.clear()
        picker.model = [{ label: "Rename List", action: "RENAME_LIST", option: "" },
                        { label: "Background Color", action: "COLOR_PICKER", option: data.option }]
        compare(colorSpy.signalArguments.map(function(args) { return args[0] }), data.reports)
        picker.visible = true
        verify(waitForRendering(picker))
        compare(colorSpy.count, data.reports.length)
        var colours = part(rowOf(picker, 1), "extInspectorMarkerColorPicker")
        compare([colours.itemColor, colours.isEditable, colours.height], [data.reports[0] || 0, true, 20])
    }

    // ---------------------------------------------------------- accessibility

    // Rows are buttons named after their text; empty ones take the next
    // number; pressing one reports it like a click.
    function test_accessibleRows_data() {
        return [{ tag: "string", kind: "string", prefix: "PickerSelectionButtonFor",
                  rows: ["", "Alphabet", ""], reported: [1, "Alphabet"] },
                { tag: "action", kind: "action", prefix: "PickerActionButtonFor",
                  rows: [{ label: "", action: "-" }, { label: "Alphabet", action: "SORT_ALPHA" },
                         { label: "", action: "-" }], reported: [1, "Alphabet", "SORT_ALPHA"] }]
    }

    function test_accessibleRows(data) {
        var picker = createPicker(componentOf(data.kind), "windows", { model: data.rows })
        var names = [0, 1, 2].map(function(i) { return buttonOf(picker, i).Accessible.name })
        compare(names[1], data.prefix + "Alphabet")
        var first = Number(names[0].slice(data.prefix.length))
        compare([names[0], names[2]], [data.prefix + first, data.prefix + (first + 1)])
        compare(buttonOf(picker, 1).Accessible.role, Accessible.Button)
        buttonOf(picker, 1).Accessible.pressAction()
        compare(argumentsOf(selectionSpy, 0), data.reported)
        compare([selectionSpy.count, picker.isSelected(1), buttonOf(picker, 1).selected], [1, false, false])
    }

    // ----------------------------------------------------------- scrolling

    // The list moves up and down only; the scroll bar is on while the
    // platform is not touch-optimised, as here.
    function test_listScrollsVerticallyWithItsBar_data() {
        return [{ tag: "string", kind: "string" }, { tag: "action", kind: "action" },
                { tag: "font size", kind: "fontSize" }, { tag: "font family", kind: "fontFamily" }]
    }

    function test_listScrollsVerticallyWithItsBar(data) {
        var picker = createPicker(componentOf(data.kind), "windows", { model: entries(40), height: 120 })
        var rows = rowsOf(picker)
        var bar = part(picker, "themeGridScrollViewVerticalScrollbar_")
        compare([rows.ScrollBar.vertical, bar.enabled, bar.visible, bar.interactive], [bar, true, true, true])
        verify(picker.flickableItem === undefined || picker.flickableItem === rows)
        rows.contentX = 30
        compare(rows.contentX, 0)
        qmlTestHarness.traceDocuments(true)
        rows.contentY = 50
        verify(qmlTestHarness.traceLines().indexOf("FLICKABLE CONTENTY CHANGED 50") >= 0)
    }

    // ------------------------------------------------------- rows and cost

    // Rows are made for what is in view and a margin, none before a model.
    function test_rowsOnlyForTheView_data() {
        return [{ tag: "string", kind: "string", set: { lineCount: 6 } },
                { tag: "action", kind: "action", set: { height: 186 } },
                { tag: "font family", kind: "fontFamily", set: { height: 160 } }]
    }

    function test_rowsOnlyForTheView(data) {
        var picker = createPicker(componentOf(data.kind), "windows", data.set)
        var rows = rowsOf(picker)
        compare([rows.count, rows.itemAtIndex(0)], [0, null])
        var names = []
        for (var i = 0; i < 1500; ++i)
            names.push("Project " + i)
        picker.model = names
        verify(waitForRendering(picker))
        compare(rows.count, 1500)
        verify(rows.itemAtIndex(0) !== null)
        compare(rows.itemAtIndex(100), null)
        rows.contentY = 1400 * picker.lineHeight
        verify(waitForRendering(picker))
        verify(rows.itemAtIndex(1401) !== null)
        compare(rows.itemAtIndex(0), null)
    }

    // The family list takes the interface scale by default, the size list 1.
    function test_fontListScale_data() {
        return [{ tag: "size", kind: "fontSize", s: 1, line: 24 }, { tag: "family", kind: "fontFamily", s: 1.5, line: 36 }]
    }

    function test_fontListScale(data) {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1.5)
        var picker = createPicker(componentOf(data.kind), "windows", { model: ["A"], height: 160 })
        compare([picker.pixelScaleFactor, picker.lineHeight, picker.height], [data.s, data.line, 160])
    }
}
