import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"

// The duration of the inspected task on the duration wheels, under an
// optional title row, with Set, a hint and Remove in the footer. Both
// commands go through the wheels, which write at once; the popover stays
// open until its host hides it.
PopOver4Picker {
    id: pickerDuration
    objectName: "pickerDuration"

    // The scale, title and its switch are the frame's own: declaring them
    // again would hide them from the frame.
    displayTitle: title !== "" && kdPlatformOS === "android"
    titleHeight: 28 * pixelScaleFactor

    property int signatureFontSize: (kdPlatformOS === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: KDTheme.lightFont(signatureFontSize)
    property color labelColor: "#909090"
    property int labelFontSize: (kdPlatformOS === "windows" ? 12 : kdPlatformOS === "ios" ? 13
                                 : kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property font footerFont: labelFont
    property color footerColor: "#909090"
    property int footerHeight: 24 * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2
    property alias durationInMinutes: pickerDuration_.durationInMinutes

    function loadDuration(minutes) {
        DocumentTrace.write("PickerDuration loadDuration: " + minutes)
        pickerDuration_.loadDuration(minutes)
    }

    function setPressed() {
        pickerDuration_.setDurationFromPicker()
    }

    function removePressed() {
        pickerDuration_.clearDuration()
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: (kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 2 : 4) * pickerDuration.pixelScaleFactor
        color: kdPlatformOS === "android" || kdPlatformOS === "winrt" ? "white" : "transparent"
        border.width: 0
        border.color: "#666666"

        PopOverTitleRow {
            id: popoverTitle_
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerDuration.titleHeight
            visible: pickerDuration.displayTitle
            title: pickerDuration.title
            color: pickerDuration.labelColor
            font: pickerDuration.signatureFont
            renderType: pickerDuration.fontRenderType
            dividerColor: pickerDuration.dividerColor
            dividerOpacity: pickerDuration.dividerOpacity
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: popoverTitle_.visible ? popoverTitle_.bottom : parent.top
            anchors.bottom: pickerFooter.top
            anchors.leftMargin: (kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 1 : 4)
                                * pickerDuration.pixelScaleFactor
            anchors.rightMargin: anchors.leftMargin
            anchors.topMargin: 4 * pickerDuration.pixelScaleFactor
            anchors.bottomMargin: 4 * pickerDuration.pixelScaleFactor
            color: "transparent"

            PickerDurationTumbler {
                id: pickerDuration_
                objectName: "pickerDuration_"
                anchors.fill: parent
                enabled: true
                showInlineButtons: false
                insetContent: false
                color: "transparent"
                pixelScaleFactor: pickerDuration.pixelScaleFactor
            }
        }

        Rectangle {
            objectName: "pickerFooterDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pickerFooter.top
            height: 1
            color: pickerDuration.dividerColor
            opacity: pickerDuration.dividerOpacity
        }

        Rectangle {
            id: pickerFooter
            objectName: "pickerFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerDuration.footerHeight
            color: "transparent"

            Text {
                id: setLabel
                objectName: "setLabel"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                color: pickerDuration.linkActiveColor
                font: pickerDuration.footerFont

                MouseArea {
                    objectName: "setLabelArea"
                    anchors.fill: parent
                    onClicked: pickerDuration.setPressed()
                }
            }

            // Lies over both links but takes no input, so their clicks
            // reach them.
            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Drag up/down to select")
                color: pickerDuration.footerColor
                font: pickerDuration.footerFont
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
                color: pickerDuration.linkActiveColor
                font: pickerDuration.footerFont
                visible: pickerDuration.durationInMinutes !== 0

                MouseArea {
                    objectName: "removeLabelArea"
                    anchors.fill: parent
                    onClicked: pickerDuration.removePressed()
                }
            }
        }
    }
}
