import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The swim lane of a task, chosen or created in the inline lane picker;
// the inline picker moves the task, the popover only tells its host.
PopOver4Picker {
    id: pickerKanban
    objectName: "pickerKanban_"

    displayTitle: title !== "" && kdPlatformOS === "android"

    property alias kanbanUID: pickerKanbanInlinePicker_.kanbanUID
    property alias projectUID: pickerKanbanInlinePicker_.projectUID
    property alias itemUID: pickerKanbanInlinePicker_.itemUID
    property alias kanbanModel: pickerKanbanInlinePicker_.kanbanModel
    property alias text: pickerKanbanInlinePicker_.text

    signal triggered(string selectedKanbanUID)

    function resetFilterAndReload() {
        pickerKanbanInlinePicker_.resetFilterAndReload()
    }

    // Typing goes to the search field.
    function takeKeys() {
        pickerKanbanInlinePicker_.activateFocus()
    }

    PopOverPickerShell {
        popOver: pickerKanban

        // Found by its name on every reload, as in the project popover.
        PickerKanbanInline {
            id: pickerKanbanInlinePicker_
            objectName: "pickerKanbanInlinePicker_"
            anchors.fill: parent
            enabled: true
            color: "transparent"
            pixelScaleFactor: pickerKanban.pixelScaleFactor
            filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
            onTriggered: pickerKanban.triggered(selectedKanbanUID)
        }
    }
}
