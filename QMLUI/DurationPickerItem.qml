import QtQuick 2.10

// A row of the progress picker's list: its label, larger and white on the
// current row, and a dark overlay that shows each press for at least 200 ms.
Rectangle {
    id: durationPickerItem

    property real pixelScaleFactor: 1
    readonly property bool pressed: itemMouse.pressed || highlightTimer.running
    readonly property bool isCurrentItem: ListView.isCurrentItem
    property var parentListView: null

    width: parentListView ? parentListView.width : 0
    height: 52 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1 * durationPickerItem.pixelScaleFactor
        color: "black"
        opacity: durationPickerItem.pressed ? 0.3 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }

    Text {
        objectName: "durationPickerItemLabel"
        anchors.centerIn: parent
        text: label
        textFormat: Text.PlainText
        color: durationPickerItem.isCurrentItem ? "white" : "#acadac"
        font.pixelSize: (durationPickerItem.isCurrentItem ? 17 : 15) * durationPickerItem.pixelScaleFactor
    }

    Timer {
        id: highlightTimer
        objectName: "highlightTimer"
        interval: 200
    }

    MouseArea {
        id: itemMouse
        objectName: "itemMouse"
        anchors.fill: parent
        enabled: !durationPickerItem.isCurrentItem
        onPressed: highlightTimer.restart()
        onClicked: durationPickerItem.parentListView.currentIndex = index
    }
}
