import QtQuick 2.10
import "../../Inspector"
import ".."

// The task inspector's first rows: the deleted notice with its restore
// click, then the priority, the task type and the colour marker, between
// the section spacers. A choice goes straight to the controller.
Column {
    id: extInspectorFirstRows
    objectName: "extInspectorFirstRows"
    // The inspector whose task and style the rows show.
    property Item inspector: null

    // The inputs the inspector's loading step fills.
    property alias priorityPicker: extInspectorPriorityPicker
    property alias typePicker: extInspectorAIDPicker
    property alias colorPicker: extInspectorMarkerColorPicker

    width: parent.width

    Item {
        id: extInspectorItemDeleted
        objectName: "extInspectorItemDeleted"
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight
        visible: inspector.itemDeleted

        MapExtInspectorInlineMouseArea {
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onSwipedRight: inspector._requestSlideOut()
        }
        Rectangle {
            anchors.fill: parent
            color: "#b73135"
            Text {
                objectName: "extInspectorItemDeletedLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                color: "white"
                font: inspector.labelFont
                renderType: inspector._globalFontRenderType
                text: qsTr("Item deleted. ") + (kdPlatformOS === "osx" || kdPlatformOS === "windows"
                                               ? qsTr("Click to restore.") : qsTr("Tap to restore."))
            }
            MouseArea {
                objectName: "extInspectorItemDeletedMouseArea"
                anchors.fill: parent
                onClicked: QtHandler.undeleteItem(inspector.itemUID)
            }
        }
        InspectorDivisionLine { inspector: extInspectorFirstRows.inspector; anchors.bottom: parent.bottom }
    }
    InspectorSectionSpacer { inspector: extInspectorFirstRows.inspector; objectName: "extInspectorFirstSectionSpacer" }
    InspectorDivisionLine { inspector: extInspectorFirstRows.inspector; objectName: "extInspectorFirstSectionLine"; visible: extInspectorFirstRows.inspector.enableSectionSpacer }
    Item {
        id: extInspectorPriority
        objectName: "extInspectorPriority"
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        Rectangle {
            anchors.fill: parent
            color: inspector.labelLineBackgroundColor
        }
        MapExtInspectorInlineMouseArea {
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onSwipedRight: inspector._requestSlideOut()
        }
        AIActionDetailsPriorityInput {
            id: extInspectorPriorityPicker
            objectName: "extInspectorPriorityPicker"
            anchors.top: parent.top
            anchors.topMargin: 0
            anchors.left: parent.left
            anchors.right: parent.right
            height: inspector.labelLineHeight
            pixelScaleFactor: inspector.pixelScaleFactor
            darkBackgroundStyle: inspector.inspectorDarkUIStyle
            isEditable: !inspector.itemIsReadOnly
            focus: true
            onTriggered: inspector.sendFieldChange("priority", newPriority)
        }
    }
    InspectorDivisionLine { inspector: extInspectorFirstRows.inspector }
    Item {
        id: extInspectorAID
        objectName: "extInspectorAID"
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        Rectangle {
            anchors.fill: parent
            color: inspector.labelLineBackgroundColor
        }
        MapExtInspectorInlinePicker3Elements {
            id: extInspectorAIDPicker
            objectName: "extInspectorAIDPicker"
            anchors.fill: parent
            anchors.leftMargin: 7 * inspector.pixelScaleFactor
            anchors.rightMargin: 7 * inspector.pixelScaleFactor
            segment0Title: qsTr("Action")
            segment1Title: qsTr("Information")
            segment2Title: qsTr("Decision")
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: inspector.sendFieldChange("task_type", newSegment)
        }
    }
    InspectorDivisionLine { inspector: extInspectorFirstRows.inspector }
    Item {
        id: extInspectorMarkerColor
        objectName: "extInspectorMarkerColor"
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        Rectangle {
            anchors.fill: parent
            color: inspector.labelLineBackgroundColor
        }
        AIActionDetailsColorInput {
            id: extInspectorMarkerColorPicker
            objectName: "extInspectorMarkerColorPicker"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 20 * inspector.pixelScaleFactor
            pixelScaleFactor: inspector.pixelScaleFactor
            isEditable: !inspector.itemIsReadOnly
            // The input reports a load too: only a colour the
            // task does not hold yet is the user's choice.
            onTriggered: {
                if (inspector.itemIsLoading || newColor === inspector.itemBackgroundColor)
                    return
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!inspector.itemIsReadOnly)
                    QtHandler.dataChangedByIndex(inspector.itemModelIndex, "", "consulted", newColor)
            }
        }
    }
    InspectorDivisionLine { inspector: extInspectorFirstRows.inspector }
    InspectorSectionSpacer { inspector: extInspectorFirstRows.inspector; objectName: "extInspectorSecondSectionSpacer" }
    InspectorDivisionLine { inspector: extInspectorFirstRows.inspector; objectName: "extInspectorSecondSectionLine"; visible: extInspectorFirstRows.inspector.enableSectionSpacer }
}
