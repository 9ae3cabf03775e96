import QtQuick 2.10
import com.kandrovell.KDPopOverItem 1.0
import "Inspector"
import "Map"

// A card in a pop-over frame that tells a new user where to begin. It holds
// no logic; its host gives it a size and the scale.
PopOver4Picker {
    id: startHereRect

    property int headerFontSize: 23 * pixelScaleFactor
    property bool headerFontBold: false
    property string headerFontFamily: "Open Sans"
    // No item reads the button font: a host may.
    property int buttonFontSize: 22 * pixelScaleFactor
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int messageFontSize: 16 * pixelScaleFactor
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"

    // The host calls it once it has set its values; nothing is left to do.
    function onPresetValuesCompleted() {
    }

    Item {
        objectName: "startHereContent"
        anchors.fill: parent

        Item {
            id: selectionRect
            objectName: "selectionRect"
            width: 230 * startHereRect.pixelScaleFactor
            height: 170 * startHereRect.pixelScaleFactor
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                objectName: "titleBarRect"
                anchors.left: parent.left
                anchors.right: parent.right
                height: 32 * startHereRect.pixelScaleFactor
                color: "transparent"

                Text {
                    anchors.fill: parent
                    text: qsTr("KANDROVELL")
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16 * startHereRect.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                objectName: "pageRect"
                anchors.fill: parent
                anchors.topMargin: 32 * startHereRect.pixelScaleFactor
                anchors.leftMargin: 12 * startHereRect.pixelScaleFactor
                anchors.rightMargin: 12 * startHereRect.pixelScaleFactor
                anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor

                Text {
                    objectName: "startHereHeadline"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 38
                    text: qsTr("Start here...")
                    color: "#427CC7"
                    font.family: startHereRect.headerFontFamily
                    font.pixelSize: startHereRect.headerFontSize
                    font.bold: startHereRect.headerFontBold
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }

                // Neither elided nor clipped: a longer translation wraps on
                // below the card's margin.
                Text {
                    objectName: "startHereAdvice"
                    anchors.fill: parent
                    anchors.topMargin: 42 * startHereRect.pixelScaleFactor
                    anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor
                    text: qsTr("Add tasks to your currently selected project or the inbox.")
                    color: "#4d4d4d"
                    lineHeight: 1.5
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    font.family: startHereRect.messageFontFamily
                    font.pixelSize: startHereRect.messageFontSize
                    font.bold: startHereRect.messageFontBold
                }
            }
        }
    }
}
