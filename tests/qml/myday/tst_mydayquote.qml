import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day quote panel against a TLS stand-in of the quote service: the
// index it asks for and stores, the greeting through the day, hostile
// replies that must change nothing or show as literal text, an address
// that is neither https nor loopback, and a hidden window asking nothing.
DocumentTestCase {
    id: testCase
    name: "MyDayQuote"
    width: 900
    height: 600

    readonly property string goodQuote: '{"quote": "Be kind.", "label": "Ann"}'

    Component {
        id: panelComponent
        KDMyDayQOTDPanel { width: 600 }
    }

    Component {
        id: hiddenWindowComponent
        Window {
            property alias overlay: hostedOverlay
            width: 1200
            height: 700
            visible: false
            KDMyDayOverlay {
                id: hostedOverlay
                anchors.fill: parent
            }
        }
    }

    function init() {
        resetHarness()
        myDay.reset()
        verify(myDay.startQuoteService())
    }

    function cleanup() {
        myDay.reset()
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
    }

    function serve(count, quote, index) {
        myDay.setQuoteReply("/maxquote", count.status || 200, count.body)
        myDay.setQuoteReply("/nextquote/" + index, quote.status || 200, quote.body)
    }

    // A panel whose first chain has ended after replies replies.
    function panelAfter(replies) {
        var panel = createItem(panelComponent)
        tryCompare(panel, "_repliesDone", replies)
        return panel
    }

    function test_indexAskedAndStored_data() {
        return [
            { tag: "within the list", stored: 3, count: 10, asked: 3, next: 4 },
            { tag: "at the count", stored: 10, count: 10, asked: 0, next: 1 },
            { tag: "above the count", stored: 12, count: 10, asked: 0, next: 1 },
            { tag: "no quotes", stored: 0, count: 0, asked: 0, next: 1 },
            { tag: "nothing stored", stored: undefined, count: 4, asked: 0, next: 1 }
        ]
    }

    function test_indexAskedAndStored(data) {
        if (data.stored !== undefined)
            myDay.setSetting("lastQOTDIndex", data.stored)
        serve({ body: '{"quotes": ' + data.count + '}' }, { body: goodQuote }, data.asked)
        var panel = panelAfter(2)
        compare(myDay.quoteRequests(), ["GET /maxquote", "GET /nextquote/" + data.asked])
        compare(part(panel, "quoteLabel_").text, "Be kind.")
        compare(part(panel, "authorLabel_").text, "- Ann")
        compare(panel.maxQuotes, data.count)
        compare(QtMyDayHandler.lastQOTDIndex(), data.next)
    }

    function test_greetingThroughTheDay_data() {
        return [
            { tag: "05:59", hour: 5, minute: 59, text: "Welcome!", day: false },
            { tag: "06:00", hour: 6, minute: 0, text: "Good Morning!", day: false },
            { tag: "07:00", hour: 7, minute: 0, text: "Good Morning!", day: true },
            { tag: "11:00", hour: 11, minute: 0, text: "Welcome!", day: true },
            { tag: "14:00", hour: 14, minute: 0, text: "Good Afternoon!", day: true },
            { tag: "17:59", hour: 17, minute: 59, text: "Good Afternoon!", day: true },
            { tag: "18:00", hour: 18, minute: 0, text: "Good Evening!", day: true },
            { tag: "19:00", hour: 19, minute: 0, text: "Good Evening!", day: false }
        ]
    }

    function test_greetingThroughTheDay(data) {
        qmlTestHarness.useTimeZone("Asia/Kolkata")
        Date.timeZoneUpdated()
        myDay.freezeClockAt(new Date(2026, 2, 10, data.hour, data.minute))
        var panel = panelAfter(1)
        compare(part(panel, "welcomeLabel_").text, data.text)
        compare(panel._dayTimePeriode, data.day)
    }

    // Each row spoils one reply of a good pair; labels and index stay, or
    // the text shows literally, and nothing else is asked for.
    function test_hostileReplies_data() {
        var huge = '{"quote": "' + new Array(1024 * 1024).join("a") + '", "label": "Ann"}'
        var markup = '<img src="https://127.0.0.1:1/x.png"><b>Bold</b> &amp; <a href="x">link</a>'
        var spoilt = [
            { tag: "count 500", count: { status: 500, body: '{"quotes": 5}' } },
            { tag: "quote 500", quote: { status: 500, body: goodQuote }, asked: true },
            { tag: "count truncated", count: { body: '{"quotes": 5' } },
            { tag: "count not JSON", count: { body: "five" } },
            { tag: "count an array", count: { body: "[5]" } },
            { tag: "count negative", count: { body: '{"quotes": -1}' } },
            { tag: "count huge", count: { body: '{"quotes": 1e300}' } },
            { tag: "count a text", count: { body: '{"quotes": "5"}' } },
            { tag: "count a fraction", count: { body: '{"quotes": 2.5}' } },
            { tag: "quote truncated", quote: { body: '{"quote": "Be' }, asked: true },
            { tag: "quote not JSON", quote: { body: "<html>Be kind.</html>" }, asked: true },
            { tag: "quote missing", quote: { body: '{"label": "Ann"}' }, asked: true },
            { tag: "quote not a text", quote: { body: '{"quote": 42, "label": "Ann"}' }, asked: true },
            { tag: "quote null", quote: { body: "null" }, asked: true },
            { tag: "quote of 1 MB", quote: { body: huge }, asked: true },
            { tag: "quote with markup", quote: { body: JSON.stringify({ quote: markup, label: "<i>Ann</i>" }) },
              asked: true, shown: markup, author: "- <i>Ann</i>" }
        ]
        return spoilt
    }

    function test_hostileReplies(data) {
        myDay.setSetting("lastQOTDIndex", 2)
        serve(data.count || { body: '{"quotes": 5}' }, data.quote || { body: goodQuote }, 2)
        var panel = panelAfter(data.asked ? 2 : 1)
        compare(myDay.quoteRequests(), data.asked ? ["GET /maxquote", "GET /nextquote/2"] : ["GET /maxquote"])
        compare(part(panel, "quoteLabel_").text, data.shown || "")
        compare(part(panel, "authorLabel_").text, data.author || "")
        compare(part(panel, "quoteLabel_").textFormat, Text.PlainText)
        compare(part(panel, "authorLabel_").textFormat, Text.PlainText)
        compare(QtMyDayHandler.lastQOTDIndex(), data.shown ? 3 : 2)
    }

    function test_anAddressNeitherHttpsNorLoopbackIsNeverAsked_data() {
        return [{ tag: "plain http elsewhere", address: "http://192.0.2.7:8080" },
                { tag: "another scheme", address: "ftp://127.0.0.1" },
                { tag: "no host", address: "http://" }]
    }

    function test_anAddressNeitherHttpsNorLoopbackIsNeverAsked(data) {
        myDay.setSetting("services/quotes", data.address)
        qmlTestHarness.traceDocuments(true)
        var panel = createItem(panelComponent)
        var refused = qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("KDMyDayQOTDPanel refused to fetch") === 0
        })
        qmlTestHarness.traceDocuments(false)
        compare(refused.length, 1)
        compare(panel._repliesDone, 0)
    }

    function test_aHiddenWindowAsksNothing() {
        serve({ body: '{"quotes": 5}' }, { body: goodQuote }, 0)
        var host = createTemporaryObject(hiddenWindowComponent, testCase)
        var panel = part(host.overlay, "qotdPanel_")
        compare(panel.fetchPending, true)
        compare(part(panel, "quoteTimer_").running, false)
        compare(myDay.quoteRequests(), [])

        host.visible = true
        tryCompare(panel, "_repliesDone", 2)
        compare(myDay.quoteRequests(), ["GET /maxquote", "GET /nextquote/0"])
        compare(part(panel, "quoteLabel_").text, "Be kind.")
        compare(part(panel, "quoteTimer_").running, true)
        host.visible = false
        compare(part(panel, "quoteTimer_").running, false)
    }
}
