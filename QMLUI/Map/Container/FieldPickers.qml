import QtQuick 2.10
import QtQuick.Window 2.2

// The pickers of the task inspector's fields, left of the right side bar,
// pointing at the row of their field in the inspector given. The inspector
// opens them with its values and an open picker follows the values it
// reports. The project and lane pickers close after a choice; the others
// stay for further choices. A region made in a shown window makes its
// pickers at once; the start-up's, made while the window is hidden, makes
// them when the window has shown its first frame (makePickers()) or when
// one is opened first. An open picker holds the keys and serves the task it
// was opened for: it closes once the inspector shows another task or none.
Item {
    id: fieldPickers

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property Item positioningTarget: null
    // Where the pickers point: the left edge of the side bar's content.
    property int taskDetailsPickerX: 0
    // The task inspector shown in the side bar, if loaded.
    property Item inspector: null

    readonly property bool anyShown: pickers().some(function(picker) { return picker && picker.visible })
    // The task the pickers were last opened for.
    property string taskUID: ""
    readonly property bool _taskShown: inspector !== null && inspector.visible && inspector.itemUID === taskUID

    on_TaskShownChanged: {
        if (!_taskShown)
            hideAll()
    }

    // The keys a closed picker gave up stay with the set's loader, a focus
    // scope the task area does not lie in: they go on to the scope around
    // both, from which the controller hands them back to the task area.
    onAnyShownChanged: {
        if (!anyShown && pickerSetLoader.activeFocus)
            pickerSetLoader.focus = false
    }

    // The pickers, null until made.
    property Item taskReviewPicker: null
    property Item taskRepeatPicker: null
    property Item taskContextPicker: null
    property Item taskDurationPicker: null
    property Item taskProtectionPicker: null
    property Item taskProjectPicker: null
    property Item taskKanbanPicker: null
    property Item taskSubtasksPicker: null

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    function pickers() {
        return [taskReviewPicker, taskRepeatPicker, taskContextPicker, taskDurationPicker, taskProtectionPicker,
                taskProjectPicker, taskKanbanPicker, taskSubtasksPicker]
    }

    function hideAll() {
        pickers().forEach(function(picker) {
            if (picker)
                picker.visible = false
        })
    }

    function makePickers() {
        if (pickerSetLoader.status === Loader.Null)
            pickerSetLoader.setSource(Qt.resolvedUrl("FieldPickerSet.qml"), { region: fieldPickers })
    }

    Component.onCompleted: {
        if (!Window.window || Window.window.visible)
            makePickers()
    }

    // A picker not made yet is not open: there is nothing to follow.
    function shownPicker(picker) {
        return picker && picker.visible
    }

    // Shown for the inspector's task, with the keys.
    function open(picker) {
        taskUID = inspector ? inspector.itemUID : ""
        picker.visible = true
        picker.takeKeys()
    }

    // The open picker takes the keys back; false with none open.
    function takeKeys() {
        var shown = pickers().filter(shownPicker)
        if (shown.length === 0)
            return false
        shown[0].takeKeys()
        return true
    }

    // Where a row of the inspector lies here, for the pickers that point at
    // it; 0 without an inspector.
    function inspectorRowTop(rowName) {
        if (!inspector)
            return 0
        return fieldPickers.mapFromItem(inspector, 0, inspector[rowName]).y
    }

    function getTopForReview() { return inspectorRowTop("reviewLineY") }
    function getTopForTimeline() { return inspectorRowTop("timelineLineY") }
    function getTopForContext(contextType) {
        return inspectorRowTop(contextType === "" ? "contextLineY" : "raciLineY")
    }
    function getTopForSecurity() { return inspectorRowTop("securityLineY") }
    function getTopForProject() { return inspectorRowTop("projectLineY") }
    function getTopForKanban() { return inspectorRowTop("kanbanLineY") }
    function getTopForSubtasks() { return inspectorRowTop("subtasksLineY") }

    function getInspectorLabelLineHeight() {
        return inspector ? inspector.labelLineHeight : 0
    }

    // Values first, then the reload, then shown: a picker never shows the
    // previous task.
    function showDatePicker(type, dts) {
        makePickers()
        taskReviewPicker.pickerType_ = type
        taskReviewPicker.sqlDTS = dts
        taskReviewPicker.initFromSQLDTS()
        open(taskReviewPicker)
    }

    function showRepeatPicker(pattern, reviewDTS) {
        makePickers()
        taskRepeatPicker.dtsrepeat = pattern
        taskRepeatPicker.dtsrepeathr = reviewDTS
        taskRepeatPicker.initFromPattern()
        open(taskRepeatPicker)
    }

    function showContextPicker(contextType) {
        makePickers()
        taskContextPicker.contextType = contextType
        taskContextPicker.resetFilterAndReload()
        open(taskContextPicker)
    }

    function showDurationPicker(minutes) {
        makePickers()
        taskDurationPicker.loadDuration(minutes)
        open(taskDurationPicker)
    }

    function showProtectionPicker(level) {
        makePickers()
        taskProtectionPicker.loadProtectionLevel(level)
        open(taskProtectionPicker)
    }

    function showProjectPicker(projectUID, itemUID) {
        makePickers()
        taskProjectPicker.projectUID = projectUID
        taskProjectPicker.itemUID = itemUID
        taskProjectPicker.resetFilterAndReload()
        open(taskProjectPicker)
    }

    function showKanbanPicker(kanbanUID, projectUID, itemUID) {
        makePickers()
        taskKanbanPicker.kanbanUID = kanbanUID
        taskKanbanPicker.projectUID = projectUID
        taskKanbanPicker.itemUID = itemUID
        taskKanbanPicker.resetFilterAndReload()
        open(taskKanbanPicker)
    }

    function showSubtasksPicker(itemUID, projectUID) {
        makePickers()
        taskSubtasksPicker.itemUID = itemUID
        taskSubtasksPicker.projectUID = projectUID
        taskSubtasksPicker.resetFilterAndReload()
        open(taskSubtasksPicker)
    }

    // The date picker serves three fields; only the one it shows now
    // follows.
    function updateDatePicker(type, dts) {
        if (shownPicker(taskReviewPicker) && taskReviewPicker.pickerType_ === type) {
            taskReviewPicker.sqlDTS = dts
            taskReviewPicker.initFromSQLDTS()
        }
    }

    function updateRepeatPicker(pattern) {
        if (shownPicker(taskRepeatPicker)) {
            taskRepeatPicker.dtsrepeat = pattern
            taskRepeatPicker.initFromPattern()
        }
    }

    function updateRepeatInfo(hrPattern) {
        if (shownPicker(taskRepeatPicker))
            taskRepeatPicker.dtsrepeathr = hrPattern
    }

    // The picker keeps the type it was opened with.
    // Only an open picker reloads: the inspector asks on every load, five
    // times, and a hidden picker's list is built when it opens.
    function updateContextPicker() {
        if (shownPicker(taskContextPicker))
            taskContextPicker.reloadContextListForCurrentFilter()
    }

    function updateDurationPicker(minutes) {
        if (shownPicker(taskDurationPicker))
            taskDurationPicker.loadDuration(minutes)
    }

    function updateProtectionPicker(level) {
        if (shownPicker(taskProtectionPicker))
            taskProtectionPicker.loadProtectionLevel(level)
    }

    // The set is compiled only when made: the start-up's document leaves
    // the picker types out.
    Loader {
        id: pickerSetLoader
        anchors.fill: parent
    }
}
