import QtQuick 2.10
import QtTest 1.2

// The text and action list pickers: their heights by platform, scale and
// pointer side, the title only on Android, what a click reports and the
// row marks the openers set.
DocumentTestCase {
    id: testCase
    name: "ListPickers"
    width: 600
    height: 700

    property var stringComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForStringList.qml")
    property var actionComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForActionList.qml")

    SignalSpy { id: selectionSpy; signalName: "listSelectionChanged" }
    SignalSpy { id: colorSpy; signalName: "colorSelectionChanged" }

    readonly property var sortRows: ["Important", "Priority", "Most recent", "Due Next", "Alphabet", "Manual"]
    readonly property var laneRows: [
        { label: "Rename List", action: "RENAME_LIST", option: "" },
        { label: "", action: "-", option: "" },
        { label: "Background Color", action: "COLOR_PICKER", option: "3" },
        { label: "-", action: "-", option: "" },
        { label: "Delete List", action: "REMOVE_LIST", option: "" }
    ]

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
        return findChild(picker, "pickerForStringListRows_") || findChild(picker, "pickerForActionListRows_")
    }

    // The middle of row i in the picker's coordinates.
    function rowCentre(picker, i) {
        var rows = rowsOf(picker)
        var top = 0
        var entries = rows.entries(rows.model)
        for (var r = 0; r < i; ++r)
            top += rows.rowHeight(entries[r])
        return rows.mapToItem(picker, rows.width / 2, top + rows.rowHeight(entries[i]) / 2)
    }

    function argumentsOf(spy, i) {
        return Array.prototype.slice.call(spy.signalArguments[i])
    }

    function marks(picker, count) {
        var marked = []
        for (var i = 0; i < count; ++i) {
            if (picker.isSelected(i))
                marked.push(i)
        }
        return marked
    }

    // Line heights by platform; the list's margin (2 S each side) and, with
    // a pointer above or below, the frame's pointer depth (none on Windows,
    // 10 S on iOS). The frame keeps no margin of its own and shows no title.
    function test_textPickerHeight_data() {
        return [
            { tag: "windows S1, 6 rows", platform: "windows", s: 1, rows: sortRows, line: 28, extra: 4 },
            { tag: "windows S1.5, 6 rows", platform: "windows", s: 1.5, rows: sortRows, line: 28, extra: 4 },
            { tag: "windows, pointer on the right side", platform: "windows", s: 1, rows: sortRows, line: 28,
              extra: 4, direction: 2 },
            { tag: "linux: no pointer", platform: "linux", s: 1, rows: sortRows, line: 24, extra: 4 },
            { tag: "ios", platform: "ios", s: 1, rows: sortRows, line: 43, extra: 4 + 10 },
            { tag: "ios, pointer on the right side", platform: "ios", s: 1, rows: sortRows, line: 43, extra: 4,
              direction: 2 },
            { tag: "winrt", platform: "winrt", s: 2, rows: sortRows, line: 42, extra: 4 },
            { tag: "android with a title", platform: "android", s: 1, rows: sortRows, line: 48, extra: 4,
              title: "Auto Sort" },
            { tag: "android without a title", platform: "android", s: 1, rows: sortRows, line: 48, extra: 4 },
            { tag: "separators count as lines", platform: "windows", s: 1, rows: ["A", "-", "B", ""], line: 28,
              extra: 4 },
            { tag: "no model: two lines", platform: "windows", s: 1, line: 28, extra: 4, lines: 2 },
            { tag: "model 0: no lines", platform: "windows", s: 1, rows: 0, line: 28, extra: 4, lines: 0 },
            { tag: "lineCount set", platform: "windows", s: 1, rows: sortRows, line: 28, extra: 4, lines: 3,
              set: { lineCount: 3 } }
        ]
    }

    function test_textPickerHeight(data) {
        var props = { pixelScaleFactor: data.s, direction: data.direction || 0, title: data.title || "" }
        if (data.rows !== undefined)
            props.model = data.rows
        for (var name in data.set)
            props[name] = data.set[name]
        var picker = createPicker(stringComponent, data.platform, props)
        var lines = data.lines !== undefined ? data.lines : data.rows.length
        compare(picker.lineHeight, data.line * data.s)
        compare(picker.height, data.line * data.s * lines + data.extra * data.s)
        compare(picker.displayTitle, data.platform === "android" && !!data.title)
    }

    // A row's height follows its entry; the picker's is the sum of its rows.
    function test_actionPickerHeight_data() {
        return [
            { tag: "windows S1", platform: "windows", s: 1, line: 28, pointer: 0 },
            { tag: "windows S1.5", platform: "windows", s: 1.5, line: 28, pointer: 0 },
            { tag: "linux S2", platform: "linux", s: 2, line: 24, pointer: 0 },
            { tag: "ios S1", platform: "ios", s: 1, line: 43, pointer: 10 },
            { tag: "android with a title", platform: "android", s: 1, line: 48, pointer: 0, title: "Lane" }
        ]
    }

    function test_actionPickerHeight(data) {
        var picker = createPicker(actionComponent, data.platform,
                                  { pixelScaleFactor: data.s, model: laneRows, title: data.title || "" })
        var s = data.s
        var rows = 2 * data.line * s + 2 * 12 * s + 36 * s
        compare(picker.height, rows + 4 * s + data.pointer * s)
        compare(picker.getHeightFromModel(), picker.height)
        // A new model, pointer side or title lays it out again.
        picker.model = laneRows.slice(0, 1)
        compare(picker.height, data.line * s + 4 * s + data.pointer * s)
        picker.direction = 2
        compare(picker.height, data.line * s + 4 * s)
        picker.model = 0
        compare(picker.height, 4 * s)
    }

    function test_textPickerReportsTheClickedRow() {
        var picker = createPicker(stringComponent, "windows", { model: ["Name", "-", "Manual"], height: 200 })
        var cases = [{ row: 0, label: "Name" }, { row: 2, label: "Manual" }, { row: 1, label: "-" }]
        cases.forEach(function(c, i) {
            var point = rowCentre(picker, c.row)
            mouseClick(picker, point.x, point.y)
            compare(selectionSpy.count, i + 1, c.label)
            compare(argumentsOf(selectionSpy, i), [c.row, c.label], c.label)
        })
    }

    function test_actionPickerReportsRowsAndColours() {
        var picker = createPicker(actionComponent, "windows", { model: laneRows })
        var point = rowCentre(picker, 4)
        mouseClick(picker, point.x, point.y)
        compare(argumentsOf(selectionSpy, 0), [4, "Delete List", "REMOVE_LIST"])
        // A separator is a row like the others; its action goes out as it is.
        point = rowCentre(picker, 1)
        mouseClick(picker, point.x, point.y)
        compare(argumentsOf(selectionSpy, 1), [1, "", "-"])
        // The colour row: the option's swatch is marked, a swatch reports its
        // colour id and no row.
        var marked = findChild(picker, "pickerEntrySwatch_3")
        var other = findChild(picker, "pickerEntrySwatch_7")
        verify(marked.border.width > other.border.width)
        mouseClick(other)
        compare([colorSpy.count, colorSpy.signalArguments[0][0], selectionSpy.count], [1, 7, 2])
        mouseClick(findChild(picker, "pickerEntrySwatch_0"))
        compare(colorSpy.signalArguments[1][0], 0)
    }

    // Entries the controller builds (objects with label, action, option)
    // show like literal ones.
    function test_actionPickerTakesControllerEntries() {
        var entry = Qt.createQmlObject("import com.kandrovell.PickerActionObject 1.0; "
                                       + "PickerActionObject { label: 'Kanban'; action: 'VIEW_KANBAN' }", testCase)
        var picker = createPicker(actionComponent, "windows", { model: [entry] })
        compare(picker.height, 28 + 4)
        var point = rowCentre(picker, 0)
        mouseClick(picker, point.x, point.y)
        compare(argumentsOf(selectionSpy, 0), [0, "Kanban", "VIEW_KANBAN"])
        entry.destroy()
    }

    function test_marks_data() {
        return [{ tag: "text picker", component: stringComponent, rows: sortRows },
                { tag: "action picker", component: actionComponent, rows: laneRows }]
    }

    function test_marks(data) {
        var picker = createPicker(data.component, "windows", { model: data.rows })
        var count = data.rows.length
        compare(marks(picker, count), [])
        picker.setSelectedForIndex(2)
        picker.setSelectedForIndex(4)
        compare(marks(picker, count), [2, 4])
        // Indexes outside the rows mark nothing.
        picker.setSelectedForIndex(-1)
        picker.setSelectedForIndex(count)
        compare(marks(picker, count), [2, 4])
        picker.resetSelection()
        compare(marks(picker, count), [])
        picker.setSelectedForIndex(0)
        compare(marks(picker, count), [0])
    }

    // A short picker scrolls a marked row into view.
    function test_markedRowScrollsIntoView() {
        var picker = createPicker(stringComponent, "windows", { model: sortRows, lineCount: 2 })
        var rows = rowsOf(picker)
        compare(rows.contentY, 0)
        picker.setSelectedForIndex(5)
        verify(rows.contentY >= 5 * 28 - rows.height + 28 - 1, "contentY " + rows.contentY)
        var mark = findChild(rows.itemAtIndex(5), "pickerEntryMark_")
        verify(mark.visible)
    }
}
