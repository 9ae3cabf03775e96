import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The project of a task, chosen or created in the inline project picker;
// the inline picker moves the task, the popover only tells its host.
PopOver4Picker {
    id: pickerProject
    objectName: "pickerProject_"

    displayTitle: title !== "" && kdPlatformOS === "android"

    property alias projectUID: pickerProjectInlinePicker_.projectUID
    property alias itemUID: pickerProjectInlinePicker_.itemUID
    property alias projectModel: pickerProjectInlinePicker_.projectModel
    property alias text: pickerProjectInlinePicker_.text

    signal triggered(string selectedProjectUID)

    function resetFilterAndReload() {
        pickerProjectInlinePicker_.resetFilterAndReload()
    }

    // Typing goes to the search field.
    function takeKeys() {
        pickerProjectInlinePicker_.activateFocus()
    }

    PopOverPickerShell {
        popOver: pickerProject

        // The scene controller finds this picker by its name on every
        // reload: no other object of the window may hold it.
        PickerProjectInline {
            id: pickerProjectInlinePicker_
            objectName: "PickerProjectInlinePicker_"
            anchors.fill: parent
            enabled: true
            color: "transparent"
            pixelScaleFactor: pickerProject.pixelScaleFactor
            filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
            onTriggered: pickerProject.triggered(selectedProjectUID)
        }
    }
}
