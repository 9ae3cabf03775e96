import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"

// The My Day task panel's small button: its arrows painted on and off
// their outlines, its hovered and normal looks, and which drags from other
// programs it reports as a drop of links.
DocumentTestCase {
    id: testCase
    name: "MyDayTaskPanelButton"
    width: 200
    height: 120

    Component {
        id: buttonComponent
        KDMyDayTaskPanelButton { x: 20; y: 20 }
    }

    // A host whose hover the button follows until a drag enters it.
    Component {
        id: boundComponent
        Item {
            property bool tabHover: false
            property alias button: bound
            KDMyDayTaskPanelButton { id: bound; x: 20; y: 20; inHover: parent.tabHover }
        }
    }

    SignalSpy {
        id: droppedSpy
        signalName: "dropped"
    }

    // A task row of the program's own views as a drag source inside the window.
    Component {
        id: ownTaskComponent
        Rectangle {
            objectName: "ownTaskRow"
            width: 10
            height: 10
            Drag.keys: ["vantorelle/aiitems_id"]
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5
        }
    }

    function button(properties) {
        var made = createItem(buttonComponent, properties)
        verify(waitForRendering(made))
        return made
    }

    function alphaAt(canvas, x, y) {
        return canvasPixel(canvas, x, y).a
    }

    // The 32-pixel button's arrows: a point inside the head, one on a long
    // side, the shaft's end (drawn only when the outline is closed) and a
    // corner far from both. A direction other than 0 and 1 draws nothing.
    function test_arrowPixels_data() {
        return [
            { tag: "right, filled", direction: 0, fill: true, inside: [19, 16], side: [12, 12], end: [8, 16],
              filledInside: true, endDrawn: true },
            { tag: "right, open", direction: 0, fill: false, inside: [19, 16], side: [12, 12], end: [8, 16],
              filledInside: false, endDrawn: false },
            { tag: "down, filled", direction: 1, fill: true, inside: [16, 19], side: [12, 12], end: [16, 8],
              filledInside: true, endDrawn: true },
            { tag: "down, open", direction: 1, fill: false, inside: [16, 19], side: [12, 12], end: [16, 8],
              filledInside: false, endDrawn: false },
            { tag: "no direction", direction: 2, fill: true, inside: [19, 16], side: [12, 12], end: [8, 16],
              filledInside: false, endDrawn: false, nothing: true }
        ]
    }

    function test_arrowPixels(data) {
        var made = button({ pointerDirection: data.direction, fillPointer: data.fill })
        var canvas = part(made, "arrowCanvas")
        waitForPaint(canvas, function() { canvas.requestPaint() })
        compare(alphaAt(canvas, data.inside[0], data.inside[1]) > 0.9, data.filledInside, "inside the head")
        compare(alphaAt(canvas, data.side[0], data.side[1]) > 0.3, !data.nothing, "on a side")
        compare(alphaAt(canvas, data.end[0], data.end[1]) > 0.3, data.endDrawn, "the shaft's end")
        compare(alphaAt(canvas, 2, 2), 0, "a corner")
        compare(alphaAt(canvas, 30, 30), 0, "the other corner")
        if (data.filledInside)
            compareColorNear(canvasPixel(canvas, data.inside[0], data.inside[1]), "white")
    }

    // Unbound, the button looks hovered; a hovered arrow is white, a
    // normal one nearly clear; the border shows while hovered, or always
    // on a touch platform, and never without inHoverBorder.
    function test_looks_data() {
        return [
            { tag: "unbound", props: {}, opacity: 0.9, border: 1, arrow: "white", color: "transparent" },
            { tag: "normal", props: { inHover: 0 }, opacity: 0.72, border: 0, arrow: "#12ffffff",
              color: "transparent" },
            { tag: "any other value hovers", props: { inHover: 0.5 }, opacity: 0.9, border: 1, arrow: "white",
              color: "transparent" },
            { tag: "no border", props: { inHoverBorder: false }, opacity: 0.9, border: 0, arrow: "white",
              color: "transparent" },
            { tag: "touch border", os: "ios", props: { inHover: 0 }, opacity: 0.72, border: 1, arrow: "#12ffffff",
              color: "transparent" },
            { tag: "winrt border", os: "winrt", props: { inHover: 0 }, opacity: 0.72, border: 1,
              arrow: "#12ffffff", color: "transparent" },
            { tag: "hover background", props: { inHoverBackground: true, inHoverBackgroundColor: "#14ffffff",
                                                normalBackgroundColor: "red" },
              opacity: 0.9, border: 1, arrow: "white", color: "#14ffffff" },
            { tag: "normal background", props: { inHover: 0, inHoverBackground: true,
                                                 inHoverBackgroundColor: "#14ffffff", normalBackgroundColor: "red" },
              opacity: 0.72, border: 0, arrow: "#12ffffff", color: "red" }
        ]
    }

    function test_looks(data) {
        if (data.os)
            qmlTestHarness.usePlatform(data.os)
        var made = button(data.props)
        fuzzyCompare(made.opacity, data.opacity, 0.001)
        compare(made.border.width, data.border)
        compareColor(made.border.color, "white")
        compareColor(made.color, data.color)
        var canvas = part(made, "arrowCanvas")
        compareColor(canvas.backgroundColor, data.arrow)
        compareColor(canvas.borderColor, data.arrow)
        compare(made.radius, 2)
    }

    function test_aCircleIsRoundedByItsHeight() {
        var made = button({ circle: true, width: 24, height: 24 })
        compare(made.radius, 24)
    }

    function test_aClickIsReported() {
        var made = button()
        var clicks = signalSpy(made, "clicked")
        mouseClick(made, 16, 16)
        compare(clicks.count, 1)
    }

    function signalSpy(target, name) {
        var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", testCase)
        spy.target = target
        spy.signalName = name
        return spy
    }

    // Only links from outside the program are reported, once, with the
    // drop's position and its three texts; the program's own tasks,
    // projects and contexts are not taken. The hover ends with every drop.
    function test_drops_data() {
        var links = { "text/uri-list": "https://a.example/one\r\nfile:///tmp/two.txt\r\n",
                      "application/x-kandrovell-url-name-list": "One\r\nTwo",
                      "application/x-kandrovell-public-url-name": "A note",
                      "text/plain": "https://a.example/one" }
        var withKey = function(key) {
            var formats = JSON.parse(JSON.stringify(links))
            formats[key] = "T-1"
            return formats
        }
        return [
            { tag: "uri list", formats: links, reported: true },
            { tag: "uri list alone", formats: { "text/uri-list": "https://a.example/\r\n" }, reported: true,
              urlname: "", comment: "" },
            { tag: "with a task", formats: withKey("vantorelle/aiitems_id"), reported: false },
            { tag: "with a project", formats: withKey("aiprojects_uid"), reported: false },
            { tag: "with a context", formats: withKey("aicontexts_uid"), reported: false },
            { tag: "plain text only", formats: { "text/plain": "https://a.example/" }, reported: false }
        ]
    }

    function test_drops(data) {
        var made = button({ inHover: 0 })
        droppedSpy.target = made
        droppedSpy.clear()
        verify(qmlPointerEvents.dragEnter(made, 10, 12, data.formats), "every drag may enter")
        compare(made.inHover, 1)
        compare(qmlPointerEvents.drop(made, 11, 13), data.reported)
        compare(droppedSpy.count, data.reported ? 1 : 0)
        if (data.reported) {
            var args = droppedSpy.signalArguments[0]
            compare(args[0], 11)
            compare(args[1], 13)
            compare(args[2], data.formats["text/uri-list"])
            compare(args[3], data.urlname !== undefined ? data.urlname : "One\r\nTwo")
            compare(args[4], data.comment !== undefined ? data.comment : "A note")
        }
        compare(made.inHover, 0)
    }

    // A task dragged inside the program is neither taken nor reported;
    // the trace names its source and what it was found to be.
    function test_aTaskOfTheProgramIsNotTaken() {
        var made = button({ inHover: 0 })
        droppedSpy.target = made
        droppedSpy.clear()
        qmlTestHarness.traceDocuments(true)
        var row = createItem(ownTaskComponent, { x: made.x + 11, y: made.y + 11 })
        row.Drag.active = true
        compare(made.inHover, 1)
        compare(row.Drag.drop(), Qt.IgnoreAction)
        compare(droppedSpy.count, 0)
        compare(made.inHover, 0)
        var lines = qmlTestHarness.traceLines()
        verify(lines.indexOf("GOT DRAG FROM: ownTaskRow") >= 0, lines.join("\n"))
        verify(lines.indexOf("isTask true") >= 0, lines.join("\n"))
        verify(lines.indexOf("EXTERNAL DROP") < 0)
    }

    function test_aDragThatEnteredEndsTheHostsHover() {
        var host = createItem(boundComponent)
        var made = host.button
        host.tabHover = true
        compare(made.inHover, 1)
        verify(qmlPointerEvents.dragEnter(made, 10, 10, { "text/plain": "x" }))
        qmlPointerEvents.dragLeave(made)
        compare(made.inHover, 0)
        host.tabHover = false
        host.tabHover = true
        compare(made.inHover, 0)
    }
}
