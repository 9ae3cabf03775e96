import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

// The shared control folder imports the way the documents import it, and
// every control comes up at its default size for the scale factor.
DocumentTestCase {
    name: "KDComponentsFolder"

    Component { id: noteButton; KDNoteButton {} }
    Component { id: subtasksButton; KDSubtasksButton {} }
    Component { id: flagButton; KDFlagButton {} }
    Component { id: progressButton; KDProgressButton {} }
    Component { id: priorityButton; KDPriorityButton {} }
    Component { id: checkboxButton; KDCheckboxButton {} }
    Component { id: progressSlider; KDProgressSlider {} }
    Component { id: star; KDStar {} }
    Component { id: dialogButton; KDDialogButton {} }
    Component { id: notepadTitleBar; KDWindowTitleBarNotepad {} }

    function test_defaultSize_data() {
        var controls = [
            { name: "note", component: noteButton, width: 21, height: 24 },
            { name: "subtasks", component: subtasksButton, width: 21, height: 24 },
            { name: "flag", component: flagButton, width: 21, height: 24 },
            { name: "progress", component: progressButton, width: 21, height: 24 },
            { name: "priority", component: priorityButton, width: 24, height: 24 },
            { name: "checkbox", component: checkboxButton, width: 25, height: 22 },
            { name: "slider", component: progressSlider, width: 180, height: 32 },
            { name: "star", component: star, width: 14, height: 7 },
            { name: "dialogButton", component: dialogButton, width: 160, height: 26 },
            { name: "notepadTitleBar", component: notepadTitleBar, width: 300, height: 19 }
        ]
        var rows = []
        controls.forEach(function(control) {
            [1, 1.5, 2].forEach(function(scale) {
                rows.push({ tag: control.name + "@" + scale, component: control.component, scale: scale,
                            width: control.width * scale, height: control.height * scale })
            })
        })
        return rows
    }

    function test_defaultSize(data) {
        var control = createItem(data.component, { pixelScaleFactor: data.scale })
        compare(control.width, data.width)
        compare(control.height, data.height)
    }

    Item {
        id: window
        width: 320
        height: 120

        KDWindowTitleBar { id: titleBar }
    }

    function test_windowTitleBarFillsItsWindow() {
        compare(titleBar.width, window.width)
        compare(titleBar.height, window.height)
    }
}
