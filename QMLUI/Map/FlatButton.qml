import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The flat buttons of the bar: tinted while the pointer is over them
// or presses them, clear again on release, exit and click.
Rectangle {
    id: flatButton

    // The top bar whose scale, colours and trace the button takes.
    property Item bar: null

    // Where set, the button traces its pointer events under this name.
    property string traceName: ""

    signal clicked()

    function pointer(event, colour) {
        if (traceName !== "")
            bar.trace(traceName + " " + event)
        color = colour
    }

    function click() {
        pointer("onClicked", "transparent")
        clicked()
    }

    color: "transparent"
    radius: bar.roundedCorners ? 2 * bar.pixelScaleFactor : 0

    Accessible.role: Accessible.Button
    Accessible.onPressAction: click()

    MouseArea {
        objectName: flatButton.objectName + "MouseArea"
        anchors.fill: parent
        hoverEnabled: KDTheme.uiFeatureMouseHoverSupported()
        onEntered: flatButton.pointer("onEntered", "#30ffffff")
        onPressed: flatButton.pointer("onPressed", "#50ffffff")
        onReleased: flatButton.pointer("onReleased", "transparent")
        onExited: flatButton.pointer("onExited", "transparent")
        onClicked: flatButton.click()
    }
}
