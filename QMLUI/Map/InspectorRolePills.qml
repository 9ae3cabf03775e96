import QtQuick 2.10

// The row of a role's pills beside its preview line. The row has no
// scale of its own: its pills are drawn at 13 px.
Row {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.top: parent.top
    anchors.topMargin: 2 * inspector.pixelScaleFactor
    anchors.left: parent.left
    anchors.leftMargin: 72 * inspector.pixelScaleFactor
    anchors.right: parent.right
    height: 13 * inspector.pixelScaleFactor
}
