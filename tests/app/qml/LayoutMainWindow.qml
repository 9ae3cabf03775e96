import QtQuick 2.10
import QtQuick.Window 2.2

// A main window document whose only content is the layout item with the
// library dock's visibility.
Window {
    property real pixelScaleFactor: 1
    property var applicationHandler
    visible: false

    Item {
        objectName: "mapLayoutItem"
        property bool projectDockVisible: true
    }
}
