import QtQuick 2.10
import "qrc:/QMLUI/Map"

// A host for the action bar, which no document of the program places: it
// sets the bar's size, insets, style and cloud values, and counts the four
// pickers the bar asks for in `asked`, as "name" entries in order. It
// answers the cloud account and share buttons as a host would, by the
// bar's own popover calls.
Item {
    id: host

    property real pixelScaleFactor: 1
    // Where a floating add button would stand, in the bar's coordinates.
    property int floatingLeft: width / 2 - 28 * pixelScaleFactor
    property int floatingRight: width / 2 + 28 * pixelScaleFactor
    property var asked: []
    property alias bar: actionBar

    height: 44 * pixelScaleFactor

    function ask(name) {
        asked = asked.concat([name])
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ActionBar {
        id: actionBar
        objectName: "testActionBar"
        anchors.fill: parent
        pixelScaleFactor: host.pixelScaleFactor
        uiStyle: 0
        backgroundColor: "#f7f7f7"
        floatingButtonLeftInset: host.floatingLeft
        floatingButtonRightInset: host.floatingRight
        cloudSyncStatus: 0
        cloudSyncPushBacklog: 2
        cloudSyncPullBacklog: 1
        taskUIStyle: 21

        onShowUIStylePicker: host.ask("style")
        onShowCloudLoginPicker: {
            host.ask("login")
            showCloudLoginPopover()
        }
        onShowCloudSharePicker: {
            host.ask("share")
            showSharePopover()
        }
        onShowAuthorizePicker: host.ask("authorize")
    }
}
