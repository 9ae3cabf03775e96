import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The contexts of the controller's task, or one of its responsibility
// roles (contextType "R", "A", "C", "I"), ticked, unticked and created in
// the inline context picker. A pick does not close the popover: several
// contexts are ticked in one visit, and the host hides it.
PopOver4Picker {
    id: pickerContext
    objectName: "pickerContext_"

    displayTitle: title !== "" && kdPlatformOS === "android"

    property alias contextType: pickerContextInlinePicker_.contextType
    property alias projectUID: pickerContextInlinePicker_.projectUID
    property alias contextModel: pickerContextInlinePicker_.contextModel
    property alias text: pickerContextInlinePicker_.text

    function resetFilterAndReload() {
        pickerContextInlinePicker_.resetFilterAndReload()
    }

    // Typing goes to the search field.
    function takeKeys() {
        pickerContextInlinePicker_.activateFocus()
    }

    function reloadContextListForCurrentFilter() {
        pickerContextInlinePicker_.reloadContextListForCurrentFilter()
    }

    PopOverPickerShell {
        popOver: pickerContext

        // The scene controller finds this picker by its name on every
        // reload: no other object of the window may hold it.
        PickerContextInline {
            id: pickerContextInlinePicker_
            objectName: "pickerContextInlinePicker_"
            anchors.fill: parent
            enabled: true
            color: "transparent"
            pixelScaleFactor: pickerContext.pixelScaleFactor
            filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
        }
    }
}
