import QtQuick 2.10
import QtTest 1.2

// The keyboard of the task area: the arrow, edit, delete and escape keys,
// the Ctrl and Ctrl+Shift shortcut tables, the Back key and the text of
// every other key; which events are consumed and which pass on; the focus
// and the drop switches of the map container.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerKeys"

    // The container inside an item that notes every key event passed on.
    Component {
        id: hostComponent
        Item {
            property bool passedOn: false
            property alias container: loader.item
            width: 1000
            height: 800
            Keys.onPressed: passedOn = true
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/QMLUI/Map/MapExtContainer.qml"
            }
        }
    }

    function createHost() {
        var host = createItem(hostComponent)
        verify(host.container, "the container did not load")
        part(host.container, "mapContainer").setFocus()
        verify(part(host.container, "mapContainer").activeFocus)
        QtHandler.clear()
        QtApplicationHandler.clear()
        return host
    }

    function recorded(handler) {
        return handler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    // Every key through the window, as the user types it.
    function test_typedKeysReachTheDocument() {
        var host = createHost()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_X)
        compare(recorded(QtHandler), ["keysDownPressed(false,false)", "regularKeyPressed(x)"])
    }

    function test_keys_data() {
        var ctrl = Qt.ControlModifier
        var alt = Qt.AltModifier
        var shift = Qt.ShiftModifier
        var rows = [
            { tag: "Up", key: Qt.Key_Up, qt: ["keysUpPressed(false,false)"] },
            { tag: "Left is Up", key: Qt.Key_Left, qt: ["keysUpPressed(false,false)"] },
            { tag: "Shift+Up", key: Qt.Key_Up, mods: shift, qt: ["keysUpPressed(true,false)"] },
            { tag: "Shift+Left", key: Qt.Key_Left, mods: shift, qt: ["keysUpPressed(true,false)"] },
            { tag: "Ctrl+Up passes neither", key: Qt.Key_Up, mods: ctrl, qt: ["keysUpPressed(false,false)"] },
            { tag: "Down", key: Qt.Key_Down, qt: ["keysDownPressed(false,false)"] },
            { tag: "Alt+Down", key: Qt.Key_Down, mods: alt, qt: ["keysDownPressed(false,true)"] },
            { tag: "Alt+Right is Alt+Down", key: Qt.Key_Right, mods: alt, qt: ["keysDownPressed(false,true)"] },
            { tag: "Return", key: Qt.Key_Return, text: "\r", qt: ["keysEditPressed"] },
            { tag: "Enter", key: Qt.Key_Enter, mods: Qt.KeypadModifier, text: "\r", qt: ["keysEditPressed"] },
            { tag: "Delete", key: Qt.Key_Delete, qt: ["keysDeletePressed"] },
            { tag: "Escape", key: Qt.Key_Escape, qt: ["keysEscapePressed"] },
            { tag: "Home", key: Qt.Key_Home, qt: ["keysHomePressed"] },
            { tag: "End", key: Qt.Key_End, qt: ["keysEndPressed"] },
            { tag: "Shift+Home is text", key: Qt.Key_Home, mods: shift, qt: ["regularKeyPressed()"] },
            { tag: "Ctrl+A", key: Qt.Key_A, mods: ctrl, text: "\u0001",
              qt: ["keysSelectAll", "regularKeyPressed(\u0001)"] },
            { tag: "Ctrl+Shift+C", key: Qt.Key_C, mods: ctrl | shift, app: ["viewToggleCompletedButtonTriggered"] },
            { tag: "Ctrl+Shift+J", key: Qt.Key_J, mods: ctrl | shift, qt: ["addContext"] },
            { tag: "Ctrl+Shift+M", key: Qt.Key_M, mods: ctrl | shift, qt: ["addProject"] },
            { tag: "Ctrl+Shift+N", key: Qt.Key_N, mods: ctrl | shift, app: ["duplicate"] },
            { tag: "Alt+Shift+N", key: Qt.Key_N, mods: alt | shift, app: ["duplicate"] },
            { tag: "Ctrl+Shift+T", key: Qt.Key_T, mods: ctrl | shift, app: ["viewToggleTaskStructureButtonTriggered"] },
            { tag: "Ctrl+Shift+Z", key: Qt.Key_Z, mods: ctrl | shift, app: ["redo"] },
            { tag: "Ctrl+Alt+Shift+Z", key: Qt.Key_Z, mods: ctrl | alt | shift, app: ["redo"] },
            { tag: "Ctrl+Shift+Q is taken without a call", key: Qt.Key_Q, mods: ctrl | shift, text: "Q" },
            { tag: "Ctrl+Q is text", key: Qt.Key_Q, mods: ctrl, text: "\u0011", qt: ["regularKeyPressed(\u0011)"] },
            { tag: "Ctrl+keypad 1", key: Qt.Key_1, mods: ctrl | Qt.KeypadModifier, text: "1", app: ["goToInbox"],
              qt: ["regularKeyPressed(1)"] },
            { tag: "Tab is text", key: Qt.Key_Tab, text: "\t", qt: ["regularKeyPressed(\t)"] },
            { tag: "Backspace is text", key: Qt.Key_Backspace, text: "\b", qt: ["regularKeyPressed(\b)"] },
            { tag: "Shift+X is text", key: Qt.Key_X, mods: shift, text: "X", qt: ["regularKeyPressed(X)"] },
            { tag: "a Shift press alone is text", key: Qt.Key_Shift, mods: shift, qt: ["regularKeyPressed()"] },
            { tag: "Back with nothing open", key: Qt.Key_Back, passedOn: true }
        ]
        // The Ctrl table: each command, then the event's text.
        var ctrlTable = [
            [Qt.Key_1, "1", "goToInbox"], [Qt.Key_2, "2", "goToReviewNextSteps"],
            [Qt.Key_3, "3", "goToProjectDashboard"], [Qt.Key_4, "4", "goToReviewDuration"],
            [Qt.Key_5, "5", "goToProjects"], [Qt.Key_6, "6", "goToContexts"], [Qt.Key_7, "7", "goToCompleted"],
            [Qt.Key_8, "8", "goToTrash"], [Qt.Key_D, "d", "deselectItem"], [Qt.Key_F, "f", "findItem"],
            [Qt.Key_N, "n", "addNewItemAsDefault"], [Qt.Key_P, "p", "print"],
            [Qt.Key_R, "r", "viewShowRefreshAllTriggered"], [Qt.Key_T, "t", "goToReviewNextStepsToday"],
            [Qt.Key_Z, "z", "undo"]
        ]
        ctrlTable.forEach(function(row) {
            rows.push({ tag: "Ctrl " + row[2], key: row[0], mods: ctrl, text: row[1], app: [row[2]],
                        qt: ["regularKeyPressed(" + row[1] + ")"] })
        })
        rows.push({ tag: "Alt+Z undoes too", key: Qt.Key_Z, mods: alt, text: "z", app: ["undo"],
                    qt: ["regularKeyPressed(z)"] })
        return rows
    }

    function test_keys(data) {
        var host = createHost()
        qmlTestHarness.pressKey(host, data.key, data.mods || Qt.NoModifier, data.text || "")
        compare(recorded(QtHandler), data.qt || [])
        compare(QtApplicationHandler.callNames(), data.app || [])
        compare(host.passedOn, data.passedOn === true, "passed on")
    }

    function test_backClosesAnOpenPanel() {
        var host = createHost()
        host.container.initSideBarRight(true)
        qmlTestHarness.pressKey(host, Qt.Key_Back, Qt.NoModifier, "")
        compare(host.container.isSideBarRightVisible(), false)
        compare(part(host.container, "mapSideBarRight").state, "collapsed")
        compare(host.passedOn, false)
        qmlTestHarness.pressKey(host, Qt.Key_Back, Qt.NoModifier, "")
        compare(host.passedOn, true)
    }

    function test_scrollViewForwardsItsKeys() {
        var host = createHost()
        part(host.container, "mapScrollView").forceActiveFocus()
        qmlTestHarness.pressKey(host, Qt.Key_Down, Qt.ShiftModifier, "")
        compare(recorded(QtHandler), ["keysDownPressed(true,false)"])
        compare(host.passedOn, false)
    }

    Component {
        id: otherScopeComponent
        FocusScope {
            width: 100
            height: 30
            TextInput { objectName: "otherInput"; anchors.fill: parent; focus: true }
        }
    }

    function test_setFocusTakesTheKeysFromAnotherScope() {
        var host = createHost()
        var other = createItem(otherScopeComponent)
        var input = part(other, "otherInput")
        input.forceActiveFocus()
        verify(input.activeFocus)
        var map = part(host.container, "mapContainer")
        verify(!map.activeFocus)
        map.setFocus()
        verify(map.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(recorded(QtHandler), ["keysEscapePressed"])
    }

    function test_dropModeSwitches() {
        var host = createHost()
        var map = part(host.container, "mapContainer")
        compare(host.container.acceptDrop, true)
        map.disableDropMode()
        compare(host.container.acceptDrop, false)
        map.enableDropMode()
        compare(host.container.acceptDrop, true)
    }

    function test_documentScaleFollowsTheInterfaceUntilWritten() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1.5)
        var host = createHost()
        var map = part(host.container, "mapContainer")
        compare(map.documentPixelScaleFactor, 1.5)
        map.documentPixelScaleFactor = 2.25
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        compare(map.documentPixelScaleFactor, 2.25)
        compare(host.container.pixelScaleFactor, 1)
    }
}
