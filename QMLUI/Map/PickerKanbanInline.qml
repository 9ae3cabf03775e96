import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The in-place lane list of the task inspector's lane row. The controller
// sets its list of the project's lanes by its object name; choosing another
// lane moves the task there and reports it, the task's own lane does
// nothing.
//
// Not built yet: the search field that narrows the list and creates a lane
// in the project from its text.
Item {
    id: pickerKanbanInline

    property string kanbanUID: ""
    property string projectUID: ""
    property string itemUID: ""
    property bool darkBackgroundUIStyle: false
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property alias kanbanModel: pickerKanbanInlineList.model

    signal triggered(string selectedKanbanUID)

    // The user's choice of the lane uid.
    function selectLane(uid) {
        if (DocumentTrace.isOn())
            DocumentTrace.write("PickerKanbanInline selected " + uid)
        if (uid === kanbanUID)
            return
        QtHandler.moveAIItemToKanbanSwimLane(itemUID, uid, kanbanUID)
        triggered(uid)
    }

    PickerRowList {
        id: pickerKanbanInlineList
        objectName: "pickerKanbanInlineList"
        anchors.fill: parent
        markedUID: pickerKanbanInline.kanbanUID
        pixelScaleFactor: pickerKanbanInline.pixelScaleFactor
        onRowClicked: pickerKanbanInline.selectLane(uid)
    }
}
