import QtQuick 2.10

// A full-width line between two rows.
Rectangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.left: parent.left
    anchors.right: parent.right
    height: 1
    color: inspector.divisionLineColor
}
