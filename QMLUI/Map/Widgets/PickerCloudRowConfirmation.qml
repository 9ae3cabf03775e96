import QtQuick 2.10

// The two-step confirmation of the cloud list rows: the red confirming
// button and "Cancel" side by side in the row's lower half. Made only
// while a row confirms.
Item {
    id: rowConfirmation

    property real pixelScaleFactor: 1
    property string confirmText: ""
    property color pressColor: "#feff0000"
    property color cancelPressColor: "#feaaaaaa"
    property int renderType: Text.NativeRendering

    signal confirmed()
    signal cancelled()

    width: 262 * pixelScaleFactor
    height: 17 * pixelScaleFactor

    PickerCloudRowButton {
        id: confirmDeleteButton
        objectName: "confirmDeleteButton"
        width: 120 * rowConfirmation.pixelScaleFactor
        height: parent.height
        pixelScaleFactor: rowConfirmation.pixelScaleFactor
        normalColor: "#feff0000"
        pressColor: rowConfirmation.pressColor
        text: rowConfirmation.confirmText
        renderType: rowConfirmation.renderType
        onClicked: rowConfirmation.confirmed()
    }

    PickerCloudRowButton {
        id: confirmCancelButton
        objectName: "confirmCancelButton"
        x: 142 * rowConfirmation.pixelScaleFactor
        width: 120 * rowConfirmation.pixelScaleFactor
        height: parent.height
        pixelScaleFactor: rowConfirmation.pixelScaleFactor
        normalColor: "#feaaaaaa"
        pressColor: rowConfirmation.cancelPressColor
        text: qsTr("Cancel")
        labelColor: "black"
        renderType: rowConfirmation.renderType
        onClicked: rowConfirmation.cancelled()
    }
}
