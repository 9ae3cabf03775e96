import QtQuick 2.10

// Test stand-in for the quick-add document: the root members the window
// writes and calls, inputs for a title, a note and a list, a context
// picker, and a clear operation that reports back as the real one does.
Rectangle {
    id: quickAddStub_
    objectName: "quickAddStub_"

    property string itemSQLDTS: ""
    property bool pickerShowHandle: false
    property int pickerPointToX: 0

    function setProjectTitle(title) {
        projectTitle_.text = title
    }
    function activateInputFocus() {
        titleInput_.forceActiveFocus()
    }
    function doOp(operation, value) {
        if (operation !== "clear")
            return
        titleInput_.text = ""
        noteInput_.text = ""
        listInput_.text = ""
        QtHandler.removeQuickAddTemps()
        QtHandler.dateChanged("review_dt", "")
        QtHandler.dateChanged("start_dt", "")
        QtHandler.dateChanged("end_dt", "")
    }

    color: qtWindowGotFocus === "1" ? "white" : "#eeeeee"
    border.color: "#808080"

    Text {
        id: handle_
        visible: quickAddStub_.pickerShowHandle
        x: quickAddStub_.pickerPointToX - width / 2
        text: "^"
    }
    Text {
        id: windowTitle_
        anchors { left: parent.left; top: parent.top; margins: 12 * qtPixelScaleFactor }
        text: qtInputTitle
        textFormat: Text.PlainText
        font.bold: true
    }
    Text {
        id: projectTitle_
        objectName: "projectTitle_"
        anchors { left: windowTitle_.right; top: windowTitle_.top; leftMargin: 12 }
        textFormat: Text.PlainText
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: windowTitle_.bottom; margins: 12 }
        spacing: 8
        TextInput {
            id: titleInput_
            objectName: "titleInput_"
            width: parent.width
            onAccepted: QtHandler.quickAddTaskRequested(text, noteInput_.text)
        }
        TextInput { id: noteInput_; objectName: "noteInput_"; width: parent.width }
        TextInput { id: listInput_; objectName: "listInput_"; width: parent.width }
        Item {
            objectName: "contextPicker_"
            property var contextModel: null
            width: parent.width
            height: 20
        }
    }
}
