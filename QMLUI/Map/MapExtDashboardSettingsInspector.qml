import QtQuick 2.10
import "Widgets"

// The dashboard settings inspector: which tiles the project dashboard
// shows and how many rows each panel previews, as the scene controller
// sets them from the settings.
//
// Not built yet: switching a tile on or off, changing the preview rows and
// the order of the dashboard's projects; the switches are only shown.
Rectangle {
    id: dashboardSettingsInspector
    objectName: "mapExtDashboardSettingsInspector"

    // What the host sets.
    property real pixelScaleFactor: 1.0
    property int _globalFontRenderType: Text.QtRendering
    property bool inspectorDarkUIStyle: false

    property bool itemIsLoading: false

    // The tiles, as the scene controller sets them from the settings.
    property int displayPreviewItems: 6
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    property bool displayFlagged: false
    property bool displayImportant: false
    property bool displayUrgent: false
    property bool displayUrgentAndImportant: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false
    property bool displayStatsCompletionDaily: false
    property bool displayStatsCompletionWeekly: false
    property bool displayStatsCompletionLastYear: false
    property bool displayStatsCompletionCurrentYear: false
    property bool displayStatsCompletionCurrentQuarter: false
    property bool displayStatsCompletionCurrentMonth: false
    property bool displayStatsCompletionCurrentWeek: false

    // The switches follow the values as they are set.
    function initUIFromValues() {}

    clip: true

    // Presses on the inspector stay with it.
    MouseArea {
        anchors.fill: parent
    }

    SettingsInspectorRows {
        id: dashboardRows
        objectName: "dashboardSettingsRows"
        rows: [
            { label: qsTr("Preview Items"), value: String(displayPreviewItems) },
            { label: qsTr("Inbox"), value: displayInbox },
            { label: qsTr("Overdue"), value: displayOverdue },
            { label: qsTr("Today"), value: displayToday },
            { label: qsTr("This Week"), value: displayThisWeek },
            { label: qsTr("Flagged"), value: displayFlagged },
            { label: qsTr("Important"), value: displayImportant },
            { label: qsTr("Urgent"), value: displayUrgent },
            { label: qsTr("Urgent and Important"), value: displayUrgentAndImportant },
            { label: qsTr("Someday"), value: displaySomeday },
            { label: qsTr("Everything"), value: displayEverything },
            { label: qsTr("Priority"), value: displayPriority },
            { label: qsTr("Completed Daily"), value: displayStatsCompletionDaily },
            { label: qsTr("Completed Weekly"), value: displayStatsCompletionWeekly },
            { label: qsTr("Completed Last Year"), value: displayStatsCompletionLastYear },
            { label: qsTr("Completed This Year"), value: displayStatsCompletionCurrentYear },
            { label: qsTr("Completed This Quarter"), value: displayStatsCompletionCurrentQuarter },
            { label: qsTr("Completed This Month"), value: displayStatsCompletionCurrentMonth },
            { label: qsTr("Completed This Week"), value: displayStatsCompletionCurrentWeek }
        ]
    }
}
