import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// One row of a list picker: its label across the row and a fill for a
// pressed, selected or hovered row, in that order. A click selects the row
// and reports it; only the list or its host clears the selection again. A
// row without text takes no pointer input. The string and action list
// buttons are this row under their own names.
Rectangle {
    id: pickerListRowButton

    property real pixelScaleFactor: 1
    property int uiStyle: 0
    property alias text: buttonLabelText.text
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property bool adjustCentered: false
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool blueSelectorStyle: true
    property color selectedBackgroundColor: blueSelectorStyle ? "#0064dc" : uiStyle === 1 ? "#545454" : "#838283"
    property color activatedBackgroundColor: blueSelectorStyle ? "#1f83fb" : uiStyle === 1 ? "#707070" : "#e5e5e5"
    property color mouseOverBackgroundColor: blueSelectorStyle ? "#3fa3ff" : "#f0f0f0"
    property color backgroundColor: pressed ? activatedBackgroundColor
                                  : selected ? selectedBackgroundColor
                                  : mouseOver && showMouseOverIndicator ? mouseOverBackgroundColor : "transparent"
    property color activatedTextColor: selected || pressed || (mouseOver && showMouseOverIndicator) || uiStyle === 1
                                       ? "white" : kdPlatformOS === "android" ? "black" : "#404040"
    property font labelFont: kdPlatformOS === "ios" || kdPlatformOS === "android"
                             ? KDTheme.regularFont(labelFontSize) : KDTheme.lightFont(labelFontSize)
    property int labelFontSize: (kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 13
                                 : kdPlatformOS === "winrt" ? 15 : 17) * pixelScaleFactor
    // The click's trace line names the row's own document.
    property string traceName_: "pickerListRowButton"

    signal clicked()

    color: backgroundColor
    radius: kdPlatformOS === "windows" || kdPlatformOS === "winrt" || kdPlatformOS === "android" ? 0 : 3 * pixelScaleFactor
    implicitWidth: buttonLabelText.implicitWidth + 16 * pixelScaleFactor

    // Touch platforms have no pointer resting over a row.
    function tracksPointer() {
        return kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    }

    Text {
        id: buttonLabelText
        objectName: "buttonLabelText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 8 * pickerListRowButton.pixelScaleFactor
        horizontalAlignment: pickerListRowButton.adjustCentered ? Text.AlignHCenter : Text.AlignLeft
        // Names arrive by sync and import: never markup, never a remote image.
        textFormat: Text.PlainText
        font: pickerListRowButton.labelFont
        color: pickerListRowButton.activatedTextColor
        renderType: pickerListRowButton.fontRenderType
    }

    MouseArea {
        id: pikerButtonMouseArea
        objectName: "pikerButtonMouseArea"
        anchors.fill: parent
        visible: buttonLabelText.text !== ""
        hoverEnabled: pickerListRowButton.showMouseOverIndicator && buttonLabelText.text !== ""

        onPressed: pickerListRowButton.pressed = true
        onReleased: pickerListRowButton.pressed = false
        // A list that takes the press over for a flick leaves no row pressed.
        onCanceled: pickerListRowButton.pressed = false
        onEntered: {
            if (pickerListRowButton.tracksPointer())
                pickerListRowButton.mouseOver = true
        }
        onExited: {
            pickerListRowButton.pressed = false
            if (pickerListRowButton.tracksPointer())
                pickerListRowButton.mouseOver = false
        }
        onClicked: {
            if (DocumentTrace.isOn())
                DocumentTrace.write(pickerListRowButton.traceName_ + " onClicked for " + buttonLabelText.text)
            pickerListRowButton.selected = true
            pickerListRowButton.clicked()
        }
    }
}
