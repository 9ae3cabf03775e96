import QtQuick 2.10

// The My Day window's title row: a four-square icon, the title and, where
// the platform shows one, a close button. The button is drawn larger while
// pressed; a click or the accessibility press asks the window to close.
Item {
    id: titleRow

    property real pixelScaleFactor: 1.0
    property color textColor: "white"
    property font titleFont
    property int fontRenderType: Text.QtRendering
    property int buttonWidth: 28
    property int imageSize: 18
    property string closeIconSource
    property bool closeShown: false

    signal closeClicked()

    Item {
        id: welcomeLabelIcon_
        objectName: "welcomeLabelIcon_"

        property int inset: 1 * titleRow.pixelScaleFactor
        property int borderWidth: 1 * titleRow.pixelScaleFactor
        property int frameWidth: Math.floor(width / 2) - 2 * inset
        property int frameHeight: frameWidth

        width: 20 * titleRow.pixelScaleFactor
        height: 20 * titleRow.pixelScaleFactor
        anchors.left: titleRow.left
        anchors.leftMargin: 8
        anchors.verticalCenter: titleRow.verticalCenter

        // The squares in the four corners, inset from both edges.
        Repeater {
            model: 4
            Rectangle {
                objectName: "iconSquare" + index + "_"
                x: index % 2 ? welcomeLabelIcon_.width - welcomeLabelIcon_.inset - width : welcomeLabelIcon_.inset
                y: index > 1 ? welcomeLabelIcon_.height - welcomeLabelIcon_.inset - height : welcomeLabelIcon_.inset
                width: welcomeLabelIcon_.frameWidth
                height: welcomeLabelIcon_.frameHeight
                color: "transparent"
                border.width: welcomeLabelIcon_.borderWidth
                border.color: titleRow.textColor
            }
        }
    }

    Text {
        id: titleLabel_
        objectName: "titleLabel_"
        anchors.left: welcomeLabelIcon_.right
        anchors.leftMargin: 8
        anchors.verticalCenter: titleRow.verticalCenter
        text: qsTr("Daily Briefing")
        textFormat: Text.PlainText
        font: titleRow.titleFont
        color: titleRow.textColor
        renderType: titleRow.fontRenderType
    }

    Item {
        id: closeButton_
        objectName: "closeButton_"
        anchors.right: titleRow.right
        anchors.rightMargin: 8
        anchors.verticalCenter: titleRow.verticalCenter
        width: titleRow.buttonWidth
        height: titleRow.buttonWidth
        visible: titleRow.closeShown
        scale: close_ma_.pressed ? 1.2 : 1.0

        Accessible.name: "GoToPlanningButton"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: titleRow.closeClicked()

        Image {
            objectName: "closeImage_"
            anchors.centerIn: closeButton_
            width: titleRow.imageSize
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: titleRow.closeIconSource
        }

        MouseArea {
            id: close_ma_
            objectName: "close_ma_"
            anchors.fill: closeButton_
            onClicked: titleRow.closeClicked()
        }
    }
}
