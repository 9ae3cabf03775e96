import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map"

// The File backstage's entry in real time: the delayed trigger, the hover
// highlight and its limit, the variants that take no click but swallow the
// pointer, the assigned colours and the accessible names.
DocumentTestCase {
    id: backstageTest
    name: "RibbonBarBackstageButton"
    width: 400
    height: 200

    readonly property color blue: "#0068d8"
    readonly property color overBlue: "#0048b8"
    readonly property color selectedBlue: "#1f87f7"

    Component { id: entry; RibbonBarBackstageButton { width: 300 } }

    // The entry over an area that counts what reaches it.
    Component {
        id: entryOverArea
        Item {
            property alias button: overlying
            property int presses: 0
            property int wheels: 0
            width: 300
            height: 60
            MouseArea {
                anchors.fill: parent
                onPressed: presses += 1
                onWheel: wheels += 1
            }
            RibbonBarBackstageButton { id: overlying; width: 300 }
        }
    }

    // Each test starts with the pointer away from the items it makes.
    function init() {
        resetHarness()
        mouseMove(backstageTest, backstageTest.width - 1, backstageTest.height - 1)
    }

    SignalSpy { id: triggeredSpy; signalName: "triggered" }

    function background(button) {
        return part(button, "ribbonBackBackground").color
    }

    function watch(button) {
        triggeredSpy.target = button
        triggeredSpy.clear()
    }

    function test_variants_data() {
        return [
            { tag: "entry", flags: {}, height: 48, label: true, arrow: false, title: false, clicks: true },
            { tag: "back button", flags: { backButton: true }, height: 52, label: true, arrow: true, title: false,
              clicks: true },
            { tag: "back button without arrow", flags: { backButton: true, showBackButtonIcon: false }, height: 52,
              label: true, arrow: false, title: false, clicks: true, left: 28 },
            { tag: "title", flags: { titleButton: true }, height: 52, label: false, arrow: false, title: true,
              clicks: false },
            { tag: "spacer", flags: { wideLayoutMode: true }, height: 48, label: false, arrow: false, title: false,
              clicks: false },
            { tag: "spacer back button", flags: { wideLayoutMode: true, backButton: true }, height: 52, label: false,
              arrow: false, title: false, clicks: false, left: 42 },
            { tag: "spacer title", flags: { wideLayoutMode: true, titleButton: true }, height: 52, label: false,
              arrow: false, title: true, clicks: false },
            { tag: "entry @1.5", flags: {}, scale: 1.5, height: 72, label: true, arrow: false, title: false,
              clicks: true }
        ]
    }

    function test_variants(data) {
        var s = data.scale || 1
        var properties = { text: "Print", subtitle: "Version 4", pixelScaleFactor: s }
        for (var flag in data.flags)
            properties[flag] = data.flags[flag]
        var button = createItem(entry, properties)
        compare(button.height, data.height)
        var label = part(button, "ribbonTabText")
        compare(label.visible, data.label)
        compare(part(button, "ribbonBarBackstageButtonMouseArea").visible, data.clicks)
        compare(part(button, "ribbonBackIcon").visible, data.arrow)
        compare(part(button, "ribbonTabLabel").visible, data.title)
        compare(part(button, "ribbonTabSublabel").visible, data.title)
        compare(label.font.pixelSize, Math.floor(21 * s))
        compare(part(button, "ribbonTabLabel").font.pixelSize, Math.floor(13 * s))
        compare(part(button, "ribbonTabSublabel").font.pixelSize, Math.floor(11 * s))
        compare(origin(button, label).x, (data.left || (data.arrow ? 42 : 28)) * s)
        compare(label.width, button.width - origin(button, label).x - 14 * s)
        fuzzyCompare(label.y + label.height / 2, button.height / 2 - 2 * s, 0.5)
        if (data.arrow) {
            var box = part(button, "ribbonBackIcon")
            compare([origin(button, box).x, box.width, box.height], [12 * s, 32 * s, 32 * s])
            var arrow = part(button, "buttonIcon")
            compare([arrow.width, arrow.height], [21 * s, 15 * s])
        }
        compareColor(background(button), blue)
    }

    function test_titleLines() {
        var button = createItem(entry, { text: "About", subtitle: "Tollibar", titleButton: true, darkTheme: true })
        var title = part(button, "ribbonTabLabel")
        var subtitle = part(button, "ribbonTabSublabel")
        compare([origin(button, title).x, origin(button, title).y, title.width, title.height], [28, 6, 244, 26])
        compare([origin(button, subtitle).x, origin(button, subtitle).y + subtitle.height], [28, 52 - 6])
        compare(subtitle.text, "Tollibar")
        compareColor(title.color, "#444444")
        compareColor(subtitle.color, "#444444")
        button.darkTheme = false
        compareColor(title.color, "#dddddd")
    }

    function test_oneTriggerAQuarterSecondAfterAClick() {
        var button = createItem(entry, { text: "Print" })
        watch(button)
        var clickedAt = Date.now()
        var triggeredAt = 0
        button.triggered.connect(function() { triggeredAt = Date.now() })
        mouseClick(button)
        compare(triggeredSpy.count, 0)
        compareColor(background(button), overBlue)
        wait(100)
        mouseClick(button)
        triggeredSpy.wait(1000)
        verify(triggeredAt - clickedAt >= 240, "triggered after " + (triggeredAt - clickedAt) + " ms")
        verify(triggeredAt - clickedAt < 400, "triggered after " + (triggeredAt - clickedAt) + " ms")
        compareColor(background(button), blue)
        wait(350)
        compare(triggeredSpy.count, 1)
        mouseClick(button)
        triggeredSpy.wait(1000)
        compare(triggeredSpy.count, 2)
    }

    function test_leavingRightAfterAClickEndsTheHighlight() {
        var button = createItem(entry, { text: "Settings" })
        watch(button)
        mouseMove(button, 20, 20)
        mouseClick(button, 20, 20)
        compareColor(background(button), overBlue)
        mouseMove(backstageTest, backstageTest.width - 1, backstageTest.height - 1)
        compareColor(background(button), blue)
        compare(triggeredSpy.count, 0)
        triggeredSpy.wait(1000)
    }

    function test_hoverHighlightEndsAfterHalfASecond() {
        var button = createItem(entry, { text: "About" })
        var enteredAt = Date.now()
        mouseMove(button, 20, 20)
        compareColor(background(button), overBlue)
        wait(350)
        compareColor(background(button), overBlue)
        tryVerify(function() { return Qt.colorEqual(background(button), blue) }, 1000)
        verify(Date.now() - enteredAt >= 490)
        // Leaving and entering again shows it once more.
        mouseMove(backstageTest, backstageTest.width - 1, backstageTest.height - 1)
        mouseMove(button, 20, 20)
        compareColor(background(button), overBlue)
        tryVerify(function() { return Qt.colorEqual(background(button), blue) }, 1000)
    }

    function test_backButtonHighlight_data() {
        return [
            { tag: "light", dark: false, rest: "white", over: "#dddddd", arrow: "RibbonBackstageBackArrow2White.png" },
            { tag: "dark", dark: true, rest: "black", over: "#444444", arrow: "RibbonBackstageBackArrow2Dark.png" },
            { tag: "dark @2", dark: true, scale: 2, rest: "black", over: "#444444",
              arrow: "RibbonBackstageBackArrow2Dark@2x.png" }
        ]
    }

    function test_backButtonHighlight(data) {
        var button = createItem(entry, { text: "BACK", backButton: true, darkTheme: data.dark,
                                         pixelScaleFactor: data.scale || 1 })
        watch(button)
        var label = part(button, "ribbonTabText")
        var arrow = part(button, "buttonIcon")
        compare(String(arrow.source), "qrc:/Elements/png/" + data.arrow)
        tryCompare(arrow, "status", Image.Ready)
        compareColor(label.color, data.rest)
        mouseClick(button)
        compareColor(label.color, data.over)
        compare(arrow.opacity, 0.72)
        compareColor(background(button), blue)
        triggeredSpy.wait(1000)
        compareColor(label.color, data.rest)
        compare(arrow.opacity, 1)
    }

    function test_noClickButSwallowed_data() {
        return [
            { tag: "title", flags: { titleButton: true } },
            { tag: "spacer", flags: { wideLayoutMode: true } },
            { tag: "spacer back button", flags: { wideLayoutMode: true, backButton: true } },
            { tag: "entry", flags: {}, clicks: true }
        ]
    }

    function test_noClickButSwallowed(data) {
        var host = createItem(entryOverArea, {})
        var button = host.button
        for (var flag in data.flags)
            button[flag] = data.flags[flag]
        button.text = "Print"
        watch(button)
        mouseMove(button, 20, 20)
        compareColor(background(button), data.clicks ? overBlue : blue)
        mouseClick(button, 20, 20)
        mouseWheel(button, 20, 20, 0, -120)
        compare(host.presses, 0)
        compare(host.wheels, 0)
        if (data.clicks) {
            triggeredSpy.wait(1000)
        } else {
            wait(350)
            compare(triggeredSpy.count, 0)
        }
    }

    function test_selectedColour_data() {
        return [
            { tag: "entry", flags: {}, colour: blue },
            { tag: "spacer", flags: { wideLayoutMode: true }, colour: selectedBlue },
            { tag: "spacer back button", flags: { wideLayoutMode: true, backButton: true }, colour: blue },
            { tag: "back button", flags: { backButton: true }, colour: blue },
            { tag: "spacer title", flags: { wideLayoutMode: true, titleButton: true }, colour: selectedBlue }
        ]
    }

    function test_selectedColour(data) {
        var button = createItem(entry, { text: "Print" })
        for (var flag in data.flags)
            button[flag] = data.flags[flag]
        // Flags other than the selection wait for the next setBaseColor().
        compareColor(background(button), blue)
        button.isSelected = true
        compareColor(background(button), data.colour)
        button.isSelected = false
        compareColor(background(button), blue)
    }

    function test_assignedColoursWaitForTheNextBaseColour() {
        var button = createItem(entry, { text: "Print", backButton: true })
        button.basicBlueColor = "#336699"
        button.darkTheme = true
        compareColor(background(button), blue)
        compareColor(part(button, "ribbonTabText").color, "white")
        compare(String(part(button, "buttonIcon").source), "qrc:/Elements/png/RibbonBackstageBackArrow2Dark.png")
        button.setBaseColor()
        compareColor(background(button), "#336699")
        compareColor(part(button, "ribbonTabText").color, "black")

        var plain = createItem(entry, { text: "Print" })
        plain.darkTheme = true
        compareColor(part(plain, "ribbonTabText").color, "black")
    }

    function test_accessibleNames() {
        var first = Number(KDTheme.getNextAccessibleCount()) + 1
        var unnamed = createItem(entry, {})
        compare(unnamed.Accessible.name, "RibbonBarBackstageButtonFor" + first)
        compare(unnamed.Accessible.role, Accessible.Button)
        compare(createItem(entry, { titleButton: true }).Accessible.name, "RibbonBarBackstageButtonFor" + (first + 1))
        compare(createItem(entry, { backButton: true }).Accessible.name, "RibbonBarBackstageBackButton")
        compare(createItem(entry, { text: "Print" }).Accessible.name, "RibbonBarBackstageButtonForPrint")
        unnamed.text = "Exit"
        compare(unnamed.Accessible.name, "RibbonBarBackstageButtonForExit")
        unnamed.backButton = true
        compare(unnamed.Accessible.name, "RibbonBarBackstageBackButton")
        compare(KDTheme.getNextAccessibleCount(), String(first + 2))
    }

    function test_pressActionRunsTheClickSteps() {
        var button = createItem(entry, { text: "Print", wideLayoutMode: true })
        watch(button)
        button.Accessible.pressAction()
        compareColor(background(button), overBlue)
        compare(triggeredSpy.count, 0)
        triggeredSpy.wait(1000)
        compareColor(background(button), blue)
    }

    function test_traceLines() {
        qmlTestHarness.traceDocuments(true)
        var button = createItem(entry, { text: "Print" })
        watch(button)
        mouseMove(button, 20, 20)
        mouseClick(button, 20, 20)
        mouseMove(backstageTest, backstageTest.width - 1, backstageTest.height - 1)
        triggeredSpy.wait(1000)
        compare(qmlTestHarness.traceLines(), [
            "RibbonBarBackstageButton onEntered",
            "RibbonBarBackstageButton activateButton false",
            "RibbonBarBackstageButton onClicked",
            "RibbonBarBackstageButton onExited",
            "RibbonBarBackstageButton deactivateButton",
            "RibbonBarBackstageButton deactivateButton"
        ])
    }
}
