import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// The text-input dialog drawn inside a touch window: the header, the
// field, an information text and up to three buttons on a panel near the
// top of the window, its height following its content. Showing it gives
// the field the keyboard; Return there confirms, whatever the field holds.
// It offers its host the windowed text-input dialog's names; of those,
// confirmButtonClicked, cancelButtonClicked and infoButtonClicked are
// never emitted here: the buttons emit accepted, rejected and help.
KDDialogInplaceFrame {
    id: messageTextInputDialog_

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool editMode: false
    property string uid: ""
    property string informativeText: ""
    property int lrMargin: (kdPlatformOS === "ios" || kdPlatformOS === "android" ? 0 : 12) * pixelScaleFactor
    property alias inputField: dialogInput
    property alias inputValue: dialogInput.text

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    infoButtonLabel: ""
    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    partsHeight: 12 * pixelScaleFactor + dialogInput.height + 12 * pixelScaleFactor
                 + dialogInformationLabel.implicitHeight
    focusOnShowing: dialogInput
    traceName: "KDTextInputDialogInplace"

    function open() {
        dialogInput.enabled = true
        dialogInput.visible = true
        visible = true
    }

    // The typed text stays for the host to read.
    function close() {
        dialogInput.enabled = false
        dialogInput.visible = false
        visible = false
    }

    TextField {
        id: dialogInput
        objectName: "dialogInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: messageTextInputDialog_.titleLabel.bottom
        anchors.leftMargin: messageTextInputDialog_.lrMargin
        anchors.rightMargin: messageTextInputDialog_.lrMargin
        anchors.topMargin: 12 * messageTextInputDialog_.pixelScaleFactor
        selectByMouse: true
        background: Rectangle {
            objectName: "dialogInputFrame"
            border.width: 1
            border.color: kdPlatformOS === "ios" || !dialogInput.enabled ? "transparent" : "#21be2b"
        }
    }

    Text {
        id: dialogInformationLabel
        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInput.bottom
        anchors.leftMargin: 12 * messageTextInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageTextInputDialog_.pixelScaleFactor
        anchors.topMargin: 12 * messageTextInputDialog_.pixelScaleFactor
        text: messageTextInputDialog_.informativeText
        textFormat: Text.StyledText
        font: messageTextInputDialog_.infoFont
        wrapMode: Text.WordWrap
        horizontalAlignment: messageTextInputDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
    }
}
