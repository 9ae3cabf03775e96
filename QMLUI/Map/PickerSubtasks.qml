import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The subtasks of a task: a click completes an open subtask or reopens a
// done one, and a confirmed text adds a subtask; the list reloads after a
// click.
//
// Not built yet: the input line and the search field; the filter is
// filterText, and a new title is confirmed through addSubtask().
PopOver4Picker {
    id: pickerSubtasks
    objectName: "pickerSubtasks_"

    property string itemUID: ""
    property string projectUID: ""
    property string filterText: ""

    function resetFilterAndReload() {
        DocumentTrace.write("pickerSubtasks resetFilterAndReload()")
        filterText = ""
        reloadSubtasks()
    }

    function reloadSubtasks() {
        QtHandler.filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_.objectName, itemUID, projectUID,
                                                 filterText)
    }

    function addSubtask(text) {
        if (text === "")
            return
        QtHandler.addSubtaskForTask(projectUID, itemUID, text)
    }

    function selectRow(uid, done) {
        if (done)
            QtHandler.uncompleteItem(uid, true)
        else
            QtHandler.completeItem(uid, true)
        reloadSubtasks()
    }

    PopOverTitledContent {
        popOver: pickerSubtasks

        PickerRowList {
            id: pickerSubtasksInlinePicker_
            objectName: "pickerSubtasksInlinePicker_"
            property var subtasksModel: null
            anchors.fill: parent
            model: subtasksModel
            pixelScaleFactor: pickerSubtasks.pixelScaleFactor
            fontRenderType: pickerSubtasks.fontRenderType
            onRowClicked: selectRow(uid, selected)
        }
    }
}
