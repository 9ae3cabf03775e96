import QtQuick 2.10
import ".."

// The pickers of the task inspector's fields, left of the right side bar,
// pointing at the row of their field in the inspector given. The inspector
// opens them with its values and an open picker follows the values it
// reports. The project and lane pickers close after a choice; the others
// stay for further choices.
Item {
    id: fieldPickers

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property Item positioningTarget: null
    // Where the pickers point: the left edge of the side bar's content.
    property int taskDetailsPickerX: 0
    // The task inspector shown in the side bar, if loaded.
    property Item inspector: null

    readonly property bool anyShown: pickers().some(function(picker) { return picker.visible })

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    function pickers() {
        return [taskReviewPicker, taskRepeatPicker, taskContextPicker, taskDurationPicker, taskProtectionPicker,
                taskProjectPicker, taskKanbanPicker, taskSubtasksPicker]
    }

    function hideAll() {
        pickers().forEach(function(picker) { picker.visible = false })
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
        taskReviewPicker.pickerType_ = type
        taskReviewPicker.sqlDTS = dts
        taskReviewPicker.initFromSQLDTS()
        taskReviewPicker.visible = true
    }

    function showRepeatPicker(pattern, reviewDTS) {
        taskRepeatPicker.dtsrepeat = pattern
        taskRepeatPicker.dtsrepeathr = reviewDTS
        taskRepeatPicker.initFromPattern()
        taskRepeatPicker.visible = true
    }

    function showContextPicker(contextType) {
        taskContextPicker.contextType = contextType
        taskContextPicker.resetFilterAndReload()
        taskContextPicker.visible = true
    }

    function showDurationPicker(minutes) {
        taskDurationPicker.loadDuration(minutes)
        taskDurationPicker.visible = true
    }

    function showProtectionPicker(level) {
        taskProtectionPicker.loadProtectionLevel(level)
        taskProtectionPicker.visible = true
    }

    function showProjectPicker(projectUID, itemUID) {
        taskProjectPicker.projectUID = projectUID
        taskProjectPicker.itemUID = itemUID
        taskProjectPicker.resetFilterAndReload()
        taskProjectPicker.visible = true
    }

    function showKanbanPicker(kanbanUID, projectUID, itemUID) {
        taskKanbanPicker.kanbanUID = kanbanUID
        taskKanbanPicker.projectUID = projectUID
        taskKanbanPicker.itemUID = itemUID
        taskKanbanPicker.resetFilterAndReload()
        taskKanbanPicker.visible = true
    }

    function showSubtasksPicker(itemUID, projectUID) {
        taskSubtasksPicker.itemUID = itemUID
        taskSubtasksPicker.projectUID = projectUID
        taskSubtasksPicker.resetFilterAndReload()
        taskSubtasksPicker.visible = true
    }

    // The date picker serves three fields; only the one it shows now
    // follows.
    function updateDatePicker(type, dts) {
        if (taskReviewPicker.visible && taskReviewPicker.pickerType_ === type) {
            taskReviewPicker.sqlDTS = dts
            taskReviewPicker.initFromSQLDTS()
        }
    }

    function updateRepeatPicker(pattern) {
        if (taskRepeatPicker.visible) {
            taskRepeatPicker.dtsrepeat = pattern
            taskRepeatPicker.initFromPattern()
        }
    }

    function updateRepeatInfo(hrPattern) {
        if (taskRepeatPicker.visible)
            taskRepeatPicker.dtsrepeathr = hrPattern
    }

    // The picker keeps the type it was opened with.
    // Only an open picker reloads: the inspector asks on every load, five
    // times, and a hidden picker's list is built when it opens.
    function updateContextPicker() {
        if (taskContextPicker.visible)
            taskContextPicker.reloadContextListForCurrentFilter()
    }

    function updateDurationPicker(minutes) {
        if (taskDurationPicker.visible)
            taskDurationPicker.loadDuration(minutes)
    }

    function updateProtectionPicker(level) {
        if (taskProtectionPicker.visible)
            taskProtectionPicker.loadProtectionLevel(level)
    }

    PickerReviewDate {
        id: taskReviewPicker
        objectName: "taskReviewPicker"
        title: pickerType_ === 1 ? qsTr("Set Start Date") : pickerType_ === 2 ? qsTr("Set Due Date")
                                                                              : qsTr("Set Reminder")
        width: ((pickerType_ === 0 ? 460 : 246) - (kdPlatformOS === "windows" ? 32 : 0)) * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: (pickerType_ === 0 ? getTopForReview() : getTopForTimeline())
                  + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
    PickerRepeat {
        id: taskRepeatPicker
        objectName: "taskRepeatPicker"
        title: qsTr("Repeat Reminder")
        width: 380 * pixelScaleFactor
        height: 320 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForReview() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
    PickerContext {
        id: taskContextPicker
        objectName: "taskContextPicker"
        title: contextType === "R" ? qsTr("Set Responsible") : contextType === "A" ? qsTr("Set Accountable")
             : contextType === "C" ? qsTr("Set Consulted") : contextType === "I" ? qsTr("Set Informed")
             : qsTr("Set Context")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForContext(contextType) + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
    PickerDuration {
        id: taskDurationPicker
        objectName: "taskDurationPicker"
        title: qsTr("Set Duration")
        width: 380 * pixelScaleFactor
        height: 232 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForTimeline() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
    PickerSecurityLevel {
        id: taskProtectionPicker
        objectName: "taskProtectionPicker"
        title: qsTr("Set Protection Level")
        width: 380 * pixelScaleFactor
        height: 232 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForSecurity() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
    PickerProject {
        id: taskProjectPicker
        objectName: "taskProjectPicker"
        title: qsTr("Set Project")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForProject() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
        onTriggered: visible = false
    }
    PickerKanban {
        id: taskKanbanPicker
        objectName: "taskKanbanPicker"
        title: qsTr("Set Kanban Swim Lane")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForKanban() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
        onTriggered: visible = false
    }
    PickerSubtasks {
        id: taskSubtasksPicker
        objectName: "taskSubtasksPicker"
        title: qsTr("Subtasks")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: taskDetailsPickerX - width
        y: pointToY - 48 * pixelScaleFactor
        pointToX: taskDetailsPickerX
        pointToY: getTopForSubtasks() + Math.floor(getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: fieldPickers.pixelScaleFactor
        fontRenderType: fieldPickers.fontRenderType
        positioningTarget: fieldPickers.positioningTarget
        visible: false
    }
}
