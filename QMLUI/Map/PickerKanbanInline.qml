import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "PickerFilterKeys.js" as FilterKeys

// A search-or-create field above the lanes of the inspected task's
// project. A click moves the task itemUID into the clicked lane, the lane
// of kanbanUID is marked and does nothing; Return creates a lane in
// projectUID. The controller sets the list by this item's object name.
Rectangle {
    id: pickerKanban

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string kanbanUID: ""
    property string projectUID: ""
    property string itemUID: ""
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

    property alias kanbanModel: treeList.model
    property alias text: searchBar.text

    signal triggered(string selectedKanbanUID)

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [searchBar.input]

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    onTextChanged: QtHandler.resetKanbanModelForSelector(objectName, text)

    function resetFilterAndReload() {
        QtHandler.resetKanbanModelForSelector(objectName)
    }

    // Return creates a lane of the text as typed in projectUID, also when a
    // lane of that name is listed; what the store refuses stays in the field.
    function keyReturnPressed() {
        FilterKeys.commitInput(Qt.inputMethod)
        trace("CREATE SWIMLANE " + text)
        if (text === "")
            return
        var uid = kanbanModel ? kanbanModel.appendSwimlane(text, "", projectUID) : ""
        trace("CREATED SWIMLANE: " + uid)
        if (uid === "")
            return
        QtHandler.setKanbanModelInvalidated()
        text = ""
    }

    function selectLane(uid) {
        trace("MOVE TO KANBAN SWIM LANE " + uid)
        if (uid === kanbanUID)
            return
        QtHandler.moveAIItemToKanbanSwimLane(itemUID, uid, kanbanUID)
        triggered(uid)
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
            holder: pickerKanban
            onEditingFinished: pickerKanban.trace("pickerKanban onEditingFinished")
        }

        PickerTreeList {
            id: treeList
            holder: pickerKanban
            anchors.top: searchBar.bottom
            anchors.topMargin: 2 * pickerKanban.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            listName: "pickerKanbanInlineList"
            markedUID: pickerKanban.kanbanUID
            emptyText: qsTr("No swim lane available")
            onRowClicked: pickerKanban.selectLane(uid)
        }
    }
}
