import QtQuick 2.10
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/QMLUI/Map"

// An Eisenhower quadrant as the scene controller fills it: the header by
// screen size and quadrant, the content scrolling vertically only, the
// scroll bar outside the touch layout, the selection border and the
// selection click with the quadrant's code.
DocumentTestCase {
    id: testCase
    name: "MatrixFrame"
    width: 600
    height: 400

    Component {
        id: frameComponent
        MatrixFrame { x: 20; y: 20; width: 400; height: 300; uid: "P1"; label: "Garden"; loadflag: 7 }
    }

    Component {
        id: nodeComponent
        Rectangle {
            width: 200
            height: 40
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.changeSelectionByIndex("", "index of T1", 0)
            }
        }
    }

    function createFrame(properties) {
        return createRendered(frameComponent, properties)
    }

    // The quadrant with content of that height.
    function filledFrame(contentHeight, properties) {
        var frame = createFrame(properties)
        part(frame, "matrixContent_").height = contentHeight
        return frame
    }

    function test_headerByScreenAndQuadrant_data() {
        var rows = []
        var quadrants = [[7, "Urgent and Important"], [5, "Important"], [6, "Urgent"], [8, ""]]
        ;[false, true].forEach(function(tiny) {
            quadrants.forEach(function(quadrant) {
                rows.push({ tag: (tiny ? "tiny " : "") + quadrant[0], tiny: tiny, loadflag: quadrant[0],
                            sublabel: quadrant[1], height: tiny ? 24 : 32, font: tiny ? 10 : 16 })
            })
        })
        rows.push({ tag: "scale 2", tiny: false, loadflag: 5, sublabel: "Important", height: 64, font: 32, scale: 2 })
        return rows
    }

    function test_headerByScreenAndQuadrant(data) {
        var frame = createFrame({ runsOnTinyScreen: data.tiny, loadflag: data.loadflag, sublabel: data.sublabel,
                                  pixelScaleFactor: data.scale || 1 })
        var header = part(frame, "dashboardHeader_")
        compare(header.height, data.height)
        compareColor(header.color, "#a0343434")
        var name = part(frame, "matrixHeaderLabel_")
        compare(name.text, data.sublabel)
        compare(name.font.pixelSize, data.font)
        fuzzyCompare(name.x + name.width / 2, header.width / 2, 1)
        var flickable = part(frame, "dashboardContentFlickable_")
        compare(flickable.y, header.y + header.height + (data.scale || 1))
    }

    function test_scrollsVerticallyOnly() {
        var frame = filledFrame(1000)
        var flickable = part(frame, "dashboardContentFlickable_")
        compare(flickable.flickableDirection, Flickable.VerticalFlick)
        compare(flickable.contentHeight, 1000)
        compare(flickable.contentWidth, flickable.width)
        verify(flickable.pixelAligned)
        mouseWheel(flickable, 100, 100, -120, 0)
        compare(flickable.contentX, 0)
        mouseWheel(flickable, 100, 100, 0, -120)
        tryVerify(function() { return flickable.contentY > 0 })
    }

    // Off the touch layout the bar is there and attached; on it neither,
    // and the content still scrolls.
    function test_scrollBarOnlyOffTheTouchLayout() {
        var frame = filledFrame(1000)
        var flickable = part(frame, "dashboardContentFlickable_")
        var bar = part(frame, "flickableVerticalScrollbar_")
        verify(bar.enabled && bar.visible && bar.interactive)
        compare(flickable.ScrollBar.vertical, bar)
        compare(bar.parent, flickable)
        bar.enabled = false
        verify(!bar.visible && !bar.interactive)
        compare(flickable.ScrollBar.vertical, null)
        mouseWheel(flickable, 100, 100, 0, -120)
        tryVerify(function() { return flickable.contentY > 0 })
    }

    // The quadrant's code goes with the uid; below the last node, where the
    // content item ends, the click still selects the quadrant.
    function test_emptyContentSelectsTheQuadrant_data() {
        return [
            { tag: "on the content", contentHeight: 250, y: 100 },
            { tag: "below the content", contentHeight: 42, y: 200 }
        ]
    }

    function test_emptyContentSelectsTheQuadrant(data) {
        var frame = filledFrame(data.contentHeight, { loadflag: 6 })
        var content = part(frame, "matrixContent_")
        compare(content.panelUID, "P1")
        compare(content.panel, frame)
        mouseClick(part(frame, "dashboardContentFlickable_"), 150, data.y)
        compare(QtHandler.calls(), [{ name: "selectPanel", args: ["P1", 6] }])
    }

    function test_aNodeTakesItsOwnClick() {
        var frame = filledFrame(42)
        var node = nodeComponent.createObject(part(frame, "matrixContent_"), { x: 1, y: 1 })
        mouseClick(node, 100, 20)
        compare(QtHandler.callNames(), ["changeSelectionByIndex"])
        node.destroy()
    }

    function test_borderBySelection_data() {
        return [
            { tag: "not selected", selected: false, width: 1, color: "black" },
            { tag: "selected", selected: true, width: 2, color: "#4d9adf" }
        ]
    }

    function test_borderBySelection(data) {
        var frame = createFrame({ isSelected: data.selected })
        compare(frame.border.width, data.width)
        compareColor(frame.border.color, data.color)
    }
}
