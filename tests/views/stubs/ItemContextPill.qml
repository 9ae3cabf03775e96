import QtQuick 2.10

// Stub of a context pill.
Item {
    property string pillUID: ""
    property string pillType: ""
    property string pillSubject: ""
    property string displayForItemUID: ""
    property string itemUID: ""
    property bool pillActionEdit: false
    function remove() { destroy() }
}
