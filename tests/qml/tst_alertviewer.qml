import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The alert window's document: the texts its window publishes show at
// once; presses and moves on the title strip report in the strip's
// coordinates; the close cross belongs to macOS; Escape hides the window
// only while the root has the keyboard.
DocumentTestCase {
    id: testCase
    name: "AlertViewer"

    Component { id: alert; AlertViewer {} }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtAlertTitle", "Alert")
        qmlTestHarness.setContextProperty("qtAlertMessage", "")
    }

    function test_newTextsShowAtOnce() {
        var viewer = createRendered(alert)
        compare(part(viewer, "labelWindowTitle").text, "Alert")
        qmlTestHarness.setContextProperty("qtAlertTitle", "New Sync Partner")
        qmlTestHarness.setContextProperty("qtAlertMessage",
                                          "To authorize the new sync partner enter the confirmation code: 0042")
        compare(part(viewer, "labelWindowTitle").text, "New Sync Partner")
        var message = part(viewer, "alertText")
        compare(message.text, "To authorize the new sync partner enter the confirmation code: 0042")
        verify(message.lineCount > 1)
        compare([viewer.width, viewer.height], [300, 140])
    }

    function test_theStripReportsInItsOwnCoordinates() {
        var viewer = createRendered(alert)
        var strip = part(viewer, "titlebarRect")
        mousePress(strip, 40, 5)
        mouseMove(strip, 40, 15)
        mouseMove(strip, 52, 9)
        mouseRelease(strip, 52, 9)
        mousePress(strip, 40, 5, Qt.RightButton)
        mouseRelease(strip, 40, 5, Qt.RightButton)
        compare(QtHandler.calls(), [
            { name: "startMoveTrigger", args: [40, 5] },
            { name: "moveTrigger", args: [40, 15] },
            { name: "moveTrigger", args: [52, 9] }
        ])
    }

    function test_theCrossIsMacOnly_data() {
        return [
            { tag: "windows", os: "windows", cross: false, titleMargin: 0 },
            { tag: "osx", os: "osx", cross: true, titleMargin: 25 },
            { tag: "linux", os: "linux", cross: false, titleMargin: 0 }
        ]
    }

    function test_theCrossIsMacOnly(data) {
        qmlTestHarness.usePlatform(data.os)
        var viewer = createRendered(alert)
        var cross = part(viewer, "titlebarCloseImage")
        compare(cross.visible, data.cross)
        compare(part(viewer, "labelWindowTitle").x, data.titleMargin)
        if (!data.cross)
            return
        tryCompare(cross, "status", Image.Ready)
        mouseClick(cross)
        compare(QtHandler.callNames(), ["hide"])
    }

    function test_escapeHidesWithTheRootsFocus() {
        var viewer = createRendered(alert)
        keyClick(Qt.Key_Escape)
        compare(QtHandler.callNames(), [])
        viewer.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(QtHandler.callNames(), ["hide"])
    }
}
