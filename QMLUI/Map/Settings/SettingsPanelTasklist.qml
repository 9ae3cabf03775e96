import QtQuick 2.10

// The Task View section: the task view's editor, bar styles and inspector
// behaviour. Each row reads its own setting whenever it shows.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Task Edit Options")
    }
    SettingsOptionTasklistDefaultEditor {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("UI Style")
    }
    SettingsOptionTasklistInspectorUIStyle {
    }
    SettingsOptionTasklistDateTimeSelectorUIStyle {
    }
    SettingsOptionTasklistTopBarUIStyle {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Inspector Behaviour")
    }
    SettingsOptionTasklistInspectorShowOnStartup {
    }
    SettingsOptionTasklistInspectorAutoshow {
    }
    SettingsOptionTasklistInspectorAutohide {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Value Selection UI Style")
    }
    SettingsOptionTasklistValueSelectionUIStyle {
    }
    SettingsOptionSectionSpacer {
    }
}
