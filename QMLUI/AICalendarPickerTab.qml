import QtQuick 2.10

// A tab of the stand-alone calendar: its translated label; a click makes it
// the current tab.
Item {
    id: segmentCellDelegateItem
    objectName: "segmentCellDelegateItem"

    property GridView grid: null
    property real pixelScaleFactor: 1

    width: grid ? grid.cellWidth : 0
    height: grid ? grid.cellHeight : 0

    MouseArea {
        objectName: "segmentCellMouseArea"
        anchors.fill: parent
        onClicked: segmentCellDelegateItem.grid.currentIndex = index
    }

    Item {
        objectName: "segmentCellDelegateColumn"
        anchors.fill: parent
        anchors.topMargin: 2 * segmentCellDelegateItem.pixelScaleFactor
        anchors.bottomMargin: 2 * segmentCellDelegateItem.pixelScaleFactor
        anchors.leftMargin: 1 * segmentCellDelegateItem.pixelScaleFactor
        anchors.rightMargin: 1 * segmentCellDelegateItem.pixelScaleFactor

        Text {
            objectName: "segmentCellLabel"
            anchors.fill: parent
            smooth: true
            text: segmentCellDelegateItem.grid ? segmentCellDelegateItem.grid.model.i18n(index) : ""
            color: "white"
            font.bold: true
            font.family: "Open Sans"
            font.pixelSize: 11 * segmentCellDelegateItem.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
