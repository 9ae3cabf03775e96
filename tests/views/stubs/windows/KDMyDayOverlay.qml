import QtQuick 2.10

// Test stand-in for the My Day window document: the root members the My
// Day handler writes and reads, and its task panel.
Rectangle {
    id: mydayOverlay_
    objectName: "mydayOverlay_"

    property bool calendarDockExpanded: false
    property var _calendarSelectionModel: null
    property bool _globalEventStoreEnabled: false

    Item {
        id: taskPanel_
        objectName: "taskPanel_"
        anchors.fill: parent

        property int selectedTab: 0
        property var model: null
    }
}
