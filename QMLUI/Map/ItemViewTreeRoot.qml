import QtQuick 2.10

// The root of a task list, never shown: it names the list for the build
// and the project's edits, and places the first level's rows below its
// corner. The diagrams' root is a node of its own style.
Item {
    property string itemUID: ""
    property string itemProjectUID: ""
    // The list's type letter: the root is no task row.
    property string itemType: ""
    property var itemModelIndex
    property string title: ""
    property int status: 0
    property int runstatus: 0
    // Rows are stretched to the list's width; the root takes it too.
    property real _itemContainerWidth: 0

    visible: false

    function setTitle(text) { title = text }
    function setStatus(value) { status = value }
    function setRunstatus(value) { runstatus = value }
}
