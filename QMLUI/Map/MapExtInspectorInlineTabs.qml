import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Equal tabs from a model of labels, a thick marker under the current one
// and a thin one under the others; a click reports the tab's index, and
// its user writes segmentSelected back.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property alias model: contentRepeater_.model
    property int segmentSelected: 0
    property color textColor: selectionMarkerColor
    property color selectionMarkerColor: "#639fff"
    property int selectionMarkerHeight_: 4
    property int selectionMarkerDeselectedHeight_: 1
    property int _globalFontRenderType: Text.NativeRendering
    property font buttonFont: KDTheme.buttonFontForDialog()

    signal triggered(int newSegment)

    Row {
        id: tabRow
        anchors.fill: parent

        Repeater {
            id: contentRepeater_
            objectName: "contentRepeater_"

            property int itemWidth: count > 0 ? tabRow.width / count : 0

            Item {
                id: segment_
                objectName: "segment_" + index
                // As high as the row; a delegate is made before it joins it.
                height: tabRow.height
                width: contentRepeater_.itemWidth
                opacity: tabMouseArea.pressed ? 0.8 : 1

                Text {
                    objectName: "label"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: label
                    textFormat: Text.PlainText
                    font: maincomponent.buttonFont
                    color: maincomponent.textColor
                    elide: Text.ElideMiddle
                    renderType: maincomponent._globalFontRenderType
                }

                Rectangle {
                    objectName: "marker"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: maincomponent.segmentSelected === index ? maincomponent.selectionMarkerHeight_
                                                                    : maincomponent.selectionMarkerDeselectedHeight_
                    color: maincomponent.selectionMarkerColor
                }

                MouseArea {
                    id: tabMouseArea
                    objectName: "tabMouseArea"
                    property var target: segment_
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
