import QtQuick 2.10
import QtQuick.Window 2.2

// Stub of the main window with the main container's named items. Every
// function the controller may call appends "item.function(arguments)" to
// `calls`, in order; the scroll view's size and offsets can be set.
Window {
    id: stubWindow

    width: 1280
    height: 800
    visible: false

    property var calls: []
    property int actionBarHeight: 0
    function record(item, name, args) {
        calls = calls.concat([item + "." + name + "(" + (args === undefined ? "" : args.join(",")) + ")"])
    }

    Item {
        id: mapLayoutItem
        objectName: "mapLayoutItem"
        // The content item has no size while the window is hidden.
        width: stubWindow.width
        height: stubWindow.height

        property real uiScaleFactor: 1
        property int actionBarHeight: 0
        property bool isValidDropTarget: false
        property bool ribbonBarVisible: true
        property bool projectDockVisible: true
        property bool inDragOperation: false
        property bool libraryDarkUIStyle: false
        property int librarySolidBackgroundColor_: 0

        function note(name, args) { stubWindow.record("mapLayoutItem", name, args) }
        function setProjectSettingsOverlayEnabled(enabled) { note("setProjectSettingsOverlayEnabled", [enabled]) }
        function setContextSettingsOverlayEnabled(enabled) { note("setContextSettingsOverlayEnabled", [enabled]) }
        function setDashboardSettingsOverlayEnabled(enabled) { note("setDashboardSettingsOverlayEnabled", [enabled]) }
        function setTitleOptionsMenuEnabled(enabled) { note("setTitleOptionsMenuEnabled", [enabled]) }
        function hideAllPicker() { note("hideAllPicker") }
        function endEditMode() { note("endEditMode") }
        function endMenuGridEdit(success) { note("endMenuGridEdit", [success]) }

        // The right side bar that hosts the task inspector.
        property bool sideBarRightVisible: false
        function initSideBarRight(visible) { sideBarRightVisible = visible; note("initSideBarRight", [visible]) }
        function showSideBarRight() { sideBarRightVisible = true; note("showSideBarRight") }
        function hideSideBarRight() { sideBarRightVisible = false; note("hideSideBarRight") }
        function toggleSideBarRight() { sideBarRightVisible = !sideBarRightVisible; note("toggleSideBarRight") }
        function isSideBarRightVisible() { return sideBarRightVisible }
        function loadInspector() { note("loadInspector") }

        Item {
            objectName: "mapExtRibbonBar"
            property int currentMapStyle: -1
        }

        Item {
            objectName: "mapExtTopBar"
            property int currentMapStyle: -1
            property int currentGroupingStyle: -1
            property int currentColumnStyle: -2
            property real currentScaleFactor: 0
            property string projectTitle: ""
            property string projectDuration: ""
            property string projectProgress: ""
            property int projectProgressValue: -1
        }

        Item {
            objectName: "mapFilterBar"
            property int sideBarButtonType: -1
            function hideFilterBar() { stubWindow.record("mapFilterBar", "hideFilterBar") }
            function showFilterBar(preselection, animated) {
                stubWindow.record("mapFilterBar", "showFilterBar", [preselection, animated])
            }
            function expandFilterBar(animated, date) {
                stubWindow.record("mapFilterBar", "expandFilterBar", [animated, date])
            }
        }

        Item {
            objectName: "mapSideBarRight"
            property int selectionCount: -1
            // Set by a test: the next count asks for two more passes at once.
            property bool askTwiceDuringPass: false
            function setSelectionCount(count, readOnly) {
                selectionCount = count
                if (askTwiceDuringPass) {
                    askTwiceDuringPass = false
                    QtHandler._syncDisplayWithSelectionModel()
                    QtHandler._syncDisplayWithSelectionModel()
                }
                stubWindow.record("mapSideBarRight", "setSelectionCount", [count, readOnly])
            }
        }
        TaskInspectorStub {
            objectName: "mapExtInspector"
            function reviewAllDataForChanges() { stubWindow.record("mapExtInspector", "reviewAllDataForChanges") }
            function editTitle() { stubWindow.record("mapExtInspector", "editTitle") }
        }
        Item { objectName: "projectDock_"; width: 240 }

        Item {
            objectName: "menu_content_"
            property string selectedUID: ""
            property bool isInSourceDragOperation: false
            function startEdit() { stubWindow.record("menu_content_", "startEdit") }
            function cancelSourceDrag() { stubWindow.record("menu_content_", "cancelSourceDrag") }
        }

        Item {
            objectName: "cloudLoginPicker"
            function showPage(page) { stubWindow.record("cloudLoginPicker", "showPage", [page]) }
            function resetLogin() { stubWindow.record("cloudLoginPicker", "resetLogin") }
            function resetLoginWithEmail(email, activate) {
                stubWindow.record("cloudLoginPicker", "resetLoginWithEmail", [email, activate])
            }
        }

        Item {
            objectName: "cloudSharePicker"
            function showPage(page) { stubWindow.record("cloudSharePicker", "showPage", [page]) }
        }

        Rectangle { objectName: "contentAreaBackgroundColor" }

        Item {
            objectName: "mapBackground"
            property int backgroundStyle: 0
            property string backgroundImage: ""
            property bool backgroundRepeat: false
        }

        Item {
            id: mapScrollView
            objectName: "mapScrollView"
            width: parent.width
            height: parent.height

            property int viewportWidth: 1000
            property int viewportHeight: 700
            property int topInset: 0
            property bool __readjustingSize: false
            property real contentX: 0
            property real contentY: 0

            signal scrollViewMoved()

            function note(name, args) { stubWindow.record("mapScrollView", name, args) }
            function mapX() { return contentX }
            function mapY() { return contentY }
            function mapWidth() { return mapContainer.width }
            function mapHeight() { return mapContainer.height }
            function mapSetX(value) { contentX = value; note("mapSetX", [value]) }
            function mapSetY(value) { contentY = value; note("mapSetY", [value]) }
            function mapItemX(x) { return x - contentX }
            function mapItemY(y) { return y - contentY + topInset }
            function mapGoToTopCorner() { contentX = 0; contentY = 0; note("mapGoToTopCorner") }
            function lockFlickable() { note("lockFlickable") }
            function unlockFlickable() { note("unlockFlickable") }
            // Sent while the controller builds, as a document's own calls may be.
            signal buildingList()
            function setupFlickableForList() { note("setupFlickableForList"); buildingList() }
            function setupFlickableForMap() { note("setupFlickableForMap") }
            function setupFlickableForDashboard() { note("setupFlickableForDashboard") }
            function setupFlickableForMatrix() { note("setupFlickableForMatrix") }
            function setupFlickableForKanbanBoard() { note("setupFlickableForKanbanBoard") }

            Item {
                id: mapContainer
                objectName: "mapContainer"
                width: 2000
                height: 2000

                property bool swipeActionOngoing_: false
                property real documentPixelScaleFactor: 1

                function enableDropMode() { stubWindow.record("mapContainer", "enableDropMode") }
                function disableDropMode() { stubWindow.record("mapContainer", "disableDropMode") }
                function setFocus() { stubWindow.record("mapContainer", "setFocus") }
            }
        }
    }
}
