import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The round badge at the top left of the windowed dialogs: the picture on a
// circle of the floating buttons' accent colour. The circle takes the
// picture's logical size, 75 pixels whatever the scale; only the area around
// it grows with the scale. The touch platforms show no badge, nor a dialog
// without a picture.
Item {
    id: dialogIcon
    objectName: "dialogIcon"

    property real pixelScaleFactor: 1
    property alias source: dialogIconImage_.source

    width: 72 * pixelScaleFactor
    height: 72 * pixelScaleFactor
    visible: kdPlatformOS !== "android" && kdPlatformOS !== "ios" && String(source) !== ""

    Rectangle {
        id: iconBackground_
        objectName: "iconBackground_"
        anchors.centerIn: parent
        width: dialogIconImage_.width
        height: dialogIconImage_.height
        radius: height / 2
        color: KDTheme.uiFloatingActionButtonColor()
    }

    // The "@2x" file holds twice the pixels at the same logical size.
    Image {
        id: dialogIconImage_
        objectName: "dialogIconImage_"
        anchors.centerIn: parent
        width: 75
        height: 75
    }
}
