import QtQuick 2.10

// The message dialog drawn inside a touch window: the title line, the
// information text and up to three buttons on a panel in the middle of
// the window, its height following its texts. Showing it focuses the
// confirm button; its keys do nothing on "android". It offers its host the
// windowed message dialog's names.
KDDialogInplaceFrame {
    id: messageDialog_
    objectName: "messageDialog_"

    property string informativeText: ""
    property int buttonCount: buttonBar.buttonCount

    infoButtonLabel: qsTr("Info")
    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: qsTr("OK")
    divisionLineColor: kdPlatformOS === "ios" ? "#d9d9dd" : "#353535"
    partsHeight: 12 * pixelScaleFactor + dialogInformationLabel.implicitHeight
    centredPanel: true
    buttonsAtBarBottom: true
    infoDivisionOnDesktop: true
    focusOnShowing: confirmButton
    keysEnabled: kdPlatformOS !== "android"
    traceName: "KDDialogInplace"

    Text {
        id: dialogInformationLabel
        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: messageDialog_.titleLabel.bottom
        anchors.leftMargin: 12 * messageDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageDialog_.pixelScaleFactor
        anchors.topMargin: 12 * messageDialog_.pixelScaleFactor
        text: messageDialog_.informativeText
        textFormat: Text.StyledText
        font: messageDialog_.infoFont
        wrapMode: Text.WordWrap
        horizontalAlignment: messageDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
    }
}
