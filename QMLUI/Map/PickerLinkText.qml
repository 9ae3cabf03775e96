import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A line of text in the pop-over panels that acts as a link.
Text {
    id: pickerLinkText

    property real pixelScaleFactor: 1.0

    signal clicked()

    textFormat: Text.PlainText
    color: "#2167e5"
    font: KDTheme.regularFont(12 * pixelScaleFactor)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pickerLinkText.clicked()
    }
}
