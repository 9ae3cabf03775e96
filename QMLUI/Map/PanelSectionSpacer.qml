import QtQuick 2.10

// A blank row of a heading's height between two sections of a panel.
PanelSectionHeader {
}
