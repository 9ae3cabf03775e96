import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"
import "qrc:/QMLUI/Google/google_oauth.js" as OAuth

// The Google sign-in view and its script without Google: the script's
// consent address, its reading of visited addresses and its token replies
// against a stand-in token service on 127.0.0.1, with a view of its own;
// then the view's strip, insets, focus flag and token signal.
DocumentTestCase {
    id: testCase
    name: "GoogleImport"
    width: 640
    height: 600

    Component { id: view; AIGoogleImport { width: 600; height: 560 } }

    QtObject {
        id: scriptView
        property string accessToken: ""
        property var kept: []
        property var lines: []
        function trace(line) { lines.push(line) }
        function keepRefreshToken(token) { kept.push(token) }
    }

    readonly property string redirect: "http://127.0.0.1:47613"
    readonly property string state: "St4te-_x"

    function setUpScript(changes) {
        var given = { clientId: "id&1 2", clientSecret: "se/cr=t", authorize: "https://accounts.test/o/oauth2/auth",
                      token: qmlStandInService.baseUrl + "/o/oauth2/token", redirect: redirect, state: state,
                      verifier: "v".repeat(64), challenge: "Ch-all_enge" }
        for (var name in changes || {})
            given[name] = changes[name]
        scriptView.accessToken = ""
        scriptView.kept = []
        scriptView.lines = []
        OAuth.setUp(scriptView, given)
    }

    function init() {
        qmlStandInService.serveAs("googleToken", "/o/oauth2/token")
        qmlStandInService.answer(200, "")
        qmlStandInService.clear()
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "")
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        qmlTestHarness.setContextProperty("qtPickerShowHandle", false)
        qmlTestHarness.setContextProperty("qtPickerDirection", 3)
        qmlTestHarness.useLanguage("")
    }

    function queryOf(address) {
        var items = {}
        address.substring(address.indexOf("?") + 1).split("&").forEach(function(piece) {
            var parts = piece.split("=")
            compare(parts.length, 2, "a raw = in " + piece)
            items[decodeURIComponent(parts[0])] = decodeURIComponent(parts[1])
        })
        return items
    }

    function started() {
        return scriptView.lines.filter(function(line) { return line === "req.readyState 1" }).length
    }

    function test_theConsentAddressIsEncodedWithTheTasksScopeOnly() {
        setUpScript()
        var link = OAuth.authorizationLink()
        verify(link.indexOf("https://accounts.test/o/oauth2/auth?") === 0, link)
        verify(link.indexOf("client_id=id%261%202&") > 0, link)
        compare(queryOf(link), { client_id: "id&1 2", redirect_uri: redirect, response_type: "code",
                                 scope: "https://www.googleapis.com/auth/tasks", state: state,
                                 code_challenge: "Ch-all_enge", code_challenge_method: "S256",
                                 access_type: "offline", approval_prompt: "force" })
        // Without a registration there is nothing to sign in to.
        setUpScript({ clientId: "" })
        compare(OAuth.authorizationLink(), "")
    }

    function test_anAddressStartsAnExchangeOnlyFromTheRedirectWithItsState_data() {
        var own = "http://127.0.0.1:47613/?"
        return [
            { tag: "code and state", url: own + "code=4%2F0A%2Bc&state=" + state, code: "4/0A+c" },
            { tag: "no slash before the query", url: "http://127.0.0.1:47613?state=" + state + "&code=X", code: "X" },
            { tag: "wrong state", url: own + "code=X&state=other", code: "" },
            { tag: "no state", url: own + "code=X", code: "" },
            { tag: "state twice, the later wins", url: own + "state=" + state + "&code=X&state=b", code: "" },
            { tag: "another port", url: "http://127.0.0.1:47614/?code=X&state=" + state, code: "" },
            { tag: "another host", url: "http://localhost:47613/?code=X&state=" + state, code: "" },
            { tag: "another scheme", url: "https://127.0.0.1:47613/?code=X&state=" + state, code: "" },
            { tag: "another path", url: "http://127.0.0.1:47613/x?code=X&state=" + state, code: "" },
            { tag: "the redirect inside another address",
              url: "https://evil.test/?r=http://127.0.0.1:47613&code=X&state=" + state, code: "" },
            { tag: "empty code", url: own + "code=&state=" + state, code: "" },
            { tag: "a second = ends the value", url: own + "code=A=B&state=" + state, code: "A" },
            { tag: "the later code wins", url: own + "code=A&code=B&state=" + state, code: "B" },
            { tag: "encoded &, # and newline", url: own + "code=a%26b%23c%0Ad&state=" + state, code: "a&b#c\nd" },
            { tag: "a fragment is not the query", url: own + "state=" + state + "#code=X", code: "" },
            { tag: "a code that does not decode", url: own + "code=%E0%A4%A&state=" + state, code: "" },
            { tag: "the consent address", url: "", code: "" }
        ]
    }

    function test_anAddressStartsAnExchangeOnlyFromTheRedirectWithItsState(data) {
        setUpScript()
        OAuth.urlChanged(data.url === "" ? OAuth.authorizationLink() : data.url)
        compare(started(), data.code === "" ? 0 : 1)
        if (data.code === "")
            return
        compare(OAuth.splitRedirect(data.url).code, data.code)
        // Each value encoded: the body splits into its six fields and
        // gives the code back whole.
        var body = OAuth.exchangeBody(data.code)
        var fields = queryOf("?" + body)
        compare(Object.keys(fields).length, 6)
        compare(fields.code, data.code)
        compare(fields.code_verifier, "v".repeat(64))
        compare(fields.client_secret, "se/cr=t")
        tryVerify(function() { return qmlStandInService.requests().length > 0 })
        compare(qmlStandInService.requests(), ["POST /o/oauth2/token"])
    }

    function test_twoReturnsStartTwoExchanges() {
        setUpScript()
        OAuth.urlChanged(redirect + "/?code=A&state=" + state)
        OAuth.urlChanged(redirect + "/?code=B&state=" + state)
        compare(started(), 2)
        tryVerify(function() { return qmlStandInService.requests().length === 2 })
    }

    function test_aTokenReplySetsTheTokenAndKeepsTheRefreshToken_data() {
        var good = JSON.stringify({ access_token: "ya29.a", refresh_token: "1//r", expires_in: 3599 })
        return [
            { tag: "good", status: 200, body: good, token: "ya29.a", kept: ["1//r"] },
            { tag: "no refresh token", status: 200, body: JSON.stringify({ access_token: "ya29.b" }), token: "ya29.b",
              kept: [] },
            { tag: "status 500", status: 500, body: good, token: "", kept: [] },
            { tag: "status 400", status: 400, body: good, token: "", kept: [] },
            { tag: "not JSON", status: 200, body: "<html>", token: "", kept: [] },
            { tag: "an array", status: 200, body: "[1]", token: "", kept: [] },
            { tag: "a number for the token", status: 200, body: "{\"access_token\": 5}", token: "", kept: [] }
        ]
    }

    function test_aTokenReplySetsTheTokenAndKeepsTheRefreshToken(data) {
        qmlStandInService.answer(data.status, data.body)
        setUpScript()
        OAuth.urlChanged(redirect + "/?code=X&state=" + state)
        tryVerify(function() { return scriptView.lines.indexOf("req.readyState 4") >= 0 })
        compare(scriptView.accessToken, data.token)
        compare(scriptView.kept, data.kept)
    }

    function test_renewalSendsTheRefreshTokenEncodedAndKeepsIt() {
        qmlStandInService.answer(200, JSON.stringify({ access_token: "ya29.new", refresh_token: "1//other" }))
        setUpScript()
        var fields = queryOf("?" + OAuth.renewalBody("1//a&b=c"))
        compare(fields, { client_id: "id&1 2", client_secret: "se/cr=t", grant_type: "refresh_token",
                          refresh_token: "1//a&b=c" })
        OAuth.refreshAccessToken("1//a&b=c")
        tryCompare(scriptView, "accessToken", "ya29.new")
        compare(scriptView.kept, [])
    }

    function test_aTokenServiceOfAnotherOriginGetsNothing() {
        // The engine lets through only the token service of the settings.
        qmlStandInService.answer(200, JSON.stringify({ access_token: "ya29.a" }))
        setUpScript({ token: qmlStandInService.baseUrl.replace("127.0.0.1", "localhost") + "/o/oauth2/token" })
        OAuth.urlChanged(redirect + "/?code=X&state=" + state)
        tryVerify(function() { return scriptView.lines.indexOf("req.readyState 4") >= 0 })
        compare(scriptView.accessToken, "")
        compare(qmlStandInService.requests(), [])
    }

    function test_theAlertStripShowsTheMessageAsPlainText() {
        var made = createRendered(view)
        var strip = part(made, "inputAlertRect")
        verify(!strip.visible)
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "<b>Wrong</b> & more")
        verify(strip.visible)
        compare(strip.text, "<b>Wrong</b> & more")
        compare(part(made, "inputAlertRectText").textFormat, Text.PlainText)
        compare(strip.width, part(made, "inputAlertRectText").paintedWidth + 10)
        var frame = part(made, "selectionRect")
        compare(strip.mapToItem(frame, strip.width, strip.height).y, frame.height - 130)
        compare(strip.mapToItem(frame, strip.width, 0).x, frame.width - 9)
        qmlTestHarness.setContextProperty("qtBaseLoginMessage", "")
        verify(!strip.visible)
    }

    function test_theContentLeavesRoomForThePointer_data() {
        var rows = []
        ;[false, true].forEach(function(handle) {
            for (var direction = 0; direction <= 5; ++direction) {
                var margins = [0, 0, 0, 0]
                if (handle && direction >= 1 && direction <= 4)
                    margins[direction - 1] = direction <= 2 ? 8 : 16
                rows.push({ tag: (handle ? "pointer " : "no pointer ") + direction, handle: handle,
                            direction: direction, margins: margins })
            }
        })
        return rows
    }

    function test_theContentLeavesRoomForThePointer(data) {
        qmlTestHarness.setContextProperty("qtPickerShowHandle", data.handle)
        qmlTestHarness.setContextProperty("qtPickerDirection", data.direction)
        var made = createRendered(view)
        var content = part(made, "popOverContent")
        compare([content.y, made.height - content.y - content.height, content.x,
                 made.width - content.x - content.width], data.margins)
        compareColor(part(made, "popOverItem").color, "white")
    }

    function test_losingTheFocusHides() {
        var made = createRendered(view)
        QtHandler.clear()
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "1")
        compare(QtHandler.callNames(), [])
        qmlTestHarness.setContextProperty("qtWindowGotFocus", "0")
        compare(QtHandler.callNames(), ["hide"])
    }

    function test_aNewTokenSignalsLoginDoneOnce() {
        var made = createRendered(view)
        var done = signalSpy.createObject(made, { target: made, signalName: "loginDone" })
        verify(!made.authorized)
        made.accessToken = "ya29.a"
        compare(done.count, 1)
        verify(made.authorized)
        made.accessToken = "ya29.a"
        compare(done.count, 1)
        made.accessToken = ""
        compare(done.count, 1)
        verify(!made.authorized)
        made.accessToken = "ya29.b"
        compare(done.count, 2)
    }

    function test_theTraceCarriesNoAddressOrToken() {
        qmlTestHarness.traceDocuments(true)
        qmlStandInService.answer(200, JSON.stringify({ access_token: "ya29.secret", refresh_token: "1//secret" }))
        var made = createRendered(view)
        made.refreshAccessToken("1//secret")
        tryCompare(made, "accessToken", "ya29.secret")
        var lines = qmlTestHarness.traceLines()
        qmlTestHarness.traceDocuments(false)
        verify(lines.indexOf("called refreshAccessToken") >= 0, lines.join("\n"))
        compare(lines.filter(function(line) { return /secret|http|127\.0/.test(line) }), [])
    }

    function test_theTitleByLanguage_data() {
        return [
            { tag: "English", language: "", title: "GOOGLE TASKS IMPORT" },
            { tag: "German", language: "de", title: "GOOGLE-TASKS-IMPORT" },
            { tag: "French", language: "fr", title: "IMPORTATION GOOGLE TASKS" }
        ]
    }

    function test_theTitleByLanguage(data) {
        if (data.language !== "")
            verify(qmlTestHarness.useLanguage(data.language))
        var made = createRendered(view)
        compare(part(made, "titleBarText").text, data.title)
    }

    Component { id: signalSpy; SignalSpy {} }
}
