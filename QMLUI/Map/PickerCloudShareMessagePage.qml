import QtQuick 2.10

// A message page of the sharing pop-over: our own rich text, centred
// inside a margin. It never carries text from outside.
Item {
    id: messagePage

    property Item picker: null
    property string messageObjectName: ""
    property alias text: messageText.text

    anchors.fill: parent

    Rectangle {
        objectName: messagePage.messageObjectName
        anchors.fill: parent
        color: "transparent"

        Text {
            id: messageText
            objectName: messagePage.messageObjectName + "Text"

            property int insetLR: 24 * (messagePage.picker ? messagePage.picker.pixelScaleFactor : 1)

            anchors.fill: parent
            anchors.margins: insetLR
            textFormat: Text.StyledText
            font: messagePage.picker ? messagePage.picker.messageFont : Qt.font({ pixelSize: 13 })
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            clip: true
            smooth: true
            renderType: messagePage.picker ? messagePage.picker.fontRenderType : Text.NativeRendering
        }
    }
}
