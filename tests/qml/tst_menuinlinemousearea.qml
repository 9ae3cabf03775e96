import QtQuick 2.10
import QtTest 1.2

// The library deck's mouse area beneath everything: which wheel turns
// and drags it reads as a swipe to the left and which it passes on, and
// its click.
DocumentTestCase {
    id: testCase
    name: "MenuInlineMouseArea"
    width: 400
    height: 300

    property var areaComponent: Qt.createComponent("qrc:/QMLUI/Map/DeckViews/MenuInlineMouseArea.qml")

    // What lies beneath the area counts the wheel turns passed on to it.
    Component {
        id: hostComponent
        MouseArea {
            property int wheels: 0
            width: 300
            height: 200
            onWheel: ++wheels
        }
    }

    function createArea(platform, properties) {
        compare(areaComponent.status, Component.Ready, areaComponent.errorString())
        qmlTestHarness.usePlatform(platform)
        var host = createItem(hostComponent)
        var area = areaComponent.createObject(host, properties || {})
        verify(area !== null)
        area.anchors.fill = host
        return area
    }

    function test_loadsOnEveryPlatform_data() {
        return ["windows", "winrt", "osx", "android", "ios", "linux"].map(function(os) {
            return { tag: os, platform: os }
        })
    }

    function test_loadsOnEveryPlatform(data) {
        qmlTestHarness.takeWarnings()
        var area = createArea(data.platform, { pixelScaleFactor: 2 })
        compare([area.dragThreshold, area.inAction_, area.tooltip], [64, false, ""])
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // Angle deltas in eighths of a degree: only a turn to the left beyond
    // 15 is a swipe, and it is used up.
    function test_wheelTurns_data() {
        return [
            { tag: "left, at the threshold", x: -15, y: 0, swipes: 0 },
            { tag: "left, one beyond", x: -16, y: 0, swipes: 1 },
            { tag: "a notch to the left", x: -120, y: 0, swipes: 1 },
            { tag: "to the right", x: 120, y: 0, swipes: 0 },
            { tag: "down", x: 0, y: -120, swipes: 0 },
            { tag: "up", x: 0, y: 120, swipes: 0 }
        ]
    }

    function test_wheelTurns(data) {
        var area = createArea("windows")
        var swipes = signalSpy(area, "swipedLeft")
        mouseWheel(area, 150, 100, data.x, data.y)
        compare(swipes.count, data.swipes)
        compare(area.parent.wheels, 1 - data.swipes, "passed on")
    }

    // On "ios" a press moved sideways past 32 scaled pixels, either way,
    // swipes at each move beyond; on "windows" no drag does.
    function test_drags_data() {
        return [
            { tag: "ios, at the threshold", platform: "ios", dx: [32], swipes: 0 },
            { tag: "ios, one beyond", platform: "ios", dx: [33], swipes: 1 },
            { tag: "ios, to the left", platform: "ios", dx: [-33], swipes: 1 },
            { tag: "ios, on and on", platform: "ios", dx: [20, 40, 60], swipes: 2 },
            { tag: "ios, downwards", platform: "ios", dx: [0], dy: 80, swipes: 0 },
            { tag: "ios psf 2, at the threshold", platform: "ios", scale: 2, dx: [64], swipes: 0 },
            { tag: "ios psf 2, one beyond", platform: "ios", scale: 2, dx: [-65], swipes: 1 },
            { tag: "android", platform: "android", dx: [-40], swipes: 1 },
            { tag: "windows, far", platform: "windows", dx: [-200], swipes: 0 },
            { tag: "windows, to the right", platform: "windows", dx: [200], swipes: 0 }
        ]
    }

    function test_drags(data) {
        var area = createArea(data.platform, { pixelScaleFactor: data.scale || 1 })
        var swipes = signalSpy(area, "swipedLeft")
        mousePress(area, 150, 100)
        compare(area.inAction_, true)
        data.dx.forEach(function(dx) {
            mouseMove(area, 150 + dx, 100 + (data.dy || 0), -1, Qt.LeftButton)
        })
        compare(swipes.count, data.swipes)
        mouseRelease(area, 150 + data.dx[data.dx.length - 1], 100 + (data.dy || 0))
        compare(area.inAction_, false)
        mouseMove(area, 10, 10)
        compare(swipes.count, data.swipes, "no swipe without a press")
    }

    // The click comes once, after the release ended the press.
    function test_click() {
        var area = createArea("windows")
        area.hoverEnabled = true
        var pressed = []
        area.triggered.connect(function(mouse) { pressed.push(area.inAction_, mouse.x) })
        mouseClick(area, 40, 50)
        compare(pressed, [false, 40])
        compare(area.origin, Qt.point(40, 50))
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function signalSpy(target, name) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: name })
    }
}
