import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The Integration section: the system calendar's use, the calendar preview
// and the My Day calendar sidebar. The hosts reach reloadSettings() through
// their reloadSettingsForCalendar() when the calendar settings change.
// Not built yet: its rows (calendar access, preview period, the sidebar at
// start-up, the calendar selection) and calendarSelectionAvailable; this
// form is the frame with an empty column, and reloadSettings() only writes
// its trace.
SettingsPanelFrame {
    id: settingsMenuGeneral

    function reloadSettings() {
        DocumentTrace.write("SettingsPanelIntegration reloadSettings")
    }
}
