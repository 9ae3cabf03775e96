import QtQuick 2.10
import QtQuick.Window 2.2

// A main window document without container loader or layout item.
Window {
    property real pixelScaleFactor: 1
    property var applicationHandler
    visible: false
}
