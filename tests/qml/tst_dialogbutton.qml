import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDDialogButton"

    readonly property color blue: "#2167e5"
    readonly property color paleBlue: "#f02167e5"
    readonly property color white: "#fefeff"

    Component { id: button; KDDialogButton {} }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function face(control) {
        return part(control, "background_").color
    }

    function label(control) {
        return part(control, "dialogButtonText")
    }

    function test_styleFromThePlatform_data() {
        return [
            { tag: "ios", os: "ios", style: 1 },
            { tag: "android", os: "android", style: 2 },
            { tag: "windows", os: "windows", style: 3 },
            { tag: "osx", os: "osx", style: 4 },
            { tag: "winrt", os: "winrt", style: 5 },
            { tag: "linux", os: "linux", style: 3 }
        ]
    }

    function test_styleFromThePlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        compare(createItem(button, {}).buttonStyle, data.style)
    }

    function test_heightAndFrameByStyle_data() {
        var styles = [
            { style: 1, height: 43, border: 0, radius: 0 },
            { style: 2, height: 48, border: 0, radius: 0 },
            { style: 3, height: 26, border: 1, radius: 0 },
            { style: 4, height: 26, border: 1, radius: 2 },
            { style: 5, height: 30, border: 0, radius: 0 },
            { style: 9, height: 26, border: 1, radius: 0 }
        ]
        var rows = []
        styles.forEach(function(row) {
            [1, 2].forEach(function(scale) {
                rows.push({ tag: "style " + row.style + " @" + scale, style: row.style, scale: scale,
                            height: row.height * scale, border: row.border, radius: row.radius * scale })
            })
        })
        return rows
    }

    function test_heightAndFrameByStyle(data) {
        var control = createItem(button, { buttonStyle: data.style, pixelScaleFactor: data.scale, text: "OK" })
        compare(control.implicitHeight, data.height)
        compare(control.height, data.height)
        compare(control.width, 160 * data.scale)
        compare(part(control, "background_").border.width, data.border)
        compare(part(control, "background_").radius, data.radius)
        compareColor(part(control, "background_").border.color, paleBlue)
    }

    function test_implicitWidth_data() {
        return [
            { tag: "short wide", text: "OK", wide: true, scale: 1, minimum: 128 },
            { tag: "short narrow", text: "OK", wide: false, scale: 1, minimum: 88 },
            { tag: "short wide 2", text: "OK", wide: true, scale: 2, minimum: 256 },
            { tag: "short narrow 2", text: "OK", wide: false, scale: 2, minimum: 176 },
            { tag: "long", text: "Reset Database and create Tour", wide: true, scale: 1, minimum: 128 },
            { tag: "long 2", text: "Reset Database and create Tour", wide: false, scale: 2, minimum: 176 }
        ]
    }

    function test_implicitWidth(data) {
        var control = createItem(button, { text: data.text, wideDisplaySize: data.wide, pixelScaleFactor: data.scale })
        var row = part(control, "dialogButtonRow").implicitWidth
        var padding = 32 * data.scale
        var expected = row > data.minimum - padding ? row + padding : data.minimum
        compare(control.implicitWidth, expected)
        compare(control.calcImplicitWidth(), expected)
        // The row decides: short labels take the minimum, long ones pad the row.
        compare(expected === data.minimum, data.text === "OK")
        compare(control.width, 160 * data.scale)
    }

    function test_implicitWidthFollowsWidthWhenSwitchedOff() {
        var control = createItem(button, { text: "OK", useImplicitWidth: false, width: 77 })
        compare(control.implicitWidth, 77)
    }

    function test_emptyIconSourceLeavesTheLabelAlone() {
        var control = createItem(button, { text: "OK" })
        verify(!part(control, "dialogButtonIcon").visible)
        compare(part(control, "dialogButtonRow").implicitWidth, label(control).implicitWidth)
    }

    function test_labelText_data() {
        return [
            { tag: "style 2 capitals", style: 2, shown: "CANCEL" },
            { tag: "style 3 as given", style: 3, shown: "Cancel" },
            { tag: "style 5 as given", style: 5, shown: "Cancel" }
        ]
    }

    function test_labelText(data) {
        var control = createItem(button, { text: "Cancel", buttonStyle: data.style })
        compare(label(control).text, data.shown)
        compare(control.Accessible.name, "DialogButtonForCancel")
        compare(control.Accessible.role, Accessible.Button)
    }

    function test_windowsStates() {
        var control = createItem(button, { text: "OK" })
        clickSpy.target = control
        clickSpy.clear()
        compare(control.buttonStyle, 3)
        compareColor(face(control), white, "rest")
        compareColor(label(control).color, blue)
        mouseMove(control, 20, 10)
        compareColor(face(control), paleBlue, "hovered")
        compareColor(label(control).color, white)
        mousePress(control, 20, 10)
        compareColor(face(control), blue, "pressed")
        mouseRelease(control, 20, 10)
        compare(clickSpy.count, 1)
        // A click clears the hover until the pointer leaves and comes back.
        compareColor(face(control), white, "after the click")
        mouseMove(control, 22, 10)
        compareColor(face(control), white, "still after the click")
        mouseMove(control, control.width + 30, 10)
        mouseMove(control, 20, 10)
        compareColor(face(control), paleBlue, "hovered again")
        mouseMove(control, control.width + 30, 10)
    }

    function test_windowsDefaultButtonIsBlueAtRest() {
        var control = createItem(button, { text: "OK", isDefault: true })
        compareColor(face(control), paleBlue)
        compareColor(label(control).color, white)
    }

    // Face and label while pressed and at rest, per style.
    function test_pressedColours_data() {
        return [
            { tag: "style 1", style: 1, isDefault: false, rest: "transparent", pressed: "#50444444", label: blue },
            { tag: "style 2", style: 2, isDefault: false, rest: "transparent", pressed: "#50444444", label: blue },
            { tag: "style 5", style: 5, isDefault: false, rest: "#cccccc", pressed: "#666666", label: "black" },
            { tag: "style 5 default", style: 5, isDefault: true, rest: paleBlue, pressed: blue, label: "white" },
            { tag: "style 4", style: 4, isDefault: false, rest: white, pressed: blue, label: blue }
        ]
    }

    function test_pressedColours(data) {
        var control = createItem(button, { text: "OK", buttonStyle: data.style, isDefault: data.isDefault })
        compareColor(face(control), data.rest, "rest")
        compareColor(label(control).color, data.label, "label")
        mousePress(control, 20, 10)
        compareColor(face(control), data.pressed, "pressed")
        mouseRelease(control, 20, 10)
        mouseMove(control, control.width + 30, 10)
    }

    function test_roundedPressedShape_data() {
        return [
            { tag: "osx radius", os: "osx", left: 6, right: 0, shape: true, face: "transparent" },
            { tag: "linux both radii", os: "linux", left: 6, right: 6, shape: true, face: "transparent" },
            { tag: "osx no radius", os: "osx", left: 0, right: 0, shape: false, face: "#50444444" },
            { tag: "windows radius", os: "windows", left: 6, right: 6, shape: false, face: "transparent" },
            { tag: "android radius", os: "android", left: 0, right: 6, shape: false, face: "transparent" }
        ]
    }

    function test_roundedPressedShape(data) {
        qmlTestHarness.usePlatform(data.os)
        var control = createItem(button, { text: "Create", buttonStyle: 1,
                                              leftCornerRadius: data.left, rightCornerRadius: data.right })
        var shape = part(control, "backgroundShape_")
        verify(!shape.visible)
        mousePress(control, 20, 10)
        compare(shape.visible, data.shape)
        compareColor(face(control), data.face)
        if (data.shape) {
            waitForPaint(shape)
            compareColorNear(canvasPixel(shape, shape.width / 2, shape.height / 2), "#50444444", "inside")
            compareColorNear(canvasPixel(shape, 0, shape.height - 1), "transparent", "rounded corner")
        }
        mouseRelease(control, 20, 10)
        verify(!shape.visible)
        mouseMove(control, control.width + 30, 10)
    }

    Component {
        id: scrolledHost

        MouseArea {
            property int wheelTurns: 0
            width: 200
            height: 60
            onWheel: ++wheelTurns

            KDDialogButton { objectName: "button"; text: "OK" }
        }
    }

    function test_wheelStopsAtTheButton() {
        var host = createItem(scrolledHost, {})
        mouseWheel(host, 100, 50, 0, -120)
        compare(host.wheelTurns, 1)
        mouseWheel(part(host, "button"), 20, 10, 0, -120)
        compare(host.wheelTurns, 1)
    }

    function test_accessiblePressClicks() {
        var control = createItem(button, { text: "OK" })
        clickSpy.target = control
        clickSpy.clear()
        control.hovered_ = true
        control.Accessible.pressAction()
        compare(clickSpy.count, 1)
        verify(!control.hovered_)
    }
}
