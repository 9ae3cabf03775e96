import QtQuick 2.10
import QtTest 1.2

// The rich-text note editor and its ribbon over the real formatting
// handler: quick formats, the refresh of the ribbon, toggles, loading,
// links, the font pickers, edit mode, the ribbon's tabs and fitting, and
// notes that point outside.
DocumentTestCase {
    id: testCase
    name: "NoteEditor"
    width: 700
    height: 400

    Component { id: hostComponent; NoteEditorHost {} }
    Component { id: spyComponent; SignalSpy {} }
    // A controller without pickers to close, as the quick-add window's.
    QtObject { id: controllerWithoutPickers }

    property var host: null
    property var editor: null
    property var ribbon: null
    property var area: null

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function open(html, properties) {
        host = createRendered(hostComponent, properties || {})
        editor = host.editor
        ribbon = part(editor, "ribbonBarForNotes")
        area = part(editor, "textArea")
        if (html !== undefined) {
            editor._isLoading = true
            editor.text = html
            editor._isLoading = false
        }
        return editor
    }

    function plain() { return area.getText(0, area.length) }

    function at(word, offset) {
        var index = plain().indexOf(word)
        verify(index >= 0, word + " is not in the note")
        return index + (offset === undefined ? 0 : offset)
    }

    function selectWord(word) { area.select(at(word), at(word) + word.length) }

    function caretInto(word) { area.cursorPosition = at(word, 2) }

    // The format of the character before the position.
    function formatAt(position) {
        var doc = area.textDocument
        return {
            family: QtCommentHandler.formatFontFamily(doc, position, position),
            size: QtCommentHandler.formatFontSize(doc, position, position),
            bold: QtCommentHandler.formatIsBold(doc, position, position),
            italic: QtCommentHandler.formatIsItalic(doc, position, position)
        }
    }

    function pickerCalls() {
        return QtHandler.calls().filter(function(call) { return call.name === "closeAllPickers" }).length
    }

    function selectTab(number) { part(ribbon, "ribbonButtonBar").selectedButton = number }

    function childrenOf(row) {
        var list = []
        for (var i = 0; i < row.children.length; ++i)
            list.push(row.children[i])
        return list
    }

    function clickCentre(item) { mouseClick(item, item.width / 2, item.height / 2) }

    function init() {
        resetHarness()
        qmlNoteLinks.clear()
        qmlStandInService.clear()
    }

    // ------------------------------------------------------ quick formats

    function test_aQuickFormatReplacesTheSelectionsCharacterFormat_data() {
        return [
            { tag: "Title", signal: "quickFormatTitle", size: 16, bold: true },
            { tag: "Heading", signal: "quickFormatHeading", size: 14, bold: true },
            { tag: "Body", signal: "quickFormatBody", size: 13, bold: false }
        ]
    }

    function test_aQuickFormatReplacesTheSelectionsCharacterFormat(data) {
        open('<p><span style="font-style:italic; color:#ff0000;">xxabcyy</span></p>')
        selectWord("abc")
        ribbon[data.signal]()
        compare(formatAt(at("abc", 2)), { family: "Open Sans", size: data.size, bold: data.bold, italic: false })
        compare(formatAt(at("yy", 2)).italic, true, "the rest of the paragraph keeps its format")
        var abcSpan = /<span[^>]*>abc<\/span>/.exec(editor.text)
        verify(abcSpan && abcSpan[0].indexOf("#ff0000") < 0, "abc lost its colour: " + editor.text)
    }

    function test_aQuickFormatOnACaretTakesItsParagraphAndAnEmptyOneStays() {
        open("<p>first words</p><p></p><p>last</p>")
        caretInto("words")
        ribbon.quickFormatTitle()
        compare(formatAt(at("first", 1)), { family: "Open Sans", size: 16, bold: true, italic: false })
        compare(formatAt(at("last", 1)).bold, false)
        var before = editor.text
        area.cursorPosition = at("last") - 1
        ribbon.quickFormatTitle()
        compare(editor.text, before)
    }

    function test_theQuickFlagsFollowTheFormatAtTheCaret() {
        open("<p>plain</p><p>heading words</p>")
        selectWord("heading")
        ribbon.quickFormatTitle()
        caretInto("heading")
        compare([ribbon.selectionIsQuickTitle, ribbon.selectionIsQuickHeading, ribbon.selectionIsQuickBody],
                [true, false, false])
        selectWord("heading")
        ribbon.italic()
        compare(ribbon.selectionIsQuickTitle, true, "italic does not count")
        editor.setFontSize("15")
        compare([ribbon.selectionIsQuickTitle, ribbon.selectionIsQuickHeading, ribbon.selectionIsQuickBody],
                [false, false, false])
    }

    // ------------------------------------------------- refresh and toggles

    readonly property string _places: '<p><b>bold</b></p><p><i>italic</i></p><p><u>under</u></p>'
                                      + '<ul><li>bullet</li></ul><ol><li>number</li></ol>'
                                      + '<p align="left">lefty</p><p align="center">centre</p>'
                                      + '<p align="right">righty</p><p align="justify">justified</p>'

    function test_theRibbonShowsTheFormatAtTheCaret_data() {
        var none = { b: false, i: false, u: false, bl: false, nl: false, l: false, c: false, r: false }
        var rows = [
            { tag: "bold", word: "bold", set: { b: true, l: true } },
            { tag: "italic", word: "italic", set: { i: true, l: true } },
            { tag: "underlined", word: "under", set: { u: true, l: true } },
            { tag: "bulleted", word: "bullet", set: { bl: true, l: true } },
            { tag: "numbered", word: "number", set: { nl: true, l: true } },
            { tag: "left", word: "lefty", set: { l: true } },
            { tag: "centre", word: "centre", set: { c: true } },
            { tag: "right", word: "righty", set: { r: true } },
            { tag: "justified", word: "justified", set: {} }
        ]
        return rows.map(function(row) {
            var flags = JSON.parse(JSON.stringify(none))
            for (var key in row.set)
                flags[key] = row.set[key]
            return { tag: row.tag, word: row.word, flags: flags }
        })
    }

    function test_theRibbonShowsTheFormatAtTheCaret(data) {
        open(_places)
        area.cursorPosition = 0
        caretInto(data.word)
        compare({ b: ribbon.selectionIsBold, i: ribbon.selectionIsItalic, u: ribbon.selectionIsUnderlined,
                  bl: ribbon.selectionIsBulletedList, nl: ribbon.selectionIsNumberedList,
                  l: ribbon.selectionIsAlignedLeft, c: ribbon.selectionIsAlignedCenter,
                  r: ribbon.selectionIsAlignedRight }, data.flags)
        compare(ribbon.selectionFontSize, String(formatAt(at(data.word, 2)).size))
        compare(ribbon.selectionFontFamily, formatAt(at(data.word, 2)).family)
        compare(ribbon.textIsSelected, false)
    }

    function test_aHiddenRibbonIsNotWritten() {
        open(_places, { })
        editor.ribbonBarVisible = false
        caretInto("bold")
        selectWord("italic")
        compare([ribbon.selectionIsBold, ribbon.selectionIsItalic, ribbon.textIsSelected, ribbon.selectionFontFamily,
                  ribbon.selectionFontSize], [false, false, false, "Font", "Size"])
    }

    function test_boldTwiceOnASelectionSetsAndTakesIt() {
        open("<p>one abc two</p>")
        selectWord("abc")
        ribbon.bold()
        compare([formatAt(at("abc", 2)).bold, ribbon.selectionIsBold], [true, true])
        ribbon.bold()
        compare([formatAt(at("abc", 2)).bold, ribbon.selectionIsBold], [false, false])
        compare(formatAt(at("one", 2)).bold, false)
    }

    // Chosen at a caret, the format waits for what is typed there next; the
    // text around keeps its own, and the saved note holds it.
    function test_aFormatChosenAtACaretGoesToTheTextTypedThere_data() {
        var rows = []
        var places = [
            { tag: "in an empty paragraph", html: "<p>first</p><p></p><p>last</p>", caret: function() {
                return at("last") - 1 }, around: ["first", "last"] },
            { tag: "after a space", html: "<p>one two</p>", caret: function() { return at("two") },
              around: ["one", "two"] }
        ]
        var formats = [{ tag: "Bold", signal: "bold", flag: "bold", ribbon: "selectionIsBold" },
                       { tag: "Italic", signal: "italic", flag: "italic", ribbon: "selectionIsItalic" }]
        places.forEach(function(place) {
            formats.forEach(function(format) {
                rows.push({ tag: format.tag + " " + place.tag, place: place, format: format })
            })
        })
        return rows
    }

    function test_aFormatChosenAtACaretGoesToTheTextTypedThere(data) {
        open(data.place.html)
        editor.activateFocus()
        var caret = data.place.caret()
        area.cursorPosition = caret
        ribbon[data.format.signal]()
        compare(ribbon[data.format.ribbon], true, "the ribbon shows what the typing will take")
        for (var i = 0; i < "new".length; ++i)
            keyClick("new"[i])
        compare(area.getText(caret, caret + 3), "new")
        compare([formatAt(caret + 1)[data.format.flag], formatAt(caret + 3)[data.format.flag]], [true, true])
        compare(ribbon[data.format.ribbon], true)
        compare(formatAt(caret)[data.format.flag], false, "the text before the caret keeps its format")
        data.place.around.forEach(function(word) {
            compare(formatAt(at(word, 1))[data.format.flag], false, word)
        })
        var saved = editor.text
        open(saved)
        compare(formatAt(at("new", 2))[data.format.flag], true, saved)
        compare(formatAt(at(data.place.around[1], 1))[data.format.flag], false, saved)
    }

    function test_bulletedListInANumberedListSwitchesThenLeaves() {
        open("<ol><li>alpha</li><li>beta</li></ol>")
        caretInto("beta")
        ribbon.quickFormatBulletedList()
        compare([ribbon.selectionIsBulletedList, ribbon.selectionIsNumberedList], [true, false])
        ribbon.quickFormatBulletedList()
        compare([ribbon.selectionIsBulletedList, ribbon.selectionIsNumberedList], [false, false])
        verify(!/margin-left:[1-9]/.test(/<p[^>]*>beta/.exec(editor.text)[0]), "beta keeps no indentation")
    }

    function test_outdentAtZeroChangesNothing() {
        open("<p>flat</p>")
        caretInto("flat")
        var before = editor.text
        ribbon.outdent()
        compare(editor.text, before)
        ribbon.indent()
        verify(editor.text !== before)
    }

    // ------------------------------------------------------------ loading

    function test_aLoadRaisesNothingAndTheNextKeystrokeOneChange() {
        open()
        var spy = spyOn(editor, "editorTextChanged")
        editor._isLoading = true
        editor.text = "<p>Loaded note</p>"
        editor._isLoading = false
        compare(spy.count, 0)
        editor.activateFocus()
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_S)
        compare(spy.count, 1)
        verify(editor.text.indexOf("Loaded notes") > 0, editor.text)
        verify(editor.text.indexOf("<html>") >= 0)
    }

    // -------------------------------------------------------------- links

    function test_theLinkDialogInsertsTheFieldsTextAsOneAnchor_data() {
        return [
            { tag: "Create Link", confirm: function() { clickCentre(part(editor, "confirmButton")) } },
            { tag: "Return", confirm: function() { keyClick(Qt.Key_Return) } }
        ]
    }

    function test_theLinkDialogInsertsTheFieldsTextAsOneAnchor(data) {
        open("<p>see abc here</p>")
        selectWord("abc")
        selectTab(2)
        clickCentre(part(ribbon, "ribbonButtonInsertURL"))
        var dialog = part(editor, "linkActionInputFrame")
        var field = part(editor, "linkActionInputField")
        verify(dialog.visible)
        compare(field.text, "http://")
        verify(field.activeFocus)
        field.text = "https://example.org/a?b=1"
        data.confirm()
        verify(!dialog.visible)
        compare(plain(), "see https://example.org/a?b=1 here")
        compare(editor.text.match(/<a /g).length, 1)
        verify(editor.text.indexOf('href="https://example.org/a?b=1"') > 0, editor.text)
    }

    function test_cancelClosesTheDialogAndEmptiesTheField() {
        open("<p>note</p>")
        var before = editor.text
        ribbon.insertURL()
        clickCentre(part(editor, "cancelButton"))
        verify(!part(editor, "linkActionInputFrame").visible)
        compare(editor.text, before)
        ribbon.insertURL()
        compare(part(editor, "linkActionInputField").text, "")
    }

    // The whole way of a click on a link: the text area, the handler, the
    // confirmation for what is not a web page or mail, the desktop.
    function test_aClickOnALinkOpensOnlyWhatIsSafeOrConfirmed_data() {
        return [
            { tag: "https", href: "https://example.org/x", confirm: false, web: ["https://example.org/x"], other: [],
              asked: 0 },
            { tag: "mailto", href: "mailto:a@example.org", confirm: false, web: [], other: ["mailto:a@example.org"],
              asked: 0 },
            { tag: "javascript", href: "javascript:alert(1)", confirm: false, web: [], other: [], asked: 1 },
            { tag: "file refused", href: "file:///tmp/x", confirm: false, web: [], other: [], asked: 1 },
            { tag: "file confirmed", href: "file:///tmp/x", confirm: true, web: [], other: ["file:///tmp/x"],
              asked: 1 }
        ]
    }

    function test_aClickOnALinkOpensOnlyWhatIsSafeOrConfirmed(data) {
        open('<p><a href="' + data.href + '">the link text</a></p>')
        if (data.confirm)
            qmlNoteLinks.confirmNextMessage()
        var rect = area.positionToRectangle(4)
        mouseClick(area, rect.x + 1, rect.y + rect.height / 2)
        compare(qmlTestHarness.openedUrls(), data.web)
        compare(qmlNoteLinks.opened(), data.other)
        compare(qmlNoteLinks.shownMessages(), data.asked)
    }

    // ---------------------------------------------- pickers and edit mode

    function test_aChoiceInAPickerHidesItAndApplies_data() {
        return [
            { tag: "family", button: "ribbonButtonFontFamily", picker: "fontFamilyPicker",
              choose: function(picker) { picker.fontFamilySelectionChanged("DejaVu Serif") },
              check: function(format) { compare(format.family, "DejaVu Serif") } },
            { tag: "size", button: "ribbonButtonFontSize", picker: "fontSizePicker",
              choose: function(picker) { picker.fontSizeSelectionChanged("20") },
              check: function(format) { compare(format.size, 20) } },
            { tag: "size Default", button: "ribbonButtonFontSize", picker: "fontSizePicker",
              choose: function(picker) { picker.fontSizeSelectionChanged("Default") },
              check: function(format) { compare(format.size, formatAt(at("one", 2)).size) } }
        ]
    }

    function test_aChoiceInAPickerHidesItAndApplies(data) {
        open("<p>one abc two</p>")
        selectWord("abc")
        selectTab(4)
        clickCentre(part(ribbon, data.button))
        var picker = part(editor, data.picker)
        verify(picker.visible)
        verify(part(editor, "pickerBackgroundOverlay").visible)
        data.choose(picker)
        verify(!picker.visible)
        verify(!part(editor, "pickerBackgroundOverlay").visible)
        data.check(formatAt(at("abc", 2)))
    }

    function test_aPressOnTheVeilClosesBothPickersAndCommandsNothing() {
        open("<p>one abc two</p>")
        selectWord("abc")
        selectTab(4)
        QtHandler.clear()
        ribbon.showFontFamilyPicker()
        var before = editor.text
        var bold = part(ribbon, "ribbonButtonFontSize")
        var spy = spyOn(ribbon, "showFontSizePicker")
        var veil = part(editor, "pickerBackgroundOverlay")
        var point = bold.mapToItem(veil, bold.width / 2, bold.height / 2)
        mouseClick(veil, point.x, point.y)
        verify(!part(editor, "fontFamilyPicker").visible)
        verify(!part(editor, "fontSizePicker").visible)
        compare(spy.count, 0)
        compare(pickerCalls(), 0)
        compare(editor.text, before)
    }

    function test_aClickOutOfEditModeEntersItOnlyWhereTheNoteMayChange_data() {
        return [
            // A note that may not change takes the click for selecting and
            // copying: the text has the focus, read-only, out of edit mode.
            { tag: "editable", editable: true, entered: true, focused: true },
            { tag: "read-only", editable: false, entered: false, focused: true }
        ]
    }

    function test_aClickOutOfEditModeEntersItOnlyWhereTheNoteMayChange(data) {
        open("<p>a note to click into</p>")
        editor.isEditable = data.editable
        editor.editModeEnabled = false
        testCase.forceActiveFocus()
        var before = editor.text
        clickCentre(part(editor, "flickable"))
        compare(editor.editModeEnabled, data.entered)
        compare(area.activeFocus, data.focused)
        compare(ribbon.showRibbonExpanded, data.entered)
        compare(area.readOnly, !data.entered)
        if (!data.entered)
            keyClick(Qt.Key_X)
        compare(editor.text, before)
    }

    // -------------------------------------------------------- notes ribbon

    function test_theRibbonStartsOnStartAndSelectionCommandsWaitForASelection() {
        open("<p>one abc two</p>")
        compare(part(ribbon, "ribbonButtonBar").selectedButton, 1)
        verify(part(ribbon, "ribbonPanelStart").visible)
        verify(!part(ribbon, "ribbonPanelText").visible)
        verify(!part(ribbon, "ribbonButtonDoneTab").visible)
        verify(!part(ribbon, "ribbonButtonToggleRibbonTab").visible)
        selectTab(3)
        var row = part(ribbon, "ribbonPanelClipboardRow")
        var enabled = function() {
            return childrenOf(row).filter(function(child) { return child.label !== undefined })
                              .map(function(child) { return child.label + ":" + child.enabled })
        }
        compare(enabled(), ["Paste:true", "Cut:false", "Copy:false", "Select All:true", "Deselect:false"])
        selectWord("abc")
        compare(enabled(), ["Paste:true", "Cut:true", "Copy:true", "Select All:true", "Deselect:true"])
    }

    function test_aClickBesideTheButtonsClosesThePickersAndAButtonDoesNot() {
        open("<p>note</p>")
        QtHandler.clear()
        var bar = part(ribbon, "ribbonActionBar")
        mouseClick(bar, bar.width - 5, bar.height / 2)
        compare(pickerCalls(), 1)
        clickCentre(part(ribbon, "ribbonButtonStartTab"))
        var row = part(ribbon, "ribbonPanelStartRow")
        clickCentre(row.children[0])
        compare(pickerCalls(), 1)
    }

    function test_aCollapsedRibbonIsTheTabBarAlone() {
        open("<p>note</p>")
        compare(ribbon.height, 54)
        editor.editModeEnabled = false
        compare(ribbon.height, 22)
        verify(!part(ribbon, "ribbonActionBar").visible)
        verify(!part(ribbon, "ribbonButtonStartTab").visible)
        verify(!part(ribbon, "barBottomBorder").visible)
        var line = part(ribbon, "ribbonButtonBarBottomBorder")
        tryCompare(line, "x", 0)
        compare([line.visible, line.width], [true, ribbon.width])
        compare(part(editor, "borderFrame").y, 22)
    }

    // Laid out at scale 1 and magnified whole: the magnified text fills the
    // frame, no wider.
    function test_theTextIsMagnifiedAsAWhole_data() {
        return [ { tag: "1", scale: 1 }, { tag: "1.5", scale: 1.5 }, { tag: "2", scale: 2 } ]
    }

    function test_theTextIsMagnifiedAsAWhole(data) {
        open("<p>" + new Array(60).join("words ") + "</p>")
        editor.pixelScaleFactor = data.scale
        host.width = 500
        var frame = part(editor, "borderFrame")
        tryVerify(function() { return Math.abs(area.width * data.scale - frame.width) < 1 },
                  1000, area.width + " at " + data.scale + " in " + frame.width)
        var end = area.positionToRectangle(area.length)
        verify((end.x + end.width) * data.scale <= frame.width + 1, "the last line ends inside the frame")
    }

    function test_afterTheFirstActivationTheFocusNoLongerFollowsEditMode() {
        open("<p>note</p>")
        verify(area.activeFocus)
        editor.editModeEnabled = false
        compare([area.focus, area.activeFocus, area.readOnly], [true, true, true])
    }

    function test_aTabSwitchClosesThePickersOnce() {
        open("<p>note</p>")
        QtHandler.clear()
        var text = part(ribbon, "ribbonButtonTextTab")
        clickCentre(text)
        verify(part(ribbon, "ribbonPanelText").visible)
        verify(!part(ribbon, "ribbonPanelStart").visible)
        compare(pickerCalls(), 1)
        clickCentre(text)
        compare(pickerCalls(), 1)
    }

    function test_withoutTheControllersOperationATabSwitchGoesOn() {
        open("<p>note</p>")
        qmlTestHarness.setContextProperty("QtHandler", controllerWithoutPickers)
        clickCentre(part(ribbon, "ribbonButtonTextTab"))
        verify(part(ribbon, "ribbonPanelText").visible)
        qmlTestHarness.publishQtHandler(true)
    }

    // The labels in the order the row lets them go while it narrows.
    function droppedOrder(rowName) {
        var row = part(ribbon, rowName)
        var order = []
        for (var width = row.fullbarWidth() + 20; width > 0 && order.length < row.children.length; width -= 3) {
            host.width = width - 6
            for (var i = 0; i < row.children.length; ++i) {
                var child = row.children[i]
                if (child.showIconOnly && child.label !== undefined && order.indexOf(child.label) < 0)
                    order.push(child.label)
            }
        }
        return order
    }

    function test_eachPanelDropsItsLabelsFromTheRight_data() {
        return [
            { tag: "START", tab: 1, row: "ribbonPanelStartRow",
              order: ["Numbered List", "Bulleted List", "Body", "Heading", "Title"] },
            { tag: "INSERT", tab: 2, row: "ribbonPanelInsertRow", order: ["URL", "Date & Time"] },
            { tag: "SELECTION", tab: 3, row: "ribbonPanelClipboardRow",
              order: ["Deselect", "Select All", "Copy", "Cut", "Paste"] },
            { tag: "TEXT", tab: 4, row: "ribbonPanelTextRow",
              order: ["Indent", "Outdent", "Right", "Center", "Left", "Underlined", "Italic", "Bold", "Size", "Font"] }
        ]
    }

    function test_eachPanelDropsItsLabelsFromTheRight(data) {
        open("<p>note</p>")
        selectTab(data.tab)
        compare(droppedOrder(data.row), data.order)
        var row = part(ribbon, data.row)
        host.width = row.fullbarWidth()
        verify(childrenOf(row).every(function(child) { return !child.showIconOnly }), "widening gives the labels back")
    }

    function test_aPanelHiddenInAResizeIsFittedWhenShown() {
        open("<p>note</p>")
        var row = part(ribbon, "ribbonPanelTextRow")
        host.width = 500
        verify(childrenOf(row).every(function(child) { return !child.showIconOnly }), "not fitted while hidden")
        selectTab(4)
        verify(row.barWidth() <= row.width, row.barWidth() + " in " + row.width)
        verify(childrenOf(row).some(function(child) { return child.showIconOnly }))
    }

    // ------------------------------------------------------- hostile notes

    function test_aNoteReachesNoAddressOutside_data() {
        var base = qmlStandInService.baseUrl
        return [
            { tag: "img http", html: '<p>x<img src="' + base + '/x.png"></p>', kept: base + "/x.png" },
            { tag: "img https", html: '<p>x<img src="' + base.replace("http:", "https:") + '/x.png"></p>',
              kept: "https:" },
            { tag: "img file", html: '<p>x<img src="' + Qt.resolvedUrl("../../resources/Elements/png/carretDown.png")
                                    + '"></p>', kept: "carretDown.png" },
            { tag: "img relative", html: '<p>x<img src="x.png"></p>', kept: "x.png" },
            { tag: "css url", html: '<p style="background-image:url(' + base + '/css.png)">x</p>', kept: "" },
            { tag: "background", html: '<table background="' + base + '/bg.png"><tr><td>x</td></tr></table>',
              kept: "" },
            { tag: "link href", html: '<html><head><link rel="stylesheet" href="' + base + '/s.css"></head>'
                                      + '<body><p>x</p></body></html>', kept: "" }
        ]
    }

    function test_aNoteReachesNoAddressOutside(data) {
        open(data.html)
        verify(waitForRendering(area))
        wait(300)
        compare(qmlStandInService.requests(), [])
        if (data.kept !== "") {
            area.cursorPosition = 1
            area.insert(1, "y")
            verify(editor.text.indexOf("<img") > 0 && editor.text.indexOf(data.kept) > 0,
                   "the note keeps its picture: " + editor.text)
        }
    }

    function test_malformedAndLargeNotesLoad() {
        var seed = 7
        var random = function(n) { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n }
        var pieces = ["<p>", "</p>", "<b>", "<i", ">", "<table>", "<td", "<img src=", "\"", "&amp", "&#x",
                      "<ul><li>", "</ol>", "text ", "<a href='", "<span style='font-size:", "999999pt'>", "\u0000",
                      "<!--", "]]>", "<style>", "p{color:red}", "</style>"]
        for (var round = 0; round < 8; ++round) {
            var note = []
            for (var i = 0; i < 400; ++i)
                note.push(pieces[random(pieces.length)])
            open(note.join(""))
            verify(area.length >= 0)
        }
        var big = new Array(1024 * 64 + 1).join("<b>x</b>abcdefg ")
        verify(big.length >= 1024 * 1024)
        open(big)
        verify(area.length > 500000)
    }
}
