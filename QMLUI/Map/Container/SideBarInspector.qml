import QtQuick 2.10
import ".."

// The task inspector of the right side bar, made by the side bar's loader.
// It asks the side bar's field pickers for the pop-up pickers of its fields
// and reports its changed values; an open picker of that field follows them.
// A document of its own, so that the container's is compiled without the
// inspector's.
MapExtInspector {
    id: sbrInspector

    // The SideBarRight region whose loader makes it.
    property Item region: null

    anchors.fill: parent
    pixelScaleFactor: region.pixelScaleFactor
    layoutFontBaseSize: region.layoutFontBaseSize
    _rootView: region.rootView
    visible: true
    inspectorDarkUIStyle: region.inspectorDarkUIStyle

    // A state change of the side bar shows and hides its frames more than
    // once before it settles; the rows are refilled once, if still shown.
    onVisibleChanged: {
        if (visible)
            Qt.callLater(initWhenShown)
    }

    function initWhenShown() {
        if (visible)
            initUIFromValues()
    }
    onRequestSlideOut: {
        trace("MapExtContainer onRequestSlideOut")
        region.hideSideBarRight()
    }

    // Values first, then the reload, then shown: a picker never shows the
    // previous task.
    function showDatePicker(handler, type, dts) {
        trace("MapExtContainer " + handler)
        region.fieldPickers.showDatePicker(type, dts)
    }

    onShowReviewPicker: showDatePicker("onShowReviewPicker", 0, itemReviewSQLDTS)
    onShowStartDatePicker: showDatePicker("onShowStartDatePicker", 1, itemStartSQLDTS)
    onShowDueDatePicker: showDatePicker("onShowDueDatePicker", 2, itemEndSQLDTS)
    onShowRepeatPicker: {
        trace("MapExtContainer onShowRepeatPicker")
        region.fieldPickers.showRepeatPicker(itemRepeatPattern, itemRepeatReviewDTS)
    }
    onShowContextPicker: {
        trace("MapExtContainer onShowContextPicker")
        region.fieldPickers.showContextPicker(contextType)
    }
    onShowDurationPicker: {
        trace("MapExtContainer onShowDurationPicker")
        region.fieldPickers.showDurationPicker(itemDurationInMinutes)
    }
    onShowProtectionPicker: {
        trace("MapExtContainer onShowProtectionPicker")
        region.fieldPickers.showProtectionPicker(protectionLevel)
    }
    onShowProjectPicker: {
        trace("MapExtContainer onShowProjectPicker")
        region.fieldPickers.showProjectPicker(itemProjectUID, itemUID)
    }
    onShowKanbanPicker: {
        trace("MapExtContainer onShowKanbanPicker")
        region.fieldPickers.showKanbanPicker(itemKanbanUID, itemProjectUID, itemUID)
    }
    onShowSubtasksPicker: {
        trace("MapExtContainer onShowSubtasksPicker")
        region.fieldPickers.showSubtasksPicker(itemUID, itemProjectUID)
    }

    // The date picker serves three fields; only the one it shows now follows.
    function updateDatePicker(handler, type, current, dts) {
        trace("MapExtContainer " + handler + " to " + current + " using " + dts)
        region.fieldPickers.updateDatePicker(type, dts)
    }

    onUpdateReviewPicker: updateDatePicker("onUpdateReviewPicker", 0, itemReviewSQLDTS, newDTS)
    onUpdateStartDatePicker: updateDatePicker("onUpdateStartDatePicker", 1, itemStartSQLDTS, newDTS)
    onUpdateDueDatePicker: updateDatePicker("onUpdateDueDatePicker", 2, itemEndSQLDTS, newDTS)
    onUpdateRepeatPicker: {
        trace("MapExtContainer onUpdateRepeatPicker to " + itemRepeatPattern + " using " + newPattern)
        region.fieldPickers.updateRepeatPicker(newPattern)
    }
    onUpdateRepeatInfo: region.fieldPickers.updateRepeatInfo(hrPattern)
    // The picker keeps the type it was opened with.
    onUpdateContextPicker: {
        trace("MapExtContainer onUpdateContextPicker")
        region.fieldPickers.updateContextPicker()
    }
    onUpdateDurationPicker: {
        trace("MapExtContainer onUpdateDurationPicker to " + itemDurationInMinutes + " using "
              + durationInMinutes)
        region.fieldPickers.updateDurationPicker(durationInMinutes)
    }
    onUpdateProtectionPicker: {
        trace("MapExtContainer onUpdateProtectionPicker to " + protectionLevel + " using "
              + newProtectionLevel)
        region.fieldPickers.updateProtectionPicker(newProtectionLevel)
    }
    onUpdateProjectPicker: trace("MapExtContainer onUpdateProjectPicker")

    // The argument is part of the call only.
    function mapItemX(itemx) {
        return sbrInspector.mapFromItem(region.taskArea, x, y).x
    }

    function mapItemY(itemx) {
        return sbrInspector.mapFromItem(region.taskArea, x, y).y
    }
}
