import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The notice the main window shows while its database cannot be reached:
// there only with a text, inside a narrow window, and no obstacle to a
// click on what lies under it.
DocumentTestCase {
    name: "DatabaseNotice"

    readonly property string message: "The database server cannot be reached; changes are not stored until it is back."

    Component {
        id: host
        Item {
            width: 400
            height: 300
            property alias notice: notice
            property int clicks: 0
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicks += 1
            }
            DatabaseNotice {
                id: notice
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    function test_showsOnlyWithAText_data() {
        return [
            { tag: "no text", text: "", shown: false },
            { tag: "the message", text: message, shown: true }
        ]
    }

    function test_showsOnlyWithAText(data) {
        var window = createRendered(host, {})
        window.notice.text = data.text
        compare(window.notice.visible, data.shown)
        compare(part(window.notice, "databaseNoticeText").text, data.text)
    }

    function test_goesWhenTheTextIsEmptied() {
        var window = createRendered(host, {})
        window.notice.text = message
        verify(window.notice.visible)
        window.notice.text = ""
        verify(!window.notice.visible)
    }

    // Wrapped, never wider than the window, at both scales.
    function test_staysInsideANarrowWindow_data() {
        return [ { tag: "@1", scale: 1 }, { tag: "@2", scale: 2 } ]
    }

    function test_staysInsideANarrowWindow(data) {
        var window = createRendered(host, {})
        window.width = 240
        window.notice.pixelScaleFactor = data.scale
        window.notice.text = message
        verify(waitForRendering(window.notice))
        verify(window.notice.width <= window.width - 2 * window.notice.margin)
        var label = part(window.notice, "databaseNoticeText")
        verify(label.lineCount > 1)
        verify(label.contentWidth <= label.width + 1)
        verify(window.notice.height >= label.contentHeight)
    }

    function test_aClickOnItReachesWhatLiesUnder() {
        var window = createRendered(host, {})
        window.notice.text = message
        verify(waitForRendering(window.notice))
        mouseClick(window.notice, window.notice.width / 2, window.notice.height / 2)
        compare(window.clicks, 1)
    }
}
