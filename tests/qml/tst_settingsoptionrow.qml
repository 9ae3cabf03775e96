import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The template of the option rows: its geometry by variant on both sides
// of the wide/narrow limit and at three scales, the background that keeps
// presses from what lies below (but on macOS), the setting read again at
// each showing, and a text-field row's write; then the section label and
// spacer.
DocumentTestCase {
    id: rowTest
    name: "SettingsOptionRow"
    width: 1100
    height: 400

    // Every variant, its control taking the row's scale, in a holder that
    // shows and hides it over an area that counts what comes through.
    Component {
        id: holderComponent
        Item {
            property Component row
            property alias made: rowLoader.item
            property int presses: 0
            property int wheels: 0
            width: rowTest.width
            height: rowTest.height
            MouseArea {
                anchors.fill: parent
                onPressed: presses += 1
                onWheel: wheels += 1
            }
            Loader { id: rowLoader; sourceComponent: row }
        }
    }
    Component {
        id: pickerRow
        SettingsOptionRow {
            id: row
            label: "Picker"
            MapExtInspectorInlinePicker3Elements { pixelScaleFactor: row.pixelScaleFactor }
        }
    }
    Component {
        id: tallPickerRow
        SettingsOptionRow {
            id: row
            label: "Tall picker"
            variant: SettingsOptionRow.TallPicker
            MapExtInspectorInlinePicker6Elements { pixelScaleFactor: row.pixelScaleFactor }
        }
    }
    Component {
        id: textFieldRow
        SettingsOptionRow {
            id: row
            label: "Text field"
            variant: SettingsOptionRow.TextField
            settingsKey: "qmlSettingsRowText"
            settingsDefault: "proxy.example"
            notification: "defaultNetworkSettingsChanged"
            MapExtInspectorInlineTextInput { pixelScaleFactor: row.pixelScaleFactor }
        }
    }
    Component {
        id: oneButtonRow
        SettingsOptionRow {
            id: row
            label: "One button"
            variant: SettingsOptionRow.Button
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Reveal" }
        }
    }
    Component {
        id: twoButtonRow
        SettingsOptionRow {
            id: row
            label: "Two buttons"
            variant: SettingsOptionRow.Button
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Back Up" }
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Reveal" }
        }
    }
    Component {
        id: threeButtonRow
        SettingsOptionRow {
            id: row
            label: "Three buttons"
            variant: SettingsOptionRow.Button
            buttonCount: 3
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Create..." }
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Reveal" }
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Select..." }
        }
    }
    Component {
        id: infoRow
        SettingsOptionRow {
            label: "Last backup: never"
            variant: SettingsOptionRow.Info
        }
    }
    Component {
        id: optionalLabelRow
        SettingsOptionRow {
            id: row
            labelOptional: true
            variant: SettingsOptionRow.Button
            MapExtInspectorInlineButton { pixelScaleFactor: row.pixelScaleFactor; segmentTitle: "Print Now" }
        }
    }
    Component {
        id: sectionLabelComponent
        SettingsOptionSectionLabel { width: 300; label: "A sentence long enough to take more than two lines of this narrow label, cut after the last line it may show" }
    }
    Component {
        id: spacerComponent
        SettingsOptionSectionSpacer { width: 300 }
    }

    SignalSpy { id: networkSpy; target: QtPreferencesHandler; signalName: "networkSettingsChanged" }

    function makeRow(component, width, scale, properties) {
        var holder = createItem(holderComponent, properties || {})
        holder.row = component
        var row = holder.made
        row.width = width
        row.pixelScaleFactor = scale
        verify(waitForRendering(holder))
        return row
    }

    function box(item, row) {
        var at = item.mapToItem(row, 0, 0)
        return [at.x, at.y, item.width, item.height]
    }

    function controls(row) {
        var area = part(row, "settingsPicker")
        var shown = []
        for (var i = 0; i < area.children.length; ++i)
            shown.push(box(area.children[i], area))
        return shown
    }

    // A centred item stands on whole pixels: half a pixel either way.
    function compareBoxes(actual, expected) {
        compare(actual.length, expected.length)
        for (var i = 0; i < expected.length; ++i) {
            verify(expected[i].every(function(value, k) { return Math.abs(actual[i][k] - value) <= 0.5 }),
                   "control " + i + ": " + actual[i] + " is not " + expected[i])
        }
    }

    // ---------------------------------------------------------- geometry

    // Rows of a width and scale, with the label band, the control area
    // and the row's height, wide and tall; the controls in the area.
    readonly property var sizes: [
        { tag: "496 @1", width: 496, scale: 1, wide: false, label: [12, 0, 472, 32], area: [12, 32, 472, 48],
          lines: [48, 32] },
        { tag: "497 @1", width: 497, scale: 1, wide: true, label: [12, 0, 166, 48], area: [190, 0, 295, 48],
          lines: [48, 0] },
        { tag: "600 @1", width: 600, scale: 1, wide: true, label: [12, 0, 200, 48], area: [224, 0, 364, 48],
          lines: [48, 0] },
        { tag: "400 @1", width: 400, scale: 1, wide: false, label: [12, 0, 376, 32], area: [12, 32, 376, 48],
          lines: [48, 32] },
        { tag: "744 @1.5", width: 744, scale: 1.5, wide: false, label: [18, 0, 708, 48], area: [18, 48, 708, 72],
          lines: [72, 48] },
        { tag: "745 @1.5", width: 745, scale: 1.5, wide: true, label: [18, 0, 248, 72], area: [284, 0, 443, 72],
          lines: [72, 0] },
        { tag: "992 @2", width: 992, scale: 2, wide: false, label: [24, 0, 944, 64], area: [24, 64, 944, 96],
          lines: [96, 64] },
        { tag: "1000 @2", width: 1000, scale: 2, wide: true, label: [24, 0, 333, 96], area: [381, 0, 595, 96],
          lines: [96, 0] }
    ]

    function test_geometry_data() {
        var rows = []
        sizes.forEach(function(size) {
            var line = size.lines[0], label = size.lines[1], w = size.area[2]
            var two = Math.round((w - 12 * size.scale) / 2)
            var three = Math.floor(w / 3 - 2 * (12 * size.scale / 3))
            var variants = [
                { name: "picker", row: pickerRow, height: line + label, controls: [[0, 0, w, line]] },
                { name: "tall picker", row: tallPickerRow, height: 2 * line + label, tall: true,
                  controls: [[0, 0, w, 2 * line]] },
                { name: "text field", row: textFieldRow, height: line + label,
                  controls: [[0, (line - 26 * size.scale) / 2, w, 26 * size.scale]] },
                { name: "one button", row: oneButtonRow, height: line + label,
                  controls: [[w - two, 0, two, line]] },
                { name: "two buttons", row: twoButtonRow, height: line + label,
                  controls: [[0, 0, two, line], [w - two, 0, two, line]] },
                { name: "three buttons", row: threeButtonRow, height: line + label,
                  controls: [[0, 0, three, line], [(w - three) / 2, 0, three, line], [w - three, 0, three, line]] }
            ]
            variants.forEach(function(variant) {
                var area = size.area.slice()
                if (variant.tall)
                    area[3] = 2 * line
                rows.push({ tag: variant.name + " " + size.tag, row: variant.row, width: size.width,
                            scale: size.scale, wide: size.wide, label: size.label, area: area,
                            height: variant.height, controls: variant.controls })
            })
        })
        return rows
    }

    function test_geometry(data) {
        var row = makeRow(data.row, data.width, data.scale)
        compare([row.wideLayout, row.labelColumnWidth], [data.wide, data.label[2]])
        compare(box(part(row, "settingsLabel"), row), data.label)
        compare(box(part(row, "settingsPicker"), row), data.area)
        compare(row.height, data.height)
        compareBoxes(controls(row), data.controls)
        compare(part(row, "settingsLabelTitle").verticalAlignment, data.wide ? Text.AlignVCenter : Text.AlignBottom)
        compareColor(row.color, "white")
    }

    // A width or scale given while hidden shows at the next showing.
    function test_hiddenRowLaysOutWhenShown() {
        var row = makeRow(pickerRow, 600, 1)
        var holder = row.parent.parent
        holder.visible = false
        row.width = 400
        row.pixelScaleFactor = 2
        holder.visible = true
        compare([row.wideLayout, row.height], [false, 160])
        compare(box(part(row, "settingsPicker"), row), [24, 64, 352, 96])
    }

    // The metrics are whole numbers, cut toward zero.
    function test_metricsAreWholeNumbers() {
        var row = makeRow(pickerRow, 600, 1.5)
        compare([row.labelFontSize, row.lineHeight, row.compactLineHeight, row.leftSpacing, row.centerSpacing,
                 row.rightSpacing], [25, 72, 48, 18, 18, 18])
        compare([row.labelFont.pixelSize, row.hidpi], [25, "@2x"])
        row.pixelScaleFactor = 1
        compare([row.labelFont.pixelSize, row.lineHeight, row.hidpi, row.height], [17, 48, "", 48])
    }

    // An info row: a centred line of text over the whole row, no control.
    function test_infoRow_data() {
        return [
            { tag: "narrow", width: 400, height: 80 },
            { tag: "wide", width: 600, height: 48 }
        ]
    }

    function test_infoRow(data) {
        var row = makeRow(infoRow, data.width, 1)
        var title = part(row, "settingsLabelTitle")
        compare(box(part(row, "settingsLabel"), row), [12, 0, data.width - 24, 32])
        compare([row.height, title.horizontalAlignment, title.verticalAlignment],
                [data.height, Text.AlignHCenter, Text.AlignVCenter])
        compare(part(row, "settingsPicker").visible, false)
        compareColor(row.color, "transparent")
    }

    // A row whose label may be empty keeps one line while it is.
    function test_optionalLabel_data() {
        return [
            { tag: "narrow, empty", width: 400, label: "", height: 48, areaY: 0 },
            { tag: "narrow, labelled", width: 400, label: "Print", height: 80, areaY: 32 },
            { tag: "wide, empty", width: 600, label: "", height: 48, areaY: 0 }
        ]
    }

    function test_optionalLabel(data) {
        var row = makeRow(optionalLabelRow, data.width, 1)
        row.label = data.label
        compare([row.height, part(row, "settingsPicker").y], [data.height, data.areaY])
    }

    // ------------------------------------------------------------ events

    // Presses on the background stop there but on macOS; wheel turns go
    // on everywhere, to the panel's scrolling column.
    function test_background_data() {
        return [
            { tag: "windows", platform: "windows", presses: 0 },
            { tag: "linux", platform: "linux", presses: 0 },
            { tag: "osx", platform: "osx", presses: 1 }
        ]
    }

    function test_background(data) {
        qmlTestHarness.usePlatform(data.platform)
        var row = makeRow(pickerRow, 600, 1)
        var holder = row.parent.parent
        mousePress(row, 5, 5)
        mouseRelease(row, 5, 5)
        mouseWheel(row, 5, 5, 0, -120)
        compare([holder.presses, holder.wheels], [data.presses, 1])
    }

    // ----------------------------------------------------------- setting

    // Read when made shown and at every showing, not before: a value
    // stored meanwhile shows.
    function test_readAtEachShowing() {
        QtPreferencesHandler.setStringForSettings("qmlSettingsRowText", "first.example")
        var row = makeRow(textFieldRow, 600, 1)
        var field = row.control
        compare([field.text, field.defaultText], ["first.example", "first.example"])
        var holder = row.parent.parent
        holder.visible = false
        QtPreferencesHandler.setStringForSettings("qmlSettingsRowText", "second.example")
        compare(field.text, "first.example")
        holder.visible = true
        compare([field.text, field.defaultText], ["second.example", "second.example"])
        qmlTestHarness.removeSetting("qmlSettingsRowText")
        holder.visible = false
        holder.visible = true
        compare(field.text, "proxy.example", "the default when the key is absent")
    }

    // An edit is stored as typed, announced once and read back.
    function test_textFieldWrites() {
        qmlTestHarness.removeSetting("qmlSettingsRowText")
        var row = makeRow(textFieldRow, 600, 1)
        networkSpy.clear()
        var shownAtNotice = null
        var field = row.control
        function seen() { shownAtNotice = field.text }
        QtPreferencesHandler.networkSettingsChanged.connect(seen)
        field.titleUpdated(" proxy.example:8080 ")
        QtPreferencesHandler.networkSettingsChanged.disconnect(seen)
        compare(QtPreferencesHandler.getStringFromSettings("qmlSettingsRowText", ""), " proxy.example:8080 ")
        compare(networkSpy.count, 1)
        compare([field.text, field.defaultText], [" proxy.example:8080 ", " proxy.example:8080 "])
        compare(shownAtNotice, "proxy.example", "the field shows the stored text only after the notice")
        compare([field.isEditable, field.focus], [true, true])
        compareColor(field.deactivatedColor, "#f0eff5")
        qmlTestHarness.removeSetting("qmlSettingsRowText")
    }

    // ---------------------------------------------------- section rows

    function test_sectionLabel_data() {
        return [
            { tag: "one line @1", lines: 1, scale: 1, height: 32, shownLines: 1 },
            { tag: "two lines @1", lines: 2, scale: 1, height: 64, shownLines: 2 },
            { tag: "two lines @1.5", lines: 2, scale: 1.5, height: 96, shownLines: 2 }
        ]
    }

    function test_sectionLabel(data) {
        var label = createRendered(sectionLabelComponent, { numberOfLines: data.lines,
                                                            pixelScaleFactor: data.scale })
        var title = part(label, "settingsLabelTitle")
        compare([label.height, part(label, "settingsLabel").height], [data.height, data.height])
        compare([title.lineCount, title.font.pixelSize], [data.shownLines, Math.floor(17 * data.scale)])
        compare(box(part(label, "settingsLabel"), label)[0], Math.floor(12 * data.scale))
    }

    function test_spacer() {
        var spacer = createRendered(spacerComponent, { pixelScaleFactor: 2 })
        compare([spacer.height, part(spacer, "settingsLabelTitle").text], [64, ""])
        compareColor(spacer.color, "transparent")
    }
}
