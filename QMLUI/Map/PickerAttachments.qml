import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The in-place attachment list of the task inspector's attachments row:
// one line per attachment, the current one with its "..." button, and a
// vertical "Save all" beside the lines. The row reads where the current
// line lies to place the options menu beside it.
//
// Not built yet: the lines' hover look and a scroll indicator.
Rectangle {
    id: inplaceAttachmentPicker

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "#4d9adf"
    property bool darkBackgroundUIStyle: false
    property bool itemIsReadOnly: false
    property alias attachmentModel: attachmentGrid_.model
    readonly property int selectedItemY: attachmentGrid_.currentItem ? attachmentGrid_.currentItem.y : 0
    readonly property int lineHeight: 64 * pixelScaleFactor
    readonly property int contentY: attachmentGrid_.contentY
    property color textColor: darkBackgroundUIStyle ? "white" : "black"

    signal saveAllAttachments()
    signal addAttachment()
    signal displayOptionsMenuForAttachment(string attachmentUID)

    color: "transparent"

    // A value of an attachment entry; an entry without it shows nothing.
    function entryText(entry, name) {
        return entry && entry[name] !== undefined && entry[name] !== null ? String(entry[name]) : ""
    }

    // A press beside the lines clears the current line.
    MouseArea {
        anchors.fill: parent
        onClicked: attachmentGrid_.currentIndex = -1
    }

    GridView {
        id: attachmentGrid_
        objectName: "attachmentGrid_"
        anchors.fill: parent
        anchors.leftMargin: 38 * pixelScaleFactor
        cellWidth: width
        cellHeight: inplaceAttachmentPicker.lineHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        highlightFollowsCurrentItem: false

        onModelChanged: currentIndex = count > 0 ? 0 : -1

        delegate: AIAttachmentsBrowserDelegate {
            width: attachmentGrid_.cellWidth
            height: attachmentGrid_.cellHeight
            pixelScaleFactor: inplaceAttachmentPicker.pixelScaleFactor
            labelFontSize: inplaceAttachmentPicker.labelFontSize
            uid: inplaceAttachmentPicker.entryText(modelData, "uid")
            url: inplaceAttachmentPicker.entryText(modelData, "url")
            attType: inplaceAttachmentPicker.entryText(modelData, "att_type")
            readonly: inplaceAttachmentPicker.itemIsReadOnly
            isCurrent: GridView.isCurrentItem
            textColor: inplaceAttachmentPicker.textColor
            onSelected: attachmentGrid_.currentIndex = index
            onDisplayAttachmentOptions: inplaceAttachmentPicker.displayOptionsMenuForAttachment(attachmentUID)
        }
    }

    Text {
        objectName: "attachmentSaveAll_"
        anchors.verticalCenter: attachmentGrid_.verticalCenter
        x: (38 * pixelScaleFactor - width) / 2
        rotation: -90
        visible: attachmentGrid_.count > 0 && kdPlatformOS !== "ios" && kdPlatformOS !== "winrt"
        text: qsTr("Save all")
        textFormat: Text.PlainText
        color: inplaceAttachmentPicker.styleColor
        font: KDTheme.lightFont(inplaceAttachmentPicker.labelFontSize)

        MouseArea {
            anchors.fill: parent
            onClicked: inplaceAttachmentPicker.saveAllAttachments()
        }
    }

    Text {
        objectName: "attachmentsEmpty_"
        anchors.centerIn: attachmentGrid_
        visible: attachmentGrid_.count === 0
        text: qsTr("No Attachments")
        textFormat: Text.PlainText
        color: inplaceAttachmentPicker.textColor
        font: KDTheme.lightFont(inplaceAttachmentPicker.labelFontSize)
    }
}
