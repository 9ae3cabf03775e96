import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// An image button of the top bar's action bar, square unless its user sets
// a width; style 0 puts the title beside the image. While checked it shows
// its second image and title; it never changes `checked` itself.
Item {
    id: barButtonBackground
    objectName: "barButtonBackground"
    clip: true
    width: height

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int style: 1
    // Takes the place of the item's own flag.
    property bool enabled: true
    property bool checked: false
    property string image: ""
    property string title: ""
    property string imageChecked: ""
    property string titleChecked: ""

    signal buttonPressed()

    Image {
        id: barButtonImage
        objectName: "barButtonImage"
        width: 20 * pixelScaleFactor
        height: 20 * pixelScaleFactor
        fillMode: Image.PreserveAspectCrop
        // At the left edge beside a title, else centred.
        x: barButtonTitle.visible ? 0 : (barButtonBackground.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        opacity: barButtonBackground.enabled ? 1 : 0.5
        source: checked ? imageChecked : image
    }

    Text {
        id: barButtonTitle
        objectName: "barButtonTitle"
        anchors.left: parent.left
        anchors.leftMargin: barButtonImage.width + 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: barButtonBackground.style === 0
        opacity: barButtonBackground.enabled ? 1 : 0.5
        text: checked ? titleChecked : title
    }

    MouseArea {
        objectName: "barButtonMouseArea"
        anchors.fill: parent
        visible: barButtonBackground.enabled
        onClicked: buttonPressed()
    }
}
