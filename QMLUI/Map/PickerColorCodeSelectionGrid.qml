import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Fifteen round swatches and a footer showing the current code beside a
// swatch of it. The grid keeps no choice: a click reports the colour and
// the host writes the new code back. runsOnDesktop and divisionLineColor
// come from the host.
Item {
    id: pickerForColorCode

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string colorCode: ""
    property bool enabled: true
    property bool contentFlickable: true
    property int contentHeight: grid.contentHeight + footerRect.height + 8 * pixelScaleFactor
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int labelLineHeight: (runsOnDesktop ? 32 : 48) * pixelScaleFactor

    // Cells 9 and 11 are both blue: there is no cyan.
    readonly property var colors_: [Qt.rgba(0, 0, 0, 1), Qt.rgba(0.5, 0.5, 0.5, 1), Qt.rgba(1, 1, 1, 1),
                                    Qt.rgba(1, 0, 0, 1), Qt.rgba(1, 0.5, 0, 1), Qt.rgba(1, 1, 0, 1),
                                    Qt.rgba(0.5, 1, 0, 1), Qt.rgba(0, 1, 0, 1), Qt.rgba(0, 1, 0.5, 1),
                                    Qt.rgba(0, 0, 1, 1), Qt.rgba(0, 0.5, 1, 1), Qt.rgba(0, 0, 1, 1),
                                    Qt.rgba(0.5, 0, 1, 1), Qt.rgba(1, 0, 1, 1), Qt.rgba(1, 0, 0.5, 1)]

    signal autohidePicker()
    signal colorSelected(color selectedColor)

    GridView {
        id: grid
        objectName: "grid"
        property int cellsPerRow: 3
        property int cellsPerColumn: 5
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: footerRect.height + 8 * pickerForColorCode.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: cellsPerRow * cellWidth
        cellWidth: 48 * pickerForColorCode.pixelScaleFactor
        cellHeight: cellWidth
        clip: true
        interactive: pickerForColorCode.contentFlickable
        model: 15

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                id: colorButton_
                objectName: "colorButton" + index
                readonly property color mycolor: pickerForColorCode.colors_[index]
                anchors.centerIn: parent
                height: 32 * pickerForColorCode.pixelScaleFactor
                width: height
                radius: height
                color: mycolor
                // Only the white swatch needs an edge.
                border.width: index === 2 ? 1 : 0
                border.color: divisionLineColor

                MouseArea {
                    objectName: "mouseArea"
                    anchors.fill: parent
                    onClicked: {
                        pickerForColorCode.autohidePicker()
                        pickerForColorCode.colorSelected(colorButton_.mycolor)
                    }
                }
            }
        }
    }

    Rectangle {
        id: footerRect
        objectName: "footerRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: pickerForColorCode.labelLineHeight
        color: "transparent"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: "#e0e0e0"
        }

        Rectangle {
            objectName: "footerSwatch"
            anchors.right: footerLabel.left
            anchors.rightMargin: 4 * pickerForColorCode.pixelScaleFactor
            anchors.verticalCenter: footerLabel.verticalCenter
            width: 14 * pickerForColorCode.pixelScaleFactor
            height: width
            radius: height
            color: pickerForColorCode.colorCode
        }

        Text {
            id: footerLabel
            objectName: "footerLabel"
            anchors.centerIn: parent
            text: pickerForColorCode.colorCode
            textFormat: Text.PlainText
            color: "#474747"
            font: KDTheme.infoLabelFontForDialog()
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: pickerForColorCode.fontRenderType
        }
    }
}
