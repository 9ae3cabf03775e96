import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The connector between diagram nodes: dark grey in every shape, and gone
// once removed.
DocumentTestCase {
    id: testCase
    name: "ConnectionViewBasic"

    property int removed: 0

    Component {
        id: lineComponent
        ConnectionViewBasic {
            x: 10; y: 20; width: 120; height: 60
            Component.onDestruction: testCase.removed += 1
        }
    }

    function test_colourInEveryShape_data() {
        return [0, 1, 2, 3].map(function(style) { return { tag: "style " + style, style: style } })
    }

    function test_colourInEveryShape(data) {
        var line = createItem(lineComponent, { lineStyle: data.style })
        compareColor(line.color, "#444444")
        compare(line.lineStyle, data.style)
        verify(waitForRendering(line))
    }

    function test_removeDeletesTheLine() {
        removed = 0
        var line = lineComponent.createObject(testCase)
        line.remove()
        tryCompare(testCase, "removed", 1)
    }
}
