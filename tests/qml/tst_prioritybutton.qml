import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDPriorityButton"

    readonly property color green: "#3EAA09"
    readonly property color yellow: "#f2ce4f"
    readonly property color orange: "#e7951d"
    readonly property color red: "#b32f34"
    readonly property color unlit: "#2a606060"

    Component { id: button; KDPriorityButton {} }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function cell(control, side, index) {
        return part(control, side + "Cell" + index)
    }

    // Cell i counts from the top, so a column lit n cells from the bottom
    // lights cells 4 - n to 3.
    function checkColumn(control, side, litFromBottom, litColour) {
        for (var i = 0; i < 4; ++i) {
            var lit = i >= 4 - litFromBottom
            compareColor(cell(control, side, i).color, lit ? litColour : unlit,
                         side + " cell " + i + (lit ? " lit" : " unlit"))
        }
    }

    function test_litCells_data() {
        return [
            { tag: "-1", priority: -1, left: 0, right: 0, colour: green },
            { tag: "0", priority: 0, left: 0, right: 0, colour: green },
            { tag: "1", priority: 1, left: 1, right: 0, colour: green },
            { tag: "2", priority: 2, left: 2, right: 0, colour: green },
            { tag: "3", priority: 3, left: 3, right: 0, colour: yellow },
            { tag: "4", priority: 4, left: 4, right: 0, colour: yellow },
            { tag: "5", priority: 5, left: 4, right: 1, colour: orange },
            { tag: "6", priority: 6, left: 4, right: 2, colour: orange },
            { tag: "7", priority: 7, left: 4, right: 3, colour: red },
            { tag: "8", priority: 8, left: 4, right: 4, colour: red },
            { tag: "9", priority: 9, left: 4, right: 4, colour: red },
            { tag: "12", priority: 12, left: 4, right: 4, colour: red }
        ]
    }

    function test_litCells(data) {
        var control = createItem(button, { priority: data.priority })
        checkColumn(control, "left", data.left, data.colour)
        checkColumn(control, "right", data.right, data.colour)
        compareColor(control.color, "transparent")
    }

    function test_monochromeLightsInTheNeutralColour_data() {
        return [
            { tag: "light", dark: false, normal: "#606060", faint: "#2a606060" },
            { tag: "dark", dark: true, normal: "#a2ffffff", faint: "#2affffff" }
        ]
    }

    function test_monochromeLightsInTheNeutralColour(data) {
        var control = createItem(button, { priority: 7, monochromeMode: true, darkBackgroundStyle: data.dark })
        compareColor(cell(control, "left", 0).color, data.normal)
        compareColor(cell(control, "right", 0).color, data.faint)
        compareColor(cell(control, "right", 1).color, data.normal)
    }

    function test_darkBackgroundSwitchesTheUnlitCellsAtOnce() {
        var control = createItem(button, { priority: 1 })
        compareColor(cell(control, "left", 0).color, unlit)
        control.darkBackgroundStyle = true
        compareColor(control.fillCellNormal, "#a2ffffff")
        compareColor(cell(control, "left", 0).color, "#2affffff")
        compareColor(cell(control, "left", 3).color, green)
    }

    function test_selectedFillsTheButton() {
        var control = createItem(button, { priority: 3, selected: true, radius: 4 })
        compareColor(control.color, "#4d9adf")
        control.selected = false
        compareColor(control.color, "transparent")
    }

    function test_meterIsCentredWithWholePixelCells_data() {
        return [
            { tag: "1", scale: 1, cell: 4, gap: 1 },
            { tag: "1.5", scale: 1.5, cell: 6, gap: 1 },
            { tag: "2", scale: 2, cell: 8, gap: 2 }
        ]
    }

    function test_meterIsCentredWithWholePixelCells(data) {
        var control = createRendered(button, { pixelScaleFactor: data.scale, priority: 8 })
        var top = cell(control, "left", 0)
        var bottom = cell(control, "right", 3)
        compare(top.width, data.cell)
        compare(top.height, data.cell)
        var meterWidth = 2 * data.cell + data.gap
        var meterHeight = 4 * data.cell + 3 * data.gap
        // Centring snaps the meter to whole pixels.
        fuzzyCompare(origin(control, top).x, (control.width - meterWidth) / 2, 0.5)
        fuzzyCompare(origin(control, top).y, (control.height - meterHeight) / 2, 0.5)
        compare(origin(control, bottom).x + data.cell - origin(control, top).x, meterWidth)
        compare(origin(control, bottom).y + data.cell - origin(control, top).y, meterHeight)
    }

    // The cells are placed and lit once made; what changes later places and
    // lights them again.
    function test_laterChangesReplaceAndRelightTheCells_data() {
        return [
            { tag: "priority", change: { priority: 6 }, cell: 4, left: 4, right: 2, colour: orange },
            { tag: "scale", change: { pixelScaleFactor: 2 }, cell: 8, left: 1, right: 0, colour: green },
            { tag: "monochrome", change: { monochromeMode: true }, cell: 4, left: 1, right: 0, colour: "#606060" },
            { tag: "priority and scale", change: { priority: 8, pixelScaleFactor: 1.5 }, cell: 6, left: 4, right: 4,
              colour: red }
        ]
    }

    function test_laterChangesReplaceAndRelightTheCells(data) {
        var control = createItem(button, { priority: 1 })
        for (var name in data.change)
            control[name] = data.change[name]
        checkColumn(control, "left", data.left, data.colour)
        checkColumn(control, "right", data.right, data.colour)
        var gap = Math.floor(control.pixelScaleFactor)
        for (var i = 0; i < 4; ++i) {
            var right = cell(control, "right", i)
            compare(right.width, data.cell, "width " + i)
            compare(right.height, data.cell, "height " + i)
            compare(right.x, data.cell + gap, "x " + i)
            compare(right.y, i * (data.cell + gap), "y " + i)
        }
    }

    function test_clickReportsAndChangesNothing() {
        var control = createItem(button, { priority: 4 })
        clickSpy.target = control
        clickSpy.clear()
        mouseClick(control)
        compare(clickSpy.count, 1)
        compare(control.priority, 4)
        compare(control.selected, false)
    }
}
