import QtQuick 2.10

// One pixel between the buttons; it takes part in the fitting and keeps its width.
Rectangle {
    // The ribbon whose scale and colour the divider takes.
    property Item ribbon: null

    property bool showIconOnly: false
    property int fullWidth: 1

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 1
    height: parent ? parent.height - 8 * ribbon.pixelScaleFactor : 0
    color: ribbon.divisionLineColor
}
