import QtQuick 2.10
import QtGraphicalEffects 1.0
import com.kandrovell.DocumentTrace 1.0

// A press button whose face is a colour swatch (buttonType 0) or a picture
// with rounded corners (1); any other type shows no face. It draws nothing
// else: its user draws any outline. It acts on the press itself.
Item {
    id: barButtonBackground
    objectName: "barButtonBackground"

    property int buttonType: 0
    // Declared here: false dims the face and ignores presses.
    property bool enabled: true
    // Carried for users; the look does not change.
    property bool checkable: false
    property bool checked: false
    property int radius: 0
    property alias image: barButtonImage.source
    property alias color: barButtonColor.color

    signal buttonPressed()

    Rectangle {
        id: barButtonColor
        objectName: "barButtonColor"
        anchors.fill: parent
        anchors.margins: 1
        radius: barButtonBackground.radius
        opacity: barButtonBackground.enabled ? 1 : 0.5
        visible: barButtonBackground.buttonType === 0
    }

    // Only the mask's source.
    Image {
        id: barButtonImage
        objectName: "barButtonImage"
        anchors.fill: parent
        clip: true
        smooth: true
        opacity: barButtonBackground.enabled ? 1 : 0.5
        visible: false
    }

    // Only the mask's shape.
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: barButtonBackground.radius
        clip: true
        color: "black"
        visible: false
    }

    // The hidden source's own opacity does not reach the mask's picture,
    // so the mask dims it itself.
    OpacityMask {
        objectName: "barButtonImageMask"
        anchors.fill: mask
        source: barButtonImage
        maskSource: mask
        opacity: barButtonImage.opacity
        visible: barButtonBackground.buttonType === 1
    }

    MouseArea {
        objectName: "barButtonMouseArea"
        anchors.fill: parent
        visible: barButtonBackground.enabled
        onPressed: {
            DocumentTrace.write("ActionBarUIStyleButton::onPressed")
            barButtonBackground.buttonPressed()
        }
    }
}
