import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The ribbon's File backstage: a panel over the whole container with its
// back button. A click outside the panel, the shade's press action or the
// back button asks the container to hide it.
//
// Not built yet: the sections (information, print, settings ...) and their
// pages; a preselected section and settings section are only kept and
// named in the panel.
Item {
    id: ribbonBackstage

    property real pixelScaleFactor: 1.0
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property string selectedSection: ""
    property string selectedSettingsSection: ""

    signal hideBackstage()

    function preselectSection(section) {
        selectedSection = section
    }

    function preselectSettingsSection(section) {
        selectedSettingsSection = section
    }

    Rectangle {
        id: ribbonBackstageShade_
        objectName: "ribbonBackstageShade_"
        anchors.fill: parent
        color: "#60000000"
        Accessible.name: "RibbonBackstageTapToHide"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: hideBackstage()

        MouseArea {
            anchors.fill: parent
            onClicked: hideBackstage()
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: ribbonBackstagePanel_
        objectName: "ribbonBackstagePanel_"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.topMargin: _statusBarTopInset
        anchors.bottomMargin: _navigationBarBottomInset
        anchors.leftMargin: _deviceMarginLeftInset
        width: Math.min(parent.width - _deviceMarginRightInset - _deviceMarginLeftInset, 320 * pixelScaleFactor)
        color: "#f0eff5"

        MouseArea {
            anchors.fill: parent
            onWheel: wheel.accepted = true
        }

        Text {
            id: ribbonBackstageBackButton_
            objectName: "ribbonBackstageBackButton_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16 * pixelScaleFactor
            text: "\u2190 " + qsTr("Back")
            font: KDTheme.regularFont(15 * pixelScaleFactor)
            Accessible.name: "RibbonBackstageBackButton"
            Accessible.role: Accessible.Button
            Accessible.onPressAction: hideBackstage()

            MouseArea {
                anchors.fill: parent
                anchors.margins: -8 * ribbonBackstage.pixelScaleFactor
                onClicked: hideBackstage()
            }
        }

        Text {
            objectName: "ribbonBackstageSection_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbonBackstageBackButton_.bottom
            anchors.margins: 16 * pixelScaleFactor
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: selectedSettingsSection !== "" ? selectedSection + " / " + selectedSettingsSection : selectedSection
            font: KDTheme.lightFont(18 * pixelScaleFactor)
        }
    }
}
