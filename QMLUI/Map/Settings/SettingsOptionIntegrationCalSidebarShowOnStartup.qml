import QtQuick 2.10

// Whether the My Day calendar sidebar is hidden, shown or restored at
// start-up: the library sidebar's row on the calendar sidebar's key. Read
// when the My Day window is made at the next start; it only sets
// MainWindow/calendarDock there.
SettingsOptionLibrarySidebarShowOnStartup {
    settingsKey: "displayCalSidebarUIShowOnStartup"
}
