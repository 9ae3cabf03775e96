import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The My Day and history buttons of the band share one form.
FlatButton {
    id: bandButton

    // The picture's name without its colour and size tags.
    property string imageName: ""
    property real imageOpacity: 1

    anchors.bottom: parent.bottom
    anchors.bottomMargin: 4 * bar.pixelScaleFactor
    anchors.leftMargin: bar.touchLayout ? 0 : 12 * bar.pixelScaleFactor
    width: bar.stylePickerSmallWidth
    height: bar.stylePickerHeight

    Image {
        objectName: bandButton.objectName + "Image"
        anchors.centerIn: parent
        width: 20 * bar.pixelScaleFactor
        height: 20 * bar.pixelScaleFactor
        opacity: bandButton.imageOpacity
        source: bandButton.imageName === "" ? ""
                : "qrc:Elements/png/" + bandButton.imageName + (bar.darkColorMode ? "" : "White") + "20px"
                  + bar.hidpi + ".png"
    }
}
