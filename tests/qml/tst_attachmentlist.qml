import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Widgets"

// The in-place attachment list and its tiles on their own: the current
// tile and its highlight, the background, "Save all", scrolling, the read-
// only list, the link labels and the tiles' pointer areas.
DocumentTestCase {
    id: testCase
    name: "AttachmentList"
    width: 400
    height: 400

    Component {
        id: pickerComponent
        Item {
            property alias picker: picker
            property int wheelsBehind: 0
            width: 320
            height: 220
            // Whatever lies behind the list in its host.
            MouseArea {
                anchors.fill: parent
                onWheel: ++parent.wheelsBehind
            }
            PickerAttachments {
                id: picker
                anchors.fill: parent
                pixelScaleFactor: 1
            }
        }
    }
    Component {
        id: tileComponent
        AIAttachmentsBrowserDelegate {
            width: 280
            height: 64
            pixelScaleFactor: 1
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function entries(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push({ uid: "A" + (i + 1), url: "https://host" + i + ".example/x", att_type: i % 2 ? "FILE" : "URL" })
        return list
    }

    function hostWith(count, properties) {
        var host = createItem(pickerComponent)
        for (var key in properties || {})
            host.picker[key] = properties[key]
        host.picker.attachmentModel = entries(count)
        verify(waitForRendering(host))
        QtHandler.clear()
        return host
    }

    function grid(picker) { return part(picker, "attachmentGrid_") }
    function tile(picker, index) { return grid(picker).itemAtIndex(index) }

    function recorded() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    // ------------------------------------------------------------ the list

    function test_anEmptyListShowsOnlyItsLabel() {
        var picker = hostWith(0).picker
        verify(shows(picker, "attachmentsEmpty_"))
        compare(part(picker, "attachmentsEmpty_").text, "No Attachments")
        verify(!shows(picker, "attachmentSaveAllStrip_"))
        compare(grid(picker).highlightItem, null)
        compare(picker.selectedItemY, 0)
    }

    function test_aNewListMakesItsFirstTileCurrent() {
        var host = hostWith(3)
        var picker = host.picker
        compare(grid(picker).currentIndex, 0)
        verify(!shows(picker, "attachmentsEmpty_"))
        verify(shows(picker, "attachmentSaveAllStrip_"))
        var highlight = grid(picker).highlightItem
        verify(highlight !== null && highlight.visible)
        compare([highlight.y, highlight.height], [0, 64])
        var face = part(highlight, "attachmentHighlightFace_")
        var band = part(highlight, "attachmentHighlightBand_")
        compare([face.y, face.height, band.y, band.height], [1, 48, 50, 14])
        compareColor(face.color, "#42cbcbcb")
        compareColor(band.color, "#3875d7")
        compare([0, 1, 2].map(function(i) { return part(tile(picker, i), "attachmentOptions_").visible }),
                [true, false, false])
        compareColor(part(tile(picker, 0), "attachmentKind_").color, "white")
        compareColor(part(tile(picker, 1), "attachmentKind_").color, "black")

        // The background clears it; a new list makes the first current again.
        mouseClick(picker, 200, 210)
        compare([grid(picker).currentIndex, picker.selectedItemY], [-1, 0])
        verify(!shows(tile(picker, 0), "attachmentOptions_"))
        verify(shows(picker, "attachmentSaveAllStrip_"))
        picker.attachmentModel = entries(2)
        compare(grid(picker).currentIndex, 0)
    }

    function test_aReadOnlyListOpensButOffersNoOptions() {
        var picker = hostWith(3, { itemIsReadOnly: true }).picker
        mouseClick(tile(picker, 1))
        compare(grid(picker).currentIndex, 1)
        verify([0, 1, 2].every(function(i) { return !part(tile(picker, i), "attachmentOptions_").visible }))
        mouseDoubleClickSequence(tile(picker, 2))
        compare(recorded(), ["openExternalViewerForAttachment(A3)"])
        var saved = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "saveAllAttachments" })
        mouseClick(part(picker, "attachmentSaveAllStrip_"))
        compare(saved.count, 1)
    }

    function test_aLongListScrollsAndKeepsContentPositions() {
        var picker = hostWith(40).picker
        var view = grid(picker)
        view.contentY = 1000
        compare(picker.contentY, 1000)
        view.currentIndex = 20
        compare(picker.selectedItemY, 20 * 64, "a position in the content, not on screen")
    }

    function test_aWheelTurnReachesNothingBehind_data() {
        return [
            { tag: "an empty list", count: 0, at: [200, 100] },
            { tag: "a list that cannot scroll", count: 2, at: [200, 60] },
            { tag: "below the tiles", count: 2, at: [200, 200] }
        ]
    }

    function test_aWheelTurnReachesNothingBehind(data) {
        var host = hostWith(data.count)
        mouseWheel(host.picker, data.at[0], data.at[1], 0, -120)
        compare(host.wheelsBehind, 0)
    }

    function test_theStripsSpaceStaysFree_data() {
        return [
            { tag: "windows", os: "windows", strip: true, font: 11 },
            { tag: "linux", os: "linux", strip: true, font: 12 },
            { tag: "ios", os: "ios", strip: false, font: 12 },
            { tag: "winrt", os: "winrt", strip: false, font: 12 }
        ]
    }

    function test_theStripsSpaceStaysFree(data) {
        qmlTestHarness.usePlatform(data.os)
        var picker = hostWith(2).picker
        compare(shows(picker, "attachmentSaveAllStrip_"), data.strip)
        compare(grid(picker).mapToItem(picker, 0, 0).x, 38)
        compare(tile(picker, 0).baseFontSize, data.font)
        compare(part(picker, "attachmentSaveAll_").rotation, -90)
        compareColor(part(picker, "attachmentSaveAll_").color, "#4d9ade")
    }

    function test_theOptionsButtonReportsItsAttachment() {
        var picker = hostWith(3).picker
        var spy = createTemporaryObject(spyComponent, testCase,
                                        { target: picker, signalName: "displayOptionsMenuForAttachment" })
        mouseClick(part(tile(picker, 0), "attachmentOptions_"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "A1")
        compare(recorded(), [])
    }

    // ----------------------------------------------------------- the tiles

    function test_theLinkLabel_data() {
        var longLink = "https://example.org/" + new Array(3981).join("a")
        var longPath = "/home/" + new Array(3995).join("b")
        return [
            { tag: "host and path", url: "https://host/path", label: "host" },
            { tag: "host alone", url: "https://host", label: "host" },
            { tag: "a slash after the scheme", url: "https:///x", label: "/x" },
            { tag: "plain web link", url: "http://x.example/y", label: "x.example" },
            { tag: "eight characters", url: "http://a", label: "http://a" },
            { tag: "capitals", url: "HTTPS://Host/p", label: "HTTPS://Host/p" },
            { tag: "query and fragment", url: "https://h/p?q#f", label: "h" },
            { tag: "a query without a path", url: "https://h?q=/x", label: "h?q=" },
            { tag: "a file path", url: "/home/user/a.pdf", label: "/home/user/a.pdf" },
            { tag: "a script link", url: "javascript:alert(1)", label: "javascript:alert(1)" },
            { tag: "markup", url: "<img src=\"http://127.0.0.1:1/p.png\"><b>x</b>",
              label: "<img src=\"http://127.0.0.1:1/p.png\"><b>x</b>" },
            { tag: "right-to-left override", url: "\u202Efdp.exe", label: "\u202Efdp.exe" },
            { tag: "4,000 characters", url: longLink, label: "example.org" },
            { tag: "a 4,000-character path", url: longPath, label: longPath, elided: true }
        ]
    }

    function test_theLinkLabel(data) {
        var tile = createItem(tileComponent, { url: data.url, attType: "<i>URL</i>" })
        var label = part(tile, "attachmentLink_")
        compare(label.text, data.label)
        compare(label.textFormat, Text.PlainText)
        compare(part(tile, "attachmentKind_").textFormat, Text.PlainText)
        compare(label.elide, Text.ElideMiddle)
        if (data.elided) {
            verify(waitForRendering(tile))
            verify(label.truncated)
        }
        tile.url = "https://other/"
        compare(label.text, data.label, "set once")
    }

    function test_theTilesSeparatorAndPointerAreas() {
        var picker = hostWith(3).picker
        compare([0, 1, 2].map(function(i) { return part(tile(picker, i), "attachmentSeparator_").visible }),
                [false, true, true])
        // Where the hidden "..." of the second tile would be.
        var second = tile(picker, 1)
        mouseClick(second, second.width - 10, 10)
        compare(grid(picker).currentIndex, 0)
        mouseDoubleClickSequence(tile(picker, 2), 20, 30)
        compare(grid(picker).currentIndex, 2, "the double click's first click makes it current")
        compare(recorded(), ["openExternalViewerForAttachment(A3)"])
    }

    function test_theTilesColours_data() {
        return [
            { tag: "light", dark: false, label: "black" },
            { tag: "dark", dark: true, label: "white" }
        ]
    }

    function test_theTilesColours(data) {
        var tile = createItem(tileComponent, { url: "a", darkBackgroundUIStyle: data.dark, readonly: false })
        compareColor(part(tile, "attachmentLink_").color, data.label)
        compareColor(part(tile, "attachmentKind_").color, data.label)
        verify(!part(tile, "attachmentOptions_").visible)
        tile.isCurrent = true
        compareColor(part(tile, "attachmentKind_").color, "white")
        var button = part(tile, "attachmentOptions_")
        compare([button.visible, button.width, button.height, button.x + button.width], [true, 48, 48, 279])
    }
}
