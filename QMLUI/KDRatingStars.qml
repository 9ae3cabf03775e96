import QtQuick 2.10
import "imports/KDComponents.2"

// The rating dialog's row of five stars. While the pointer rests on a star,
// the stars up to it show the hover colour and the others the plain one;
// once it leaves the stars, or right after a click, the chosen stars show
// the active colour. A frozen row takes no hover and no click.
Item {
    id: dialogRatingInput
    objectName: "dialogRatingInput"

    property real pixelScaleFactor: 1
    property int lineHeight: (kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 42 : 36) * pixelScaleFactor
    property int starSize: 18 * pixelScaleFactor
    // The star under the pointer, 1 to 5; 0 for none.
    property int hoverRating: 0
    property int currentRating: 5
    property bool frozen: false
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"

    signal ratingChosen(int rating)

    function colorOfStar(index) {
        if (hoverRating > index)
            return starHoverColor
        if (hoverRating === 0 && currentRating > index)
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

    MouseArea {
        objectName: "ratingHoverCover"
        anchors.fill: rateMeStars_
        hoverEnabled: true
    }

    Row {
        id: rateMeStars_
        objectName: "rateMeStars_"
        anchors.centerIn: parent
        width: 5 * dialogRatingInput.lineHeight
        height: dialogRatingInput.lineHeight

        Repeater {
            model: 5

            MouseArea {
                objectName: "ratingStarCell" + (index + 1)
                width: dialogRatingInput.lineHeight
                height: dialogRatingInput.lineHeight
                hoverEnabled: !dialogRatingInput.frozen

                onEntered: dialogRatingInput.hoverRating = index + 1
                onExited: dialogRatingInput.hoverRating = 0
                onClicked: {
                    if (dialogRatingInput.frozen)
                        return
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
