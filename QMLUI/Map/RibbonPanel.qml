import QtQuick 2.10

// An action bar panel: shown while its tab is selected, one row of
// buttons and dividers from the permanent items to the right edge.
Item {
    // The ribbon's tab bar, whose selected number shows the panel, and
    // the permanent items the panel starts after.
    property Item tabs: null
    property Item permanentItems: null

    property int number: 0
    readonly property alias row: row_
    default property alias rowChildren: row_.children

    anchors.left: permanentItems.right
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.right: parent.right
    visible: tabs.selectedButton === number

    RibbonPanelRow {
        id: row_
        anchors.fill: parent
    }
}
