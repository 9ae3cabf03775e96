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

    Row {
        anchors.centerIn: parent
        spacing: container.cellSpacing

        Repeater {
            // The right column starts lighting once the left one is full.
            model: [{ name: "left", offset: 0 }, { name: "right", offset: 4 }]

            Column {
                id: column
                readonly property string side: modelData.name
                readonly property int litFrom: 4 - (container.priority - modelData.offset)
                width: container.cellWidth
                spacing: container.cellSpacing

                Repeater {
                    model: 4

                    Rectangle {
                        objectName: column.side + "Cell" + index
                        width: container.cellWidth
                        height: container.cellHeight
                        color: index >= column.litFrom ? container.fillCellActivated
                                                       : container.fillCellDeactivated
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clicked()
    }
}
