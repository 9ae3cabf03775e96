import QtQuick 2.10

// The in-place subtask list of the task inspector's subtasks row; the
// controller sets subtasksModel on it by its object name.
//
// Not built yet: the filter field ("Search or create..."), Return creating
// a subtask, the lines with their check boxes that complete or reopen a
// subtask, and "No subtasks available".
Item {
    id: pickerSubtasks

    property string projectUID: ""
    property string itemUID: ""
    property bool darkBackgroundUIStyle: false
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property var subtasksModel: null
}
