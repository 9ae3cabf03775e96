import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// The in-place project list of the task inspector's project row. The
// controller sets its list by its object name; choosing another project
// moves the task there and reports it, the task's own project does nothing.
//
// Not built yet: the search field that narrows the list and creates a
// project from its text.
Item {
    id: pickerProjectInline

    property string projectUID: ""
    property string itemUID: ""
    property bool darkBackgroundUIStyle: false
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property bool processTaskAssignmentOnTrigger: true
    property alias projectModel: pickerProjectInlineList.model

    signal triggered(string selectedProjectUID)

    // The user's choice of the entry uid.
    function selectProject(uid) {
        if (DocumentTrace.isOn())
            DocumentTrace.write("PickerProjectInline selected " + uid)
        if (uid === projectUID)
            return
        if (processTaskAssignmentOnTrigger)
            QtHandler.moveAIItemToAIProject(itemUID, uid, projectUID)
        triggered(uid)
    }

    PickerRowList {
        id: pickerProjectInlineList
        objectName: "pickerProjectInlineList"
        anchors.fill: parent
        markedUID: pickerProjectInline.projectUID
        pixelScaleFactor: pickerProjectInline.pixelScaleFactor
        onRowClicked: pickerProjectInline.selectProject(uid)
    }
}
