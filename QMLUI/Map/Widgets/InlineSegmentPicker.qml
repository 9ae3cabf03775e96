import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The segments of an inline picker side by side, one for each title. The
// picker keeps no choice of its own: a click reports the segment, and its
// user writes the choice back. While inactive every segment and label
// takes the inactive colours.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property var titles: []
    // Sent when the pointer enters the segment of the same place.
    property var toolTips: []
    // The segment shown as chosen; a value outside the segments selects
    // none. The members bind it to their own segmentSelected.
    property int selectedIndex: 0
    // The number of the first segment: a lower row of a two-row picker
    // goes on counting where the upper one ends.
    property int firstIndex: 0
    // A segment with the empty title is then hidden, keeping its place.
    property bool hidesUntitled: false
    property bool isActive: true

    property color segmentSelectedColorActive_: "#4d9adf"
    property color segmentSelectedColorInactive_: "#e2e1e6"
    property color segmentDeselectedColorActive_: "#9dc3ed"
    property color segmentDeselectedColorInactive_: "#e2e1e6"
    property color segmentLabelColorActive_: "white"
    property color segmentLabelColorInactive_: "#666666"
    property color segmentSelectedColor: isActive ? segmentSelectedColorActive_ : segmentSelectedColorInactive_
    property color segmentDeselectedColor: isActive ? segmentDeselectedColorActive_ : segmentDeselectedColorInactive_
    property color segmentLabelColor: isActive ? segmentLabelColorActive_ : segmentLabelColorInactive_

    property int tabCount: titles.length
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - tabCount * (tabWidths + 2 * pixelScaleFactor)) / 2
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * pixelScaleFactor
    // The document also loads where no controller is published.
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)
    property int labelRenderType: Text.QtRendering

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    implicitHeight: (kdPlatformOS === "ios" || kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 32 : 24)
                    * pixelScaleFactor

    Repeater {
        model: maincomponent.tabCount

        // The segment's column, which takes its pointer over the picker's
        // height. The area holds its face rather than lying beside it: one
        // item less a segment, and plain areas, keep a picker cheap to make.
        MouseArea {
            id: segmentMouseArea
            readonly property int number: maincomponent.firstIndex + index
            property var target: segmentFace

            objectName: "segment" + number + "MouseArea"
            visible: !maincomponent.hidesUntitled || maincomponent.titles[index] !== ""
            x: maincomponent.tabInsetLR + 1 + index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            width: maincomponent.tabWidths
            height: maincomponent.height
            hoverEnabled: true
            onClicked: maincomponent.triggered(number)
            onEntered: maincomponent.tooltipTextChanged(maincomponent.toolTips[index] !== undefined
                                                        ? maincomponent.toolTips[index] : "")
            onExited: maincomponent.tooltipMouseExited()
            onPositionChanged: maincomponent.tooltipMousePositionChanged(mouse.x + maincomponent.x + x,
                                                                         mouse.y + segmentFace.y)

            Rectangle {
                id: segmentFace
                objectName: "segment" + segmentMouseArea.number
                y: (maincomponent.height - maincomponent.pickerButtonSize) / 2
                width: parent.width
                height: maincomponent.pickerButtonSize
                radius: maincomponent.pickerButtonRadius
                // An elided label always fits the width; only one taller
                // than its face is cut. A clip on every segment costs a fifth
                // of a picker's first frame.
                clip: segmentLabel.contentHeight > height
                color: maincomponent.selectedIndex === segmentMouseArea.number ? maincomponent.segmentSelectedColor
                                                                                : maincomponent.segmentDeselectedColor
                opacity: segmentMouseArea.pressed ? 0.8 : 1

                Text {
                    id: segmentLabel
                    objectName: "segment" + segmentMouseArea.number + "Label"
                    width: segmentFace.width
                    height: segmentFace.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: maincomponent.titles[index]
                    textFormat: Text.PlainText
                    renderType: maincomponent.labelRenderType
                    font: maincomponent.pickerButtonFont
                    color: maincomponent.segmentLabelColor
                    elide: Text.ElideRight
                }
            }
        }
    }
}
