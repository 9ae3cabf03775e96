import QtQuick 2.10

// The My Day window's document, also embedded as an overlay by the touch
// windows.
// Not built yet: the My Day panels, header and introduction; this form holds
// the state its hosts and handler write (scale, colours, safe-area insets,
// first run, load animation, hide button, calendar sidebar and event-store
// switches, the list to preselect) and shows and hides itself.
Rectangle {
    id: mydayOverlay_
    objectName: "mydayOverlay_"

    property real pixelScaleFactor: 1
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property color baseColor: "#e2000000"
    property color textColor: "white"
    property bool showHideButton: true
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

    function hideMyDayOverlay() {
        visible = false
    }

    function toggleMyDayOverlay(preload) {
        if (visible)
            hideMyDayOverlay()
        else
            showAsOverlay(preload)
    }

    color: baseColor
}
