import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The three dialogs drawn inside a touch window, each in a small host: the
// panel's look and size on every platform at two scales, the top-margin
// rule, the buttons for each set of labels, the answers of buttons and
// keys, the blocking of the window below, the rating's stars and store
// mode, and the German and French default labels.
DocumentTestCase {
    id: testCase
    name: "InplaceDialogs"
    width: 1000
    height: 1000

    Component { id: messageDialog; KDDialogInplace {} }
    Component { id: inputDialog; KDTextInputDialogInplace {} }
    Component { id: ratingDialog; KDRatingInputDialogInplace {} }

    // What the window below the dialog hears of the pointer.
    Component {
        id: windowBelow
        Flickable {
            id: below
            property var heard: []
            anchors.fill: parent
            contentHeight: 5000
            MouseArea {
                anchors.fill: parent
                onPressed: below.heard = below.heard.concat(["pressed"])
                onClicked: below.heard = below.heard.concat(["clicked"])
                onWheel: {
                    below.heard = below.heard.concat(["wheel"])
                    wheel.accepted = false
                }
            }
        }
    }

    readonly property var kinds: [
        { name: "message", component: messageDialog },
        { name: "input", component: inputDialog },
        { name: "rating", component: ratingDialog }
    ]
    readonly property var buttonNames: ["infoButton", "cancelButton", "confirmButton"]

    // Per platform, at scale 1: panel colour and radius; the message
    // dialog's button height, the others' own; the bar; the extra height
    // below the parts; the content area's margin.
    readonly property var platforms: [
        { os: "ios", colour: "#f8f8f8", radius: 13, buttons: 43, ownButtons: 43, bar: 43, extra: 8, margin: 0 },
        { os: "android", colour: "white", radius: 0, buttons: 48, ownButtons: 48, bar: 48, extra: 16, margin: 8 },
        { os: "winrt", colour: "white", radius: 0, buttons: 34, ownButtons: 30, bar: 34, extra: 32, margin: 8 },
        { os: "windows", colour: "transparent", radius: 0, buttons: 26, ownButtons: 26, bar: 36, extra: 16, margin: 8 },
        { os: "osx", colour: "transparent", radius: 0, buttons: 26, ownButtons: 26, bar: 36, extra: 16, margin: 8 },
        { os: "linux", colour: "transparent", radius: 0, buttons: 26, ownButtons: 26, bar: 36, extra: 16, margin: 8 }
    ]

    function init() {
        resetHarness()
        QtHandler.setRatingForkOnAppStore(false)
        QtHandler.setRatingForkOnAppStoreFor([])
        QtHandler.setRatingLinkAppStore(false)
        qmlTestHarness.useLanguage("")
    }

    function create(component, properties) {
        var props = Object.assign({ width: testCase.width, height: testCase.height, wideDisplaySize: false },
                                  properties || {})
        var dialog = createTemporaryObject(component, testCase, props)
        verify(dialog !== null)
        return dialog
    }

    function show(component, properties) {
        var dialog = create(component, properties)
        dialog.open()
        verify(waitForRendering(dialog))
        return dialog
    }

    // The signals the dialog emits; the rating dialog's own handlers emit
    // the twins while their first signal is being emitted.
    function record(dialog) {
        var heard = []
        ;["accepted", "rejected", "help", "confirmButtonClicked", "cancelButtonClicked",
          "infoButtonClicked"].forEach(function(name) {
            if (dialog[name])
                dialog[name].connect(function() { heard.push(name) })
        })
        return heard
    }

    function kindRows(more) {
        var rows = []
        kinds.forEach(function(kind) {
            more(kind).forEach(function(row) {
                rows.push(Object.assign({ kind: kind }, row, { tag: kind.name + ", " + row.tag }))
            })
        })
        return rows
    }

    // --------------------------------------------------------------- geometry

    function test_panelOnEachPlatform_data() {
        return kindRows(function(kind) {
            var rows = []
            platforms.forEach(function(platform) {
                [1, 2].forEach(function(s) {
                    rows.push({ tag: platform.os + " @" + s, p: platform, s: s, wide: false })
                })
            })
            // The Windows Runtime panel keeps its width, wide or not.
            rows.push({ tag: "winrt wide @1", p: platforms[2], s: 1, wide: true })
            rows.push({ tag: "windows wide @1", p: platforms[3], s: 1, wide: true })
            return rows
        })
    }

    function test_panelOnEachPlatform(data) {
        qmlTestHarness.usePlatform(data.p.os)
        var s = data.s
        var dialog = show(data.kind.component, { pixelScaleFactor: s, height: 1000 * s, wideDisplaySize: data.wide,
                                                 text: "Title",
                                                 informativeText: "Some information.", cancelButtonLabel: "Cancel",
                                                 confirmButtonLabel: "OK" })
        var panel = part(dialog, "dialogContentFrame_")
        var width = data.p.os === "winrt" ? 480 : data.wide ? 460 : 320
        compare(panel.width, width * s)
        compareColor(panel.color, data.p.colour)
        compare(panel.radius, data.p.radius * s)
        var area = part(dialog, "dialogContentInnerFrame_")
        compare(area.x, data.p.margin * s)
        var bar = part(dialog, "buttonBar")
        compare(bar.height, data.p.bar * s)
        var ownHeight = data.kind.name === "message" ? data.p.buttons : data.p.ownButtons
        compare(part(dialog, "confirmButton").height, ownHeight * s)

        var title = part(dialog, "dialogTitleLabel")
        var below = 12 * s + data.p.extra * s + data.p.bar * s
        if (data.kind.name === "message")
            compare(panel.height, 12 * s + title.implicitHeight + 12 * s
                                  + part(dialog, "dialogInformationLabel").implicitHeight + below)
        else if (data.kind.name === "input")
            compare(panel.height, 12 * s + title.implicitHeight + 12 * s + part(dialog, "dialogInput").height
                                  + 12 * s + part(dialog, "dialogInformationLabel").implicitHeight + below)
        else
            compare(panel.height, (["ios", "android"].indexOf(data.p.os) >= 0 ? 420 : 324) * s)
        // The message panel stands in the middle; the others by the top-margin rule.
        if (data.kind.name === "message")
            compare(panel.y, (dialog.height - panel.height) / 2)
        else
            compare(panel.y, dialog.topMarginFor(dialog.height, panel.height, s))
        fuzzyCompare(panel.x, (dialog.width - panel.width) / 2, 0.5)
    }

    // An empty information text keeps its line and the insets around it;
    // a long one wraps and makes the panel taller.
    function test_panelHeightFollowsTheTexts_data() {
        return [{ tag: "message", component: messageDialog }, { tag: "input", component: inputDialog }]
    }

    function test_panelHeightFollowsTheTexts(data) {
        var dialog = show(data.component, { informativeText: "One line." })
        var panel = part(dialog, "dialogContentFrame_")
        var info = part(dialog, "dialogInformationLabel")
        var oneLine = panel.height
        dialog.informativeText = ""
        compare(panel.height, oneLine)
        var above = info.mapToItem(panel, 0, 0).y
        var previous = data.tag === "message" ? part(dialog, "dialogTitleLabel") : part(dialog, "dialogInput")
        compare(above, previous.mapToItem(panel, 0, previous.height).y + 12)
        dialog.informativeText = "A word or two. ".repeat(60)
        verify(info.lineCount > 3)
        compare(panel.height, oneLine + info.implicitHeight - info.implicitHeight / info.lineCount)
        dialog.text = "A very long title line ".repeat(20)
        compare(part(dialog, "dialogTitleLabel").lineCount, 1)
        verify(part(dialog, "dialogTitleLabel").truncated)
    }

    function test_ratingPanelHeightFollowsTheWindow_data() {
        return [
            { tag: "ios, tall", os: "ios", h: 1000, panel: 420 },
            { tag: "ios, middle", os: "ios", h: 700, panel: 360 },
            { tag: "android, low", os: "android", h: 600, panel: 310 },
            { tag: "windows, tall", os: "windows", h: 1000, panel: 324 },
            { tag: "winrt, low", os: "winrt", h: 600, panel: 324 }
        ]
    }

    function test_ratingPanelHeightFollowsTheWindow(data) {
        qmlTestHarness.usePlatform(data.os)
        var dialog = show(ratingDialog, { height: data.h * 2, pixelScaleFactor: 2 })
        compare(part(dialog, "dialogContentFrame_").height, data.panel * 2)
    }

    // Centred less a 320 strip at the bottom while the panel takes less
    // than half the window, and 42 from the top at least.
    function test_topMarginRule_data() {
        var rows = []
        ;[1, 2].forEach(function(s) {
            rows.push({ tag: "tall @" + s, s: s, h: 800, panel: 200, margin: 140 })
            rows.push({ tag: "just above 42 @" + s, s: s, h: 606, panel: 200, margin: 43 })
            rows.push({ tag: "at 42 @" + s, s: s, h: 604, panel: 200, margin: 42 })
            rows.push({ tag: "below 42 @" + s, s: s, h: 500, panel: 200, margin: 42 })
            rows.push({ tag: "half just above the panel @" + s, s: s, h: 402, panel: 200, margin: 42 })
            rows.push({ tag: "half at the panel @" + s, s: s, h: 400, panel: 200, margin: 42 })
            rows.push({ tag: "low @" + s, s: s, h: 350, panel: 200, margin: 42 })
            rows.push({ tag: "rating on the desktop, tall @" + s, s: s, h: 1000, panel: 324, margin: 178 })
            rows.push({ tag: "rating on the desktop, low @" + s, s: s, h: 600, panel: 324, margin: 42 })
        })
        return rows
    }

    function test_topMarginRule(data) {
        var s = data.s
        var dialog = create(inputDialog, { pixelScaleFactor: s })
        compare(dialog.topMarginFor(data.h * s, data.panel * s, s), data.margin * s)
    }

    function test_panelsStandByTheRule_data() {
        return [{ tag: "input, tall", component: inputDialog, h: 900 },
                { tag: "input, low", component: inputDialog, h: 300 },
                { tag: "rating, tall", component: ratingDialog, h: 1000, margin: 178 },
                { tag: "rating, low", component: ratingDialog, h: 600, margin: 42 }]
    }

    function test_panelsStandByTheRule(data) {
        qmlTestHarness.usePlatform("windows")
        var dialog = show(data.component, { height: data.h })
        var panel = part(dialog, "dialogContentFrame_")
        var expected = data.margin !== undefined ? data.margin
                                                 : Math.max(data.h / 2 > panel.height ? (data.h - 320 - panel.height) / 2 : 0, 42)
        compare(panel.y, expected)
        dialog.height = data.h + 200
        compare(panel.y, dialog.topMarginFor(data.h + 200, panel.height, 1))
    }

    // ---------------------------------------------------------------- buttons

    // Labels I(nfo), C(ancel), O(K); the radii of the shown buttons, left
    // and right; the two separators.
    function test_buttonsForTheirLabels_data() {
        var R = 13
        var sets = [
            { labels: "ICO", ios: [[R, 0], [0, 0], [0, R]], iosLines: [true, true], desktopLines: [true, false] },
            { labels: "CO", ios: [[R, 0], [0, R]], iosLines: [false, true], desktopLines: [false, false] },
            { labels: "IO", ios: [[R, 0], [0, R]], iosLines: [true, false], desktopLines: [true, false] },
            { labels: "IC", ios: [[R, 0], [0, R]], iosLines: [true, false], desktopLines: [true, false] },
            { labels: "O", ios: [[R, R]], iosLines: [false, false], desktopLines: [false, false] },
            { labels: "I", ios: [[R, R]], iosLines: [false, false], desktopLines: [false, false] },
            { labels: "", ios: [], iosLines: [false, false], desktopLines: [false, false] }
        ]
        var rows = []
        ;["message", "input"].forEach(function(kind) {
            sets.forEach(function(set) {
                ;["ios", "android", "winrt", "windows", "linux"].forEach(function(os) {
                    rows.push({ tag: [kind, "'" + set.labels + "'", os].join(", "), kind: kind, os: os, set: set })
                })
            })
        })
        return rows
    }

    function test_buttonsForTheirLabels(data) {
        qmlTestHarness.usePlatform(data.os)
        var labels = { I: "Info", C: "Cancel", O: "OK" }
        var letters = ["I", "C", "O"]
        var dialog = show(data.kind === "message" ? messageDialog : inputDialog, {
            infoButtonLabel: data.set.labels.indexOf("I") >= 0 ? labels.I : "",
            cancelButtonLabel: data.set.labels.indexOf("C") >= 0 ? labels.C : "",
            confirmButtonLabel: data.set.labels.indexOf("O") >= 0 ? labels.O : "" })
        var bar = part(dialog, "buttonBar")
        compare(bar.buttonCount, data.set.labels.length)
        var ios = data.os === "ios"
        var shown = []
        letters.forEach(function(letter, i) {
            var button = part(dialog, buttonNames[i])
            compare(button.visible, data.set.labels.indexOf(letter) >= 0, buttonNames[i])
            compare(button.useImplicitWidth, !ios, buttonNames[i])
            if (button.visible)
                shown.push(button)
        })
        shown.forEach(function(button, i) {
            compare(button.width, ios ? Math.floor(bar.width / shown.length) : 88, button.objectName + " width")
            var radii = ios ? data.set.ios[i] : [0, 0]
            compare([button.leftCornerRadius, button.rightCornerRadius], radii, button.objectName + " radii")
        })
        // The Windows Runtime's gaps stand beside hidden buttons too; the
        // message dialog draws its line after the info button everywhere
        // but on "android".
        var lines = [part(dialog, "infoButtonDivision"), part(dialog, "cancelButtonDivision")]
        var expected = data.os === "winrt" ? [true, true]
                     : ios ? data.set.iosLines
                     : data.kind === "message" && data.os !== "android" ? data.set.desktopLines
                     : [false, false]
        compare(lines.map(function(line) { return line.visible }), expected)
        lines.forEach(function(line) {
            if (line.visible)
                compare(line.width, data.os === "winrt" ? 18 : 1)
            compareColor(line.color, data.os === "winrt" ? "transparent" : ios ? "#d9d9dd" : "#353535")
        })
        // The row starts at the bar's left on "ios", else it ends at its right.
        var row = shown.length > 0 ? shown[0].parent : null
        if (row && ios)
            compare(row.x, 0)
        else if (row)
            fuzzyCompare(row.x + row.width, bar.width, 0.5)
        compare(part(dialog, "buttonBarTopLine").visible, ios)
    }

    // The message dialog's buttons stand at the bar's bottom, the others'
    // in its middle.
    function test_buttonsStandInTheirBar_data() {
        return [{ tag: "message", component: messageDialog, gap: 10 },
                { tag: "input", component: inputDialog, gap: 5 },
                { tag: "rating", component: ratingDialog, gap: 5 }]
    }

    function test_buttonsStandInTheirBar(data) {
        qmlTestHarness.usePlatform("windows")
        var dialog = show(data.component, { cancelButtonLabel: "Cancel", confirmButtonLabel: "OK" })
        var bar = part(dialog, "buttonBar")
        var button = part(dialog, "confirmButton")
        compare(button.mapToItem(bar, 0, 0).y, data.gap)
    }

    function test_aLongLabelWidensItsButton() {
        var dialog = show(inputDialog, { confirmButtonLabel: "Delete everything in the Trash now" })
        var button = part(dialog, "confirmButton")
        var label = part(button, "dialogButtonRow")
        verify(label.implicitWidth + 32 > 88)
        fuzzyCompare(button.width, label.implicitWidth + 32, 0.5)
    }

    // ---------------------------------------------------------------- answers

    function test_eachButtonAndKeyAnswersOnce_data() {
        var actions = [
            { tag: "confirm button", click: "confirmButton", heard: ["accepted"], twin: "confirmButtonClicked" },
            { tag: "cancel button", click: "cancelButton", heard: ["rejected"], twin: "cancelButtonClicked" },
            { tag: "info button", click: "infoButton", heard: ["help"], twin: "infoButtonClicked" },
            { tag: "Return", key: Qt.Key_Return, text: "\r", heard: ["accepted"], twin: "confirmButtonClicked" },
            { tag: "Enter", key: Qt.Key_Enter, text: "\r", heard: ["accepted"], twin: "confirmButtonClicked" },
            { tag: "Escape", key: Qt.Key_Escape, heard: ["rejected"], twin: "cancelButtonClicked" },
            { tag: "Back", key: Qt.Key_Back, heard: ["rejected"], twin: "cancelButtonClicked" }
        ]
        var rows = kindRows(function(kind) { return actions })
        // The message dialog's keys are off on "android", its buttons not.
        actions.forEach(function(action) {
            rows.push(Object.assign({}, action, { tag: "message on android, " + action.tag, kind: kinds[0],
                                                  os: "android", heard: action.key ? [] : action.heard }))
        })
        return rows
    }

    function test_eachButtonAndKeyAnswersOnce(data) {
        if (data.os)
            qmlTestHarness.usePlatform(data.os)
        var dialog = show(data.kind.component, { infoButtonLabel: "Info", cancelButtonLabel: "Cancel",
                                                 confirmButtonLabel: "OK" })
        var heard = record(dialog)
        // The rating's review keeps Return for its line breaks.
        if (data.kind.name === "rating" && data.key !== undefined)
            part(dialog, "dialogReplyInput").forceActiveFocus()
        if (data.click)
            mouseClick(part(dialog, data.click))
        else
            qmlTestHarness.pressKey(dialog, data.key, Qt.NoModifier, data.text || "")
        var expected = data.heard
        if (data.kind.name === "rating" && expected.length > 0)
            expected = expected.concat([data.twin])
        compare(heard.sort(), expected.sort())
        compare(dialog.visible, true)
        dialog.close()
        compare(dialog.visible, false)
    }

    // Return in the field, or in the reply, confirms; in the review it
    // starts a line.
    function test_returnInTheInputs_data() {
        return [{ tag: "input field", component: inputDialog, field: "dialogInput", heard: ["accepted"] },
                { tag: "reply", component: ratingDialog, field: "dialogReplyInput",
                  heard: ["accepted", "confirmButtonClicked"], twin: "cancelButtonClicked" },
                { tag: "review", component: ratingDialog, field: "dialogReviewInput", heard: [],
                  twin: "cancelButtonClicked" }]
    }

    function test_returnInTheInputs(data) {
        var dialog = show(data.component, {})
        var field = part(dialog, data.field)
        field.forceActiveFocus()
        var heard = record(dialog)
        qmlTestHarness.pressKey(field, Qt.Key_A, Qt.NoModifier, "a")
        qmlTestHarness.pressKey(field, Qt.Key_Return, Qt.NoModifier, "\r")
        compare(heard.slice().sort(), data.heard)
        qmlTestHarness.pressKey(field, Qt.Key_Escape, Qt.NoModifier, "")
        compare(heard.slice(data.heard.length).sort(), data.twin ? [data.twin, "rejected"] : ["rejected"])
        if (data.field === "dialogReviewInput")
            compare(dialog.reviewValue, "a\n")
    }

    function test_showingFocuses_data() {
        return [{ tag: "message", component: messageDialog, focused: "confirmButton" },
                { tag: "input", component: inputDialog, focused: "dialogInput" },
                { tag: "rating", component: ratingDialog, focused: "dialogReviewInput" }]
    }

    function test_showingFocuses(data) {
        var dialog = show(data.component, { confirmButtonLabel: "OK", cancelButtonLabel: "Cancel" })
        compare(part(dialog, data.focused).activeFocus, true)
        // A second open() while shown moves nothing; a new showing does.
        part(dialog, "cancelButton").forceActiveFocus()
        dialog.open()
        compare(part(dialog, data.focused).activeFocus, false)
        dialog.close()
        dialog.open()
        compare(part(dialog, data.focused).activeFocus, true)
    }

    // The keys still answer with every button hidden, but on "android".
    function test_keysAnswerWithoutButtons_data() {
        return kindRows(function(kind) {
            return [{ tag: "Return", key: Qt.Key_Return, text: "\r", heard: "accepted" },
                    { tag: "Escape", key: Qt.Key_Escape, heard: "rejected" }]
        })
    }

    function test_keysAnswerWithoutButtons(data) {
        var dialog = show(data.kind.component, { infoButtonLabel: "", cancelButtonLabel: "", confirmButtonLabel: "" })
        buttonNames.forEach(function(name) { compare(part(dialog, name).visible, false, name) })
        if (data.kind.name === "rating")
            part(dialog, "dialogReplyInput").forceActiveFocus()
        var heard = record(dialog)
        qmlTestHarness.pressKey(dialog, data.key, Qt.NoModifier, data.text || "")
        verify(heard.indexOf(data.heard) >= 0, heard)
    }

    // --------------------------------------------------------------- blocking

    function test_theWindowBelowHearsNothing_data() {
        return kinds.map(function(kind) { return { tag: kind.name, kind: kind } })
    }

    function test_theWindowBelowHearsNothing(data) {
        var below = createTemporaryObject(windowBelow, testCase)
        var dialog = show(data.kind.component, {})
        var heard = record(dialog)
        // Outside the panel, on the dimmed window.
        mousePress(dialog, 20, 20)
        mouseRelease(dialog, 20, 20)
        mouseClick(dialog, 30, 900)
        mouseWheel(dialog, 40, 40, 0, -120)
        // On the panel's empty part beside the title.
        var panel = part(dialog, "dialogContentFrame_")
        mouseClick(panel, panel.width - 4, 4)
        mouseWheel(panel, panel.width - 4, 4, 0, -120)
        compare(below.heard, [])
        compare(below.contentY, 0)
        compare(heard, [])
        compare(dialog.visible, true)
        compareColor(part(dialog, "backgroundFiller_").color, "#42000000")
        // Once closed, the window hears again.
        dialog.close()
        mouseClick(below, 20, 20)
        compare(below.heard, ["pressed", "clicked"])
    }

    // ----------------------------------------------------------------- rating

    readonly property color plain: "#c3c3c7"
    readonly property color hover: "#919195"
    readonly property color active: "#4d9adf"

    function stars(dialog) {
        var colours = []
        for (var star = 1; star <= 5; ++star)
            colours.push(part(dialog, "ratingStar" + star).color)
        return colours
    }

    function compareStars(dialog, expected, message) {
        var shown = stars(dialog)
        for (var i = 0; i < 5; ++i)
            compareColor(shown[i], expected[i], message + ", star " + (i + 1))
    }

    function cell(dialog, star) {
        return part(dialog, "ratingStarCell" + star)
    }

    function test_starsShowTheHoverOnTheDesktopOnly_data() {
        return [{ tag: "ios", os: "ios", hovers: false }, { tag: "android", os: "android", hovers: false },
                { tag: "winrt", os: "winrt", hovers: false }, { tag: "windows", os: "windows", hovers: true },
                { tag: "osx", os: "osx", hovers: true }, { tag: "linux", os: "linux", hovers: true }]
    }

    function test_starsShowTheHoverOnTheDesktopOnly(data) {
        qmlTestHarness.usePlatform(data.os)
        var dialog = show(ratingDialog, { initialRating: 3 })
        // A star that came under the resting pointer keeps its hover
        // until the pointer crosses the strip beside the stars.
        mouseMove(part(dialog, "dialogRatingInput"), 2, 10)
        compareStars(dialog, [active, active, active, plain, plain], "three chosen")
        mouseMove(cell(dialog, 4), 10, 10)
        compare(part(dialog, "dialogRatingInput").hoverRating, 4)
        compareStars(dialog, data.hovers ? [hover, hover, hover, hover, plain] : [active, active, active, plain, plain],
                     "pointer on star 4")
        var strip = part(dialog, "dialogRatingInput")
        var row = part(dialog, "rateMeStars_")
        compare(row.spacing, 4)
        compare(row.width, 5 * strip.lineHeight + 4 * 4)
    }

    // The gap keeps the hover, the strip beside resets it, leaving a star
    // upwards keeps it; a click keeps it too.
    function test_theHoverWalk() {
        qmlTestHarness.usePlatform("windows")
        var dialog = show(ratingDialog, { initialRating: 5 })
        var strip = part(dialog, "dialogRatingInput")
        var fourth = cell(dialog, 4)
        mouseMove(fourth, 10, 10)
        compareStars(dialog, [hover, hover, hover, hover, plain], "on star 4")
        mouseMove(fourth, fourth.width + 2, 10)
        compareStars(dialog, [hover, hover, hover, hover, plain], "in the gap after star 4")
        mouseMove(strip, 2, 10)
        compareStars(dialog, [active, active, active, active, active], "on the strip beside the stars")
        var third = cell(dialog, 3)
        mouseMove(third, 10, 10)
        mouseMove(third, 10, -8)
        compareStars(dialog, [hover, hover, hover, plain, plain], "left star 3 upwards")
        mouseMove(cell(dialog, 2), 10, 10)
        mouseClick(cell(dialog, 2), 10, 10)
        compare(dialog.currentRating, 2)
        compareStars(dialog, [hover, hover, plain, plain, plain], "star 2 clicked, the pointer on it")
        mouseMove(strip, 2, 10)
        compareStars(dialog, [active, active, plain, plain, plain], "back on the strip beside")
    }

    function test_theStoreModeFollowsTheController_data() {
        return [{ tag: "windows", os: "windows", confirm: "AppStore" }, { tag: "winrt", os: "winrt", confirm: "Store" }]
    }

    function test_theStoreModeFollowsTheController(data) {
        qmlTestHarness.usePlatform(data.os)
        QtHandler.setRatingForkOnAppStoreFor([3])
        QtHandler.setRatingLinkAppStore(true)
        var dialog = show(ratingDialog, { initialRating: 5, reviewText: "Please rate us in the store.",
                                          informativeTextForLocalReview: "Review (Optional)" })
        compare([dialog.infoButtonLabel, dialog.confirmButtonLabel], ["AppStore", "Rate"])
        compare([part(dialog, "dialogReviewInput").enabled, part(dialog, "dialogReplyInput").enabled], [true, true])

        mouseClick(cell(dialog, 3), 10, 10)

        compare([dialog.currentRating, dialog.forkRateOnAppStore], [3, true])
        compare([part(dialog, "infoButton").visible, part(dialog, "confirmButton").text], [false, data.confirm])
        for (var name of ["flickableFrame", "dialogReviewInput", "dialogReplyLabel", "dialogReplyInputFrame"])
            compare(part(dialog, name).visible, false, name)
        compare([part(dialog, "dialogReviewInput").enabled, part(dialog, "dialogReplyInput").enabled], [false, false])
        var store = part(dialog, "dialogReviewText")
        compare([store.visible, store.text], [true, "Please rate us in the store."])
        // No store prompt: the store text follows the stars.
        var strip = part(dialog, "dialogRatingInput")
        compare(store.mapToItem(strip, 0, 0).y, strip.height + 4)
        mouseClick(cell(dialog, 1), 10, 10)
        compare(dialog.currentRating, 3)
        var heard = record(dialog)
        mouseClick(part(dialog, "confirmButton"))
        compare(heard.sort(), ["accepted", "confirmButtonClicked"])
        // Back to a local rating: the inputs are enabled again.
        dialog.initialRating = 4
        compare([part(dialog, "dialogReviewInput").enabled, part(dialog, "dialogReplyInput").enabled], [true, true])
    }

    function test_withoutControllerTheRatingStaysLocal() {
        qmlTestHarness.publishQtHandler(false)
        var dialog = show(ratingDialog, {})
        mouseClick(cell(dialog, 3), 10, 10)
        compare([dialog.currentRating, dialog.forkRateOnAppStore, dialog.linkAppStore], [3, false, false])
        compare([dialog.infoButtonLabel, dialog.confirmButtonLabel], ["", "Rate"])
    }

    function test_closeDisablesTheInputsAndKeepsTheirTexts() {
        var dialog = show(ratingDialog, {})
        dialog.reviewValue = "Works well"
        dialog.replyValue = "me@example.org"
        dialog.close()
        compare([part(dialog, "dialogReviewInput").enabled, part(dialog, "dialogReplyInput").enabled], [false, false])
        compare([dialog.reviewValue, dialog.replyValue, dialog.currentRating], ["Works well", "me@example.org", 5])
        dialog.open()
        compare([part(dialog, "dialogReviewInput").enabled, part(dialog, "dialogReplyInput").enabled], [true, true])
    }

    function test_theTextInputKeepsItsTextOverClose() {
        var dialog = show(inputDialog, { inputValue: "Groceries" })
        var field = part(dialog, "dialogInput")
        compareColor(field.background.border.color, "#21be2b")
        dialog.close()
        compare([field.enabled, field.visible, dialog.inputValue], [false, false, "Groceries"])
        compareColor(field.background.border.color, "transparent")
        dialog.open()
        compare([field.enabled, field.visible], [true, true])
    }

    function test_fieldMarginAndFramePerPlatform_data() {
        return [{ tag: "ios", os: "ios", margin: 0, frame: "transparent" },
                { tag: "android", os: "android", margin: 0, frame: "#21be2b" },
                { tag: "winrt", os: "winrt", margin: 12, frame: "#21be2b" },
                { tag: "windows", os: "windows", margin: 12, frame: "#21be2b" }]
    }

    function test_fieldMarginAndFramePerPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var dialog = show(inputDialog, { pixelScaleFactor: 2 })
        var field = part(dialog, "dialogInput")
        compare(field.x, data.margin * 2)
        compare(field.width, part(dialog, "dialogContentInnerFrame_").width - 2 * data.margin * 2)
        compareColor(field.background.border.color, data.frame)
    }

    // ------------------------------------------------------- labels and texts

    function test_defaultLabels_data() {
        return [
            { tag: "message", component: messageDialog, labels: ["Info", "Cancel", "OK"] },
            { tag: "input", component: inputDialog, labels: ["", "Cancel", "Create"] },
            { tag: "input in edit mode", component: inputDialog, edit: true, labels: ["", "Cancel", "Update"] },
            { tag: "rating", component: ratingDialog, labels: ["", "Cancel", "Rate"] },
            { tag: "input in German", component: inputDialog, language: "de", labels: ["", "Abbrechen", "Erstellen"] },
            { tag: "input in German, edit mode", component: inputDialog, language: "de", edit: true,
              labels: ["", "Abbrechen", "Aktualisieren"] },
            { tag: "input in French", component: inputDialog, language: "fr", labels: ["", "Annuler", "Créer"] },
            { tag: "input in French, edit mode", component: inputDialog, language: "fr", edit: true,
              labels: ["", "Annuler", "Mise à jour"] }
        ]
    }

    function test_defaultLabels(data) {
        if (data.language)
            verify(qmlTestHarness.useLanguage(data.language))
        var dialog = create(data.component, data.edit ? { editMode: true } : {})
        compare([dialog.infoButtonLabel, dialog.cancelButtonLabel, dialog.confirmButtonLabel], data.labels)
    }

    // A host's label stays: edit mode no longer changes it.
    function test_anAssignedLabelStays() {
        var dialog = create(inputDialog, {})
        dialog.confirmButtonLabel = "Rename"
        dialog.editMode = true
        compare(dialog.confirmButtonLabel, "Rename")
    }

    function test_zeroPad() {
        var dialog = create(inputDialog, {})
        compare(dialog.zeroPad(7, 3), "007")
        compare(dialog.zeroPad(1234, 2), "1234")
    }
}
