import QtQuick 2.10
import QtQuick.Window 2.2

// The main window. It opens hidden at the start-up rectangle; the main
// window controller writes itself into applicationHandler, starts the
// container loader and makes the window visible once the container is in.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: 1
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var kdGlobalsHandler: __kdGlobalsHandler
    readonly property string activeLanguage: kdGlobalsHandler ? kdGlobalsHandler.activeLanguage() : ""

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: "#252525"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        focus: true
        visible: false
        asynchronous: true
        onLoaded: {
            if (applicationWindow.applicationHandler)
                applicationWindow.applicationHandler.finalizeStartup()
        }
    }
}
