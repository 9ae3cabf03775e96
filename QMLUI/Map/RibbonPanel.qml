import QtQuick 2.10

// An action bar panel: shown while its tab is selected, one row of
// buttons and dividers from the permanent items to the right edge.
// The row, its one child, is made when its tab is first selected (the
// selected one with the panel) or makeRow() asks for it: one panel
// shows at a time.
Item {
    id: panel

    // The ribbon's tab bar, whose selected number shows the panel, and
    // the permanent items the panel starts after.
    property Item tabs: null
    property Item permanentItems: null

    property int number: 0
    // A RibbonPanelRow with the panel's buttons and dividers.
    property Component rowComponent: null
    // Null until made.
    readonly property Item row: _row
    property Item _row: null

    readonly property bool selected: tabs ? tabs.selectedButton === number : false

    function makeRow() {
        if (!_row && rowComponent) {
            var made = rowComponent.createObject(panel)
            made.anchors.fill = panel
            _row = made
        }
        return _row
    }

    anchors.left: permanentItems.right
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.right: parent.right
    visible: selected

    onSelectedChanged: {
        if (selected)
            makeRow()
    }
    Component.onCompleted: {
        if (selected)
            makeRow()
    }
}
