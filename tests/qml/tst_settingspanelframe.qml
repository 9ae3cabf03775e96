import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Settings"

// The frame of the settings panels in its three hosts: the settings window
// (laying the panel out itself), the backstage's wide layout beside its
// column and its narrow one, where the panel slides by the host's
// navLayoutWidth; what its back button does, what reaches the host through
// the panel, and the scale it hands its rows.
DocumentTestCase {
    id: frameTest
    name: "SettingsPanelFrame"
    width: 800
    height: 600

    // A host as the backstage's settings menu is one: the panel fills it,
    // shows while chosen, and its hideBackstage chooses nothing. Below the
    // panel, an area counts what comes through.
    Component {
        id: hostComponent
        Item {
            property int navLayoutWidth: 300
            property bool wide: false
            property bool autoLayout: true
            property bool backButton: true
            property bool chosen: false
            property int presses: 0
            property int wheels: 0
            property alias panel: framePanel
            width: frameTest.width
            height: frameTest.height

            MouseArea {
                anchors.fill: parent
                onPressed: presses += 1
                onWheel: wheels += 1
            }
            SettingsPanelFrame {
                id: framePanel
                anchors.fill: parent
                wideLayoutMode: wide
                autoLayoutEnabled: autoLayout
                displayBackButton: backButton
                backButtonLabel: "General"
                visible: chosen
                onHideBackstage: chosen = false

                SettingsOptionSectionHeader { objectName: "header"; label: "App Icon" }
                SettingsOptionAppIconBadge { objectName: "badge" }
                SettingsOptionSectionSpacer { objectName: "spacer" }
            }
        }
    }

    Component {
        id: lateRowComponent
        SettingsOptionSectionLabel { label: "later" }
    }

    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    function makeHost(properties) {
        var host = createRendered(hostComponent, properties)
        hideSpy.target = host.panel
        hideSpy.clear()
        return host
    }

    function margins(panel) {
        return [panel.anchors.leftMargin, panel.anchors.rightMargin]
    }

    function backButton(panel) {
        return part(panel, "ribbonBackstageBackButton")
    }

    // ------------------------------------------------------------ hosts

    // The settings window: no back button, the rows from the top, and
    // neither margins nor state ever change.
    function test_windowHostLaysItOutItself_data() {
        return [ { tag: "wide", wide: true }, { tag: "narrow", wide: false } ]
    }

    function test_windowHostLaysItOutItself(data) {
        var host = makeHost({ autoLayout: false, backButton: false, wide: data.wide })
        var panel = host.panel
        compare(backButton(panel).visible, false)
        compare(part(panel, "settingsMenuScrollview").y, 0)
        for (var turn = 0; turn < 2; ++turn) {
            host.chosen = true
            compare([panel.state, margins(panel)], ["", [0, 0]])
            host.chosen = false
            compare([panel.state, margins(panel)], ["", [0, 0]])
        }
        wait(300)
        compare(hideSpy.count, 0)
    }

    // Wide: 32 × scale from both sides, a strip of colour at the top, and
    // another section hides it at once without asking to close.
    function test_wideHost_data() {
        return [ { tag: "@1", scale: 1 }, { tag: "@1.5", scale: 1.5 } ]
    }

    function test_wideHost(data) {
        var host = makeHost({ wide: true })
        var panel = host.panel
        panel.pixelScaleFactor = data.scale
        host.chosen = true
        compare([panel.state, margins(panel)], ["", [32 * data.scale, 32 * data.scale]])
        var back = backButton(panel)
        compare([back.height, part(back, "ribbonTabText").visible], [52 * data.scale, false])
        compare(part(panel, "settingsMenuScrollview").y, 52 * data.scale)
        mouseClick(back)
        wait(400)
        compare([hideSpy.count, host.chosen], [0, true], "the strip takes no click")
        host.chosen = false
        wait(300)
        compare([hideSpy.count, margins(panel)], [0, [32 * data.scale, 32 * data.scale]])
        // Its press action asks at once.
        host.chosen = true
        back.Accessible.pressAction()
        tryCompare(hideSpy, "count", 1)
        compare(host.chosen, false)
    }

    // Narrow: the first showing jumps in, a later one slides from the
    // host's navLayoutWidth; the back button slides it out and only then
    // asks once to close.
    function test_narrowHostSlides() {
        var host = makeHost({ wide: false })
        var panel = host.panel
        host.chosen = true
        compare([panel.state, margins(panel)], ["expanded", [0, 0]], "no slide from the base state")
        compare(backButton(panel).text, "General")

        mouseClick(backButton(panel))
        compare(hideSpy.count, 0)
        tryCompare(panel, "state", "collapsed", 1000)
        compare([hideSpy.count, host.chosen], [0, true], "the slide-out comes first")
        tryCompare(hideSpy, "count", 1, 1000)
        compare([host.chosen, panel.anchors.leftMargin], [false, 300])
        wait(300)
        compare(hideSpy.count, 1)

        host.chosen = true
        verify(panel.anchors.leftMargin > 0, "it slides in")
        tryCompare(panel.anchors, "leftMargin", 0, 1000)
        compare(hideSpy.count, 1)
    }

    // Hidden by its host, the panel still slides out unseen and asks once.
    function test_narrowHostHidesIt() {
        var host = makeHost({ wide: false })
        host.chosen = true
        host.chosen = false
        compare(hideSpy.count, 0)
        tryCompare(hideSpy, "count", 1, 1000)
        wait(300)
        compare([hideSpy.count, host.panel.anchors.leftMargin], [1, 300])
    }

    // A layout switch while shown waits for the next showing; a state
    // that a wide spell left in place loses the wide margins then.
    function test_layoutSwitchWaitsForTheNextShowing() {
        var host = makeHost({ wide: false })
        var panel = host.panel
        host.chosen = true
        host.wide = true
        compare(margins(panel), [0, 0])
        host.chosen = false
        wait(300)
        compare([hideSpy.count, panel.state, margins(panel)], [0, "expanded", [32, 32]])
        host.wide = false
        host.chosen = true
        compare([panel.state, margins(panel)], ["expanded", [0, 0]])
    }

    // ------------------------------------------------------------ events

    // Between and below the rows, and on a row's background, presses and
    // wheel turns go no further than the panel.
    function test_nothingReachesTheHost_data() {
        return [
            { tag: "on the header", row: "header" },
            { tag: "on the badge row's label", row: "badge" },
            { tag: "on the spacer", row: "spacer" },
            { tag: "below the rows" }
        ]
    }

    function test_nothingReachesTheHost(data) {
        var host = makeHost({ wide: true })
        host.chosen = true
        var at = data.row ? part(host.panel, data.row).mapToItem(host, 5, 5) : Qt.point(400, 550)
        mousePress(host, at.x, at.y)
        mouseRelease(host, at.x, at.y)
        mouseWheel(host, at.x, at.y, 0, -120)
        compare([host.presses, host.wheels], [0, 0])
    }

    // ------------------------------------------------------------ rows

    // Each row takes the panel's scale, one made later too, and the
    // column's width.
    function test_rowsTakeScaleAndWidth() {
        var host = makeHost({ wide: true })
        var panel = host.panel
        var column = part(panel, "settingsOptionsColumn")
        panel.pixelScaleFactor = 2
        host.chosen = true
        var late = lateRowComponent.createObject(column)
        var rows = ["header", "badge", "spacer"].map(function(name) { return part(panel, name) }).concat([late])
        rows.forEach(function(row) {
            compare([row.pixelScaleFactor, row.width], [2, column.width], String(row))
        })
        compare(column.width, 800 - 2 * 64)
        compare(part(panel, "badge").lineHeight, 96)
        compare(part(panel, "settingsMenuScrollview").contentHeight, column.implicitHeight)
        verify(part(panel, "verticalScrollbar_").visible)
        late.destroy()
    }
}
