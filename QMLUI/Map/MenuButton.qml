import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A view menu button: its label 8 from the left and the caret after
// it, whose room stays while the caret hides on a narrow bar.
FlatButton {
    id: menuButton

    property string label: ""
    property string labelName: ""
    property string caretName: ""

    width: menuButtonLabel.implicitWidth + 32 * bar.pixelScaleFactor
    height: bar.stylePickerHeight

    Text {
        id: menuButtonLabel
        objectName: menuButton.labelName
        anchors.left: parent.left
        anchors.leftMargin: 8 * bar.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: menuButton.label
        textFormat: Text.PlainText
        font: bar.viewStyleFont
        color: bar.labelColor
        renderType: bar.fontRenderType
    }

    Item {
        objectName: menuButton.caretName
        anchors.left: menuButtonLabel.right
        anchors.leftMargin: 4 * bar.pixelScaleFactor
        anchors.verticalCenter: menuButtonLabel.verticalCenter
        width: 16 * bar.pixelScaleFactor
        height: menuButton.height
        visible: !bar.showMinimalButtonSet

        Image {
            objectName: menuButton.caretName + "Image"
            anchors.centerIn: parent
            width: 16 * bar.pixelScaleFactor
            height: 16 * bar.pixelScaleFactor
            smooth: false
            source: "qrc:Elements/png/carretDown" + (bar.darkColorMode ? "" : "White")
                    + bar.hidpi + ".png"
        }
    }
}
