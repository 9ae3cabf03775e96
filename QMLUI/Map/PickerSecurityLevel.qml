import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The protection level of the selected task on the tumbler, with the
// pop-over's own Remove and Set: Set sends the row shown, Remove level 0;
// the picker stays open.
PopOver4Picker {
    id: pickerSecurityLevel
    objectName: "pickerSecurityLevel_"

    // The level last loaded, as the tumbler keeps it.
    readonly property int levelIndex: protectionPicker_.protectionLevel
    property int footerHeight: 40 * pixelScaleFactor

    function loadProtectionLevel(level) {
        protectionPicker_.loadProtectionLevel(level)
    }

    function setPressed() {
        protectionPicker_.setSecurityFromPicker()
    }

    function removePressed() {
        protectionPicker_.clearSecurity()
    }

    PopOverTitledContent {
        popOver: pickerSecurityLevel

        PickerSecurityLevelInline {
            id: protectionPicker_
            objectName: "protectionPicker_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pickerSecurityLevelFooter.top
            showInlineButtons: false
            insetContent: false
            color: "transparent"
            pixelScaleFactor: pickerSecurityLevel.pixelScaleFactor
        }

        Item {
            id: pickerSecurityLevelFooter
            objectName: "pickerSecurityLevelFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerSecurityLevel.footerHeight

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: "#c8c7cc"
            }

            PickerBarButton {
                objectName: "pickerSecurityLevelRemove"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: pickerSecurityLevel.pixelScaleFactor
                font: KDTheme.lightFont(14 * pickerSecurityLevel.pixelScaleFactor)
                renderType: pickerSecurityLevel.fontRenderType
                label: qsTr("Remove")
                labelColor: "black"
                onClicked: pickerSecurityLevel.removePressed()
            }

            PickerBarButton {
                objectName: "pickerSecurityLevelSet"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: pickerSecurityLevel.pixelScaleFactor
                font: KDTheme.lightFont(14 * pickerSecurityLevel.pixelScaleFactor)
                renderType: pickerSecurityLevel.fontRenderType
                label: qsTr("Set")
                labelColor: "#4d9ade"
                onClicked: pickerSecurityLevel.setPressed()
            }
        }
    }
}
