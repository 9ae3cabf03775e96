import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A meter of eight cells in two columns that fills from the bottom, left
// column first, from green to red as the priority rises.
Rectangle {
    id: container

    property real pixelScaleFactor: 1.0
    property int priority: 0
    property bool selected: false
    property bool monochromeMode: false
    property bool darkBackgroundStyle: false
    property int cellWidth: Math.floor(4 * pixelScaleFactor)
    property int cellHeight: Math.floor(4 * pixelScaleFactor)
    property int cellSpacing: Math.floor(1 * pixelScaleFactor)
    property color fillCellNormal: darkBackgroundStyle ? "#a2ffffff" : "#606060"
    property color fillCellDeselected: KDTheme.addAlphaToColor(fillCellNormal, 42)
    property color fillCellDeactivated: fillCellDeselected
    property color fillCellActivated: {
        if (monochromeMode)
            return fillCellNormal
        if (priority <= 2)
            return fillCellGreen
        if (priority <= 4)
            return fillCellYellow
        if (priority <= 6)
            return fillCellOrange
        return fillCellRed
    }
    property color fillCellRed: "#b32f34"
    property color fillCellOrange: "#e7951d"
    property color fillCellYellow: "#f2ce4f"
    property color fillCellGreen: "#3EAA09"

    // Set once the meter is complete: the changes its values make while
    // they are first set would place and light the cells again and again.
    property bool _cellsMade: false
    // Every value the cells show, in one: a change of any of them reaches
    // one handler instead of one handler each.
    readonly property string _cellLook: [cellWidth, cellHeight, cellSpacing, priority,
                                         fillCellActivated, fillCellDeactivated].join(" ")

    signal clicked()

    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor
    color: selected ? "#4d9adf" : "transparent"

    // Two columns of four cells, cell 0 at the top; the right column
    // starts lighting once the left one is full. Plain cells placed and
    // lit by the functions below: a list shows one meter a row, and a
    // binding on every cell would cost each row more.
    Item {
        id: meter

        anchors.centerIn: parent

        Rectangle { objectName: "leftCell0" }
        Rectangle { objectName: "leftCell1" }
        Rectangle { objectName: "leftCell2" }
        Rectangle { objectName: "leftCell3" }
        Rectangle { objectName: "rightCell0" }
        Rectangle { objectName: "rightCell1" }
        Rectangle { objectName: "rightCell2" }
        Rectangle { objectName: "rightCell3" }
    }

    function placeCells() {
        var stepX = cellWidth + cellSpacing
        var stepY = cellHeight + cellSpacing
        meter.width = 2 * cellWidth + cellSpacing
        meter.height = 4 * cellHeight + 3 * cellSpacing
        for (var i = 0; i < 8; ++i) {
            var cell = meter.children[i]
            cell.x = Math.floor(i / 4) * stepX
            cell.y = (i % 4) * stepY
            cell.width = cellWidth
            cell.height = cellHeight
        }
    }

    function lightCells() {
        for (var i = 0; i < 8; ++i) {
            var column = Math.floor(i / 4)
            var lit = i % 4 >= 4 - (priority - 4 * column)
            meter.children[i].color = lit ? fillCellActivated : fillCellDeactivated
        }
    }

    function showCells() {
        placeCells()
        lightCells()
    }

    on_CellLookChanged: if (_cellsMade) showCells()
    Component.onCompleted: {
        showCells()
        _cellsMade = true
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clicked()
    }
}
