import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI"

// The three windowed dialogs: their buttons for each set of labels, wide
// and narrow, at two scales; the badge's picture, and no badge on a
// question; the message dialog's platform table; the texts shown as styled
// text.
DocumentTestCase {
    id: testCase
    name: "WindowedDialogs"
    width: 800
    height: 600

    Component { id: messageDialog; KDDialog {} }
    Component { id: inputDialog; KDTextInputDialog {} }
    Component { id: ratingDialog; KDRatingInputDialog {} }

    // The content size of each kind, wide and narrow, at scale 1.
    readonly property var kinds: [
        { name: "message", component: messageDialog, wide: [460, 232], narrow: [320, 268] },
        { name: "input", component: inputDialog, wide: [460, 188], narrow: [320, 268] },
        { name: "rating", component: ratingDialog, wide: [460, 316], narrow: [320, 396] }
    ]
    readonly property var buttonNames: ["infoButton", "cancelButton", "confirmButton"]

    function open(component, properties) {
        var dialog = createTemporaryObject(component, testCase, properties || {})
        verify(dialog !== null)
        dialog.open()
        verify(waitForRendering(dialog.contentItem))
        return dialog
    }

    function button(dialog, name) {
        return part(dialog.contentItem, name)
    }

    function leftIn(area, item) {
        return item.mapToItem(area, 0, 0).x
    }

    // ----------------------------------------------------------- buttons

    function test_buttonsForTheirLabels_data() {
        var labelSets = [
            { tag: "all three", labels: ["Info", "Cancel", "OK"] },
            { tag: "confirm only", labels: ["", "", "OK"] },
            { tag: "cancel and confirm", labels: ["", "Cancel", "OK"] },
            { tag: "none", labels: ["", "", ""] }
        ]
        var rows = []
        kinds.forEach(function(kind) {
            labelSets.forEach(function(set) {
                [true, false].forEach(function(wide) {
                    [1, 2].forEach(function(s) {
                        rows.push({ tag: [kind.name, set.tag, wide ? "wide" : "narrow", "@" + s].join(", "),
                                    kind: kind, labels: set.labels, wide: wide, s: s })
                    })
                })
            })
        })
        return rows
    }

    function test_buttonsForTheirLabels(data) {
        var s = data.s
        var dialog = open(data.kind.component, {
            pixelScaleFactor: s, wideDisplaySize: data.wide, infoButtonLabel: data.labels[0],
            cancelButtonLabel: data.labels[1], confirmButtonLabel: data.labels[2] })
        var size = data.wide ? data.kind.wide : data.kind.narrow
        compare([dialog.contentItem.width, dialog.contentItem.height], [size[0] * s, size[1] * s])

        var area = part(dialog.contentItem, "dialogContentInnerFrame_")
        var minimum = (data.wide ? 128 : 88) * s
        var shown = []
        buttonNames.forEach(function(name, i) {
            var control = button(dialog, name)
            compare(control.visible, data.labels[i] !== "", name)
            if (control.visible)
                shown.push(control)
        })
        var lastLeft = -0.5
        shown.forEach(function(control) {
            compare(control.width, minimum, control.objectName + " width")
            compare(control.height, 26 * s, control.objectName + " height")
            verify(leftIn(area, control) > lastLeft,
                   control.objectName + " stands inside the area after the one before")
            lastLeft = leftIn(area, control)
        })
        if (shown.length > 0) {
            var last = shown[shown.length - 1]
            fuzzyCompare(leftIn(area, last) + last.width, area.width, 0.5, "the last button ends at the right edge")
            // The message dialog's buttons stand in the middle of its bar,
            // the others' at the bottom.
            var bar = data.kind.name === "message" ? part(dialog.contentItem, "buttonBar") : area
            var bottomGap = data.kind.name === "message" ? (bar.height - last.height) / 2 : 0
            fuzzyCompare(last.mapToItem(bar, 0, last.height).y, bar.height - bottomGap, 0.5,
                         "the buttons stand at the bottom")
        }
        var gap = part(dialog.contentItem, "infoButtonSpacer")
        compare(gap.visible, data.labels[0] !== "", "the gap goes with the info button")
        // The gap gives way only where the buttons fill the area.
        if (gap.visible && gap.width !== 32 * s) {
            verify(gap.width > 0 && gap.width < 32 * s)
            fuzzyCompare(leftIn(area, shown[0]), 0, 0.5, "the buttons fill the area")
        }
        if (gap.visible && data.wide)
            compare(gap.width, 32 * s)
        dialog.close()
    }

    function test_aLongLabelWidensItsButton_data() {
        return kinds.map(function(kind) { return { tag: kind.name, kind: kind } })
    }

    function test_aLongLabelWidensItsButton(data) {
        var dialog = open(data.kind.component, { confirmButtonLabel: "Delete everything in the Trash now" })
        var control = button(dialog, "confirmButton")
        var label = part(control, "dialogButtonRow")
        verify(label.implicitWidth + 32 > 128)
        fuzzyCompare(control.width, label.implicitWidth + 32, 0.5)
        dialog.close()
    }

    // ------------------------------------------------------------- badge

    // A finished job shows the tick, an error or a warning the "!".
    function test_badgeTakesThePictureOfItsScale_data() {
        var rows = []
        var badges = [{ badge: "done", picture: "CheckmarkWhite75px" }, { badge: "warning", picture: "WarningWhite75px" }]
        badges.forEach(function(kind) {
            [{ s: 1, tag: "" }, { s: 1.09, tag: "" }, { s: 1.1, tag: "@2x" }, { s: 2, tag: "@2x" }].forEach(function(row) {
                rows.push({ tag: "message, " + kind.badge + " @" + row.s, badge: kind.badge, s: row.s,
                            suffix: row.tag, picture: kind.picture })
            })
        })
        return rows
    }

    function test_badgeTakesThePictureOfItsScale(data) {
        var dialog = open(messageDialog, { pixelScaleFactor: data.s, badge: data.badge })
        var image = part(dialog.contentItem, "dialogIconImage_")
        compare(image.source.toString(), "qrc:/DialogAndEditorIcons/png/" + data.picture + data.suffix + ".png")
        tryCompare(image, "status", Image.Ready)
        // The picture and its circle keep their logical size; the area grows.
        compare([image.width, image.height], [75, 75])
        var circle = part(dialog.contentItem, "iconBackground_")
        compare([circle.width, circle.height, circle.radius], [75, 75, 37.5])
        compareColor(circle.color, KDTheme.uiFloatingActionButtonColor())
        var badge = part(dialog.contentItem, "dialogIcon")
        verify(badge.visible)
        compare([badge.width, badge.height], [72 * data.s, 72 * data.s])
        var title = part(dialog.contentItem, "dialogTitleLabel")
        fuzzyCompare(title.mapToItem(badge, 0, 0).x, badge.width + 12 * data.s, 0.5)
        dialog.close()
    }

    // A question, and a notice that is neither an error nor a finished
    // job, show no badge: the title starts at the content's edge.
    function test_aQuestionCarriesNoBadge_data() {
        var rows = []
        kinds.forEach(function(kind) {
            [1, 2].forEach(function(s) {
                rows.push({ tag: kind.name + " @" + s, kind: kind, s: s })
            })
        })
        return rows
    }

    function test_aQuestionCarriesNoBadge(data) {
        var dialog = open(data.kind.component, { pixelScaleFactor: data.s })
        var badge = part(dialog.contentItem, "dialogIcon")
        verify(!badge.visible)
        compare(part(dialog.contentItem, "dialogIconImage_").source.toString(), "")
        var area = part(dialog.contentItem, "dialogContentInnerFrame_")
        var title = part(dialog.contentItem, "dialogTitleLabel")
        fuzzyCompare(title.mapToItem(area, 0, 0).x, 12 * data.s, 0.5)
        dialog.close()
    }

    // -------------------------------------------------------- platforms

    function test_messageDialogOnEachPlatform_data() {
        var desktop = { margin: 8, bar: 36, buttons: 26, centred: false, barColor: "transparent", topLine: false,
                        divisions: false, shared: false, gap: "32", badge: true, frame: "transparent", top: 0 }
        function row(os, style, changes) {
            var values = Object.assign({ tag: os, os: os, style: style }, desktop)
            return Object.assign(values, changes || {})
        }
        return [
            row("ios", 1, { margin: 0, bar: 43, buttons: 43, centred: true, topLine: true, divisions: true,
                            shared: true, gap: "none", badge: false, frame: "white" }),
            row("android", 2, { bar: 56, buttons: 48, barColor: "white", gap: "fills", badge: false,
                                frame: "white" }),
            row("windows", 3),
            row("osx", 4, { top: -1 }),
            row("winrt", 3),
            row("linux", 3)
        ]
    }

    function test_messageDialogOnEachPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var dialog = open(messageDialog, { infoButtonLabel: "Info", cancelButtonLabel: "Cancel",
                                           confirmButtonLabel: "OK", badge: "done" })
        var content = dialog.contentItem
        compare(dialog.buttonBarStyle, data.style)
        var area = part(content, "dialogContentInnerFrame_")
        compare(area.mapToItem(content, 0, 0).x, data.margin)
        compare(part(content, "dialogContentContainer_").y, data.top)
        compareColor(content.color, data.frame)
        compare(part(content, "dialogIcon").visible, data.badge)
        compare(part(content, "dialogTitleLabel").horizontalAlignment, data.centred ? Text.AlignHCenter : Text.AlignLeft)

        var bar = part(content, "buttonBar")
        compare(bar.height, data.bar)
        compareColor(bar.color, data.barColor)
        compare(part(content, "buttonBarTopLine").visible, data.topLine)
        compare(bar.buttonCount, 3)
        var widths = buttonNames.map(function(name) { return button(dialog, name).width })
        buttonNames.forEach(function(name) { compare(button(dialog, name).height, data.buttons, name) })
        if (data.shared)
            compare(widths, [1, 1, 1].map(function() { return Math.floor((bar.width - 2) / 3) }))
        else
            compare(widths, [128, 128, 128])
        compare(part(content, "infoButtonDivision").visible, data.divisions)
        compare(part(content, "cancelButtonDivision").visible, data.divisions)
        var gap = part(content, "infoButtonSpacer")
        compare(gap.visible, data.gap !== "none")
        if (data.gap === "32")
            compare(gap.width, 32)
        if (data.gap === "fills")
            compare(gap.width, area.width - 16 - 3 * 128)
        dialog.close()
    }

    // ------------------------------------------------------------- texts

    // A controller's line break breaks the line; an escaped name shows
    // its own characters, the width a plain text of them takes.
    function test_textsAreStyledText_data() {
        return kinds.map(function(kind) { return { tag: kind.name, kind: kind } })
    }

    Component {
        id: plainReference
        Text { textFormat: Text.PlainText }
    }

    function test_textsAreStyledText(data) {
        var dialog = open(data.kind.component, {})
        var information = data.kind.name === "rating" ? "informativeTextForLocalReview" : "informativeText"
        dialog[information] = "First line.<br><br>Third line."
        dialog.text = "Delete Project '&lt;b&gt;x&lt;/b&gt; &amp;amp;'"
        var title = part(dialog.contentItem, "dialogTitleLabel")
        var info = part(dialog.contentItem, "dialogInformationLabel")
        compare([title.textFormat, info.textFormat], [Text.StyledText, Text.StyledText])
        compare(info.lineCount, 3)
        var reference = createTemporaryObject(plainReference, testCase,
                                              { font: title.font, text: "Delete Project '<b>x</b> &amp;'" })
        fuzzyCompare(title.contentWidth, reference.contentWidth, 0.5)
        dialog.close()
    }

    function test_longTitleIsElided() {
        var dialog = open(messageDialog, { text: "A very long title line ".repeat(20) })
        var title = part(dialog.contentItem, "dialogTitleLabel")
        verify(title.truncated)
        compare(title.lineCount, 1)
        dialog.close()
    }

    // Outside a main window no helper waits: the answers call nobody and
    // write no warning; the info answer still closes the dialog.
    function test_answersWithoutAHelperCallNobody() {
        var dialog = open(messageDialog, {})
        dialog.accept()
        compare(dialog.visible, false)
        dialog.open()
        dialog.reject()
        dialog.open()
        dialog.help()
        compare(dialog.visible, false)
    }

    // ---------------------------------------------------------- defaults

    function test_defaultLabels_data() {
        return [
            { tag: "message", component: messageDialog, labels: ["Info", "Cancel", "OK"] },
            { tag: "input", component: inputDialog, labels: ["", "Cancel", "Create"] },
            { tag: "input in edit mode", component: inputDialog, edit: true, labels: ["", "Cancel", "Update"] },
            { tag: "rating", component: ratingDialog, labels: ["", "Cancel", "Rate"] }
        ]
    }

    function test_defaultLabels(data) {
        var dialog = createTemporaryObject(data.component, testCase, data.edit ? { editMode: true } : {})
        compare([dialog.infoButtonLabel, dialog.cancelButtonLabel, dialog.confirmButtonLabel], data.labels)
    }

    function test_zeroPad() {
        var dialog = createTemporaryObject(inputDialog, testCase, {})
        compare(dialog.zeroPad(7, 3), "007")
        compare(dialog.zeroPad(1234, 2), "1234")
    }
}
