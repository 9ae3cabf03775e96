import QtQuick 2.10

// Stub of a context pill.
Item {
    property string pillUID: ""
    property string pillType: ""
    property string pillSubject: ""
    property bool displayForItemUID: false
    property string itemUID: ""
    property bool pillActionEdit: false
    property bool removed: false
    function remove() { removed = true }
}
