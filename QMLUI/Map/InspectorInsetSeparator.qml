import QtQuick 2.10

// The line after or under a row, inset like the rows' texts.
Rectangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    width: parent.width
    height: 1
    color: inspector.labelLineBackgroundColor
    Rectangle {
        x: 38 * inspector.pixelScaleFactor
        width: parent.width - x
        height: 1
        color: inspector.divisionLineColor
    }
}
