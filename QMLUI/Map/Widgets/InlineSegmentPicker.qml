import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The segments of an inline picker side by side, one for each title. The
// picker keeps no choice of its own: a click reports the segment, and its
// user writes segmentSelected back. While inactive every segment and label
// takes the inactive colours.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property var titles: []
    // A value outside the segments selects none.
    property int segmentSelected: 0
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
    property int pickerButtonSize: 20 * pixelScaleFactor
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: KDTheme.lightFont(pickerButtonFontSize)

    signal triggered(int newSegment)

    implicitHeight: (["ios", "android", "winrt"].indexOf(kdPlatformOS) >= 0 ? 32 : 24) * pixelScaleFactor

    Repeater {
        model: maincomponent.tabCount

        // The segment's column takes its clicks over the picker's height.
        Item {
            x: maincomponent.tabInsetLR + 1 + index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            width: maincomponent.tabWidths
            height: maincomponent.height

            Rectangle {
                objectName: "segment" + index
                y: (maincomponent.height - maincomponent.pickerButtonSize) / 2
                width: parent.width
                height: maincomponent.pickerButtonSize
                clip: true
                color: maincomponent.segmentSelected === index ? maincomponent.segmentSelectedColor
                                                               : maincomponent.segmentDeselectedColor
                opacity: segmentMouseArea.pressed ? 0.8 : 1

                Text {
                    objectName: "segment" + index + "Label"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: maincomponent.titles[index]
                    textFormat: Text.PlainText
                    font: maincomponent.pickerButtonFont
                    color: maincomponent.segmentLabelColor
                    elide: Text.ElideRight
                }
            }

            MouseArea {
                id: segmentMouseArea
                objectName: "segment" + index + "MouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: maincomponent.triggered(index)
            }
        }
    }
}
