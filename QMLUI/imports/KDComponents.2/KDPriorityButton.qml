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

    signal clicked()

    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor
    color: selected ? "#4d9adf" : "transparent"

    // Two columns of four cells, cell 0 at the top; the right column
    // starts lighting once the left one is full. Plain cells: a list shows
    // one meter a row, and repeaters would cost each row far more.
    Item {
        id: meter

        readonly property int cellWidth: container.cellWidth
        readonly property int cellHeight: container.cellHeight
        readonly property int stepX: cellWidth + container.cellSpacing
        readonly property int stepY: cellHeight + container.cellSpacing

        function cellColor(column, index) {
            return index >= 4 - (container.priority - 4 * column) ? container.fillCellActivated
                                                                   : container.fillCellDeactivated
        }

        anchors.centerIn: parent
        width: stepX + cellWidth
        height: 3 * stepY + cellHeight

        Rectangle { objectName: "leftCell0"; y: 0; width: meter.cellWidth; height: meter.cellHeight
                    color: meter.cellColor(0, 0) }
        Rectangle { objectName: "leftCell1"; y: meter.stepY; width: meter.cellWidth; height: meter.cellHeight
                    color: meter.cellColor(0, 1) }
        Rectangle { objectName: "leftCell2"; y: 2 * meter.stepY; width: meter.cellWidth; height: meter.cellHeight
                    color: meter.cellColor(0, 2) }
        Rectangle { objectName: "leftCell3"; y: 3 * meter.stepY; width: meter.cellWidth; height: meter.cellHeight
                    color: meter.cellColor(0, 3) }
        Rectangle { objectName: "rightCell0"; x: meter.stepX; y: 0; width: meter.cellWidth
                    height: meter.cellHeight; color: meter.cellColor(1, 0) }
        Rectangle { objectName: "rightCell1"; x: meter.stepX; y: meter.stepY; width: meter.cellWidth
                    height: meter.cellHeight; color: meter.cellColor(1, 1) }
        Rectangle { objectName: "rightCell2"; x: meter.stepX; y: 2 * meter.stepY; width: meter.cellWidth
                    height: meter.cellHeight; color: meter.cellColor(1, 2) }
        Rectangle { objectName: "rightCell3"; x: meter.stepX; y: 3 * meter.stepY; width: meter.cellWidth
                    height: meter.cellHeight; color: meter.cellColor(1, 3) }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clicked()
    }
}
