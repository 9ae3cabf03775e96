import QtQuick 2.10
import QtQuick.Window 2.2

// A main window document with the host of the note editor inside the
// window; it counts how often the controller loads and unloads it.
Window {
    id: noteWindow

    property real pixelScaleFactor: 1
    property var applicationHandler
    property int noteLoads: 0
    property int noteUnloads: 0

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "RecordingContainer.qml"
    }
    function loadCommentInspector() {
        noteLoads += 1
        applicationCommentInspector_.active = true
    }
    function unloadCommentInspector() {
        noteUnloads += 1
        applicationCommentInspector_.active = false
    }

    visible: false

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        anchors.fill: parent
        visible: false
        asynchronous: true
        onLoaded: noteWindow.applicationHandler.finalizeStartup()
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        active: false
        source: "qrc:/QMLUI/AICommentInspector.qml"
    }
}
