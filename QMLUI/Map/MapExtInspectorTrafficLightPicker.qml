import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Green, yellow and red as three grey segments that fill the picker; a
// click reports the segment's value, and its user writes itemTrafficLight
// back. The flags are there for hosts that set them; the picker reads none.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int itemTrafficLight: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property font buttonFont

    signal triggered(int newStatus)

    Rectangle {
        id: detailsPanel
        objectName: "detailsPanel"

        property int tabCount: 3
        property int tabWidths: width / tabCount

        anchors.fill: parent
        color: "transparent"

        Repeater {
            model: [qsTr("Green"), qsTr("Yellow"), qsTr("Red")]

            Rectangle {
                objectName: "segment" + index
                x: index * detailsPanel.tabWidths
                // The last one takes what the others leave.
                width: index === 2 ? detailsPanel.width - x : detailsPanel.tabWidths
                height: detailsPanel.height
                color: maincomponent.itemTrafficLight === index ? maincomponent.selectedColor
                                                                : maincomponent.deselectedColor

                Text {
                    objectName: "segment" + index + "Label"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font: maincomponent.buttonFont
                }

                MouseArea {
                    objectName: "segment" + index + "MouseArea"
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
