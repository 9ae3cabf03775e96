import QtQuick 2.10

// The line between two button groups of the notes ribbon, as high as its
// row; it carries the fitting's two values and keeps its width.
Rectangle {
    // The notes ribbon whose line colour the divider takes.
    property Item ribbon: null

    property bool showIconOnly: false
    property int fullWidth: 1

    width: 1
    height: parent ? parent.height : 0
    color: ribbon ? ribbon.divisionLineColor : "transparent"
}
