import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The protection level of the inspected task on the inspector's own wheel,
// under an optional title row, with Set, a hint and Remove in the footer.
// Both commands go through the wheel, which writes at once; the popover
// stays open until its host hides it.
PopOver4Picker {
    id: pickerSecurity
    objectName: "pickerSecurityLevel_"

    // The scale, resolution tag, title and its switch are the frame's own:
    // declaring them again would hide them from the frame.
    titleHeight: 28 * pixelScaleFactor

    property font signatureFont: KDTheme.lightFont(signatureFontSize)
    property int signatureFontSize: 13 * pixelScaleFactor
    property color signatureColor: "#666666"
    property bool signatureBackEnabled: false
    property color labelColor: "#909090"
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: 12 * pixelScaleFactor
    property int lineHeight: 28 * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color footerColor: "#909090"
    property font footerFont: labelFont
    property int footerHeight: 24 * pixelScaleFactor
    property int markerRadius: 0
    property color markerColor: "#909090"
    property real markerOpacity: 0.08
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    // The level last loaded, as the wheel keeps it.
    property alias protectionLevel: protectionPicker_.protectionLevel
    readonly property int levelIndex: protectionPicker_.protectionLevel

    function loadProtectionLevel(level) {
        protectionPicker_.loadProtectionLevel(level)
    }

    function setPressed() {
        protectionPicker_.setSecurityFromPicker()
    }

    function removePressed() {
        protectionPicker_.clearSecurity()
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: 4 * pickerSecurity.pixelScaleFactor
        color: "transparent"
        border.width: 0
        border.color: "#666666"

        PopOverTitleRow {
            id: popoverTitle_
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerSecurity.titleHeight
            visible: pickerSecurity.displayTitle
            title: pickerSecurity.title
            color: pickerSecurity.labelColor
            font: pickerSecurity.signatureFont
            renderType: pickerSecurity.fontRenderType
            dividerHeight: 1 * pickerSecurity.pixelScaleFactor
            dividerColor: pickerSecurity.dividerColor
            dividerOpacity: pickerSecurity.dividerOpacity
        }

        // The wheel keeps its own height, which may reach past this area.
        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pickerSecurity.displayTitle ? popoverTitle_.bottom : parent.top
            anchors.bottom: pickerFooter.top
            anchors.leftMargin: 1 * pickerSecurity.pixelScaleFactor
            anchors.rightMargin: 1 * pickerSecurity.pixelScaleFactor
            anchors.topMargin: 4 * pickerSecurity.pixelScaleFactor
            anchors.bottomMargin: 4 * pickerSecurity.pixelScaleFactor
            color: "transparent"

            PickerSecurityLevelInline {
                id: protectionPicker_
                objectName: "protectionPicker_"
                anchors.fill: parent
                showInlineButtons: false
                insetContent: false
                color: "transparent"
                enabled: true
                pixelScaleFactor: pickerSecurity.pixelScaleFactor
            }
        }

        Rectangle {
            objectName: "pickerFooterDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pickerFooter.top
            height: 1 * pickerSecurity.pixelScaleFactor
            color: pickerSecurity.dividerColor
            opacity: pickerSecurity.dividerOpacity
        }

        Rectangle {
            id: pickerFooter
            objectName: "pickerFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerSecurity.footerHeight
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
                color: pickerSecurity.linkActiveColor
                font: pickerSecurity.footerFont

                MouseArea {
                    objectName: "setLabelArea"
                    anchors.fill: parent
                    onClicked: pickerSecurity.setPressed()
                }
            }

            // Lies over both commands but takes no input, so their clicks
            // reach them.
            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Drag up/down to select")
                color: pickerSecurity.footerColor
                font: pickerSecurity.footerFont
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
                color: pickerSecurity.linkActiveColor
                font: pickerSecurity.footerFont

                MouseArea {
                    objectName: "removeLabelArea"
                    anchors.fill: parent
                    onClicked: pickerSecurity.removePressed()
                }
            }
        }
    }
}
