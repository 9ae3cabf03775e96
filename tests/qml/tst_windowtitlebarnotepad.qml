import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDWindowTitleBarNotepad"

    Component { id: titleBar; KDWindowTitleBarNotepad { windowTitle: "Call the printer" } }

    function test_dragInTheOwnWindowMovesIt() {
        var bar = createItem(titleBar, {})
        mousePress(bar, 100, 8)
        mouseMove(bar, 110, 12, -1, Qt.LeftButton)
        mouseRelease(bar, 110, 12)
        compare(QtWindowHandler.callNames(), ["startMoveTrigger", "moveTrigger"])
        compare(QtWindowHandler.calls()[0].args, [100, 8])
        compare(QtWindowHandler.calls()[1].args, [110, 12])
    }

    function test_pressesThatDoNotMove_data() {
        return [
            { tag: "in place", inplace: true, x: 100, y: 8, button: Qt.LeftButton },
            { tag: "below the strip", inplace: false, x: 100, y: 25, button: Qt.LeftButton },
            { tag: "right button", inplace: false, x: 100, y: 8, button: Qt.RightButton },
            { tag: "close control", inplace: false, x: 280, y: 8, button: Qt.LeftButton }
        ]
    }

    function test_pressesThatDoNotMove(data) {
        var bar = createItem(titleBar, { displayInplace: data.inplace })
        mousePress(bar, data.x, data.y, data.button)
        mouseMove(bar, data.x + 10, data.y + 3, -1, data.button)
        mouseRelease(bar, data.x + 10, data.y + 3, data.button)
        compare(QtWindowHandler.callNames().indexOf("startMoveTrigger"), -1)
        compare(QtWindowHandler.callNames().indexOf("moveTrigger"), -1)
    }

    function test_closeHidesTheNote_data() {
        return [{ tag: "own window", inplace: false }, { tag: "in place", inplace: true }]
    }

    function test_closeHidesTheNote(data) {
        var bar = createItem(titleBar, { displayInplace: data.inplace })
        var close = part(bar, "titlebarCloseFrame")
        mouseClick(close)
        compare(QtWindowHandler.callNames(), ["hideCommentInspector"])
    }

    // Cases: A "osx" window, B "windows" window, C in place or other platforms.
    function test_looks_data() {
        return [
            { tag: "windows window", os: "windows", inplace: false, height: 19, titleTop: 1, titleHeight: 19,
              titleSize: 11, titleColour: "black", titleFamily: "Segoe UI Light", closeY: 1, closeWidth: 36,
              closeHeight: 18, closeRadius: 0, label: "X", labelColour: "#777777", labelSize: 10,
              labelShown: true, labelFamily: "Segoe UI Light" },
            { tag: "windows in place", os: "windows", inplace: true, height: 32, titleTop: 4, titleHeight: 23,
              titleSize: 15, titleColour: "#444444", titleFamily: "Segoe UI Light", closeY: 4, closeHeight: 23,
              closeRadius: 0, label: "Done", labelColour: "#4d9ade", labelSize: 15, labelShown: true,
              labelFamily: "Segoe UI Light" },
            { tag: "osx window", os: "osx", inplace: false, height: 19, titleTop: 1, titleHeight: 19,
              titleSize: 11, titleColour: "black", titleFamily: "Helvetica Neue", closeX: 5, closeY: 4,
              closeWidth: 12, closeHeight: 12, closeRadius: 6, label: "X", labelColour: "black", labelSize: 10,
              labelShown: false, labelFamily: "Helvetica Neue" },
            { tag: "osx in place", os: "osx", inplace: true, height: 32, titleTop: 4, titleHeight: 23,
              titleSize: 15, titleColour: "#444444", titleFamily: "Helvetica Neue", closeY: 4, closeHeight: 23,
              closeRadius: 6, label: "Done", labelColour: "#4d9ade", labelSize: 15, labelShown: true,
              labelFamily: "Arial" },
            { tag: "linux", os: "linux", inplace: false, height: 32, titleTop: 4, titleHeight: 23,
              titleSize: 15, titleColour: "black", titleFamily: "Arial", closeY: 4, closeHeight: 23,
              closeRadius: 0, label: "Done", labelColour: "#4d9ade", labelSize: 15, labelShown: true,
              labelFamily: "Arial" },
            { tag: "winrt", os: "winrt", inplace: false, height: 32, titleTop: 4, titleHeight: 23,
              titleSize: 13, titleColour: "black", titleFamily: "Segoe UI", closeY: 4, closeHeight: 23,
              closeRadius: 0, label: "Done", labelColour: "#4d9ade", labelSize: 15, labelShown: true,
              labelFamily: "Segoe UI" }
        ]
    }

    function test_looks(data) {
        qmlTestHarness.usePlatform(data.os)
        var bar = createItem(titleBar, { displayInplace: data.inplace, windowGotFocus: true })
        compare(bar.width, 300)
        compare(bar.height, data.height)
        var title = part(bar, "labelWindowTitle")
        compare(title.x, 25)
        compare(title.width, 250)
        compare(title.y, data.titleTop)
        compare(title.height, data.titleHeight)
        compare(title.font.pixelSize, data.titleSize)
        compare(title.font.family, data.titleFamily)
        compareColor(title.color, data.titleColour)
        var close = part(bar, "titlebarCloseFrame")
        var label = part(bar, "titlebarCloseLabel")
        compare(label.text, data.label)
        compare(label.visible, data.labelShown)
        compareColor(label.color, data.labelColour)
        compare(label.font.pixelSize, data.labelSize)
        compare(label.font.family, data.labelFamily)
        compare(close.y, data.closeY)
        compare(close.height, data.closeHeight)
        compare(close.radius, data.closeRadius)
        // The "Done" text is sized to its label and sits 12 pixels from the right edge.
        var closeWidth = data.closeWidth !== undefined ? data.closeWidth : label.implicitWidth
        var closeX = data.closeX !== undefined ? data.closeX
                     : data.label === "X" ? 300 - 40 : 300 - 12 - label.implicitWidth
        compare(close.width, closeWidth)
        compare(close.x, closeX)
    }

    function test_closeColours_data() {
        return [
            { tag: "windows", os: "windows", focus: false, rest: "transparent", hovered: "#d7e2f3",
              restLabel: "#777777", hoveredLabel: "black" },
            { tag: "osx focused", os: "osx", focus: true, rest: "#ef5c54", hovered: "#ef5c54",
              restLabel: "black", hoveredLabel: "black" },
            { tag: "osx unfocused", os: "osx", focus: false, rest: "#dddddd", hovered: "#ef5c54",
              restLabel: "black", hoveredLabel: "black" }
        ]
    }

    function test_closeColours(data) {
        qmlTestHarness.usePlatform(data.os)
        var bar = createItem(titleBar, { windowGotFocus: data.focus })
        var close = part(bar, "titlebarCloseFrame")
        var label = part(bar, "titlebarCloseLabel")
        compareColor(close.color, data.rest)
        compareColor(label.color, data.restLabel)
        mouseMove(close, 3, 3)
        compareColor(close.color, data.hovered)
        compareColor(label.color, data.hoveredLabel)
        verify(label.visible)
        mouseMove(bar, 150, 10)
        verify(!close.isHovering)
    }

    function test_inactiveShade_data() {
        return [
            { tag: "windows inactive", os: "windows", focus: false, inplace: false, shade: true },
            { tag: "windows active", os: "windows", focus: true, inplace: false, shade: false },
            { tag: "windows in place", os: "windows", focus: false, inplace: true, shade: true },
            { tag: "osx inactive", os: "osx", focus: false, inplace: false, shade: false }
        ]
    }

    function test_inactiveShade(data) {
        qmlTestHarness.usePlatform(data.os)
        var bar = createItem(titleBar, { windowGotFocus: data.focus, displayInplace: data.inplace })
        var shade = part(bar, "titleBarBackgroundActiveShade")
        compare(shade.visible, data.shade)
        compareColor(shade.color, "#a0ffffff")
        compare(shade.height, bar.height)
    }

    function test_stripHalves_data() {
        return [
            { tag: "1", scale: 1, top: 10 },
            { tag: "1.5", scale: 1.5, top: 14 },
            { tag: "2", scale: 2, top: 19 }
        ]
    }

    function test_stripHalves(data) {
        var bar = createRendered(titleBar, { pixelScaleFactor: data.scale, radius: 6 })
        var top = part(bar, "titlebarBackgroundTop")
        var bottom = part(bar, "titlebarBackgroundBottom")
        compare(top.height, data.top)
        compare(top.radius, 6)
        compareColor(top.color, "#fdfdcf")
        compareColor(bottom.color, "#fdfdcf")
        compare(bottom.y, data.top)
        compare(bottom.y + bottom.height, bar.height)
    }

    function test_switchingInPlaceRestoresTheDrag() {
        var bar = createItem(titleBar, { displayInplace: true })
        bar.displayInplace = false
        compare(bar.height, 19)
        mousePress(bar, 100, 8)
        mouseRelease(bar, 100, 8)
        compare(QtWindowHandler.callNames(), ["startMoveTrigger"])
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
        var bar = createItem(titleBar, { windowTitle: data.title })
        var title = part(bar, "labelWindowTitle")
        compare(title.text, data.title)
        var typed = createItem(plainText, { text: data.title, font: title.font })
        compare(title.contentWidth, typed.contentWidth)
    }
}
