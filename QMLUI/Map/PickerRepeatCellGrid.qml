import QtQuick 2.10

// A row of cells of the repeat editor (the kind bar, a cycle strip): one
// label per element of the model, a bar under the current cell, and a click
// reported by position; the holder decides what a click changes.
GridView {
    id: cellGrid

    property Item editor: null
    // Names the cell "<delegateName>Item" and its inner column.
    property string delegateName: ""

    // While the editor is taken down its lists can go before their rows,
    // which then read their labels once more.
    function labelOf(index) {
        return model && typeof model.i18n === "function" ? model.i18n(index) : ""
    }

    signal cellClicked(int index)

    anchors.fill: parent
    anchors.topMargin: 1 * editor.pixelScaleFactor
    cellHeight: parent.height - 4 * editor.pixelScaleFactor
    flow: GridView.FlowLeftToRight
    interactive: false
    // The bar stands under the current cell at once, not a frame later.
    highlightFollowsCurrentItem: false

    highlight: Item {
        objectName: cellGrid.delegateName + "Highlight"
        x: cellGrid.currentItem ? cellGrid.currentItem.x : 0
        width: cellGrid.cellWidth
        height: cellGrid.cellHeight
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2 * cellGrid.editor.pixelScaleFactor
            color: cellGrid.editor.activeMarkerColor
        }
    }

    delegate: Item {
        id: cell
        objectName: cellGrid.delegateName + "Item"
        width: cellGrid.cellWidth
        height: cellGrid.cellHeight
        readonly property alias label: cellLabel

        Item {
            objectName: cellGrid.delegateName + "Column"
            anchors.fill: parent
            anchors.leftMargin: 1 * cellGrid.editor.pixelScaleFactor
            anchors.rightMargin: 1 * cellGrid.editor.pixelScaleFactor

            Text {
                id: cellLabel
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4 * cellGrid.editor.pixelScaleFactor
                text: cellGrid.labelOf(index)
                font: cellGrid.editor.tabLabelFont
                color: cellGrid.editor.tabLabelColor
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: cellGrid.cellClicked(index)
        }
    }
}
