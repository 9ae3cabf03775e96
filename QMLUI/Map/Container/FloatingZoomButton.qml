import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The zoom pill in the bottom-left corner of the task area: "-" and "+"
// step the zoom, the middle asks for the zoom picker.
Rectangle {
    id: floatingZoomButton
    objectName: "floatingZoomButton"

    property int currentMapStyle: 0
    property real autoZoomFactor1: 1.0
    property real autoZommFactor2: 0.7
    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property real uiScaleFactor: 1
    property real _inPinchScaleFactor: 0
    property int floatingButtonInset: 0
    property int navigationBarBottomInset: 0
    property int deviceMarginLeftInset: 0
    // The filter bar beside the task area and the library dock it stands
    // right of.
    property int sideFilterBarWidth: 0
    property bool leftNavIsSlideIn: false
    property bool leftNavIsOverlay: false
    property bool projectDockVisible: false
    property int dockWidth: 0

    signal scalePickerRequested()

    anchors.left: parent.left
    anchors.leftMargin: zoomButtonLeftMargin()
    anchors.bottom: parent.bottom
    anchors.bottomMargin: floatingButtonInset + navigationBarBottomInset
    width: pixelScaleFactor * (KDTheme.uiFeatureTouchOptimized() ? 128 : 96)
    height: pixelScaleFactor * (KDTheme.uiFeatureTouchOptimized() ? 32 : 24)
    radius: height
    color: "#42000000"
    border.width: 1
    border.color: "white"
    visible: currentMapStyle === 1 || currentMapStyle === 0 || uiScaleFactor !== 1
             || _inPinchScaleFactor > 0

    // Right of a side filter bar, and of the dock unless it
    // floats over the task area.
    function zoomButtonLeftMargin() {
        var margin = floatingButtonInset + deviceMarginLeftInset + sideFilterBarWidth
        if (leftNavIsSlideIn && projectDockVisible)
            return margin + dockWidth
        if (leftNavIsOverlay)
            return margin
        return projectDockVisible ? margin + dockWidth : margin
    }

    // Steps of 0.1 up to 1.5, of 0.25 above; the factor goes as
    // text with two decimals.
    function zoomOut() {
        var s = QtHandler.scaleFactor()
        var n = s <= 1.5 ? s - 0.1 : s - 0.25
        if (n < 0.5)
            n = 0.5
        applyZoom(n)
    }

    function zoomIn() {
        var s = QtHandler.scaleFactor()
        var n = s < 1.5 ? s + 0.1 : s + 0.25
        if (n > 2.5)
            n = 2.5
        applyZoom(n)
    }

    function applyZoom(factor) {
        if (factor !== QtHandler.scaleFactor())
            QtHandler.setScaleFactor(factor.toFixed(2), true)
    }

    // The task area's double click: between 100 % and 70 %,
    // asked even when the factor stays.
    function autoZoom() {
        var s = QtHandler.scaleFactor()
        var factor = s === autoZoomFactor1 ? autoZommFactor2 : autoZoomFactor1
        QtHandler.setScaleFactor(factor.toFixed(2), true)
    }

    MouseArea {
        objectName: "floatingZoomButtonMouseArea_"
        anchors.fill: parent
        onClicked: floatingZoomButton.scalePickerRequested()
    }

    Text {
        objectName: "floatingZoomButtonLabel_"
        anchors.centerIn: parent
        color: "white"
        textFormat: Text.PlainText
        renderType: fontRenderType
        font.pixelSize: 12 * pixelScaleFactor
        text: ((_inPinchScaleFactor > 0 ? _inPinchScaleFactor : uiScaleFactor) * 100).toFixed(0) + "%"
    }

    Item {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: height

        Text {
            objectName: "floatingZoomOutSign_"
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
            font.pixelSize: 14 * pixelScaleFactor
            text: "-"
            visible: uiScaleFactor > 0.5
        }

        // Takes the click even while its sign is hidden.
        MouseArea {
            objectName: "floatingZoomOutMouseArea_"
            anchors.fill: parent
            onClicked: floatingZoomButton.zoomOut()
        }
    }

    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: height

        Text {
            objectName: "floatingZoomInSign_"
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
            font.pixelSize: 14 * pixelScaleFactor
            text: "+"
            visible: uiScaleFactor < 2.5
        }

        MouseArea {
            objectName: "floatingZoomInMouseArea_"
            anchors.fill: parent
            onClicked: floatingZoomButton.zoomIn()
        }
    }
}
