import QtQuick 2.10

// An in-place picker area under a row's label line; its top is set by
// the row.
Item {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.topMargin: -1 * inspector.pixelScaleFactor
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 1
    Rectangle {
        x: 38 * inspector.pixelScaleFactor
        width: parent.width - x
        height: 1
        color: inspector.divisionLineColor
    }
}
