// The sign-in of the Google sign-in view: the consent address, the reading
// of the addresses the web view visits, the code exchange and the renewal.
// The registration, the endpoints, the redirect and this sign-in's random
// state and PKCE verifier are the host's (setUp); nothing secret is written
// here. Plain script without imports, so it also runs in a bare engine.

var kTasksScope = "https://www.googleapis.com/auth/tasks"
// Addresses and replies longer than these are not read.
var kMaxAddress = 16384
var kMaxReply = 65536
var kMaxToken = 4096

var view = null
var signIn = ({})
var client_id = ""
var redirect_uri = ""

// target: the view (accessToken, trace(line), keepRefreshToken(token));
// given: clientId, clientSecret, authorize, token, redirect, state,
// verifier and challenge.
function setUp(target, given) {
    view = target
    signIn = given
    client_id = textOf(given.clientId)
    redirect_uri = textOf(given.redirect)
}

function textOf(value) {
    return typeof value === "string" ? value : ""
}

// application/x-www-form-urlencoded, in the order given.
function encodeForm(fields) {
    return fields.map(function(field) {
        return encodeURIComponent(field[0]) + "=" + encodeURIComponent(field[1])
    }).join("&")
}

function authorizationLink() {
    if (textOf(signIn.authorize) === "" || client_id === "" || redirect_uri === "")
        return ""
    return signIn.authorize + "?" + encodeForm([["client_id", client_id],
                                                ["redirect_uri", redirect_uri],
                                                ["response_type", "code"],
                                                ["scope", kTasksScope],
                                                ["state", textOf(signIn.state)],
                                                ["code_challenge", textOf(signIn.challenge)],
                                                ["code_challenge_method", "S256"],
                                                ["access_type", "offline"],
                                                ["approval_prompt", "force"]])
}

// The address without its query and fragment and without a closing "/":
// the browser writes an empty path as "/".
function placeOf(text) {
    var end = text.search(/[?#]/)
    var place = end < 0 ? text : text.substring(0, end)
    return place.replace(/\/$/, "")
}

// Only the redirect itself, on its scheme, host, port and path.
function isRedirect(text) {
    return redirect_uri !== "" && placeOf(String(text)) === placeOf(redirect_uri)
}

// Everything after the first "?" (the whole text without one) up to the
// fragment, split at every "&" and each piece at every "=": the second part
// of "access_token", "code" and "state" is kept, a later piece winning.
// Values are decoded once; a value that does not decode is dropped.
function splitRedirect(text) {
    var found = { accessToken: "", code: "", state: "" }
    var start = text.indexOf("?")
    var query = start < 0 ? text : text.substring(start + 1)
    var fragment = query.indexOf("#")
    if (fragment >= 0)
        query = query.substring(0, fragment)
    var names = { access_token: "accessToken", code: "code", state: "state" }
    query.split("&").forEach(function(piece) {
        var parts = piece.split("=")
        var name = names.hasOwnProperty(parts[0]) ? names[parts[0]] : ""
        if (name === "" || parts.length < 2)
            return
        try {
            found[name] = decodeURIComponent(parts[1])
        } catch (error) {
            found[name] = ""
        }
    })
    return found
}

function urlChanged(url) {
    view.trace("urlChanged!!!")
    var text = String(url)
    if (text.length > kMaxAddress || !isRedirect(text))
        return
    var found = splitRedirect(text)
    // Only this sign-in's own return: an address made elsewhere carries
    // another state or none.
    if (textOf(signIn.state) === "" || found.state !== signIn.state)
        return
    if (found.accessToken !== "" && found.accessToken.length <= kMaxToken)
        view.accessToken = found.accessToken
    if (found.code !== "" && found.code.length <= kMaxToken)
        requestPermanentToken(found.code)
}

// The access and refresh tokens of a token reply; null for any reply that
// is not a JSON object of status 200.
function tokensOfReply(status, text) {
    if (status !== 200 || typeof text !== "string" || text.length > kMaxReply)
        return null
    var reply
    try {
        reply = JSON.parse(text)
    } catch (error) {
        return null
    }
    if (reply === null || typeof reply !== "object" || Array.isArray(reply))
        return null
    var tokenOf = function(value) {
        return typeof value === "string" && value.length <= kMaxToken ? value : ""
    }
    return { accessToken: tokenOf(reply.access_token), refreshToken: tokenOf(reply.refresh_token) }
}

function exchangeBody(code) {
    return encodeForm([["client_id", client_id],
                       ["redirect_uri", redirect_uri],
                       ["client_secret", textOf(signIn.clientSecret)],
                       ["grant_type", "authorization_code"],
                       ["code", code],
                       ["code_verifier", textOf(signIn.verifier)]])
}

function renewalBody(refresh_token) {
    return encodeForm([["client_id", client_id],
                       ["client_secret", textOf(signIn.clientSecret)],
                       ["grant_type", "refresh_token"],
                       ["refresh_token", refresh_token]])
}

function requestPermanentToken(code) {
    post(exchangeBody(code), function(tokens) {
        if (tokens.accessToken !== "")
            view.accessToken = tokens.accessToken
        if (tokens.refreshToken !== "")
            view.keepRefreshToken(tokens.refreshToken)
    })
}

function refreshAccessToken(refresh_token) {
    view.trace("called refreshAccessToken")
    if (textOf(refresh_token) === "")
        return
    post(renewalBody(refresh_token), function(tokens) {
        if (tokens.accessToken !== "")
            view.accessToken = tokens.accessToken
    })
}

// One request of its own to the token service; done gets the tokens of a
// good reply only.
function post(body, done) {
    if (textOf(signIn.token) === "")
        return
    var request = new XMLHttpRequest()
    request.onreadystatechange = function() {
        view.trace("req.readyState " + request.readyState)
        if (request.readyState !== XMLHttpRequest.DONE)
            return
        var tokens = tokensOfReply(request.status, request.responseText)
        if (tokens !== null)
            done(tokens)
    }
    request.open("POST", signIn.token)
    request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded")
    request.send(body)
}
