import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map"

// The date tile of the review date and time pickers: its sizes and fonts at
// two scales, its texts in the host's colour, and its one click.
DocumentTestCase {
    id: testCase
    name: "ReviewDateTimePicker"
    width: 400
    height: 300

    // The tile reads its text colour by name from its host, here this one.
    property color dateSelectorTextColor: "white"

    Component {
        id: tileComponent
        PickerReviewDateButton {}
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function cleanup() {
        dateSelectorTextColor = "white"
        clickSpy.clear()
    }

    function test_tileSizes_data() {
        return [
            { tag: "psf 1", psf: 1, side: 72, labelSize: 24, infoSize: 11, margin: 4 },
            // The int sizes drop the fraction: 16.5 becomes 16.
            { tag: "psf 1.5", psf: 1.5, side: 108, labelSize: 36, infoSize: 16, margin: 6 }
        ]
    }

    function test_tileSizes(data) {
        var tile = createRendered(tileComponent, { pixelScaleFactor: data.psf, mainLabel: "15",
                                                   infoLabel: "Friday" })
        compare(tile.width, data.side)
        compare(tile.height, data.side)
        compareColor(tile.color, "orange")
        compare(tile.labelFontSize, data.labelSize)
        compare(tile.infoFontSize, data.infoSize)
        var main = part(tile, "dateSelectorDayLabel")
        var info = part(tile, "dateSelectorDayInfoLabel")
        compare(main.font.pixelSize, data.labelSize)
        compare(info.font.pixelSize, data.infoSize)
        compare(main.font.family, KDTheme.lightFont(data.labelSize).family)
        compare(main.font.weight, KDTheme.lightFont(data.labelSize).weight)
        compare(info.font.family, KDTheme.lightFont(data.infoSize).family)
        compare(main.x, data.margin)
        compare(main.width, data.side - 2 * data.margin)
        compare(info.x, data.margin)
        compare(info.width, data.side - 2 * data.margin)
        compare(info.y + info.height, data.side - data.margin)
    }

    // The value stays centred whatever the caption, and long texts run past
    // the right margin: no wrap, no elision, no clip.
    function test_tileTexts_data() {
        return [
            { tag: "empty caption", mainLabel: "15", infoLabel: "" },
            { tag: "caption", mainLabel: "Mar", infoLabel: "March" },
            { tag: "long texts", mainLabel: "2024 2025 2026", infoLabel: "Wednesday, the longest" }
        ]
    }

    function test_tileTexts(data) {
        var tile = createRendered(tileComponent, { mainLabel: data.mainLabel, infoLabel: data.infoLabel })
        var main = part(tile, "dateSelectorDayLabel")
        var info = part(tile, "dateSelectorDayInfoLabel")
        compare(main.text, data.mainLabel)
        compare(info.text, data.infoLabel)
        // Centring snaps to whole pixels.
        fuzzyCompare(main.y + main.height / 2, tile.height / 2, 0.5)
        compare(main.horizontalAlignment, Text.AlignLeft)
        compare(info.horizontalAlignment, Text.AlignLeft)
        for (var label of [main, info]) {
            compare(label.wrapMode, Text.NoWrap)
            compare(label.elide, Text.ElideNone)
            verify(!label.clip)
        }
        verify(!tile.clip)
        if (data.infoLabel === "")
            compare(info.contentWidth, 0)
        if (data.tag === "long texts") {
            verify(main.contentWidth > main.width)
            verify(info.contentWidth > info.width)
            compare(main.lineCount, 1)
        }
    }

    function test_tileTakesTheHostsTextColour() {
        var tile = createRendered(tileComponent, { mainLabel: "9", infoLabel: "AM" })
        compareColor(part(tile, "dateSelectorDayLabel").color, "white")
        compareColor(part(tile, "dateSelectorDayInfoLabel").color, "white")
        dateSelectorTextColor = "#204080"
        compareColor(part(tile, "dateSelectorDayLabel").color, "#204080")
        compareColor(part(tile, "dateSelectorDayInfoLabel").color, "#204080")
    }

    // Anywhere on the tile, the texts included: one click, one signal.
    function test_tileClick_data() {
        return [
            { tag: "on the value", x: 20, y: 36 },
            { tag: "on the caption", x: 10, y: 62 },
            { tag: "top right corner", x: 70, y: 2 }
        ]
    }

    function test_tileClick(data) {
        var tile = createRendered(tileComponent, { mainLabel: "15", infoLabel: "Friday" })
        clickSpy.target = tile
        mouseClick(tile, data.x, data.y)
        compare(clickSpy.count, 1)
        compare(clickSpy.signalArguments[0].length, 0)
    }
}
