import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The in-place subtask list of the task inspector's subtasks row; the
// controller sets subtasksModel on it by its object name. Typing narrows
// the list, Return adds a subtask titled with the typed text, a click on a
// line completes or reopens that subtask.
//
// Not built yet: the lines' hover and press looks and a scroll indicator.
Item {
    id: pickerSubtasks

    property string projectUID: ""
    property string itemUID: ""
    property bool darkBackgroundUIStyle: false
    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property alias subtasksModel: pickerSubtasksList_.model
    property alias filterText: pickerSubtasksFilter_.text
    property color textColor: darkBackgroundUIStyle ? "white" : "black"

    // The controller hands over a fresh model: the list keeps its place.
    function reload() {
        var keep = pickerSubtasksList_.contentY
        QtHandler.filterSubtasksDisplayContentBy(objectName, itemUID, projectUID, filterText)
        pickerSubtasksList_.contentY = Math.min(keep, Math.max(0, pickerSubtasksList_.contentHeight
                                                                   - pickerSubtasksList_.height))
    }

    function addFromFilter() {
        Qt.inputMethod.commit()
        if (filterText === "")
            return
        QtHandler.addSubtaskForTask(projectUID, itemUID, filterText)
        filterText = ""
    }

    function toggle(uid, completed) {
        if (completed)
            QtHandler.uncompleteItem(uid, true)
        else
            QtHandler.completeItem(uid, true)
        reload()
    }

    PickerTextField {
        id: pickerSubtasksFilter_
        objectName: "pickerSubtasksFilter_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4 * pickerSubtasks.pixelScaleFactor
        pixelScaleFactor: pickerSubtasks.pixelScaleFactor
        placeholder: qsTr("Search or create...")
        onTextChanged: pickerSubtasks.reload()
        onAccepted: pickerSubtasks.addFromFilter()
        Keys.onEscapePressed: pickerSubtasks.filterText = ""
    }

    ListView {
        id: pickerSubtasksList_
        objectName: "pickerSubtasksList_"
        anchors.top: pickerSubtasksFilter_.bottom
        anchors.topMargin: 4 * pickerSubtasks.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: subtaskLine
            property bool completed: model.isSelected === true || model.isSelected === 1
            width: pickerSubtasksList_.width
            height: 28 * pickerSubtasks.pixelScaleFactor

            Rectangle {
                objectName: "subtaskColorStrip_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 3 * pickerSubtasks.pixelScaleFactor
                visible: model.viewsettings > 0
                color: KDTheme.barColorForIndex(model.viewsettings)
            }
            Item {
                objectName: "subtaskCheckBox_"
                property bool ticked: subtaskLine.completed
                anchors.verticalCenter: parent.verticalCenter
                x: (8 + 12 * Math.max(0, model.level || 0)) * pickerSubtasks.pixelScaleFactor
                width: 16 * pickerSubtasks.pixelScaleFactor
                height: width
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: pickerSubtasks.textColor
                    visible: !parent.ticked
                }
                Image {
                    anchors.fill: parent
                    visible: parent.ticked
                    source: "qrc:/Elements/png/ActionCheckboxTaskOn25"
                            + KDTheme.imageHidpiTag(pickerSubtasks.pixelScaleFactor) + ".png"
                }
            }
            Text {
                objectName: "subtaskSubject_"
                anchors.fill: parent
                anchors.leftMargin: (32 + 12 * Math.max(0, model.level || 0)) * pickerSubtasks.pixelScaleFactor
                anchors.rightMargin: 4 * pickerSubtasks.pixelScaleFactor
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.subject !== undefined ? model.subject : ""
                color: pickerSubtasks.textColor
                font: KDTheme.lightFont(pickerSubtasks.labelFontSize)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: pickerSubtasks.toggle(model.uid, subtaskLine.completed)
            }
        }
    }

    Text {
        objectName: "pickerSubtasksEmpty_"
        anchors.centerIn: pickerSubtasksList_
        visible: pickerSubtasksList_.count === 0
        text: qsTr("No subtasks available")
        textFormat: Text.PlainText
        color: pickerSubtasks.textColor
        font: KDTheme.lightFont(pickerSubtasks.labelFontSize)
    }
}
