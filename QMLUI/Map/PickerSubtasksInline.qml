import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "PickerFilterKeys.js" as FilterKeys
import "PickerRowMarkers.js" as RowMarkers

// A search-or-create field above the subtasks of the task itemUID, each
// with its Eisenhower marker, indentation, check box and title. Return
// adds a subtask of the typed title, a click completes or reopens one;
// every change goes through the controller, which hands over a fresh list
// by this item's object name, or has the open one read its ticks again.
Rectangle {
    id: pickerSubtasks

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string itemUID: ""
    property string projectUID: ""
    property alias subtasksModel: treeList.model
    property alias text: searchBar.text
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: 13 * pixelScaleFactor
    property bool darkBackgroundUIStyle: false
    property color filterBarFrameColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color filterBarPlaceholderColor: darkBackgroundUIStyle ? "#888888" : "#b8b8b8"
    property color filterBarTextColor: darkBackgroundUIStyle ? "white" : "black"
    property bool desktopStyle: true
    property color markerActiveColor: "#4d9ade"
    property color styleColor: darkBackgroundUIStyle ? "#c8c7cc" : "black"
    property font syleFont: KDTheme.lightFont(labelFontSize - 2 * pixelScaleFactor)
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property font infoLabelFont: KDTheme.lightFont(infoLabelFontBaseSize)
    property int infoLabelFontBaseSize: 28 * pixelScaleFactor
    property bool showPressIndicator: true

    // The two check box pictures, chosen once for all rows.
    readonly property string checkedBoxSource: "qrc:/Elements/png/CheckBox2"
                                               + (darkBackgroundUIStyle ? "White" : "Dark") + "Checked16px"
                                               + hidpi + ".png"
    readonly property string uncheckedBoxSource: "qrc:/Elements/png/CheckBox2"
                                                 + (darkBackgroundUIStyle ? "White" : "Dark") + "Unchecked16px"
                                                 + hidpi + ".png"

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [searchBar.input]

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Every keystroke asks at once for a list narrowed to the text.
    onTextChanged: reloadSubtasksListForCurrentFilter()

    // The new list starts at its top; the user stays where they were.
    function reloadSubtasksListForCurrentFilter() {
        var keep = treeList.contentY
        QtHandler.filterSubtasksDisplayContentBy(objectName, itemUID, projectUID, text)
        treeList.contentY = keep
    }

    // Emptying a typed filter reloads once by itself, then once more here.
    function resetFilterAndReload() {
        trace("pickerSubtasks resetFilterAndReload()")
        text = ""
        reloadSubtasksListForCurrentFilter()
    }

    // The title as typed, also blanks only or one a subtask has already.
    function addTaskFromInput() {
        if (text === "")
            return
        QtHandler.addSubtaskForTask(projectUID, itemUID, text)
        text = ""
        reloadSubtasksListForCurrentFilter()
    }

    function keyReturnPressed() {
        FilterKeys.commitInput(Qt.inputMethod)
        addTaskFromInput()
    }

    // The box follows the stored state read again in place, never the
    // click itself; the list stays as it is.
    function selectSubtask(uid, completed) {
        if (completed)
            QtHandler.uncompleteItem(uid, true)
        else
            QtHandler.completeItem(uid, true)
        QtHandler.refreshSubtasksOfSelector(objectName)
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
            holder: pickerSubtasks
            placeholderHidesForInputPanel: true
        }

        PickerTreeList {
            id: treeList
            holder: pickerSubtasks
            anchors.top: searchBar.bottom
            anchors.topMargin: 2 * pickerSubtasks.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            listName: "pickerSubtasksList_"
            emptyText: qsTr("No subtasks available")

            // A task may have hundreds of subtasks: a row binds its roles
            // and reads sizes and pictures from the list and the picker.
            delegate: Item {
                id: wrapper

                width: treeList.width
                height: treeList.rowHeight

                Rectangle {
                    objectName: "menu_item_colormarker_"
                    width: 3 * treeList.s
                    height: wrapper.height
                    visible: model.viewsettings > 0
                    color: RowMarkers.markerColor(model.viewsettings)
                }

                Rectangle {
                    objectName: "pressedBackground"
                    x: 3 * treeList.s
                    width: wrapper.width - 6 * treeList.s
                    height: wrapper.height
                    color: treeList.markerActiveColor
                    opacity: 0.42
                    visible: treeList.showPressIndicator && mouseAreaPicker_.containsPress
                }

                // The indentation from 3 px in, 5 px plus 10 per level up to
                // 6, then the 20 px wide box and the title.
                Image {
                    id: triangleOpenImage
                    objectName: "triangleOpenImage"
                    x: (8 + Math.min(model.level, 6) * 10) * treeList.s
                    y: (wrapper.height - height) / 2 - treeList.s
                    width: 16 * treeList.s
                    height: 16 * treeList.s
                    source: model.isSelected ? pickerSubtasks.checkedBoxSource : pickerSubtasks.uncheckedBoxSource
                }

                Text {
                    objectName: "nameTextElement"
                    x: triangleOpenImage.x + 20 * treeList.s
                    width: wrapper.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    textFormat: Text.PlainText
                    text: model.subject
                    color: treeList.labelColor
                    font: treeList.labelFont
                    renderType: treeList.fontRenderType
                }

                MouseArea {
                    id: mouseAreaPicker_
                    anchors.fill: parent
                    onClicked: pickerSubtasks.selectSubtask(model.uid, model.isSelected)
                }
            }
        }
    }
}
