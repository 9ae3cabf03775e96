import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

DocumentTestCase {
    id: testCase
    name: "ScopePicker"
    width: 420
    height: 480

    Component { id: picker; AIScopePicker { width: 240; height: 320 } }

    function names(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push("Project " + i)
        return list
    }

    function createPicker(model, properties) {
        qmlTestHarness.setContextProperty("qtScopeModel", model)
        var made = createRendered(picker, properties || {})
        QtHandler.clear()
        return made
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtScopeModel", [])
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        qmlTestHarness.setContextProperty("qtPickerShowHandle", false)
        qmlTestHarness.setContextProperty("qtPickerDirection", 3)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function list(made) {
        return part(made, "themeGridScrollView")
    }

    function row(made, index) {
        var made_ = list(made).itemAtIndex(index)
        verify(made_ !== null, "row " + index + " is not made")
        return made_
    }

    function test_theThirdScopeIsReportedAndStaysMarked() {
        var made = createPicker(["Inbox", "Home", "Work", "Garden"])
        mouseClick(row(made, 2))
        compare(QtHandler.calls(), [{ name: "scopeSelected", args: [2] }])
        verify(row(made, 2).selected)
        mouseClick(row(made, 0))
        verify(row(made, 2).selected)
        verify(row(made, 0).selected)
        verify(!row(made, 1).selected)
        compare(QtHandler.callNames(), ["scopeSelected", "scopeSelected"])
    }

    function test_aMarkOutlivesItsRowScrollingOut() {
        var made = createPicker(names(200))
        var view = list(made)
        mouseClick(row(made, 2))
        view.positionViewAtEnd()
        verify(waitForRendering(made))
        compare(view.itemAtIndex(2), null)
        view.positionViewAtBeginning()
        verify(waitForRendering(made))
        verify(row(made, 2).selected)
        verify(!row(made, 3).selected)
    }

    function test_manyNamesScrollWithRowsNearTheView() {
        var made = createPicker(names(200))
        var view = list(made)
        verify(view.contentHeight >= 200 * 24)
        verify(part(made, "verticalScrollbar_").visible)
        qmlPointerEvents.wheel(view, 50, 50, 0, -240)
        tryVerify(function() { return view.contentY > 0 })
        view.positionViewAtIndex(150, ListView.Beginning)
        verify(waitForRendering(made))
        mouseClick(row(made, 151))
        compare(QtHandler.calls(), [{ name: "scopeSelected", args: [151] }])
        var rows = 0
        for (var i = 0; i < view.count; ++i)
            rows += view.itemAtIndex(i) !== null ? 1 : 0
        verify(rows < 60, rows + " rows made")
    }

    function test_focusLossHides_data() {
        return [
            { tag: "to 1", values: ["1"], hides: 0 },
            { tag: "to 1 then 0", values: ["1", "0"], hides: 1 },
            { tag: "another text", values: ["yes"], hides: 0 }
        ]
    }

    function test_focusLossHides(data) {
        var made = createPicker(["Inbox"])
        data.values.forEach(function(value) { qmlTestHarness.setContextProperty("qtWindowGotFocus", value) })
        compare(QtHandler.calls().filter(function(call) { return call.name === "hide" }).length, data.hides)
    }

    // The flag's first "0" comes with the picker: nothing hides it then.
    function test_creationHidesNothing() {
        QtHandler.clear()
        qmlTestHarness.setContextProperty("qtScopeModel", ["Inbox"])
        createRendered(picker, {})
        compare(QtHandler.calls(), [])
    }

    function test_namesShowAsText() {
        var made = createPicker(["<b>Bold</b> & <i>co</i>", "<img src=\"http://127.0.0.1:1/x.png\">"])
        var label = part(row(made, 0), "buttonLabelText")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>Bold</b> & <i>co</i>")
        verify(label.implicitWidth > 0)
    }

    function test_anEmptyListIsAnEmptyBubble() {
        var made = createPicker([])
        compare(list(made).count, 0)
        compareColor(part(made, "popOverItem").color, "white")
    }

    function test_rowsFollowTheScale_data() {
        return [ { tag: "@1", scale: 1, height: 24 }, { tag: "@2", scale: 2, height: 48 } ]
    }

    function test_rowsFollowTheScale(data) {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        var made = createPicker(["Inbox", "Work"])
        compare(row(made, 0).height, data.height)
        compare(row(made, 0).width, list(made).width)
        compare(row(made, 1).y, data.height)
        compare(row(made, 0).desktopStyle, true)
    }

    function test_contentLeavesRoomForThePointer_data() {
        var rows = []
        var expected = { 1: [8, 0, 0, 0], 2: [0, 8, 0, 0], 3: [0, 0, 16, 0], 4: [0, 0, 0, 16] }
        ;[false, true].forEach(function(shown) {
            [1, 2].forEach(function(scale) {
                for (var direction = 0; direction <= 5; ++direction) {
                    var margins = shown && expected[direction] ? expected[direction] : [0, 0, 0, 0]
                    rows.push({ tag: (shown ? "pointer " : "no pointer ") + direction + " @" + scale, shown: shown,
                                direction: direction, scale: scale,
                                margins: margins.map(function(margin) { return margin * scale }) })
                }
            })
        })
        return rows
    }

    function test_contentLeavesRoomForThePointer(data) {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", data.shown)
        qmlTestHarness.setContextProperty("qtPickerDirection", data.direction)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale)
        var made = createItem(picker, {})
        var content = part(made, "popOverContent")
        compare([content.y, made.height - content.y - content.height, content.x, made.width - content.x - content.width],
                data.margins)
        var background = part(made, "popOverItem")
        compare(background.showHandle, data.shown)
        compare(background.direction, data.direction)
        var frame = part(made, "scopeFrame")
        compare([frame.y, frame.x, content.width - frame.x - frame.width, content.height - frame.y - frame.height],
                [2 * data.scale, 1 * data.scale, 2 * data.scale, 2 * data.scale])
    }
}
