import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/PrintAndExport"

// The print panel of the backstage over the real preferences object: a
// new panel's choices, what "Print Now" hands on after a sequence of
// choices, the back button in both layouts, what it lets through, and
// its rows' geometry around the narrow limit.
DocumentTestCase {
    id: printTest
    name: "PrintPanel"
    width: 1100
    height: 700

    // The print menu's place: something below that counts what reaches
    // it, the panel over it, the menu's navigation width in scope.
    Component {
        id: hostComponent
        Item {
            property alias panel: printPanel
            property int navLayoutWidth: 320
            property int presses: 0
            property int wheels: 0
            property bool wide: true
            property bool shown: false
            width: 600
            height: 500
            MouseArea {
                anchors.fill: parent
                onPressed: presses += 1
                onWheel: wheels += 1
            }
            PrintPanelToPrinter {
                id: printPanel
                anchors.fill: parent
                wideLayoutMode: wide
                visible: shown
                backButtonLabel: "To Printer"
            }
        }
    }

    SignalSpy { id: printSpy; target: QtPreferencesHandler; signalName: "printCurrentList" }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    function init() {
        resetHarness()
        printSpy.clear()
    }

    // Shown as the menu shows it, once made.
    function makeHost(properties) {
        var host = createRendered(hostComponent, properties)
        host.shown = true
        tryCompare(host.panel.anchors, "leftMargin", 0, 1000)
        verify(waitForRendering(host))
        hideSpy.target = host.panel
        hideSpy.clear()
        return host
    }

    function rows(panel) {
        var all = panel.optionsColumn.children, list = []
        for (var i = 0; i < all.length; ++i)
            list.push(all[i])
        return list
    }

    function choose(row, segment) {
        mouseClick(part(row.control, "segment" + segment + "MouseArea"))
    }

    function printNow(panel) {
        mouseClick(part(panel, "printNowButton"))
    }

    function shownLabels(panel) {
        var shown = []
        var all = rows(panel)
        for (var i = 0; i < all.length; ++i) {
            if (all[i].visible)
                shown.push(all[i].label)
        }
        return shown
    }

    // A new panel: Checklist, the size rows hidden, Print Now right below.
    function test_newPanel() {
        var panel = makeHost().panel
        var all = rows(panel)
        compare(shownLabels(panel), ["List Type", ""])
        compare(all.map(function(row) { return row.currentSegmentSelection }), [0, 1, 1, undefined])
        verify(waitForRendering(panel))
        compare(all[3].y, all[0].height, "Print Now sits below the list type")
        choose(all[0], 1)
        verify(waitForRendering(panel))
        compare(shownLabels(panel), ["List Type", "Font Size", "Note Size", ""])
        compare(part(all[2], "segment3Label").text, "None")
    }

    // Choices in order → what the print gets; a hidden row keeps its
    // choice, and a segment chosen again changes nothing.
    function test_printValues_data() {
        return [
            { tag: "new panel", steps: [], printed: [0, 1, 1, false] },
            { tag: "tasklist", steps: [[0, 1]], printed: [1, 1, 1, false] },
            { tag: "tasklist small none", steps: [[0, 1], [1, 2], [2, 3]], printed: [1, 2, 3, false] },
            { tag: "then checklist", steps: [[0, 1], [1, 2], [2, 3], [0, 0]], printed: [0, 2, 3, false] },
            { tag: "back to tasklist", steps: [[0, 1], [1, 0], [0, 0], [0, 1]], printed: [1, 0, 1, false] },
            { tag: "same segment twice", steps: [[0, 1], [2, 0], [2, 0]], printed: [1, 1, 0, false] }
        ]
    }

    function test_printValues(data) {
        var panel = makeHost().panel
        data.steps.forEach(function(step) {
            choose(rows(panel)[step[0]], step[1])
            verify(waitForRendering(panel))
        })
        printNow(panel)
        compare(printSpy.count, 1)
        compare(Array.prototype.slice.call(printSpy.signalArguments[0], 0, 4), data.printed)
        compare(panel.visible, true, "the panel stays open")
        compare(QtPreferencesHandler.getStringFromSettings("printLayout", "absent"), "absent")
    }

    // Wide: the back button's press action asks at once; narrow: it
    // slides out by the menu's width, then asks once.
    function test_backButton_data() {
        return [ { tag: "wide", wide: true }, { tag: "narrow", wide: false } ]
    }

    function test_backButton(data) {
        var host = makeHost({ wide: data.wide })
        var panel = host.panel
        var back = part(panel, "ribbonBackstagePanelBackButton")
        compare(back.text, "To Printer")
        if (data.wide) {
            back.Accessible.pressAction()
            tryCompare(hideSpy, "count", 1, 1000)
            compare(panel.anchors.leftMargin, 0)
            return
        }
        mouseClick(back)
        compare(hideSpy.count, 0, "the slide comes first")
        tryCompare(hideSpy, "count", 1, 1000)
        compare(panel.anchors.leftMargin, 320)
        wait(200)
        compare(hideSpy.count, 1)
    }

    // Presses and wheel turns on the panel's empty part and on a row's
    // background stay in the panel.
    function test_nothingReachesBehind() {
        var host = makeHost()
        var panel = host.panel
        mouseClick(panel, panel.width / 2, panel.height - 10)
        mouseWheel(panel, panel.width / 2, panel.height - 10, 0, -120)
        var row = rows(panel)[0]
        mouseClick(row, 4, 4)
        mouseWheel(row, 4, 4, 0, -120)
        compare([host.presses, host.wheels], [0, 0])
    }

    // A picker row and the print row at a width and scale.
    function test_rowLayout_data() {
        return [
            { tag: "496 @1", width: 496, scale: 1, wide: false, label: [472, 32], picker: [12, 472, 32],
              height: 80, button: 230 },
            { tag: "497 @1", width: 497, scale: 1, wide: true, label: [166, 48], picker: [190, 295, 0],
              height: 48, button: 142 },
            { tag: "992 @2", width: 992, scale: 2, wide: false, label: [944, 64], picker: [24, 944, 64],
              height: 160, button: 460 },
            { tag: "1000 @2", width: 1000, scale: 2, wide: true, label: [333, 96], picker: [381, 595, 0],
              height: 96, button: 286 }
        ]
    }

    function test_rowLayout(data) {
        var host = makeHost({ width: data.width })
        host.panel.pixelScaleFactor = data.scale
        verify(waitForRendering(host))
        var row = rows(host.panel)[0]
        compare(row.width, data.width)
        var label = part(row, "settingsLabel"), picker = part(row, "settingsPicker")
        compare([row.wideLayout, label.width, label.height, row.height], [data.wide].concat(data.label, [data.height]))
        compare([picker.x, picker.width, picker.y, picker.height], data.picker.concat([48 * data.scale]))
        compare(part(row, "settingsLabelTitle").verticalAlignment, data.wide ? Text.AlignVCenter : Text.AlignBottom)
        var printRow = rows(host.panel)[3]
        var button = part(printRow, "printNowButton")
        var area = part(printRow, "settingsPicker")
        compare([printRow.height, button.width, button.height], [48 * data.scale, data.button, 48 * data.scale])
        compare(button.x + button.width, area.width, "the button ends at the area's right edge")
    }
}
