import QtQuick 2.10

// A row with one value and one picker button: the task's project and
// lane rows and the project's parent row. In place the button opens the
// picker area, which holds the row's picker; in pop-up mode the row asks
// its host. Its parts are named after the row, the label line's after
// labelPartName.
Item {
    id: pickerRow
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null
    property Item scrollView: null

    property string rowName
    property string labelPartName: rowName
    // A read-only record offers no picker, by button or label line.
    property bool readOnly: false
    property url iconSource
    property string buttonImageName
    property string toggleTrace
    property bool inPlacePickerVisible: false
    property alias label: pickerRowLabel
    default property alias pickerContent: pickerRowArea.data

    // Opened in place: the row gives its picker a fresh list.
    signal opened()
    signal popUpRequested()
    signal swipedRight()

    objectName: rowName
    width: parent.width
    height: inspector.labelLineHeight + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor : 0)

    function buttonSteps() {
        QtHandler.endEdit(true)
        if (!inspector.useInPlacePickers) {
            popUpRequested()
            return
        }
        inspector.trace(toggleTrace)
        inPlacePickerVisible = !inPlacePickerVisible
        if (!inPlacePickerVisible)
            return
        opened()
        scrollView.autoScrollToTop(pickerRow)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Item {
        id: pickerRowLabelFrame
        objectName: pickerRow.labelPartName + "LabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        MapExtInspectorInlineMouseArea {
            objectName: pickerRow.rowName + "LabelMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: {
                if (!pickerRow.readOnly)
                    pickerRow.buttonSteps()
            }
            onSwipedRight: pickerRow.swipedRight()
        }
        InspectorRowIcon {
            inspector: pickerRow.inspector
            objectName: pickerRow.labelPartName + "Icon"
            source: pickerRow.iconSource
        }
        InspectorRowValueLabel { id: pickerRowLabel; inspector: pickerRow.inspector; objectName: pickerRow.labelPartName + "Label" }
        InspectorRowButton {
            id: pickerRowButton
            inspector: pickerRow.inspector
            objectName: pickerRow.rowName + "Picker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            imageName: pickerRow.buttonImageName
            mouseAreaName: pickerRow.rowName + "DefaultMouseArea"
            visible: !pickerRow.readOnly
            onClicked: pickerRow.buttonSteps()
            InspectorPickerMarker {
                inspector: pickerRow.inspector
                objectName: pickerRow.rowName + "Marker"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                visible: pickerRow.inPlacePickerVisible
                traceLine: pickerRow.rowName + " PickerTriangle onVisibleChanged"
            }
        }
    }

    InspectorPickerArea {
        id: pickerRowArea
        inspector: pickerRow.inspector
        objectName: pickerRow.rowName + "InPlacePicker"
        anchors.top: pickerRowLabelFrame.bottom
        visible: pickerRow.inPlacePickerVisible
    }
}
