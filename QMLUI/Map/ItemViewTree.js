.pragma library

// What a list row works out from its own values, shared by every row: font
// sizes, heights, the drag permission and the look of the row's style.

var recentlyCompletedUID = "INTERNAL RECENTLY COMPLETED"
var groupingHeaderUID = "INTERNAL GROUPING HEADER"

// Size factors by platform name; any other name takes "other".
var fontFactors = {
    layout: { winrt: 15, windows: 13, osx: 14, ios: 15, android: 15, other: 13 },
    preview: { winrt: 9, windows: 10, osx: 11, ios: 12, android: 12, other: 11 },
    button: { winrt: 12, windows: 12, osx: 12, ios: 15, android: 15, other: 12 },
    time: { winrt: 9, windows: 9, osx: 10, ios: 9, android: 9, other: 9 },
    duration: { winrt: 9, windows: 9, osx: 10, ios: 9, android: 9, other: 9 }
}

function fontFactor(kind, os) {
    var factors = fontFactors[kind]
    return factors.hasOwnProperty(os) ? factors[os] : factors.other
}

function isTouchPlatform(os) {
    return os === "android" || os === "ios"
}

function platformHeightAdjust(os, scale) {
    if (os === "windows")
        return 5 * scale
    return os === "winrt" ? 4 * scale : 0
}

// The title line's height: single-line rows are lower.
function baseHeight(previewLines, os, scale) {
    if (previewLines < 0)
        return (isTouchPlatform(os) ? 42 : 38) * scale
    return (isTouchPlatform(os) ? 48 : 44) * scale
}

// Only task rows of the list itself move; the list's own rows never do.
function isDragable(readOnly, uid, type) {
    if (readOnly || uid === recentlyCompletedUID || uid.indexOf("INTERNAL") === 0)
        return false
    return type === ""
}

// The look updateNodeLayout gives a row. Colours are names, or one of the
// words "tint" (the colour label's background), "bar" (its bar colour),
// "special" (the header background) and "important" (the theme's colour of
// an important task), which the row resolves. Missing entries stay as they
// are.
function nodeLook(row) {
    var look = {}
    var header = row.type !== ""
    var completedHeader = row.uid === recentlyCompletedUID
    var groupingHeader = row.uid === groupingHeaderUID
    var light = row.textColorStyle === 0
    look.labelColor = light ? "white" : "black"
    look.indicatorColor = light ? "White" : ""

    if (row.colorMarkerStyle === 0) {
        look.markerVisible = false
        look.markerColor = "transparent"
        look.frameColor = row.colorIndex > 0 ? "tint" : "white"
    } else {
        look.markerVisible = row.colorIndex > 0
        look.frameColor = "white"
        if (row.colorIndex > 0)
            look.markerColor = "bar"
    }

    if (row.nodeStyle === 0 || row.nodeStyle === 2) {
        look.backgroundRadius = row.nodeStyle === 0 ? 3 * row.scale : 0
        look.layoutBorderWidth = 0
        if (header && completedHeader) {
            look.frameColor = "transparent"
            look.labelColor = "white"
        } else if (header) {
            look.frameColor = groupingHeader ? "transparent" : "special"
            look.labelColor = "white"
            look.indicatorColor = "White"
            look.displayProjectLabelIcon = true
            if (groupingHeader && row.nodeStyle === 2)
                look.backgroundRadius = 3 * row.scale
        }
    } else if (row.nodeStyle === 1) {
        look.backgroundRadius = 0
        look.layoutBorderWidth = 0
        look.clearBackgrounds = true
        if (row.colorMarkerStyle === 1)
            look.frameColor = "transparent"
        if (header && completedHeader) {
            look.frameColor = "transparent"
        } else if (header && groupingHeader) {
            look.backgroundRadius = 3
            look.frameColor = "transparent"
            look.labelColor = "black"
            look.indicatorColor = ""
            look.displayProjectLabelIcon = true
        } else if (header) {
            look.labelColor = "important"
            look.displayProjectLabelIcon = false
            look.displayBottomLine = true
        }
    }

    if (row.deleted) {
        look.indicatorColor = ""
        look.frameColor = "#80ff0000"
    }
    return look
}

// A header's run status picture: none below 1, and the empty path for a
// code the row has no picture for.
function runStatusPicture(runstatus, hidpi) {
    var names = { 1: "RunStatusPause10px", 2: "RunStatusStop10px", 3: "RunStatusCompleted10px" }
    return names[runstatus] ? "qrc:/Elements/png/" + names[runstatus] + hidpi + ".png" : ""
}

// The repeat picture of a kind 0 to 3; undefined for any other, which
// keeps the picture shown.
function repeatPicture(kind, hidpi) {
    var names = ["", "PreviewRepeatInstanceButtonBlue16px", "PreviewRepeatTButtonBlue16px",
                 "PreviewRepeatButtonBlue16px"]
    if (kind < 0 || kind > 3 || kind !== Math.floor(kind))
        return undefined
    return names[kind] === "" ? "" : "qrc:/Elements/png/" + names[kind] + hidpi + ".png"
}
