import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "PickerFilterKeys.js" as FilterKeys
import "PickerRowMarkers.js" as RowMarkers

// A search-or-create field above the context tree. In assignment mode a
// click switches the context's link (of contextType) to the controller's
// task, or with projectUID to its project; in parent mode a click makes
// the clicked context the parent of itemUID. Return creates a context of
// the typed name and links it. The controller sets the list by this
// item's object name.
Rectangle {
    id: pickerContext

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string context: ""
    property string contextType: ""
    property string projectUID: ""
    property string parentUID: ""
    property string itemUID: ""
    property bool processTaskAssignmentOnTrigger: true
    property bool processProjectAssignmentOnTrigger: false
    property bool processContextParentAssignmentOnTrigger: false
    property alias contextModel: treeList.model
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

    // Read once by every row.
    readonly property bool parentMode: !processTaskAssignmentOnTrigger && processContextParentAssignmentOnTrigger
    readonly property bool showCheckBoxes: !parentMode
    readonly property real nodeHeight: (desktopStyle ? 20 : 40) * pixelScaleFactor
    readonly property string checkedImage: "qrc:/Elements/png/CheckBox2" + (darkBackgroundUIStyle ? "White" : "Dark")
                                           + "Checked16px" + hidpi + ".png"
    readonly property string uncheckedImage: "qrc:/Elements/png/CheckBox2" + (darkBackgroundUIStyle ? "White" : "Dark")
                                             + "Unchecked16px" + hidpi + ".png"

    signal triggered(string selectedContextUID)

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [searchBar.input]

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Every text change asks at once for a list narrowed to the text.
    onTextChanged: reloadContextListForCurrentFilter()

    function resetFilterAndReload() {
        trace("PickerContext resetFilterAndReload()")
        text = ""
        reloadContextListForCurrentFilter()
    }

    // A parent list keeps its "Top Level" row and its ticks off: it is asked
    // for as such, not as the task's list.
    function reloadContextListForCurrentFilter() {
        trace("PickerContext reloadContextListForCurrentFilter()")
        if (parentMode)
            QtHandler.resetContextModelForSelector(objectName, contextType, text, false, true)
        else
            QtHandler.filterDisplayContentBy(objectName, contextType, text, projectUID === "")
    }

    // The quick-add window's controller lacks some of the operations called
    // here; a call to one would abort the step, so those are called only
    // where the controller has them.
    function assignmentChanged(uid) {
        if (projectUID === "")
            QtHandler.contextAssignmentChanged(uid)
        else if (typeof QtHandler.contextAssignmentForCurrentProjectChanged === "function")
            QtHandler.contextAssignmentForCurrentProjectChanged(contextType)
    }

    // Return creates a top-level context of the text as typed, also when a
    // context of that name is listed, and links it.
    function addContextFromInput() {
        if (text === "" || !contextModel)
            return
        // What the store refuses stays in the field and links nothing.
        var uid = contextModel.appendContext(text)
        if (uid === "")
            return
        contextModel.assignContextToSelectedTask(uid)
        assignmentChanged(uid)
        QtHandler.setContextModelInvalidated()
        text = ""
    }

    function selectRow(index, uid) {
        if (typeof QtHandler.endEdit === "function")
            QtHandler.endEdit(true)
        if (processTaskAssignmentOnTrigger) {
            if (!contextModel)
                return
            contextModel.switchSelectionOnItem(index)
            assignmentChanged(uid)
        } else if (processContextParentAssignmentOnTrigger && uid !== parentUID) {
            // The controller makes the context top level for its own uid or
            // the empty one; the picker does not wait for the outcome.
            if (typeof QtHandler.moveAIContextToAIContext === "function")
                QtHandler.moveAIContextToAIContext(uid, itemUID)
            triggered(uid)
        }
    }

    function keyReturnPressed() {
        FilterKeys.commitInput(Qt.inputMethod)
        addContextFromInput()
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
            holder: pickerContext
            placeholderHidesForInputPanel: true
        }

        PickerTreeList {
            id: treeList
            holder: pickerContext
            anchors.top: searchBar.bottom
            anchors.topMargin: 2 * pickerContext.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            listName: "pickerContextInlineList"
            markedUID: pickerContext.parentUID
            emptyText: qsTr("No context available")
            // One context per row: the colour strip, the parent highlight, the
            // press tint, the indentation, the check box and the name. The
            // list serves several hundred contexts, so a row binds only what
            // differs between rows and reads the rest from the list and the
            // picker.
            delegate: Item {
                id: wrapper

                width: treeList.width
                height: treeList.rowHeight

                Rectangle {
                    objectName: "menu_item_colormarker_"
                    width: 3 * treeList.s
                    height: parent.height
                    visible: model.viewsettings > 0
                    color: RowMarkers.markerColor(model.viewsettings)
                }

                Rectangle {
                    objectName: "selectionBackground"
                    anchors.fill: parent
                    anchors.leftMargin: 3 * treeList.s
                    anchors.rightMargin: 3 * treeList.s
                    color: model.uid === treeList.markedUID ? treeList.markerActiveColor : "transparent"

                    Rectangle {
                        objectName: "pressedBackground"
                        anchors.fill: parent
                        color: treeList.markerActiveColor
                        opacity: 0.42
                        visible: treeList.showPressIndicator && mouseAreaPicker_.containsPress
                    }
                }

                // Levels above 5 indent like 6.
                Item {
                    id: levelMarginElement
                    objectName: "levelMarginElement"
                    x: 3 * treeList.s
                    width: (5 + 10 * Math.min(model.level, 6)) * treeList.s
                }

                Item {
                    id: nodeOpenElement
                    objectName: "nodeOpenElement"
                    anchors.left: levelMarginElement.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * treeList.s
                    height: pickerContext.nodeHeight

                    Image {
                        objectName: "triangleOpenImage"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -treeList.s
                        width: 16 * treeList.s
                        height: 16 * treeList.s
                        visible: pickerContext.showCheckBoxes
                        source: model.isSelected ? pickerContext.checkedImage : pickerContext.uncheckedImage
                    }
                }

                // A long name is cut at the row's edge.
                Text {
                    objectName: "nameTextElement"
                    anchors.left: pickerContext.showCheckBoxes ? nodeOpenElement.right : levelMarginElement.right
                    anchors.right: parent.right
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
                    objectName: "mouseAreaPicker_"
                    anchors.fill: parent
                    onClicked: pickerContext.selectRow(index, model.uid)
                }
            }
        }
    }
}
