import QtQuick 2.10

// The Library section: the library sidebar's tabs, font, start-up and auto-
// hide. Each row reads its own setting whenever it shows.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Display Theme Options")
    }
    SettingsOptionLibraryUITabSize {
    }
    SettingsOptionLibraryUIFontSize {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Library Sidebar Behaviour")
    }
    SettingsOptionLibrarySidebarShowOnStartup {
    }
    SettingsOptionLibrarySidebarAutohide {
    }
}
