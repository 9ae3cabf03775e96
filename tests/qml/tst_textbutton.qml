import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

DocumentTestCase {
    id: testCase
    name: "TextButton"

    Component { id: button; Button { x: 20; y: 20 } }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function label(control) {
        return part(control, "buttonLabel")
    }

    function test_sizeAndTextFollowTheScale_data() {
        return [
            { tag: "@1", scale: 1, width: 107, height: 32, pixelSize: 13 },
            { tag: "@1.5", scale: 1.5, width: 160.5, height: 48, pixelSize: 19.5 },
            { tag: "@2", scale: 2, width: 214, height: 64, pixelSize: 26 }
        ]
    }

    function test_sizeAndTextFollowTheScale(data) {
        var control = createItem(button, { pixelScaleFactor: data.scale, text: "Set Progress" })
        compare(control.width, data.width)
        compare(control.height, data.height)
        compare(label(control).font.pixelSize, Math.round(data.pixelSize))
        compare(label(control).text, "Set Progress")
        compareColor(label(control).color, "#4d9adf")
        compare(control.radius, 3)
    }

    function test_aSizeTheUserSetsHolds() {
        var control = createItem(button, { pixelScaleFactor: 2, width: 138, height: 32 })
        compare(control.width, 138)
        compare(control.height, 32)
        compare(label(control).font.pixelSize, 26)
    }

    function test_aLongTextEndsInAnEllipsis() {
        var control = createRendered(button, { text: "A label far wider than the button can show" })
        verify(label(control).truncated)
        compare(label(createRendered(button, { text: "OK" })).truncated, false)
    }

    function test_clickEmitsOnce() {
        var control = createRendered(button, { text: "OK" })
        clickSpy.clear()
        clickSpy.target = control
        mouseClick(control)
        compare(clickSpy.count, 1)
    }

    function test_pressShrinksAndADragOutEmitsNothing() {
        var control = createRendered(button, { text: "OK" })
        clickSpy.clear()
        clickSpy.target = control
        mousePress(control, 10, 10)
        tryCompare(control, "scale", 0.95)
        mouseMove(control, control.width + 40, control.height + 40)
        mouseRelease(control, control.width + 40, control.height + 40)
        tryCompare(control, "scale", 1)
        compare(clickSpy.count, 0)
    }

    // Markup in a host's label shows as it stands.
    function test_markupShowsAsText() {
        var control = createItem(button, { text: "<b>Set</b>" })
        compare(label(control).textFormat, Text.PlainText)
    }
}
