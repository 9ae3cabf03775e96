import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A text button of the file browser's button bar; it shrinks a little
// while pressed.
Rectangle {
    id: fileBrowserButton

    property real pixelScaleFactor: 1
    property string text: ""
    property font buttonFont: KDTheme.buttonFontForDialog()
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)

    signal clicked()

    width: 107 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    color: "transparent"
    radius: 3
    scale: buttonArea.pressed ? 0.95 : 1

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        objectName: "buttonLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        renderType: KDTheme.uiFeatureRenderStyle
        smooth: buttonArea.pressed
        font: fileBrowserButton.buttonFont
        color: "#4d9adf"
        text: fileBrowserButton.text
    }

    MouseArea {
        id: buttonArea
        objectName: "buttonArea"
        anchors.fill: parent
        onClicked: fileBrowserButton.clicked()
    }
}
