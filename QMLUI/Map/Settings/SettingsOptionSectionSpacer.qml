import QtQuick 2.10

// The gap after a section of a panel: a strip of one compact line, blank
// unless the panel gives it a label. It takes no pointer events.
SettingsOptionSectionLabel {
}
