import QtQuick 2.10
import ".."

// How many days the calendar preview covers; the calendar model also
// reads a stored 4 (four weeks), which this row does not offer.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Calendar Preview Period")
    settingsKey: "calsidebarPeriodeSelection"
    notification: "defaultCalSidebarSettingsChanged"

    MapExtInspectorInlinePicker4Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("5 days")
        segment1Title: qsTr("1 week")
        segment2Title: qsTr("2 weeks")
        segment3Title: qsTr("3 weeks")
    }
}
