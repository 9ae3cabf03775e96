import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The subtasks of a task in a popover: the inline list completes, reopens
// and adds them through the controller, and the popover stays open for
// the next one; its host closes it.
PopOver4Picker {
    id: pickerContext
    objectName: "pickerSubtasks_"

    displayTitle: title !== "" && kdPlatformOS === "android"

    property alias itemUID: pickerSubtasksInlinePicker_.itemUID
    property alias projectUID: pickerSubtasksInlinePicker_.projectUID
    property alias subtasksModel: pickerSubtasksInlinePicker_.subtasksModel
    property alias text: pickerSubtasksInlinePicker_.text

    function resetFilterAndReload() {
        pickerSubtasksInlinePicker_.resetFilterAndReload()
    }

    // Typing goes to the search field.
    function takeKeys() {
        pickerSubtasksInlinePicker_.activateFocus()
    }

    PopOverPickerShell {
        popOver: pickerContext

        // Found by its name on every reload, as in the project popover.
        PickerSubtasksInline {
            id: pickerSubtasksInlinePicker_
            objectName: "pickerSubtasksInlinePicker_"
            anchors.fill: parent
            enabled: true
            color: "transparent"
            pixelScaleFactor: pickerContext.pixelScaleFactor
            filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
        }
    }
}
