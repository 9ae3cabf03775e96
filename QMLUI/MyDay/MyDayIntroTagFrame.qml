import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One page of the My Day introduction: a picture of a feature in the top
// area, decoded only at the size it is shown at, above a headline and a
// description in the bottom area. On the phone platforms the picture
// stands in a white device frame.
Item {
    id: tagItem_

    property string tagTitle
    property string tagDescription
    property string tagImagePath
    property int bottomAreaHeight: 180 * pixelScaleFactor
    property real pixelScaleFactor: 1.0
    property font titleFont
    property font descriptionFont
    property color titleTextColor: "white"
    property color descriptionTextColor: "#b2ffffff"
    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()
    property bool frameImage: kdPlatformOS === "ios" || kdPlatformOS === "android"
    property bool borderImage: true

    readonly property real s: pixelScaleFactor

    Item {
        id: swipeViewTopArea_
        objectName: "swipeViewTopArea_"

        property real imageDimension: kdPlatformOS === "ios" ? 0.8 : 0.72

        anchors.left: tagItem_.left
        anchors.top: tagItem_.top
        anchors.right: tagItem_.right
        anchors.bottom: swipeViewBottomArea_.top
        clip: true

        Rectangle {
            id: deviceFrame_
            objectName: "deviceFrame_"

            readonly property int sideBorderSize: Math.floor(swipeViewImage_.width
                                                             * (tagItem_.runsOnTinyScreen ? 0.06 : 0.05))
            readonly property int topBorderSize: Math.floor(sideBorderSize
                                                            * (kdPlatformOS === "ios"
                                                               ? (tagItem_.runsOnTinyScreen ? 4.8 : 3.4)
                                                               : (tagItem_.runsOnTinyScreen ? 3.2 : 2.8)))

            visible: tagItem_.frameImage
            anchors.horizontalCenter: swipeViewTopArea_.horizontalCenter
            y: swipeViewImage_.y - topBorderSize
            width: swipeViewImage_.width + 2 * sideBorderSize
            height: swipeViewImage_.height + 2 * topBorderSize
            radius: Math.floor(sideBorderSize * (kdPlatformOS === "ios" ? (tagItem_.runsOnTinyScreen ? 3.2 : 2.8)
                                                                        : (tagItem_.runsOnTinyScreen ? 2 : 1.8)))
            color: "white"
            border.width: 1
            border.color: "#444444"
        }

        Image {
            id: swipeViewImage_
            objectName: "swipeViewImage_"
            anchors.horizontalCenter: swipeViewTopArea_.horizontalCenter
            anchors.bottom: swipeViewTopArea_.bottom
            sourceSize.width: Math.floor(swipeViewTopArea_.width * swipeViewTopArea_.imageDimension)
            sourceSize.height: Math.floor(swipeViewTopArea_.height * swipeViewTopArea_.imageDimension)
            asynchronous: true
            source: tagItem_.tagImagePath

            // The border along the top and both sides; none along the bottom.
            Rectangle {
                objectName: "imageBorderTop_"
                visible: tagItem_.borderImage
                anchors.left: swipeViewImage_.left
                anchors.right: swipeViewImage_.right
                anchors.top: swipeViewImage_.top
                height: 1
                color: "#444444"
            }
            Rectangle {
                objectName: "imageBorderLeft_"
                visible: tagItem_.borderImage
                anchors.left: swipeViewImage_.left
                anchors.top: swipeViewImage_.top
                anchors.bottom: swipeViewImage_.bottom
                width: 1
                color: "#444444"
            }
            Rectangle {
                objectName: "imageBorderRight_"
                visible: tagItem_.borderImage
                anchors.right: swipeViewImage_.right
                anchors.top: swipeViewImage_.top
                anchors.bottom: swipeViewImage_.bottom
                width: 1
                color: "#444444"
            }
        }
    }

    Item {
        id: swipeViewBottomArea_
        objectName: "swipeViewBottomArea_"
        anchors.left: tagItem_.left
        anchors.right: tagItem_.right
        anchors.bottom: tagItem_.bottom
        height: tagItem_.bottomAreaHeight

        Text {
            id: swipeViewBottomAreaHeadline
            objectName: "swipeViewBottomAreaHeadline"
            anchors.top: swipeViewBottomArea_.top
            anchors.topMargin: 32 * tagItem_.s
            anchors.horizontalCenter: swipeViewBottomArea_.horizontalCenter
            width: tagItem_.width - 20 * tagItem_.s
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            color: tagItem_.titleTextColor
            font: tagItem_.titleFont
            text: tagItem_.tagTitle
        }

        Text {
            id: swipeViewBottomAreaDescription
            objectName: "swipeViewBottomAreaDescription"
            anchors.top: swipeViewBottomAreaHeadline.bottom
            anchors.topMargin: (tagItem_.bottomAreaHeight > 240 * tagItem_.s ? 24 : 14) * tagItem_.s
            anchors.horizontalCenter: swipeViewBottomArea_.horizontalCenter
            width: Math.min(420 * tagItem_.s, tagItem_.width - 32 * tagItem_.s)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            textFormat: Text.PlainText
            color: tagItem_.descriptionTextColor
            font: tagItem_.descriptionFont
            text: tagItem_.tagDescription
        }
    }
}
