import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One line of the attachment list: the link (a web link by its host only)
// over its stored kind. A click makes the line current, a double click
// opens the attachment in the system's viewer, and the current line's
// "..." asks for the attachment's options.
//
// Not built yet: the kind's icon and the thumbnail preview.
Item {
    id: attachmentsBrowserDelegate

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property string uid: ""
    property string url: ""
    property string attType: ""
    property bool readonly: false
    property bool isCurrent: false
    property color textColor: "black"
    property color subtitleColor: "#9a9a9a"

    signal selected()
    signal displayAttachmentOptions(string attachmentUID)

    // Web links show their host; other links are shortened in the middle.
    function shownLink(link) {
        var web = /^https?:\/\/([^\/?#]*)/i.exec(link)
        return web ? web[1] : link
    }

    MouseArea {
        anchors.fill: parent
        onClicked: attachmentsBrowserDelegate.selected()
        onDoubleClicked: QtHandler.openExternalViewerForAttachment(attachmentsBrowserDelegate.uid)
    }

    Text {
        id: attachmentLink_
        objectName: "attachmentLink_"
        anchors.left: parent.left
        anchors.right: attachmentOptions_.left
        anchors.bottom: parent.verticalCenter
        anchors.leftMargin: 4 * pixelScaleFactor
        text: shownLink(url)
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: textColor
        font: KDTheme.lightFont(labelFontSize)
    }

    Text {
        objectName: "attachmentKind_"
        anchors.left: attachmentLink_.left
        anchors.right: attachmentLink_.right
        anchors.top: parent.verticalCenter
        text: attType
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: subtitleColor
        font: KDTheme.lightFont(labelFontSize - 2 * pixelScaleFactor)
    }

    Rectangle {
        id: attachmentOptions_
        objectName: "attachmentOptions_"
        anchors.right: parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * pixelScaleFactor
        height: 20 * pixelScaleFactor
        radius: 3 * pixelScaleFactor
        color: "#4d9adf"
        visible: isCurrent && !readonly

        Text {
            anchors.centerIn: parent
            text: "..."
            color: "white"
            font: KDTheme.regularFont(labelFontSize)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: attachmentsBrowserDelegate.displayAttachmentOptions(attachmentsBrowserDelegate.uid)
        }
    }
}
