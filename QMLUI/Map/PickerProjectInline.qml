import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "PickerFilterKeys.js" as FilterKeys

// A search-or-create field above the indented project list. In task mode a
// click moves the task itemUID into the clicked project, in project mode it
// places the project itemUID under it; the row of projectUID is marked and
// does nothing, as does the project's own row in project mode. The
// controller sets the list by this item's object name.
Rectangle {
    id: pickerProject

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string projectUID: ""
    property string itemUID: ""
    property bool processTaskAssignmentOnTrigger: true
    property bool processProjectAssignmentOnTrigger: false
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: 13 * pixelScaleFactor
    property bool darkBackgroundUIStyle: false
    property color filterBarFrameColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color filterBarPlaceholderColor: darkBackgroundUIStyle ? "#888888" : "#b8b8b8"
    property color filterBarTextColor: darkBackgroundUIStyle ? "white" : "black"
    property bool desktopStyle: kdPlatformOS === "osx" || kdPlatformOS === "windows"
    property color markerActiveColor: "#4d9ade"
    property font syleFont: KDTheme.lightFont(labelFontSize - 2 * pixelScaleFactor)
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property bool showPressIndicator: desktopStyle

    property alias projectModel: treeList.model
    property alias text: searchBar.text

    signal triggered(string selectedProjectUID)

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [searchBar.input]

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Every text change asks at once for a list narrowed to the text.
    onTextChanged: {
        if (processTaskAssignmentOnTrigger)
            QtHandler.resetProjectModelForSelector(objectName, text)
        if (processProjectAssignmentOnTrigger)
            QtHandler.resetProjectModelForSelector(objectName, text, false, true)
    }

    // The unfiltered list; the typed text stays.
    function resetFilterAndReload() {
        if (processTaskAssignmentOnTrigger)
            QtHandler.resetProjectModelForSelector(objectName)
        if (processProjectAssignmentOnTrigger)
            QtHandler.resetProjectModelForSelector(objectName, "", false, true)
    }

    // Return creates a top-level project of the text as typed, also when a
    // project of that name is listed; the user then picks it with a click.
    // What the store refuses stays in the field.
    function keyReturnPressed() {
        FilterKeys.commitInput(Qt.inputMethod)
        if (text === "")
            return
        var uid = projectModel ? projectModel.appendProject(text) : ""
        trace("CREATED PROJECT: " + uid)
        if (uid === "")
            return
        QtHandler.setProjectModelInvalidated()
        text = ""
    }

    function selectProject(uid) {
        if (processTaskAssignmentOnTrigger) {
            trace("processTaskAssignmentOnTrigger - MOVE TO PROJECT " + uid)
            if (uid !== projectUID) {
                QtHandler.moveAIItemToAIProject(itemUID, uid, projectUID)
                triggered(uid)
            }
        }
        // A project is never its own parent: the store would read that as
        // the top level.
        if (processProjectAssignmentOnTrigger) {
            trace("processProjectAssignmentOnTrigger - MOVE TO PROJECT " + uid)
            if (uid !== projectUID && uid !== itemUID) {
                QtHandler.moveAIProjectToAIProject(uid, itemUID)
                triggered(uid)
            }
        }
    }

    function activateFocus() { FilterKeys.activateFocus(searchBar.input) }
    function keyPressed(typed) { FilterKeys.keyPressed(searchBar.input, typed) }
    function keyBackspacePressed() { FilterKeys.keyBackspacePressed(searchBar.input) }
    function keyDeletePressed() { FilterKeys.keyDeletePressed(searchBar.input) }
    function keyLeftPressed() { FilterKeys.keyLeftPressed(searchBar.input) }
    function keyRightPressed() { FilterKeys.keyRightPressed(searchBar.input) }
    function keyEscapePressed() { return FilterKeys.keyEscapePressed(searchBar.input) }

    Rectangle {
        id: contentRectangle
        anchors.fill: parent
        color: "transparent"

        // Nothing under the picker receives a press or a hover. A wheel turn
        // the list leaves goes on to what holds the picker: in place, the
        // inspector's rows scroll; a pop-over keeps it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
        }

        PickerSearchBar {
            id: searchBar
            holder: pickerProject
            onEditingFinished: pickerProject.trace("PickerProject onEditingFinished")
        }

        PickerTreeList {
            id: treeList
            holder: pickerProject
            anchors.top: searchBar.bottom
            anchors.topMargin: 2 * pickerProject.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            listName: "pickerProjectInlineList"
            markedUID: pickerProject.projectUID
            emptyText: qsTr("No project available")
            onRowClicked: pickerProject.selectProject(uid)
        }
    }
}
