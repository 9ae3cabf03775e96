import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DataObject 1.0

// One tile of the attachment list: the link (a web link by its host only)
// over its stored type code. A click makes the tile current, a double
// click opens the attachment in the system's viewer, and the current
// tile's "..." asks for the attachment's options. The list hands each tile
// its values, so a tile reads nothing from its surroundings.
Item {
    id: attachmentBrowserDelegateItem

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool readonly: true
    property bool darkBackgroundUIStyle: false
    property int baseFontSize: 13 * pixelScaleFactor
    property font baseFont: KDTheme.lightFont(baseFontSize)
    property font labelFont: KDTheme.lightFont(baseFontSize - 2 * pixelScaleFactor)
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color styleColor: "#803875d7"

    property string uid: ""
    property string url: ""
    property string attType: ""
    property bool isCurrent: false
    property bool showsSeparator: false

    signal selected()
    signal displayAttachmentOptions(string attachmentUID)

    // A web link shows its host, up to the first "/"; the schemes compare
    // exactly, and links of 8 characters or fewer stay whole.
    function linkLabel(link) {
        if (link.length <= 8)
            return link
        var rest = link.substring(0, 7) === "http://" ? link.substring(7)
                 : link.substring(0, 8) === "https://" ? link.substring(8) : null
        if (rest === null)
            return link
        var slash = rest.indexOf("/")
        return slash > 0 ? rest.substring(0, slash) : rest
    }

    // Set once: a later change of the link leaves the label.
    Component.onCompleted: urlSegment.text = linkLabel(url)

    Rectangle {
        objectName: "attachmentSeparator_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: 1
        opacity: 0.8
        color: styleColor
        visible: showsSeparator
    }

    Rectangle {
        id: attachmentBrowserDelegateColumn
        anchors.fill: parent
        anchors.topMargin: 1 * pixelScaleFactor
        anchors.leftMargin: 1 * pixelScaleFactor
        color: "transparent"

        Text {
            id: urlSegment
            objectName: "attachmentLink_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: deleteButton.left
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 18 * pixelScaleFactor
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            clip: true
            smooth: true
            textFormat: Text.PlainText
            color: labelColor
            font: baseFont
        }

        // Stops short of the "..." button's place, shown or not.
        MouseArea {
            objectName: "attachmentTileMouseArea_"
            anchors.left: parent.left
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.right: deleteButton.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            onClicked: attachmentBrowserDelegateItem.selected()
            onDoubleClicked: QtHandler.openExternalViewerForAttachment(attachmentBrowserDelegateItem.uid)
        }

        Rectangle {
            id: deleteButton
            objectName: "attachmentOptions_"
            anchors.top: parent.top
            anchors.right: parent.right
            width: 48 * pixelScaleFactor
            height: width
            color: "#42c0c0c0"
            clip: true
            visible: isCurrent && !readonly

            Text {
                anchors.centerIn: parent
                text: "..."
                color: "black"
                font: baseFont
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: attachmentBrowserDelegateItem.displayAttachmentOptions(attachmentBrowserDelegateItem.uid)
            }
        }

        Text {
            objectName: "attachmentKind_"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 51 * pixelScaleFactor
            text: attType
            textFormat: Text.PlainText
            font: labelFont
            color: isCurrent ? "white" : labelColor
            smooth: true
        }
    }
}
