import QtQuick 2.10
import QtTest 1.2

// The note window's ribbon in the program's fonts: at every interface
// scale its shown tabs and each panel's buttons lie inside the window, at
// the window's first size and at the smallest it can be given, whether the
// document is made at that scale or, as the note window does, given it
// once made.
DocumentTestCase {
    id: testCase
    name: "NoteRibbonScales"
    width: 400
    height: 300

    property var windowComponent: Qt.createComponent("qrc:/QMLUI/AICommentInspector.qml")

    readonly property var tabs: ["ribbonButtonStartTab", "ribbonButtonInsertTab", "ribbonButtonClipboardTab",
                                 "ribbonButtonTextTab"]
    readonly property var rows: ["ribbonPanelStartRow", "ribbonPanelInsertRow", "ribbonPanelClipboardRow",
                                 "ribbonPanelTextRow"]

    // The first shown button of the tab bar or of that panel row that does
    // not lie inside the window, described; empty when all do.
    function outside(window, ribbon, rowName) {
        var row = part(ribbon, rowName)
        var buttons = ["ribbonButtonDoneTab"].concat(tabs).map(function(name) { return part(ribbon, name) })
        for (var c = 0; c < row.children.length; ++c)
            buttons.push(row.children[c])
        for (var b = 0; b < buttons.length; ++b) {
            var button = buttons[b]
            if (!button.visible || button.width === 0)
                continue
            var box = button.mapToItem(window, 0, 0, button.width, button.height)
            if (box.x < 0 || box.x + box.width > window.width || box.y < 0 || box.y + box.height > window.height)
                return rowName + ": " + (button.objectName || button.label || button.text) + " at " + box.x + "+"
                       + box.width + " in " + window.width
        }
        return ""
    }

    function test_theRibbonFitsTheWindow_data() {
        var cases = []
        var scales = [1, 1.5, 2]
        var sizes = [{ name: "first", width: 500 }, { name: "smallest", width: 425 }]
        for (var i = 0; i < scales.length; ++i) {
            for (var j = 0; j < sizes.length; ++j) {
                for (var later = 0; later < 2; ++later) {
                    cases.push({ tag: scales[i] + " at the " + sizes[j].name + " size"
                                      + (later ? ", given once made" : ", made at it"),
                                 scale: scales[i], width: sizes[j].width, scaledLater: later === 1 })
                }
            }
        }
        return cases
    }

    // The window's sizes are its scaled pixels, as the note window makes them.
    function test_theRibbonFitsTheWindow(data) {
        compare(windowComponent.status, Component.Ready, windowComponent.errorString())
        var window = createRendered(windowComponent, { width: Math.floor(data.width * data.scale),
                                                       height: Math.floor(620 * data.scale),
                                                       pixelScaleFactor: data.scaledLater ? 1 : data.scale,
                                                       itemUID: "T1" })
        window.setComment("<p>note</p>")
        var ribbon = part(window, "ribbonBarForNotes")
        verify(ribbon.visible)
        for (var t = 0; t < tabs.length; ++t) {
            mouseClick(part(ribbon, tabs[t]))
            tryVerify(function() { return part(ribbon, rows[t]).visible })
        }
        if (data.scaledLater) {
            window.pixelScaleFactor = data.scale
            // The tab bar lays its tabs out again in the next frame.
            verify(waitForRendering(window))
        }
        // The panel shown when the scale came first, then the others.
        for (t = tabs.length - 1; t >= 0; --t) {
            mouseClick(part(ribbon, tabs[t]))
            tryVerify(function() { return part(ribbon, rows[t]).visible }, 1000, rows[t] + " shows")
            var rowName = rows[t]
            tryVerify(function() { return outside(window, ribbon, rowName) === "" }, 1000,
                      "a button of the tab bar or of " + rowName + " lies outside the window")
        }
    }
}
