import QtQuick 2.10

// The flat push button of the account pop-overs: lighter under the
// pointer, darker while pressed; a click reports `triggered`.
//
// Not built yet: the progress indicator (`showProgressIndicator`) shown
// while a request runs.
Rectangle {
    id: pickerCloudButton

    property real pixelScaleFactor: 1.0
    property alias text: pickerCloudButtonLabel.text
    property alias labelFont: pickerCloudButtonLabel.font
    property color labelColor: "white"
    property alias renderType: pickerCloudButtonLabel.renderType
    property color normalColor: "#5291d2"
    property color hoverColor: "#619bd6"
    property color pressColor: "#4b84bf"

    signal triggered()

    color: normalColor

    Text {
        id: pickerCloudButtonLabel
        anchors.fill: parent
        color: pickerCloudButton.labelColor
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: pickerCloudButton.color = pickerCloudButton.hoverColor
        onExited: pickerCloudButton.color = pickerCloudButton.normalColor
        onPressed: pickerCloudButton.color = pickerCloudButton.pressColor
        onReleased: pickerCloudButton.color = pickerCloudButton.normalColor
        onClicked: pickerCloudButton.triggered()
    }
}
