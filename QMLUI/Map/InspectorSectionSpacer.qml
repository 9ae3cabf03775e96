import QtQuick 2.10

// The gap between two sections of rows.
Item {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.sectionSpacerHeight
    visible: inspector.enableSectionSpacer
}
