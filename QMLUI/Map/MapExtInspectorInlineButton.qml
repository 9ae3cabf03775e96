import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A flat push button drawn as one segment; a click reports 0.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool segmentSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property int tabCount: 1
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - tabCount * (tabWidths + 2 * pixelScaleFactor)) / 2
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    Accessible.role: Accessible.Button
    // An empty title draws a new number at each reading.
    Accessible.name: "InlineButton" + (segmentTitle === "" ? KDTheme.getNextAccessibleCount() : segmentTitle)
    Accessible.onPressAction: triggered(0)

    Rectangle {
        id: segment0
        objectName: "segment0"
        anchors.top: parent.top
        anchors.topMargin: (maincomponent.height - maincomponent.pickerButtonSize) / 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: maincomponent.tabInsetLR + 1
        anchors.rightMargin: maincomponent.tabInsetLR + 1
        height: maincomponent.pickerButtonSize
        color: maincomponent.segmentSelected ? "#4d9adf" : "#9dc3ed"
        clip: true
        opacity: inlineButtonMouseArea.pressed ? 0.8 : 1

        Text {
            objectName: "segment0Label"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: maincomponent.segmentTitle
            textFormat: Text.PlainText
            font: maincomponent.pickerButtonFont
            color: "white"
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: inlineButtonMouseArea
        objectName: "inlineButtonMouseArea"
        property var target: segment0
        anchors.left: target.left
        anchors.right: target.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onClicked: maincomponent.triggered(0)
        onEntered: maincomponent.tooltipTextChanged(maincomponent.segmentToolTip)
        onExited: maincomponent.tooltipMouseExited()
        onPositionChanged: maincomponent.tooltipMousePositionChanged(mouse.x + maincomponent.x + segment0.x,
                                                                     mouse.y + segment0.y)
    }
}
