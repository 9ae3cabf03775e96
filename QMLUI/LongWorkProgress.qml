import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The line of the main window that shows long work while it runs: what it
// is, how much of it is done, and Cancel. It goes when the work ends.
Rectangle {
    id: longWorkProgress
    objectName: "longWorkProgress"

    property bool running: false
    property string title: ""
    property real done: 0
    property real total: 0
    property real pixelScaleFactor: 1
    readonly property real margin: 8 * pixelScaleFactor
    readonly property int percent: total > 0 ? Math.min(100, Math.floor(100 * done / total)) : 0

    signal cancelClicked()

    visible: running
    width: Math.min(row.width + 4 * margin, parent ? parent.width - 2 * margin : row.width + 4 * margin)
    height: row.height + 2 * margin + bar.height
    radius: 4 * pixelScaleFactor
    color: "#f3f3f3"
    border.color: "#8a8a8a"
    border.width: Math.max(1, pixelScaleFactor)
    clip: true

    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -bar.height / 2
        spacing: 2 * longWorkProgress.margin

        Text {
            id: progressText
            objectName: "longWorkProgressText"
            text: qsTr("%1: %2 %").arg(longWorkProgress.title).arg(longWorkProgress.percent)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: Math.min(implicitWidth, Math.max(0, (longWorkProgress.parent ? longWorkProgress.parent.width : implicitWidth)
                            - cancelText.implicitWidth - 8 * longWorkProgress.margin))
            font: KDTheme.regularFont(13 * longWorkProgress.pixelScaleFactor)
            color: "#1f1f1f"
        }

        Text {
            id: cancelText
            objectName: "longWorkCancel"
            text: qsTr("Cancel")
            textFormat: Text.PlainText
            font: KDTheme.regularFont(13 * longWorkProgress.pixelScaleFactor)
            color: "#005a9e"

            MouseArea {
                anchors.fill: parent
                anchors.margins: -longWorkProgress.margin / 2
                onClicked: longWorkProgress.cancelClicked()
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "longWorkProgressBar"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: longWorkProgress.border.width
        height: 3 * longWorkProgress.pixelScaleFactor
        width: (parent.width - 2 * anchors.margins) * longWorkProgress.percent / 100
        color: "#0078d4"
    }
}
