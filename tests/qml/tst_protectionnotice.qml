import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Container"

// The line at the foot of the task area while the list hides tasks by
// their protection level: there only while it hides some, naming how many,
// and Authorize asking for the panel that unlocks them.
DocumentTestCase {
    name: "ProtectionNotice"

    Component {
        id: host
        Item {
            width: 800
            height: 300
            property alias notice: notice
            ProtectionNotice {
                id: notice
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    SignalSpy { id: asked; signalName: "authorizeRequested" }

    function test_tellsHowManyTasksAreHidden_data() {
        return [
            { tag: "none", count: 0, shown: false, text: "0 tasks hidden by protection \u2014" },
            { tag: "one", count: 1, shown: true, text: "1 task hidden by protection \u2014" },
            { tag: "two", count: 2, shown: true, text: "2 tasks hidden by protection \u2014" }
        ]
    }

    function test_tellsHowManyTasksAreHidden(data) {
        var window = createRendered(host, {})
        window.notice.hiddenCount = data.count
        compare(window.notice.visible, data.shown)
        compare(part(window.notice, "protectionNoticeText").text, data.text)
        compare(part(window.notice, "protectionNoticeAuthorize").text, "Authorize")
    }

    function test_authorizeAsksForTheUnlock_data() {
        return [ { tag: "@1", scale: 1 }, { tag: "@2", scale: 2 } ]
    }

    function test_authorizeAsksForTheUnlock(data) {
        var window = createRendered(host, {})
        window.notice.pixelScaleFactor = data.scale
        window.notice.hiddenCount = 2
        asked.target = window.notice
        asked.clear()
        verify(waitForRendering(window.notice))
        var text = part(window.notice, "protectionNoticeText")
        var link = part(window.notice, "protectionNoticeAuthorize")
        verify(window.notice.width <= window.width)
        verify(link.mapToItem(window.notice, 0, 0).x >= text.mapToItem(window.notice, 0, 0).x + text.width)
        mouseClick(text)
        compare(asked.count, 0)
        mouseClick(link)
        compare(asked.count, 1)
    }
}
