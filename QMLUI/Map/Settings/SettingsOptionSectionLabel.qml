import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A line or more of explanatory text between a panel's rows, wrapped at
// words and cut after numberOfLines lines. It takes no pointer events.
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: 17 * pixelScaleFactor
    property int numberOfLines: 1
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor

    width: parent ? parent.width : 0
    height: compactLineHeight * numberOfLines
    color: "transparent"

    Rectangle {
        objectName: "settingsLabel"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.rightMargin: settingsMenuOption.rightSpacing
        height: settingsMenuOption.compactLineHeight * settingsMenuOption.numberOfLines
        color: "transparent"

        Text {
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            font: settingsMenuOption.labelFont
            text: settingsMenuOption.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: settingsMenuOption.numberOfLines
        }
    }
}
