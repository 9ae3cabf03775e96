import QtQuick 2.10

// A locked label chip in a list row's info strip (ItemViewTree.qml), made
// only while it shows: the row's loader gives its text, its colours where
// they differ and what a click does. It sets its own height, so its loader
// takes the chip's size.
ItemContextPill {
    property Item row

    height: row.pillHeight
    pixelScaleFactor: row.pixelScaleFactor
    pillLocked: true
    pillActionEnabled: row._globalPillActionEnabled
    pillActionLabel: qsTr(">>>")
}
