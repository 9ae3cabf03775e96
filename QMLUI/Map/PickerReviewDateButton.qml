import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A square tile showing one value of a date, a time or a duration, with an
// optional caption along its bottom edge. It knows nothing of dates: the host
// gives it both texts and decides what a click does. The text colour is the
// host's dateSelectorTextColor, read by name from the hosting document.
Rectangle {
    id: pickerReviewDateButton

    property real pixelScaleFactor: 1
    property string mainLabel: ""
    property string infoLabel: ""
    property int labelFontSize: 24 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font infoFont: KDTheme.lightFont(infoFontSize)

    signal clicked()

    width: 72 * pixelScaleFactor
    height: 72 * pixelScaleFactor
    color: "orange"

    Text {
        id: dateSelectorDayLabel
        objectName: "dateSelectorDayLabel"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        text: mainLabel
        font: labelFont
        color: dateSelectorTextColor
        horizontalAlignment: Text.AlignLeft
    }

    Text {
        id: dateSelectorDayInfoLabel
        objectName: "dateSelectorDayInfoLabel"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: 4 * pixelScaleFactor
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        text: infoLabel
        font: infoFont
        color: dateSelectorTextColor
        horizontalAlignment: Text.AlignLeft
    }

    MouseArea {
        objectName: "pickerReviewDateButtonMouseArea"
        anchors.fill: parent
        onClicked: pickerReviewDateButton.clicked()
    }
}
