import QtQuick 2.10

// The Review section: what Next Actions and By Duration choose when they
// open, and which dates count for Next Actions. The timeline section
// belongs with Next Actions, so no spacer stands between them.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Next Actions")
    }
    SettingsOptionNextActionsPreselection {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Include Tasks by Timeline")
    }
    SettingsOptionNextActionsIncludeTimelineStartDate {
    }
    SettingsOptionNextActionsIncludeTimelineDueDate {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("By Duration")
    }
    SettingsOptionNextByDurationPreselection {
    }
}
