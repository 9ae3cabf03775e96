import QtQuick 2.10
import "../../Container"
import "../../../imports/KDComponents.2"
import ".."

// Asks for a rating of the running version. The stars light up to the
// one under the pointer; a click hands its number to the controller, the
// close mark asks no more for this version. The deck places the panel and
// says when it shows.
Rectangle {
    id: rateMePanel_

    // The deck whose style the panel takes.
    property Item deck: null

    property int lineHeight: (kdPlatformOS === "android" ? 42 : 36) * deck.pixelScaleFactor
    property int buttonWidth: lineHeight
    property int starSize: 18 * deck.pixelScaleFactor
    property int hoverRating: deck.forkRateOnAppStore ? 4 : 0
    readonly property Item titleLine: rateMePanelLine1_
    readonly property Item hideButton: rateMePanelHide_
    readonly property Item starLine: rateMePanelLine2_
    readonly property Item stars: rateMeStars_
    height: lineHeight * 2
    color: deck.contentBackgroundColor

    ContainerShared { id: shared }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: deck.divisionLineColor
    }

    // Entering or leaving the panel beside the stars puts them out.
    MouseArea {
        objectName: "rateMePanelArea_"
        anchors.fill: parent
        hoverEnabled: !deck.forkRateOnAppStore
        onEntered: rateMePanel_.hoverRating = 0
        onExited: rateMePanel_.hoverRating = 0
    }

    Item {
        id: rateMePanelLine1_
        objectName: "rateMePanelLine1_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: rateMePanel_.lineHeight

        Text {
            objectName: "rateMePanelTitle_"
            anchors.centerIn: parent
            text: qsTr("Rate ") + (QtHandler ? QtHandler.getShortVersionString() : "")
            textFormat: Text.PlainText
            color: deck.fontColor
            font: deck.itemSubtitleFont
            renderType: deck.globalFontRenderType
        }

        Rectangle {
            id: rateMePanelHide_
            objectName: "rateMePanelHide_"
            property color backgroundColor: "transparent"
            property color hoverBackgroundColor: "#20000000"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 1
            width: rateMePanel_.buttonWidth
            color: "transparent"

            MenuGridCloseX {
                objectName: "rateMePanelCloseMark_"
                anchors.centerIn: parent
                width: (["android", "ios", "winrt"].indexOf(kdPlatformOS) >= 0 ? 13 : 11) * deck.pixelScaleFactor
                height: width
                color: deck.fontColor
            }

            MouseArea {
                objectName: "rateMePanelHideArea_"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: parent.color = rateMePanelHide_.hoverBackgroundColor
                onExited: parent.color = rateMePanelHide_.backgroundColor
                onClicked: {
                    shared.trace("MenuGridView rateMePanelHide_ onClicked")
                    QtHandler.disableRateMeForCurrentVersion()
                }
            }
        }
    }

    // The star line reaches 8 scaled pixels into the title line.
    Item {
        id: rateMePanelLine2_
        objectName: "rateMePanelLine2_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: rateMePanelLine1_.bottom
        anchors.topMargin: -8 * deck.pixelScaleFactor
        height: rateMePanel_.lineHeight

        // Over the row the panel's own area does not see the pointer.
        MouseArea {
            anchors.fill: rateMeStars_
            hoverEnabled: true
        }

        Row {
            id: rateMeStars_
            objectName: "rateMeStars_"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: rateMePanel_.lineHeight * 5
            height: rateMePanel_.lineHeight

            Repeater {
                model: 5

                MouseArea {
                    objectName: "rateMeStar" + index + "_"
                    width: rateMePanel_.lineHeight
                    height: rateMePanel_.lineHeight
                    hoverEnabled: !deck.forkRateOnAppStore
                    onEntered: rateMePanel_.hoverRating = index + 1
                    onClicked: {
                        shared.trace("MenuGridView rateMeStars_ onClicked " + (index + 1))
                        QtHandler.rateCurrentVersion(index + 1)
                    }

                    KDStar {
                        anchors.centerIn: parent
                        width: rateMePanel_.starSize
                        height: rateMePanel_.starSize
                        pixelScaleFactor: deck.pixelScaleFactor
                        color: rateMePanel_.hoverRating > index ? deck.starActiveColor : deck.starColor
                    }
                }
            }
        }
    }
}
