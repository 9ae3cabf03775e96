import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The two-way switch of the cloud pop-overs: an underline style with a
// marker under the selected segment, or a frame around both. A click only
// reports the segment; the user sets `segmentSelected` itself.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property int segmentSelected: 0
    property bool layoutStyleFramed: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property int tabCount: 2
    property int tabWidths: width / tabCount - 2
    property color pickerButtonColor: "white"
    property int pickerButtonDeselectedAlpha_: 180
    property color pickerButtonDeselectedColor_: KDTheme.addAlphaToColor(tabPanelMarkerColor,
                                                                         pickerButtonDeselectedAlpha_)
    property color tabPanelMarkerColor: "transparent"
    property int tabPanelLineHeight: 1 * pixelScaleFactor
    property int tabPanelMarkerHeight: 3 * pixelScaleFactor
    property int tabPanelDeselectedAlpha_: 80
    property color tabPanelMarkerDeselectedColor_: KDTheme.addAlphaToColor(tabPanelMarkerColor,
                                                                           tabPanelDeselectedAlpha_)
    property int frameBorderWidth: 1
    property color frameBorderColor: "black"
    property color frameBackgroundColor: "transparent"
    property color selectedSegmentColor: "#4d9adf"
    property color deselectedSegmentColor: "#9dc3ed"
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    // A window without the scene controller draws square corners.
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    // The pointer in the host's terms: the root's own y is left out.
    function reportPointer(mouse, target) {
        tooltipMousePositionChanged(mouse.x + x + target.x, mouse.y + target.y)
    }

    Rectangle {
        id: fullLine_
        objectName: "fullLine_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: maincomponent.tabPanelLineHeight
        color: maincomponent.tabPanelMarkerDeselectedColor_
        visible: !maincomponent.layoutStyleFramed
    }

    Rectangle {
        id: fullFrame_
        objectName: "fullFrame_"
        anchors.fill: parent
        color: maincomponent.frameBackgroundColor
        border.width: maincomponent.frameBorderWidth
        border.color: maincomponent.frameBorderColor
        visible: maincomponent.layoutStyleFramed
    }

    Rectangle {
        id: segment0
        objectName: "segment0"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: maincomponent.frameBorderWidth
        width: maincomponent.tabWidths
        color: maincomponent.segmentSelected === 0 ? maincomponent.selectedSegmentColor
                                                   : maincomponent.deselectedSegmentColor
        radius: maincomponent.pickerButtonRadius
        clip: true

        Text {
            objectName: "segment0Label"
            anchors.fill: parent
            text: maincomponent.segment0Title
            font: maincomponent.pickerButtonFont
            color: maincomponent.segmentSelected === 0 ? maincomponent.pickerButtonColor
                                                       : maincomponent.pickerButtonDeselectedColor_
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: fullLineSelected0_
        objectName: "fullLineSelected0_"
        anchors.left: parent.left
        anchors.right: segment0.right
        anchors.bottom: parent.bottom
        height: maincomponent.tabPanelMarkerHeight
        color: maincomponent.tabPanelMarkerColor
        visible: !maincomponent.layoutStyleFramed && maincomponent.segmentSelected === 0
    }

    MouseArea {
        objectName: "segment0MouseArea"
        property var target: segment0
        anchors.left: target.left
        anchors.right: target.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onPressed: target.opacity = 0.8
        onReleased: target.opacity = 1
        onClicked: maincomponent.triggered(0)
        onEntered: maincomponent.tooltipTextChanged(maincomponent.segment0ToolTip)
        onPositionChanged: maincomponent.reportPointer(mouse, target)
        onExited: maincomponent.tooltipMouseExited()
    }

    Rectangle {
        id: segment1
        objectName: "segment1"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: maincomponent.frameBorderWidth
        width: maincomponent.tabWidths
        color: maincomponent.segmentSelected === 1 ? maincomponent.selectedSegmentColor
                                                   : maincomponent.deselectedSegmentColor
        radius: maincomponent.pickerButtonRadius
        clip: true

        Text {
            objectName: "segment1Label"
            anchors.fill: parent
            text: maincomponent.segment1Title
            font: maincomponent.pickerButtonFont
            color: maincomponent.segmentSelected === 1 ? maincomponent.pickerButtonColor
                                                       : maincomponent.pickerButtonDeselectedColor_
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: fullLineSelected1_
        objectName: "fullLineSelected1_"
        anchors.left: segment1.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: maincomponent.tabPanelMarkerHeight
        color: maincomponent.tabPanelMarkerColor
        visible: !maincomponent.layoutStyleFramed && maincomponent.segmentSelected === 1
    }

    MouseArea {
        objectName: "segment1MouseArea"
        property var target: segment1
        anchors.left: target.left
        anchors.right: target.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onPressed: target.opacity = 0.8
        onReleased: target.opacity = 1
        onClicked: maincomponent.triggered(1)
        onEntered: maincomponent.tooltipTextChanged(maincomponent.segment1ToolTip)
        onPositionChanged: maincomponent.reportPointer(mouse, target)
        onExited: maincomponent.tooltipMouseExited()
    }
}
