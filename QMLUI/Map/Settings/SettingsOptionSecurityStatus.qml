import QtQuick 2.10
import ".."

// The outcome of the last password action, one line centred across the top
// of the row, neither wrapped nor shortened; only the panel writes it.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.Info

    function reload() {
    }
}
