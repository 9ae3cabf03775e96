import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"

// The repeat pattern of a task in a pop-over: every choice made in the
// editor goes to the scene controller at once, Remove hands it the empty
// pattern; the footer shows the readable pattern the host gives back after
// each store.
PopOver4Picker {
    id: pickerRepeat
    objectName: "pickerRepeat_"

    // The scale, title and its switch are the frame's own: declaring them
    // again would hide them from the frame.
    displayTitle: title !== "" && kdPlatformOS === "android"
    titleHeight: 28 * pixelScaleFactor

    property int signatureFontSize: (kdPlatformOS === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: KDTheme.lightFont(signatureFontSize)
    property color labelColor: "#909090"
    property int labelFontSize: (kdPlatformOS === "windows" ? 12
                                 : kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font footerFont: labelFont
    property color footerColor: "#909090"
    property int footerHeight: 24 * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2
    property string dtsrepeat: ""
    property string dtsrepeathr: ""

    function initFromPattern() {
        DocumentTrace.write("PickerRepeat initFromPattern: " + dtsrepeat)
        kdqmlrepeatdatepicker.dtsRepeatString = dtsrepeat
    }

    function doOp(newRepeatString) {
        dtsrepeat = newRepeatString
        QtHandler.repeatStringChanged(newRepeatString)
    }

    // The stored pattern goes; dtsrepeat follows when the host reports it.
    function removePressed() {
        QtHandler.repeatStringChanged("")
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: (kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 2 : 4) * pickerRepeat.pixelScaleFactor
        color: kdPlatformOS === "android" || kdPlatformOS === "winrt" ? "white" : "transparent"
        border.width: 0
        border.color: "#666666"

        PopOverTitleRow {
            id: popoverTitle_
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerRepeat.titleHeight
            visible: pickerRepeat.displayTitle
            title: pickerRepeat.title
            color: pickerRepeat.labelColor
            font: pickerRepeat.signatureFont
            renderType: pickerRepeat.fontRenderType
            dividerHeight: 1
            dividerColor: pickerRepeat.dividerColor
            dividerOpacity: pickerRepeat.dividerOpacity
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pickerRepeat.displayTitle ? popoverTitle_.bottom : parent.top
            anchors.bottom: pickerFooter.top
            anchors.leftMargin: (kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 1 : 4)
                                * pickerRepeat.pixelScaleFactor
            anchors.rightMargin: anchors.leftMargin
            anchors.topMargin: 4 * pickerRepeat.pixelScaleFactor
            anchors.bottomMargin: 4 * pickerRepeat.pixelScaleFactor
            color: "transparent"

            PickerRepeatInline {
                id: kdqmlrepeatdatepicker
                objectName: "kdqmlrepeatdatepicker"
                anchors.fill: parent
                enabled: true
                showInlineButtons: false
                insetContent: false
                color: "transparent"
                pixelScaleFactor: pickerRepeat.pixelScaleFactor
                // A weekly, monthly or yearly choice waits for its day: a
                // text without one would store no series that comes again.
                onRepeatStringResultUpdated: {
                    if (dayChosen)
                        pickerRepeat.doOp(dtsRepeatChanged)
                }
            }
        }

        Rectangle {
            objectName: "pickerFooterDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pickerFooter.top
            height: 1
            color: pickerRepeat.dividerColor
            opacity: pickerRepeat.dividerOpacity
        }

        Rectangle {
            id: pickerFooter
            objectName: "pickerFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerRepeat.footerHeight
            color: "transparent"

            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: removeLabel.visible ? removeLabel.left : parent.right
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: pickerRepeat.dtsrepeathr
                color: pickerRepeat.footerColor
                font: pickerRepeat.footerFont
            }

            Text {
                id: removeLabel
                objectName: "removeLabel"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                color: pickerRepeat.linkActiveColor
                font: pickerRepeat.footerFont
                visible: pickerRepeat.dtsrepeat !== ""

                MouseArea {
                    objectName: "removeLabelArea"
                    anchors.fill: parent
                    onClicked: pickerRepeat.removePressed()
                }
            }
        }
    }
}
