import QtQuick 2.10

// The in-place attachment list of the task inspector's attachments row: it
// holds the list the inspector gives it and the positions the row reads.
//
// Not built yet: the grid of lines with their "..." buttons, "Save all",
// "No Attachments", and making the first line current.
Rectangle {
    id: inplaceAttachmentPicker

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "#4d9adf"
    property bool darkBackgroundUIStyle: false
    property bool itemIsReadOnly: false
    property var attachmentModel: null
    property int selectedItemY: 0
    property int lineHeight: 64 * pixelScaleFactor
    property int contentY: 0

    signal saveAllAttachments()
    signal addAttachment()
    signal displayOptionsMenuForAttachment(string attachmentUID)

    color: "transparent"
}
