import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The Integration section: the system calendar's use, the calendar preview
// and the My Day calendar sidebar; the choice of calendars where the
// platform offers several. The hosts reach reloadSettings() through their
// reloadSettingsForCalendar() after every calendar change.
SettingsPanelFrame {
    id: settingsMenuGeneral

    property bool calendarSelectionAvailable: kdPlatformOS === "winrt" || kdPlatformOS === "osx"
                                              || kdPlatformOS === "ios" || kdPlatformOS === "android"

    // The selection row also while it is hidden.
    function reloadSettings() {
        DocumentTrace.write("SettingsPanelIntegration reloadSettings")
        _settingsOptionIntegrationCalPreviewEnabled.reload()
        _settingsOptionIntegrationCalPreviewSelection.reload()
    }

    SettingsOptionSectionHeader {
        label: qsTr("Calendar Preview Options")
    }
    SettingsOptionIntegratonCalPreviewEnabled {
        id: _settingsOptionIntegrationCalPreviewEnabled
    }
    SettingsOptionSectionLabel {
        label: qsTr("Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings > Privacy.")
        numberOfLines: 3
        visible: kdPlatformOS === "ios"
    }
    SettingsOptionIntegratonCalPreviewPeriode {
    }
    SettingsOptionSectionSpacer {
    }

    SettingsOptionSectionHeader {
        label: qsTr("Calendar Sidebar Behaviour")
    }
    SettingsOptionIntegrationCalSidebarShowOnStartup {
    }
    SettingsOptionSectionSpacer {
    }

    SettingsOptionSectionHeader {
        label: qsTr("Calendar Selection")
        visible: calendarSelectionAvailable
    }
    SettingsOptionIntegratonCalPreviewSelection {
        id: _settingsOptionIntegrationCalPreviewSelection
        visible: calendarSelectionAvailable
    }
}
