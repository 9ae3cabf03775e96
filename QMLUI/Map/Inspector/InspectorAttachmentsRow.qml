import QtQuick 2.10
import ".."

// The task inspector's attachments row: the count, the button that opens
// the attachment list in place and the one that asks for the add menu; the
// list asks for an attachment's options menu. The menus are the
// inspector's.
Item {
    id: extInspectorAttachments
    objectName: "extInspectorAttachments"
    // The inspector whose task and style the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property alias attachmentModel: extInspectorAttachmentsInPlacePickerTumbler.attachmentModel
    // The add button and the list, which the menus point at.
    property alias addButton: extInspectorAttachmentAddPicker
    property alias attachmentList: extInspectorAttachmentsInPlacePickerTumbler
    property bool inPlacePickerVisible: false
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor : 0)
    focus: true

    signal addMenuRequested()
    signal optionsMenuRequested(string attachmentUID)

    function load() {
        var count = inspector.itemAttachmentCount
        inspector.showsValue(extInspectorAttachmentsLabel, count !== 0)
        extInspectorAttachmentsLabel.text = count === 0 ? qsTr("Attachment")
                                            : count === 1 ? qsTr("1 Attachment")
                                            : count + qsTr(" Attachments")
        if (inPlacePickerVisible)
            extInspectorAttachmentsInPlacePickerTumbler.attachmentModel = QtHandler.attachmentModel(inspector.itemUID)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Item {
        id: extInspectorAttachmentsLabelFrame
        objectName: "extInspectorAttachmentsLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        Image {
            objectName: "extInspectorAttachmentsIcon"
            anchors.left: parent.left
            anchors.leftMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * inspector.pixelScaleFactor
            height: width
            source: (inspector.inspectorDarkUIStyle ? "qrc:/Elements/png/attachmentWhite"
                                                    : "qrc:/Elements/png/attachment")
                    + inspector.hidpi + ".png"
        }
        Text {
            id: extInspectorAttachmentsLabel
            objectName: "extInspectorAttachmentsLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * inspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 40 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: inspector.labelFont
            renderType: inspector._globalFontRenderType
            color: inspector.deactivatedTextColor
        }
        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorAttachmentsInlineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: extInspectorAttachmentsDefaultMouseArea.clicked(mouse)
            onSwipedRight: inspector._requestSlideOut()
        }
        Rectangle {
            id: extInspectorAttachmentPicker
            objectName: "extInspectorAttachmentPicker"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: extInspectorAttachmentAddPicker.visible ? extInspectorAttachmentAddPicker.left
                                                                   : parent.right
            anchors.rightMargin: (extInspectorAttachmentAddPicker.visible ? 2 : 8)
                                 * inspector.pixelScaleFactor
            width: inspector.pickerButtonSize
            height: width
            radius: inspector.pickerButtonRadius
            color: "#4d9adf"

            Image {
                objectName: "extInspectorAttachmentPickerIcon"
                anchors.centerIn: parent
                width: 14 * inspector.pixelScaleFactor
                height: width
                source: (extInspectorAttachments.inPlacePickerVisible
                         ? "qrc:/Elements/png/PickerTabCollapse14px"
                         : "qrc:/Elements/png/PickerTabExpand14px") + inspector.hidpi + ".png"
            }
            MouseArea {
                id: extInspectorAttachmentsDefaultMouseArea
                objectName: "extInspectorAttachmentsDefaultMouseArea"
                anchors.fill: parent
                onClicked: {
                    QtHandler.endEdit(true)
                    if (QtHandler.isAnyPickerVisible())
                        QtHandler.closeAllPickers()
                    extInspectorAttachments.inPlacePickerVisible = !extInspectorAttachments.inPlacePickerVisible
                    if (!extInspectorAttachments.inPlacePickerVisible)
                        return
                    scrollView.autoScrollToTop(extInspectorAttachments)
                    extInspectorAttachmentsInPlacePickerTumbler.attachmentModel =
                            QtHandler.attachmentModel(inspector.itemUID)
                }
            }
        }
        Rectangle {
            id: extInspectorAttachmentAddPicker
            objectName: "extInspectorAttachmentAddPicker"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            width: inspector.pickerButtonSize
            height: width
            radius: inspector.pickerButtonRadius
            color: "#4d9adf"
            visible: !inspector.itemIsReadOnly

            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: kdPlatformOS === "android" ? 0 : -2
                text: "+"
                color: "white"
                font: inspector.pickerButtonFont
                renderType: inspector._globalFontRenderType
            }
            MouseArea {
                objectName: "extInspectorAttachmentAddMouseArea"
                anchors.fill: parent
                onClicked: {
                    QtHandler.endEdit(true)
                    extInspectorAttachments.addMenuRequested()
                }
            }
        }
        PickerTriangle {
            objectName: "extInspectorAttachmentsTriangle"
            anchors.top: extInspectorAttachmentPicker.bottom
            anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * inspector.pixelScaleFactor
            anchors.horizontalCenter: extInspectorAttachmentPicker.horizontalCenter
            pixelScaleFactor: inspector.pixelScaleFactor
            strokeColor: inspector.divisionLineColor
            fillColor: inspector.divisionLineColor
            visible: extInspectorAttachments.inPlacePickerVisible
            onVisibleChanged: requestPaint()
        }
    }

    Item {
        id: extInspectorAttachmentsInPlacePicker
        objectName: "extInspectorAttachmentsInPlacePicker"
        anchors.top: extInspectorAttachmentsLabelFrame.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorAttachments.inPlacePickerVisible

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: inspector.divisionLineColor
        }
        PickerAttachments {
            id: extInspectorAttachmentsInPlacePickerTumbler
            objectName: "extInspectorAttachmentsInPlacePickerTumbler"
            anchors.fill: parent
            anchors.topMargin: 1
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
            color: "transparent"
            styleColor: inspector.divisionLineColor
            markerActiveColor: inspector.markerActiveColor
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            itemIsReadOnly: inspector.itemIsReadOnly
            onSaveAllAttachments: QtHandler.saveAllAttachments()
            onAddAttachment: QtHandler.addAttachmentToItem(inspector.itemUID)
            onDisplayOptionsMenuForAttachment: extInspectorAttachments.optionsMenuRequested(attachmentUID)
        }
    }
}
