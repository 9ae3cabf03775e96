import QtQuick 2.10
import ".."

// The task inspector's attachment menus: the add menu of the attachments
// row and the options menu of one attachment, over a shade that takes the
// presses, hovers and wheel turns while one is open. The menus stand in the
// inspector itself (the options menu on Android in the container's root),
// so they are placed as the inspector's children. It fills the inspector.
Item {
    id: extInspectorMenus
    objectName: "extInspectorMenus"
    // The inspector whose task and style the menus take.
    property Item inspector: null
    // The attachments row, whose add button and list the menus point at.
    property Item attachmentsRow: null

    function showAddMenu() {
        addAttachmentActionPicker.model = QtHandler.addAttachmentActionPickerList()
        addAttachmentActionPicker.visible = true
    }

    function showOptionsMenu(attachmentUID) {
        attachmentOptionsActionPicker.attachmentUID = attachmentUID
        attachmentOptionsActionPicker.model = QtHandler.attachmentOptionsActionPickerList(attachmentUID)
        attachmentOptionsActionPicker.resetSelection()
        attachmentOptionsActionPicker.visible = true
    }

    function hideMenus() {
        addAttachmentActionPicker.visible = false
        attachmentOptionsActionPicker.visible = false
    }

    // While a menu is open nothing under it gets a press, a hover or a
    // wheel turn; a press closes both menus.
    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "inspectorPickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        color: inspector.popoverShadeOverlayColor
        visible: addAttachmentActionPicker.visible || attachmentOptionsActionPicker.visible

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onPressed: {
                inspector.trace("MapExtInspector pickerBackgroundOverlay")
                inspector.hideAllPicker()
            }
        }
    }

    // The attachment menus, centred on the row's label line or on the
    // selected attachment; both follow scrolling.
    PickerForActionList {
        id: addAttachmentActionPicker
        objectName: "addAttachmentActionPicker"
        title: qsTr("Add Attachment")
        displayTitle: true
        linesAdjustCentered: true
        width: 240 * pixelScaleFactor
        direction: 2
        visible: false
        parent: extInspectorMenus.inspector
        pixelScaleFactor: inspector.layoutScaleFactor
        positioningTarget: inspector._rootView
        pointToX: attachmentsRow.addButton.x
        pointToY: y + Math.round(height / 2)
        y: inspector.attachmentMenuY(height) + inspector.labelLineHeight / 2

        onListSelectionChanged: {
            visible = false
            QtHandler.addAttachmentActionPickerSelection(action, inspector.itemUID)
            resetSelection()
        }
    }

    PickerForActionList {
        id: attachmentOptionsActionPicker
        objectName: "attachmentOptionsActionPicker"
        property string attachmentUID: ""
        title: qsTr("Attachment")
        displayTitle: true
        linesAdjustCentered: true
        width: 240 * pixelScaleFactor
        direction: 2
        visible: false
        parent: kdPlatformOS === "android" && inspector._rootView ? inspector._rootView : extInspectorMenus.inspector
        pixelScaleFactor: inspector.layoutScaleFactor
        positioningTarget: inspector._rootView
        pointToX: kdPlatformOS === "android" ? 0 : attachmentsRow.addButton.x
        pointToY: y + Math.round(height / 2)
        y: kdPlatformOS === "android" ? 0
           : inspector.attachmentMenuY(height) + inspector.labelLineHeight
             + attachmentsRow.attachmentList.selectedItemY
             + Math.floor(attachmentsRow.attachmentList.lineHeight / 2)
             - attachmentsRow.attachmentList.contentY

        onListSelectionChanged: {
            visible = false
            QtHandler.attachmentOptionsActionPickerSelection(action, attachmentUID)
            resetSelection()
        }
    }
}
