import QtQuick 2.10

// The project of a task: a click on another project moves the task there
// and reports it; a click on the task's own project does nothing.
//
// Not built yet: the search field; the filter is filterText.
PopOver4Picker {
    id: pickerProject
    objectName: "pickerProject_"

    property string projectUID: ""
    property string itemUID: ""
    property string filterText: ""
    property var projectModel: null

    signal triggered(string selectedProjectUID)

    function resetFilterAndReload() {
        filterText = ""
        QtHandler.resetProjectModelForSelector(objectName, filterText)
    }

    function selectRow(uid) {
        if (uid === "" || uid === projectUID)
            return
        QtHandler.moveAIItemToAIProject(itemUID, uid, projectUID)
        triggered(uid)
    }

    PopOverTitledContent {
        popOver: pickerProject

        PickerRowList {
            objectName: "pickerProjectList_"
            anchors.fill: parent
            model: projectModel
            markedUID: projectUID
            pixelScaleFactor: pickerProject.pixelScaleFactor
            fontRenderType: pickerProject.fontRenderType
            onRowClicked: selectRow(uid)
        }
    }
}
