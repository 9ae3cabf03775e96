import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Segments sized from the width of the item the row is placed in, in fixed
// colours with white labels and no pressed look. Each segment's own area
// reports clicks, and tooltip positions in the row's coordinates.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property int segmentSelected: 0
    property var titles: []
    property var toolTips: []
    property int tabCount: titles.length
    property int tabWidths: parentWidth / tabCount - 2
    property int tabInsetLR: (parentWidth - tabCount * (tabWidths + 2 * pixelScaleFactor)) / 2
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property int segmentRadius: 0
    // A click first gives its segment the active focus.
    property bool clickTakesFocus: false
    readonly property real parentWidth: parent ? parent.width : 0

    signal triggered(int newStatus)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    Repeater {
        model: maincomponent.titles.length

        Rectangle {
            id: segment
            objectName: "segment" + index
            x: maincomponent.tabInsetLR + 1 + index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            y: (maincomponent.height - maincomponent.pickerButtonSize) / 2
            width: maincomponent.tabWidths
            height: maincomponent.pickerButtonSize
            radius: maincomponent.segmentRadius
            clip: true
            color: maincomponent.segmentSelected === index ? "#4d9adf" : "#9dc3ed"
            focus: maincomponent.clickTakesFocus && index === 0

            Text {
                objectName: "segment" + index + "Label"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: maincomponent.titles[index]
                textFormat: Text.PlainText
                font: maincomponent.pickerButtonFont
                color: "white"
                elide: Text.ElideRight
            }

            MouseArea {
                objectName: "segment" + index + "MouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    if (maincomponent.clickTakesFocus)
                        segment.forceActiveFocus()
                    maincomponent.triggered(index)
                }
                onEntered: maincomponent.tooltipTextChanged(maincomponent.toolTips[index] !== undefined
                                                            ? maincomponent.toolTips[index] : "")
                onExited: maincomponent.tooltipMouseExited()
                onPositionChanged: maincomponent.tooltipMousePositionChanged(mouse.x + segment.x, mouse.y + segment.y)
            }
        }
    }
}
