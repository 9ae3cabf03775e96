import QtQuick 2.10

// The kanban swim lane of a task: a click on another lane moves the task
// there and reports it; a click on the task's own lane does nothing.
//
// Not built yet: the search field; the filter is filterText.
PopOver4Picker {
    id: pickerKanban
    objectName: "pickerKanban_"

    property string kanbanUID: ""
    property string projectUID: ""
    property string itemUID: ""
    property string filterText: ""
    property var kanbanModel: null

    signal triggered(string selectedProjectUID)

    function resetFilterAndReload() {
        filterText = ""
        QtHandler.resetKanbanModelForSelector(objectName, filterText)
    }

    function selectRow(uid) {
        if (uid === "" || uid === kanbanUID)
            return
        QtHandler.moveAIItemToKanbanSwimLane(itemUID, uid, kanbanUID)
        triggered(uid)
    }

    PopOverTitledContent {
        popOver: pickerKanban

        PickerRowList {
            objectName: "pickerKanbanList_"
            anchors.fill: parent
            model: kanbanModel
            markedUID: kanbanUID
            pixelScaleFactor: pickerKanban.pixelScaleFactor
            fontRenderType: pickerKanban.fontRenderType
            onRowClicked: selectRow(uid)
        }
    }
}
