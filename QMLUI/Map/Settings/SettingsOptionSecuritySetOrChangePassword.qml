import QtQuick 2.10
import ".."

// The universal password's button: "Change Password" while one is stored,
// "Set Password" otherwise, titled anew whenever it shows, after each
// press and when the panel asks. A press asks the panel to open the
// password entries; the panel disables the button while they are open.
SettingsOptionRow {
    id: settingsMenuOption

    property alias segment1Enabled: settingsButton1.enabled
    property alias segment1Selected: settingsButton1.segmentSelected

    signal actionFinished()

    label: qsTr("Universal Password")
    variant: SettingsOptionRow.Button
    labelOptional: true

    function reload() {
        settingsButton1.reload()
    }

    MapExtInspectorInlineButton {
        id: settingsButton1
        objectName: "settingsButton1"
        segmentSelected: true

        onVisibleChanged: {
            if (visible)
                reload()
        }
        onTriggered: {
            settingsMenuOption.actionFinished()
            reload()
        }
        Component.onCompleted: reload()

        function reload() {
            segmentTitle = QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
                    ? qsTr("Change Password") : qsTr("Set Password")
        }
    }
}
