import QtQuick 2.10
import ".."

// The task inspector's subtasks row: whether the task has subtasks, and
// the button that opens the subtask list in place or, in pop-up mode, asks
// the host for its subtasks picker.
Item {
    id: extInspectorSubtasks
    objectName: "extInspectorSubtasks"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property bool inPlacePickerVisible: false
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor : 0)
    focus: true

    function load() {
        inspector.showsValue(extInspectorSubtasksLabel, inspector.itemHasChildren)
        extInspectorSubtasksLabel.text = inspector.itemHasChildren ? qsTr("Subtasks") : qsTr("No Subtasks")
        inspector.closeWhenReadOnly(extInspectorSubtasks)
        if (inPlacePickerVisible)
            QtHandler.resetSubtasksModelForSelector("extInspectorSubtasksInPlacePickerSelector", inspector.itemUID,
                                                    inspector.itemProjectUID, "")
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Item {
        id: extInspectorSubtasksLabelFrame
        objectName: "extInspectorSubtasksLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorSubtasksInlineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: {
                if (!inspector.itemIsReadOnly)
                    extInspectorSubtasksDefaultMouseArea.clicked(mouse)
            }
            onSwipedRight: inspector._requestSlideOut()
        }
        Image {
            objectName: "extInspectorSubtasksIcon"
            anchors.left: parent.left
            anchors.leftMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * inspector.pixelScaleFactor
            height: width
            source: (inspector.inspectorDarkUIStyle ? "qrc:/Elements/png/kdSubtasksWhite"
                                                    : "qrc:/Elements/png/kdSubtasks")
                    + inspector.hidpi + ".png"
        }
        Text {
            id: extInspectorSubtasksLabel
            objectName: "extInspectorSubtasksLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * inspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: inspector.labelFont
            renderType: inspector._globalFontRenderType
            color: inspector.deactivatedTextColor
        }
        Rectangle {
            id: extInspectorSubtasksPicker
            objectName: "extInspectorSubtasksPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: inspector.pickerButtonSize
            height: width
            radius: inspector.pickerButtonRadius
            color: "#4d9adf"
            visible: !inspector.itemIsReadOnly

            Image {
                anchors.centerIn: parent
                width: 14 * inspector.pixelScaleFactor
                height: width
                source: "qrc:/Elements/png/PickerTabSubtasks14px" + inspector.hidpi + ".png"
            }
            MouseArea {
                id: extInspectorSubtasksDefaultMouseArea
                objectName: "extInspectorSubtasksDefaultMouseArea"
                anchors.fill: parent
                onClicked: {
                    QtHandler.endEdit(true)
                    if (!inspector.useInPlacePickers) {
                        inspector.showSubtasksPicker()
                        return
                    }
                    extInspectorSubtasks.inPlacePickerVisible = !extInspectorSubtasks.inPlacePickerVisible
                    if (!extInspectorSubtasks.inPlacePickerVisible)
                        return
                    QtHandler.filterSubtasksDisplayContentBy("extInspectorSubtasksInPlacePickerSelector",
                                                             inspector.itemUID,
                                                             inspector.itemProjectUID, "")
                    scrollView.autoScrollToTop(extInspectorSubtasks)
                }
            }
            PickerTriangle {
                objectName: "extInspectorSubtasksTriangle"
                anchors.top: parent.bottom
                anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * inspector.pixelScaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                pixelScaleFactor: inspector.pixelScaleFactor
                strokeColor: inspector.divisionLineColor
                fillColor: inspector.divisionLineColor
                visible: extInspectorSubtasks.inPlacePickerVisible
                onVisibleChanged: requestPaint()
            }
        }
    }

    Item {
        id: extInspectorSubtasksInPlacePicker
        objectName: "extInspectorSubtasksInPlacePicker"
        anchors.top: extInspectorSubtasksLabelFrame.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorSubtasks.inPlacePickerVisible

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: inspector.divisionLineColor
        }
        PickerSubtasksInline {
            id: extInspectorSubtasksInPlacePickerSelector
            objectName: "extInspectorSubtasksInPlacePickerSelector"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            projectUID: inspector.itemProjectUID
            itemUID: inspector.itemUID
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
        }
    }
}
