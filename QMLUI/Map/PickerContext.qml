import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The contexts of a task, or one of its responsibility roles
// (contextType "R", "A", "C", "I"): a click switches the row's mark, which
// adds or removes the link, and tells the scene controller. With a project
// uid the project's contexts are changed instead. The picker stays open.
//
// Not built yet: the search field and the new-context row; the filter is
// filterText.
PopOver4Picker {
    id: pickerContext
    objectName: "pickerContext_"

    property string contextType: ""
    property string projectUID: ""
    property string filterText: ""
    property var contextModel: null

    function resetFilterAndReload() {
        DocumentTrace.write("PickerContext resetFilterAndReload()")
        filterText = ""
        reloadContextListForCurrentFilter()
    }

    function reloadContextListForCurrentFilter() {
        DocumentTrace.write("PickerContext reloadContextListForCurrentFilter()")
        QtHandler.filterDisplayContentBy(objectName, contextType, filterText, projectUID === "")
    }

    function selectRow(index, uid) {
        QtHandler.endEdit(true)
        if (!contextModel)
            return
        contextModel.switchSelectionOnItem(index)
        if (projectUID === "")
            QtHandler.contextAssignmentChanged(uid)
        else
            QtHandler.contextAssignmentForCurrentProjectChanged(contextType)
    }

    PopOverTitledContent {
        popOver: pickerContext

        PickerRowList {
            objectName: "pickerContextList_"
            anchors.fill: parent
            model: contextModel
            pixelScaleFactor: pickerContext.pixelScaleFactor
            fontRenderType: pickerContext.fontRenderType
            onRowClicked: selectRow(index, uid)
        }
    }
}
