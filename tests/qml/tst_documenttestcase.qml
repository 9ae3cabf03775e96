import QtQuick 2.10
import QtTest 1.2

// The document test case's own waits: a wait for rendering after a change
// that shows nothing new still gets its frame.
DocumentTestCase {
    name: "DocumentTestCase"

    Component {
        id: box
        Rectangle { width: 10; height: 10 }
    }

    function test_aWaitWithNothingChangedGetsAFrame() {
        var item = createRendered(box)
        verify(waitForRendering(item, 2000))
        verify(waitForRendering(item, 2000))
    }
}
