import QtQuick 2.10
import QtTest 1.2

// The My Day document holds what its host and handler write into it and
// shows itself with a preselected list.
DocumentTestCase {
    name: "KDMyDayOverlay"

    function createOverlay(properties) {
        var component = Qt.createComponent("qrc:///myday/QMLUI/MyDay/KDMyDayOverlay.qml")
        compare(component.status, Component.Ready, component.errorString())
        return createItem(component, properties)
    }

    function test_startsQuietWithTheHostsValues() {
        var overlay = createOverlay({ pixelScaleFactor: 2, _firstRun: true })
        compare(overlay.objectName, "mydayOverlay_")
        compare(overlay.pixelScaleFactor, 2)
        compare(overlay._firstRun, true)
        compare(overlay.showLoadAnimation, false)
        compareColor(overlay.baseColor, "#e2000000")
        compare(overlay.myDayHandler, QtMyDayHandler)
    }

    function test_showAsOverlayPreselectsTheList() {
        var overlay = createOverlay({ visible: false })
        overlay.showAsOverlay("INTERNAL REVIEW TODAY")
        compare(overlay.visible, true)
        compare(overlay.preloadTaskList, "INTERNAL REVIEW TODAY")
    }
}
