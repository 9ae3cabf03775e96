import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A line at the foot of the task area while the shown list hides tasks by
// their protection level: how many, and Authorize, which opens the panel
// that unlocks them. It shows nothing when no task is hidden.
Rectangle {
    id: protectionNotice
    objectName: "protectionNotice"

    property int hiddenCount: 0
    property real pixelScaleFactor: 1
    readonly property real margin: 8 * pixelScaleFactor
    readonly property string countText: hiddenCount === 1 ? qsTr("1 task hidden by protection")
                                                          : qsTr("%1 tasks hidden by protection").arg(hiddenCount)

    signal authorizeRequested()

    visible: hiddenCount > 0
    width: noticeRow.width + 4 * margin
    height: noticeRow.height + 2 * margin
    radius: height / 2
    color: "#f2f2f2"
    border.color: "#b0b0b0"
    border.width: Math.max(1, pixelScaleFactor)

    Row {
        id: noticeRow
        anchors.centerIn: parent
        spacing: protectionNotice.margin

        Text {
            id: noticeText
            objectName: "protectionNoticeText"
            text: protectionNotice.countText + " \u2014"
            textFormat: Text.PlainText
            font: KDTheme.regularFont(13 * protectionNotice.pixelScaleFactor)
            color: "#303030"
        }

        Text {
            id: authorizeLink
            objectName: "protectionNoticeAuthorize"
            text: qsTr("Authorize")
            textFormat: Text.PlainText
            font: KDTheme.regularFont(13 * protectionNotice.pixelScaleFactor)
            color: authorizeArea.containsMouse ? "#01306b" : "#0354bd"

            MouseArea {
                id: authorizeArea
                objectName: "protectionNoticeAuthorizeArea"
                anchors.fill: parent
                anchors.margins: -protectionNotice.margin / 2
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: protectionNotice.authorizeRequested()
            }
        }
    }
}
