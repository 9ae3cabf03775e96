import QtQuick 2.10
import "RibbonFit.js" as RibbonFit

// A panel's row fits itself whenever its width or its being shown
// changes, also while another panel shows.
Row {
    id: panelRow
    spacing: 0

    function adjustRibbonSize() { RibbonFit.adjustRibbonSize(panelRow) }
    function resetAdjustedRibbon() { RibbonFit.resetAdjustedRibbon(panelRow) }
    function barWidth() { return RibbonFit.barWidth(panelRow) }
    function fullbarWidth() { return RibbonFit.fullbarWidth(panelRow) }

    onWidthChanged: adjustRibbonSize()
    onVisibleChanged: adjustRibbonSize()
}
