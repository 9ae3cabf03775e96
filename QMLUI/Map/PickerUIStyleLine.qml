import QtQuick 2.10

// A one-pixel line across the appearance picker's column; with an inset
// it is a separator between rows, its line starting under the labels.
Rectangle {
    // The appearance picker whose colours the line takes.
    property Item picker: null
    property int inset: 0

    width: parent ? parent.width : 0
    height: 1
    color: inset > 0 ? picker.labelLineBackgroundColor : "transparent"

    Rectangle {
        x: parent.inset
        width: parent.width - x
        height: 1
        color: parent.picker.divisionLineColor
    }
}
