import QtQuick 2.10
import "imports/KDComponents.2"

// The rating dialogs' strip of five stars. While the pointer rests on a
// star, the stars up to it show the hover colour and the others the plain
// one; once the pointer moves onto the strip beside the stars the chosen
// stars show the active colour again. A strip that keeps the hover keeps it
// after a click and when the pointer leaves a star upwards or downwards;
// another one drops it then. Where the hover is not shown, the stars show
// the rating alone. A frozen strip takes no hover and no click.
Item {
    id: dialogRatingInput
    objectName: "dialogRatingInput"

    property real pixelScaleFactor: 1
    property int lineHeight: (kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 42 : 36) * pixelScaleFactor
    // Each star's cell is a square of the strip's height.
    property int buttonWidth: lineHeight
    property int starSize: 18 * pixelScaleFactor
    property int starSpacing: 0
    // The star under the pointer, 1 to 5; 0 for none.
    property int hoverRating: 0
    property int currentRating: 5
    property bool frozen: false
    property bool showsHover: true
    property bool keepsHover: false
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"

    signal ratingChosen(int rating)

    function colorOfStar(index) {
        if (showsHover && hoverRating > index)
            return starHoverColor
        if ((!showsHover || hoverRating === 0) && currentRating > index)
            return starActiveColor
        return starColor
    }

    height: lineHeight

    MouseArea {
        objectName: "ratingHoverReset"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: dialogRatingInput.hoverRating = 0
        onExited: dialogRatingInput.hoverRating = 0
    }

    // The gaps between the stars keep the hover of the star left.
    MouseArea {
        objectName: "ratingHoverCover"
        anchors.fill: rateMeStars_
        hoverEnabled: true
    }

    // As high as the strip: a pointer leaving a star upwards leaves the strip.
    Row {
        id: rateMeStars_
        objectName: "rateMeStars_"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 5 * dialogRatingInput.lineHeight + 4 * spacing
        height: dialogRatingInput.lineHeight
        spacing: dialogRatingInput.starSpacing

        Repeater {
            model: 5

            MouseArea {
                objectName: "ratingStarCell" + (index + 1)
                width: dialogRatingInput.lineHeight
                height: dialogRatingInput.lineHeight
                hoverEnabled: !dialogRatingInput.frozen

                onEntered: dialogRatingInput.hoverRating = index + 1
                onExited: {
                    if (!dialogRatingInput.keepsHover)
                        dialogRatingInput.hoverRating = 0
                }
                onClicked: {
                    if (dialogRatingInput.frozen)
                        return
                    if (!dialogRatingInput.keepsHover)
                        dialogRatingInput.hoverRating = 0
                    dialogRatingInput.ratingChosen(index + 1)
                }

                KDStar {
                    objectName: "ratingStar" + (index + 1)
                    anchors.centerIn: parent
                    width: dialogRatingInput.starSize
                    height: dialogRatingInput.starSize
                    color: dialogRatingInput.colorOfStar(index)
                }
            }
        }
    }
}
