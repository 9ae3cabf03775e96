import QtQuick 2.10
import ".."

// The task inspector's field pickers, made together for their region, on
// which each is published under its name; they point where the region says
// and stand inside the container, moved up where a low row would take them
// past its lower edge.
Item {
    // The FieldPickers region that makes the set.
    property Item region: null

    Component.onCompleted: {
        region.taskReviewPicker = taskReviewPicker
        region.taskRepeatPicker = taskRepeatPicker
        region.taskContextPicker = taskContextPicker
        region.taskDurationPicker = taskDurationPicker
        region.taskProtectionPicker = taskProtectionPicker
        region.taskProjectPicker = taskProjectPicker
        region.taskKanbanPicker = taskKanbanPicker
        region.taskSubtasksPicker = taskSubtasksPicker
    }

    PickerReviewDate {
        id: taskReviewPicker
        objectName: "taskReviewPicker"
        title: pickerType_ === 1 ? qsTr("Set Start Date") : pickerType_ === 2 ? qsTr("Set Due Date")
                                                                              : qsTr("Set Reminder")
        width: ((pickerType_ === 0 ? 460 : 246) - (kdPlatformOS === "windows" ? 32 : 0)) * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: (pickerType_ === 0 ? region.getTopForReview() : region.getTopForTimeline())
                  + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
    }
    PickerRepeat {
        id: taskRepeatPicker
        objectName: "taskRepeatPicker"
        title: qsTr("Repeat Reminder")
        width: 380 * pixelScaleFactor
        height: 320 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForReview() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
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
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForContext(contextType) + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
    }
    PickerDuration {
        id: taskDurationPicker
        objectName: "taskDurationPicker"
        title: qsTr("Set Duration")
        width: 380 * pixelScaleFactor
        height: 232 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForTimeline() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
    }
    PickerSecurityLevel {
        id: taskProtectionPicker
        objectName: "taskProtectionPicker"
        title: qsTr("Set Protection Level")
        width: 380 * pixelScaleFactor
        height: 232 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForSecurity() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
    }
    PickerProject {
        id: taskProjectPicker
        objectName: "taskProjectPicker"
        title: qsTr("Set Project")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForProject() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
        onTriggered: visible = false
    }
    PickerKanban {
        id: taskKanbanPicker
        objectName: "taskKanbanPicker"
        title: qsTr("Set Kanban Swim Lane")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForKanban() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
        onTriggered: visible = false
    }
    PickerSubtasks {
        id: taskSubtasksPicker
        objectName: "taskSubtasksPicker"
        title: qsTr("Subtasks")
        width: 380 * pixelScaleFactor
        height: 272 * pixelScaleFactor
        x: region.taskDetailsPickerX - width
        y: yInsideTarget(pointToY - 48 * pixelScaleFactor)
        pointToX: region.taskDetailsPickerX
        pointToY: region.getTopForSubtasks() + Math.floor(region.getInspectorLabelLineHeight() / 2)
        direction: 2
        displayTitle: true
        pixelScaleFactor: region.pixelScaleFactor
        fontRenderType: region.fontRenderType
        positioningTarget: region.positioningTarget
        visible: false
    }
}
