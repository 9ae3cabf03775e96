import QtQuick 2.10
import "RibbonFit.js" as RibbonFit

// A panel's row fits itself whenever its width or its being shown
// changes, also while another panel shows unless fitWhileHidden is off
// (then a hidden row is fitted when it next shows).
Row {
    id: panelRow
    spacing: 0

    property bool fitWhileHidden: true

    function adjustRibbonSize() { RibbonFit.adjustRibbonSize(panelRow) }
    function resetAdjustedRibbon() { RibbonFit.resetAdjustedRibbon(panelRow) }
    function barWidth() { return RibbonFit.barWidth(panelRow) }
    function fullbarWidth() { return RibbonFit.fullbarWidth(panelRow) }

    onWidthChanged: {
        if (fitWhileHidden || visible)
            adjustRibbonSize()
    }
    onVisibleChanged: {
        if (fitWhileHidden || visible)
            adjustRibbonSize()
    }
}
