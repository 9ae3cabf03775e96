import QtQuick 2.10

// The My Day window's document. For now it holds the state its host and
// handler write: scale, colour, first run, load animation, the calendar
// sidebar and event-store switches, and the list to preselect.
Rectangle {
    id: mydayOverlay_
    objectName: "mydayOverlay_"

    property real pixelScaleFactor: 1
    property color baseColor: "#e2000000"
    property bool _firstRun: false
    property bool showLoadAnimation: false
    property bool calendarDockExpanded: true
    property bool _globalEventStoreEnabled: false
    property var preloadTaskList
    readonly property var myDayHandler: QtMyDayHandler
    readonly property string activeLanguage: kdGlobalsHandler ? kdGlobalsHandler.activeLanguage() : ""

    function showAsOverlay(preload) {
        preloadTaskList = preload
        visible = true
    }

    color: baseColor
}
