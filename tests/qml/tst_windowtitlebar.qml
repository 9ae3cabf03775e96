import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDWindowTitleBar"

    Component {
        id: window

        Item {
            property alias bar: bar
            width: 300
            height: 120

            KDWindowTitleBar { id: bar; windowTitle: "Quick Add" }
        }
    }

    function createBar(properties) {
        var host = createItem(window, {})
        for (var name in properties)
            host.bar[name] = properties[name]
        return host.bar
    }

    function calls() {
        return QtHandler.calls()
    }

    function test_dragInTheStripMovesTheWindow() {
        var bar = createBar({})
        mousePress(bar, 50, 10)
        mouseMove(bar, 60, 14, -1, Qt.LeftButton)
        mouseMove(bar, 70, 30, -1, Qt.LeftButton)
        mouseRelease(bar, 70, 30)
        compare(QtHandler.callNames(), ["startMoveTrigger", "moveTrigger", "moveTrigger"])
        compare(calls()[0].args, [50, 10])
        compare(calls()[1].args, [60, 14])
        compare(calls()[2].args, [70, 30])
    }

    function test_pressesThatDoNotMove_data() {
        return [
            { tag: "below the strip", x: 50, y: 20, button: Qt.LeftButton },
            { tag: "far below", x: 50, y: 80, button: Qt.LeftButton },
            { tag: "right button", x: 50, y: 10, button: Qt.RightButton },
            { tag: "middle button", x: 50, y: 10, button: Qt.MiddleButton },
            { tag: "close button", x: 280, y: 10, button: Qt.LeftButton }
        ]
    }

    function test_pressesThatDoNotMove(data) {
        var bar = createBar({})
        mousePress(bar, data.x, data.y, data.button)
        mouseMove(bar, data.x + 10, data.y + 5, -1, data.button)
        mouseRelease(bar, data.x + 10, data.y + 5, data.button)
        compare(QtHandler.callNames().indexOf("startMoveTrigger"), -1)
        compare(QtHandler.callNames().indexOf("moveTrigger"), -1)
    }

    function test_closeReviewsThenHides() {
        var bar = createBar({})
        mouseClick(bar, 280, 10)
        compare(QtHandler.callNames(), ["reviewDataChanged", "hide"])
    }

    function test_platformLooks_data() {
        return [
            { tag: "windows", os: "windows", background: "black", radius: 0, strip: false, closeX: 260, closeY: 1,
              closeWidth: 36, closeHeight: 18, closeRadius: 0, closeColour: "transparent", labelShown: true,
              labelColour: "white", family: "MS Shell Dlg 2" },
            { tag: "osx", os: "osx", background: "#ea0e0e0e", radius: 6, strip: true, closeX: 5, closeY: 4,
              closeWidth: 12, closeHeight: 12, closeRadius: 6, closeColour: "#ef5c54", labelShown: false,
              labelColour: "black", family: "Lucida Grande" },
            { tag: "linux", os: "linux", background: "#ea0e0e0e", radius: 6, strip: true, closeX: 260, closeY: 1,
              closeWidth: 36, closeHeight: 18, closeRadius: 0, closeColour: "transparent", labelShown: false,
              labelColour: "black", family: "MS Shell Dlg 2" }
        ]
    }

    function test_platformLooks(data) {
        qmlTestHarness.usePlatform(data.os)
        var bar = createBar({ windowGotFocus: "1" })
        compareColor(bar.windowBackgroundColor, data.background)
        compare(bar.windowRadius, data.radius)
        compare(part(bar, "titlebarBackgroundTop").visible, data.strip)
        compare(part(bar, "titlebarBackgroundBottom").visible, data.strip)
        compare(part(bar, "labelWindowTitle").font.family, data.family)
        var close = part(bar, "titlebarCloseFrame")
        compare(close.x, data.closeX)
        compare(close.y, data.closeY)
        compare(close.width, data.closeWidth)
        compare(close.height, data.closeHeight)
        compare(close.radius, data.closeRadius)
        compareColor(close.color, data.closeColour)
        compare(part(bar, "titlebarCloseLabel").visible, data.labelShown)
        compareColor(part(bar, "titlebarCloseLabel").color, data.labelColour)
    }

    function test_closeHoverOnWindows() {
        var bar = createBar({})
        var close = part(bar, "titlebarCloseFrame")
        mouseMove(bar, 280, 10)
        compareColor(close.color, "#d7e2f3")
        compareColor(part(bar, "titlebarCloseLabel").color, "black")
        mouseMove(bar, 100, 80)
        compareColor(close.color, "transparent")
        compareColor(part(bar, "titlebarCloseLabel").color, "white")
    }

    function test_closeDotOnOsxShowsItsXOnlyWhileHovered() {
        qmlTestHarness.usePlatform("osx")
        var bar = createBar({})
        compareColor(part(bar, "titlebarCloseFrame").color, "#dddddd")
        mouseMove(bar, 11, 10)
        verify(part(bar, "titlebarCloseLabel").visible)
        mouseMove(bar, 100, 80)
        verify(!part(bar, "titlebarCloseLabel").visible)
    }

    // Only the text "1" counts as focused.
    function test_focusColours_data() {
        return [
            { tag: "1", focus: "1", strip: "#303030", line: "#4e4e4e", border: "black" },
            { tag: "0", focus: "0", strip: "black", line: "black", border: "#333333" },
            { tag: "true", focus: "true", strip: "black", line: "black", border: "#333333" },
            { tag: "empty", focus: "", strip: "black", line: "black", border: "#333333" }
        ]
    }

    function test_focusColours(data) {
        var bar = createBar({ windowGotFocus: data.focus, windowDrawBorder: true })
        compareColor(part(bar, "titlebarBackgroundTop").color, data.strip)
        compareColor(part(bar, "titlebarBackgroundBottom").color, data.strip)
        compareColor(part(bar, "titlebarBottomLine").color, data.line)
        compareColor(part(bar, "background").border.color, data.border)
        compare(part(bar, "background").border.width, 1)
    }

    function test_noBorderUnlessAskedFor_data() {
        return [{ tag: "windows", os: "windows" }, { tag: "osx", os: "osx" }, { tag: "linux", os: "linux" }]
    }

    function test_noBorderUnlessAskedFor(data) {
        qmlTestHarness.usePlatform(data.os)
        compare(part(createBar({}), "background").border.width, 0)
    }

    function test_stripGeometryScales_data() {
        return [{ tag: "1", scale: 1 }, { tag: "2", scale: 2 }]
    }

    function test_stripGeometryScales(data) {
        qmlTestHarness.usePlatform("osx")
        var s = data.scale
        var bar = createBar({ pixelScaleFactor: s })
        compare(part(bar, "titlebarBackgroundTop").height, 19 * s)
        compare(part(bar, "titlebarBackgroundBottom").y, 10 * s)
        compare(part(bar, "titlebarBackgroundBottom").height, 11 * s)
        compare(part(bar, "titlebarBottomLine").y, 21 * s)
        compare(part(bar, "titlebarBottomLine").height, 1 * s)
        compare(part(bar, "titlebarDragArea").height, 19 * s)
        compare(part(bar, "labelWindowTitle").x, 25 * s)
        compare(part(bar, "labelWindowTitle").height, 19 * s)
        compare(part(bar, "labelWindowTitle").font.pixelSize, 11 * s)
        compare(part(bar, "labelWindowTitle").text, "Quick Add")
        compare(bar.windowRadius, 6 * s)
    }

    Component { id: plainText; Text { textFormat: Text.PlainText } }

    // A task's name with markup shows its characters as typed: as wide as
    // the same characters in plain text, no bold part and no picture.
    function test_titleShowsMarkupAsTyped_data() {
        return [
            { tag: "bold and a picture", title: "<b>x</b><img src=\"file:///usr/share/pixmaps/debian-logo.png\">" },
            { tag: "link", title: "<a href=\"https://a.example\">open</a> &amp; more" }
        ]
    }

    function test_titleShowsMarkupAsTyped(data) {
        var bar = createBar({ windowTitle: data.title })
        var title = part(bar, "labelWindowTitle")
        compare(title.text, data.title)
        var typed = createItem(plainText, { text: data.title, font: title.font })
        compare(title.contentWidth, typed.contentWidth)
    }
}
