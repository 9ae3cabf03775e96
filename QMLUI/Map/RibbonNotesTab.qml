import QtQuick 2.10

// A text tab of the notes ribbon: as wide as its label, shown while the
// ribbon is expanded; a trigger selects its panel by number.
RibbonBarTabButton {
    // The notes ribbon and its tab bar, whose selected number the tab sets.
    property Item ribbon: null
    property Item tabs: null
    property int number: 0

    pixelScaleFactor: ribbon ? ribbon.pixelScaleFactor : 1
    width: implicitWidth
    height: parent ? parent.height : 0
    visible: ribbon ? ribbon.showRibbonExpanded : true
    isSelected: tabs ? tabs.selectedButton === number : false
    strokeButton: ribbon ? ribbon.strokeButtons && isSelected : false
    drawBarBottomBorder: ribbon ? ribbon.strokeButtons : true
    selectionBackgroundOverrideColor: ribbon ? ribbon.ribbonSelectedTabBackgroundColor : "transparent"
    onTriggered: {
        if (tabs)
            tabs.selectedButton = number
    }
}
