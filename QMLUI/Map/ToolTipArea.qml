import QtQuick 2.10

// Gives the item it fills a tip: shown at the item's top left once the
// pointer has rested over it for `showDelay`, hidden `hideDelay` after the
// pointer has left.
MouseArea {
    id: mouseArea

    property alias tip: tip
    property alias text: tip.text
    property alias showDelay: showTimer.interval
    property alias hideDelay: hideTimer.interval

    anchors.fill: parent
    hoverEnabled: true

    Timer {
        id: showTimer
        objectName: "showTimer"
        interval: 1000
        running: mouseArea.containsMouse && !tip.visible
        onTriggered: tip.show()
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 100
        running: !mouseArea.containsMouse && tip.visible
        onTriggered: tip.hide()
    }

    ToolTip {
        id: tip
    }
}
