import QtQuick 2.10

// A text tab selects its panel; it shows while the ribbon is expanded
// and its right edge, where it was last placed, stays left of the
// space kept for the menu tab.
RibbonTabInRow {
    // The tab bar whose selected number the tab sets, and the ribbon's
    // trace.
    property Item tabs: null
    property QtObject containerShared: null

    property int number: 0
    property string traceName: ""
    property bool shownByFlags: true
    property int effectiveRight: x + width

    visible: shownByFlags && ribbon.showRibbonExpanded && effectiveRight < row.ribbonEffectiveRight
    isSelected: tabs.selectedButton === number
    selectionBackgroundOverrideColor: ribbon.ribbonActionBackgroundColor
    strokeButton: isSelected && ribbon._strokeButtonBorderOnSelect
    onTriggered: {
        containerShared.trace("RIBBON BUTTON for " + traceName + " TRIGGERED")
        tabs.selectedButton = number
    }
}
