import QtQuick 2.10

// A row of the project inspector that holds one segmented picker at its
// right edge: icon (when named), label and the picker, over a background
// that takes the row's other clicks and does nothing with them. The
// label's text and colour come from the inspector's fill; its name is the
// row's name with "Label", its icon's with "Icon".
Item {
    id: segmentRow

    // The inspector whose scale, colours and fonts the row takes.
    property Item inspector: null
    property string iconName: ""
    property int lines: 1
    // Rows without clicks of their own let them reach what lies beneath.
    property bool takesClicks: true
    readonly property alias label: segmentRowLabel
    // The picker, laid in the slot at the right edge.
    default property alias picker: segmentRowSlot.data

    anchors.left: parent.left
    anchors.right: parent.right
    height: lines * inspector.labelLineHeight
    focus: true

    Component.onCompleted: {
        segmentRowLabel.objectName = objectName + "Label"
        segmentRowIcon.objectName = objectName + "Icon"
    }

    Rectangle {
        anchors.fill: parent
        color: segmentRow.inspector.labelLineBackgroundColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: segmentRow.takesClicks
    }
    Item {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: segmentRow.inspector.labelLineHeight

        InspectorThemedRowIcon {
            id: segmentRowIcon
            inspector: segmentRow.inspector
            baseName: segmentRow.iconName
            visible: segmentRow.iconName !== ""
        }
        InspectorRowValueLabel {
            id: segmentRowLabel
            inspector: segmentRow.inspector
        }
    }
    Item {
        id: segmentRowSlot
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 200 * segmentRow.inspector.pixelScaleFactor
    }
}
