import QtQuick 2.10
import QtQuick.Window 2.2

// A main window document that records, in order, what the controller
// calls on it; its container records the preloads.
Window {
    id: recordingWindow

    property real pixelScaleFactor: 1
    property var applicationHandler
    property var calls: []

    function loadMapExtContainer() {
        calls = calls.concat(["loadMapExtContainer"])
        applicationWindowLoader_.source = "RecordingContainer.qml"
    }

    visible: false

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        anchors.fill: parent
        visible: false
        asynchronous: true
        onLoaded: recordingWindow.applicationHandler.finalizeStartup()
    }
}
