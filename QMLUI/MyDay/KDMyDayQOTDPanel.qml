import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The My Day greeting and quote of the day. The quote service is asked how
// many quotes it holds, then for the one whose index is stored; each quote
// shown stores the next index. It asks only while on screen: when it is
// made, every five minutes and when its scale changes; a request due while
// it is hidden waits for its next showing. Replies are outside input: a
// reply that is too long, no JSON object or lacks its values changes
// nothing, and quote and attribution are shown as plain text.
Item {
    id: qotdPanel

    property real pixelScaleFactor: 1.0
    property color baseColor: "transparent"
    property color textColor: "white"
    property bool _dayTimePeriode: false
    property bool showHeader: true
    property font welcomeFont
    property font qotdFont
    property font authorFont
    property int maxQuotes: 0
    property int minHeight: 48 * pixelScaleFactor
    property int platformFontAdjust: ({ osx: 0, windows: -1, android: 2, ios: 1, winrt: 1 })[kdPlatformOS] || 0
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
    property bool fetchPending: false
    readonly property int maxReplyLength: 65536
    readonly property int maxQuoteLength: 2000
    // Replies handled so far, answered or refused: what a test waits for.
    property int _repliesDone: 0
    // Requests under way, dropped unanswered when the panel goes.
    property var requests: []

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function initComponent() {
        var a = platformFontAdjust
        var s = pixelScaleFactor
        welcomeFont = KDTheme.thinFont(Math.floor((22 + a) * s))
        qotdFont = kdPlatformOS === "osx" ? KDTheme.thinFont(Math.floor((12 + a) * s))
                                          : KDTheme.lightFont(Math.floor((12 + a) * s))
        authorFont = Qt.font({ family: "Helvetica Neue", italic: true, pixelSize: Math.floor(11 * s) })
        loadWelcomeLabelBasedOnTime()
        getMaxQuotes()
    }

    function timeChanged() {
        loadWelcomeLabelBasedOnTime()
        getMaxQuotes()
    }

    function loadWelcomeLabelBasedOnTime() {
        var h = new Date(kdGlobalsHandler.currentDateTime()).getHours()
        welcomeLabel_.text = h > 17 ? qsTr("Good Evening!")
                           : h > 13 ? qsTr("Good Afternoon!")
                           : h > 10 ? qsTr("Welcome!")
                           : h > 5 ? qsTr("Good Morning!") : qsTr("Welcome!")
        _dayTimePeriode = h > 6 && h < 19
    }

    function serviceBase() {
        return String(kdGlobalsHandler.serviceAddress("quotes")).replace(/\/+$/, "")
    }

    // Calls done(text) for a whole reply of status 200; a request to an
    // address that is neither https nor this machine's loopback is not made.
    function fetch(path, done) {
        var address = serviceBase() + path
        if (!kdGlobalsHandler.isSafeToSend(address)) {
            trace("KDMyDayQOTDPanel refused to fetch " + address)
            return
        }
        var request = new XMLHttpRequest()
        requests.push(request)
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            requests.splice(requests.indexOf(request), 1)
            if (request.status === 200)
                done(request.responseText)
            else
                trace("KDMyDayQOTDPanel " + path + " " + request.status + " " + request.statusText)
            ++_repliesDone
        }
        request.open("GET", address)
        request.send()
    }

    function getMaxQuotes() {
        if (!onScreen) {
            fetchPending = true
            return
        }
        fetchPending = false
        fetch("/maxquote", getMaxQuotesReply)
    }

    // The reply as an object, or null when it is none.
    function parsedReply(json) {
        if (typeof json !== "string" || json.length > maxReplyLength)
            return null
        trace("KDMyDayQOTDPanel reply " + json)
        try {
            var reply = JSON.parse(json)
            return reply !== null && typeof reply === "object" && !Array.isArray(reply) ? reply : null
        } catch (error) {
            return null
        }
    }

    function getMaxQuotesReply(json) {
        var reply = parsedReply(json)
        if (!reply)
            return
        var count = reply.quotes
        if (typeof count !== "number" || Math.floor(count) !== count || count < 0 || count > 2147483647)
            return
        maxQuotes = count
        var index = QtMyDayHandler.lastQOTDIndex()
        if (index >= maxQuotes || index < 0)
            index = 0
        getNextQuote(index)
    }

    function getNextQuote(lastQOTDIndex) {
        fetch("/nextquote/" + lastQOTDIndex, function(json) {
            if (getNextQuoteReply(json))
                QtMyDayHandler.setLastQOTDIndex(lastQOTDIndex + 1)
        })
    }

    // Whether the reply held a quote; only then are the labels replaced.
    function getNextQuoteReply(json) {
        var reply = parsedReply(json)
        if (!reply || typeof reply.quote !== "string")
            return false
        var label = typeof reply.label === "string" ? reply.label : ""
        quoteLabel_.text = reply.quote.slice(0, maxQuoteLength)
        authorLabel_.text = label === "" ? "" : "- " + label.slice(0, maxQuoteLength)
        return true
    }

    implicitHeight: Math.max(minHeight, 4 * pixelScaleFactor + quoteLabel_.implicitHeight + authorLabel_.implicitHeight
                                        + (showHeader ? welcomeLabel_.implicitHeight : 0))

    Component.onCompleted: initComponent()
    Component.onDestruction: {
        requests.forEach(function(request) {
            request.onreadystatechange = function() {}
            request.abort()
        })
        requests = []
    }
    onPixelScaleFactorChanged: initComponent()
    onOnScreenChanged: {
        if (qotdPanel && onScreen && fetchPending)
            getMaxQuotes()
    }

    Timer {
        objectName: "quoteTimer_"
        interval: 300000
        repeat: true
        running: qotdPanel.onScreen
        onTriggered: qotdPanel.timeChanged()
    }

    Rectangle {
        id: backgroundFiller_
        anchors.fill: qotdPanel
        color: qotdPanel.baseColor
    }

    Text {
        id: welcomeLabel_
        objectName: "welcomeLabel_"
        anchors.left: qotdPanel.left
        anchors.top: qotdPanel.top
        anchors.right: qotdPanel.right
        height: implicitHeight
        text: qsTr("Welcome!")
        color: qotdPanel.textColor
        font: qotdPanel.welcomeFont
        renderType: qotdPanel._globalFontRenderType
        visible: qotdPanel.showHeader
    }

    Text {
        id: quoteLabel_
        objectName: "quoteLabel_"
        anchors.left: qotdPanel.left
        anchors.right: qotdPanel.right
        anchors.bottom: qotdPanel.bottom
        anchors.bottomMargin: 12 * qotdPanel.pixelScaleFactor
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        horizontalAlignment: Text.AlignLeft
        color: qotdPanel.textColor
        font: qotdPanel.qotdFont
        renderType: qotdPanel._globalFontRenderType
    }

    Text {
        id: authorLabel_
        objectName: "authorLabel_"
        readonly property real oneLineMargin: quoteLabel_.width - quoteLabel_.implicitWidth
                                              - 12 * qotdPanel.pixelScaleFactor
        anchors.left: qotdPanel.left
        anchors.right: qotdPanel.right
        anchors.bottom: qotdPanel.bottom
        anchors.rightMargin: quoteLabel_.lineCount === 1 && oneLineMargin > 0 ? oneLineMargin : 0
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        color: qotdPanel.textColor
        font: qotdPanel.authorFont
        renderType: qotdPanel._globalFontRenderType
    }
}
