import QtQuick 2.10
import "RibbonFit.js" as RibbonFit

// A panel's row fits itself whenever its width or its being shown
// changes, also while another panel shows unless fitWhileHidden is off
// (then a hidden row is fitted when it next shows). A host whose buttons
// follow a scale binds fitScale to it: a new scale widens the buttons in
// a row whose width stays, so the row fits itself again once they have.
Row {
    id: panelRow
    spacing: 0

    property bool fitWhileHidden: true
    property real fitScale: 1

    function _fitAfterScale() {
        if (fitWhileHidden || visible)
            adjustRibbonSize()
    }

    function adjustRibbonSize() { RibbonFit.adjustRibbonSize(panelRow) }
    function resetAdjustedRibbon() { RibbonFit.resetAdjustedRibbon(panelRow) }
    function barWidth() { return RibbonFit.barWidth(panelRow) }
    function fullbarWidth() { return RibbonFit.fullbarWidth(panelRow) }

    onWidthChanged: {
        if (fitWhileHidden || visible)
            adjustRibbonSize()
    }
    onFitScaleChanged: Qt.callLater(_fitAfterScale)
    onVisibleChanged: {
        if (fitWhileHidden || visible)
            adjustRibbonSize()
    }
}
