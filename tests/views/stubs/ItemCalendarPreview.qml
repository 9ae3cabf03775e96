import QtQuick 2.10

// Stub of the calendar preview: what its context gives it.
Item {
    readonly property var receivedGlobals: kdGlobalsHandler
    readonly property var receivedHandler: QtHandler
    readonly property var receivedCalendar: calendarSelectionModel
}
