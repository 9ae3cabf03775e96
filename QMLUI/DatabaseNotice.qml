import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A line at the foot of the main window for as long as the database cannot
// be reached, in a strip the window keeps for it below its content. It asks
// nothing; it goes when its text is emptied.
Rectangle {
    id: databaseNotice
    objectName: "databaseNotice"

    property string text: ""
    property real pixelScaleFactor: 1
    readonly property real margin: 8 * pixelScaleFactor

    visible: text.length > 0
    width: Math.min(noticeText.implicitWidth + 4 * margin, parent ? parent.width - 2 * margin : implicitWidth)
    height: noticeText.height + 2 * margin
    radius: 4 * pixelScaleFactor
    // Amber with dark text: read as a warning on the light and the dark looks.
    color: "#fff4ce"
    border.color: "#c19c00"
    border.width: Math.max(1, pixelScaleFactor)

    Text {
        id: noticeText
        objectName: "databaseNoticeText"
        anchors.centerIn: parent
        width: databaseNotice.width - 4 * databaseNotice.margin
        text: databaseNotice.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: KDTheme.regularFont(13 * databaseNotice.pixelScaleFactor)
        color: "#3b2f00"
    }
}
