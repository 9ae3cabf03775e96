import QtQuick 2.10

// The in-place context list of the task inspector's contexts and people
// rows: it asks the controller for its list by its own object name, and
// the controller answers by setting contextModel.
//
// Not built yet: the filter field ("Search or create..."), the rows with
// their assignment toggles, adding a context from the filter text, and
// "No context available".
Item {
    id: pickerContextInline

    property real pixelScaleFactor: 1.0
    property int _globalFontRenderType: Text.NativeRendering
    property bool darkBackgroundUIStyle: false
    property int labelFontSize: 13
    property string contextType: ""
    property string projectUID: ""
    property bool processTaskAssignmentOnTrigger: true
    property string filterText: ""
    property var contextModel: null

    function resetFilterAndReload() {
        filterText = ""
        reloadContextListForCurrentFilter()
    }

    function reloadContextListForCurrentFilter() {
        QtHandler.filterDisplayContentBy(objectName, contextType, filterText, projectUID === "")
    }
}
