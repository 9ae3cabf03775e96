import QtQuick 2.10
import QtQuick.Window 2.2
import ".."

// The pickers of the task inspector's fields, left of the right side bar,
// pointing at the row of their field in the inspector given. The inspector
// opens them with its values and an open picker follows the values it
// reports. The project and lane pickers close after a choice; the others
// stay for further choices. A region made in a shown window makes its
// pickers at once; the start-up's, made while the window is hidden, makes
// them when the window has shown its first frame (makePickers()) or when
// one is opened first.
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
        pickerSetLoader.active = true
    }

    Component.onCompleted: {
        if (!Window.window || Window.window.visible)
            makePickers()
    }

    // A picker not made yet is not open: there is nothing to follow.
    function shownPicker(picker) {
        return picker && picker.visible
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
        taskReviewPicker.visible = true
    }

    function showRepeatPicker(pattern, reviewDTS) {
        makePickers()
        taskRepeatPicker.dtsrepeat = pattern
        taskRepeatPicker.dtsrepeathr = reviewDTS
        taskRepeatPicker.initFromPattern()
        taskRepeatPicker.visible = true
    }

    function showContextPicker(contextType) {
        makePickers()
        taskContextPicker.contextType = contextType
        taskContextPicker.resetFilterAndReload()
        taskContextPicker.visible = true
    }

    function showDurationPicker(minutes) {
        makePickers()
        taskDurationPicker.loadDuration(minutes)
        taskDurationPicker.visible = true
    }

    function showProtectionPicker(level) {
        makePickers()
        taskProtectionPicker.loadProtectionLevel(level)
        taskProtectionPicker.visible = true
    }

    function showProjectPicker(projectUID, itemUID) {
        makePickers()
        taskProjectPicker.projectUID = projectUID
        taskProjectPicker.itemUID = itemUID
        taskProjectPicker.resetFilterAndReload()
        taskProjectPicker.visible = true
    }

    function showKanbanPicker(kanbanUID, projectUID, itemUID) {
        makePickers()
        taskKanbanPicker.kanbanUID = kanbanUID
        taskKanbanPicker.projectUID = projectUID
        taskKanbanPicker.itemUID = itemUID
        taskKanbanPicker.resetFilterAndReload()
        taskKanbanPicker.visible = true
    }

    function showSubtasksPicker(itemUID, projectUID) {
        makePickers()
        taskSubtasksPicker.itemUID = itemUID
        taskSubtasksPicker.projectUID = projectUID
        taskSubtasksPicker.resetFilterAndReload()
        taskSubtasksPicker.visible = true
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

    Loader {
        id: pickerSetLoader
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            Item {
                // Each picker is published on the region under its name.
                Component.onCompleted: {
                    fieldPickers.taskReviewPicker = taskReviewPicker
                    fieldPickers.taskRepeatPicker = taskRepeatPicker
                    fieldPickers.taskContextPicker = taskContextPicker
                    fieldPickers.taskDurationPicker = taskDurationPicker
                    fieldPickers.taskProtectionPicker = taskProtectionPicker
                    fieldPickers.taskProjectPicker = taskProjectPicker
                    fieldPickers.taskKanbanPicker = taskKanbanPicker
                    fieldPickers.taskSubtasksPicker = taskSubtasksPicker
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
        }
    }
}
