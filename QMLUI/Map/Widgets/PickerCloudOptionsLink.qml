import QtQuick 2.10

// The "Network Options" link of the account pop-over's log-in and sign-up
// forms: it spans its form's width and reports the picker's
// optionsButtonPressed(); the pointer over it changes nothing visible.
Text {
    id: pickerCloudOptionsLink

    // The account pop-over whose style it takes and whose signal it sends.
    property Item picker: null

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: picker ? picker.infobuttonHeight : 0
    text: qsTr("Network Options")
    textFormat: Text.PlainText
    color: picker ? picker.infoColor : "#5291d2"
    font: picker ? picker.actionFont : Qt.font({})
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: picker ? picker.fontRenderType : Text.NativeRendering

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: pickerCloudOptionsLink.color = "#5291d2"
        onExited: pickerCloudOptionsLink.color = picker ? picker.infoColor : "#5291d2"
        onClicked: {
            if (picker)
                picker.optionsButtonPressed()
        }
    }
}
