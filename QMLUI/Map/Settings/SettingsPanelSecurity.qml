import QtQuick 2.10
import ".."

// The Security section: sets, changes or removes the universal password
// (protection level 99). Its button opens the entries, with the current
// password's while one is stored; saving checks the current password, then
// compares the two new entries exactly, and only a successful save closes
// the entries again. The preferences object keeps a salted digest, never
// the password. Nothing resets when the panel hides or shows.
SettingsPanelFrame {
    id: settingsMenuGeneral

    readonly property int universalLevel: 99
    // The current password's entry; the new entries and the save button.
    property bool enableOldPasswordInput: false
    property bool enableNewPasswordInput: false

    function universalPasswordStored() {
        return QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
    }

    function openPasswordInputs() {
        enableOldPasswordInput = universalPasswordStored()
        enableNewPasswordInput = true
        settingsOptionSetOrChange.segment1Enabled = false
        settingsOptionSetOrChange.segment1Selected = false
        settingsOptionOldPassword.text = ""
        settingsOptionNewPassword1.text = ""
        settingsOptionNewPassword2.text = ""
        settingsOptionStatus.label = ""
    }

    function savePassword() {
        if (enableOldPasswordInput
                && !QtPreferencesHandler.authenticatePasswordForLevel(settingsOptionOldPassword.text, universalLevel)) {
            settingsOptionStatus.label = qsTr("Current password does not match.")
            return
        }
        if (settingsOptionNewPassword1.text !== settingsOptionNewPassword2.text) {
            settingsOptionStatus.label = qsTr("Password confirmation does not match.")
            return
        }
        QtPreferencesHandler.setPasswordForLevel(settingsOptionNewPassword1.text, universalLevel)
        enableOldPasswordInput = false
        enableNewPasswordInput = false
        settingsOptionSetOrChange.segment1Enabled = true
        settingsOptionSetOrChange.segment1Selected = true
        settingsOptionSetOrChange.reload()
        settingsOptionStatus.label = qsTr("Password updated.")
    }

    SettingsOptionSectionHeader {
        label: qsTr("Password")
    }
    SettingsOptionSecuritySetOrChangePassword {
        id: settingsOptionSetOrChange
        onActionFinished: settingsMenuGeneral.openPasswordInputs()
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionOldPassword
        label: qsTr("Current Password")
        visible: settingsMenuGeneral.enableOldPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword1
        label: qsTr("New Password")
        visible: settingsMenuGeneral.enableNewPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword2
        label: qsTr("Confirm Password")
        visible: settingsMenuGeneral.enableNewPasswordInput
    }
    SettingsOptionSecuritySavePassword {
        visible: settingsMenuGeneral.enableNewPasswordInput
        onActionFinished: settingsMenuGeneral.savePassword()
    }
    SettingsOptionSecurityStatus {
        id: settingsOptionStatus
    }
}
