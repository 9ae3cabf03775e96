import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// One entry of the inspector's progress history: its height with and
// without a processor and a result, the "by " line, the percentage beside
// its circle, the colours read from its maker's scope, and plain texts.
DocumentTestCase {
    id: testCase
    name: "MapExtProgressHistoryItemView"
    width: 320
    height: 300

    // The names the entry reads from the inspector that makes it.
    property color divisionLineColor: "#c8c7cc"
    property color deactivatedTextColor: "#9a9a9a"
    property color deactivatedTextSubtitleColor: "#444444"

    Component {
        id: entryComponent
        MapExtProgressHistoryItemView {
            width: 200
            entrydts: "02.05.2024 09:30"
            progresspercent: "40"
        }
    }

    function createEntry(properties) {
        return createRendered(entryComponent, properties)
    }

    function test_heightGrowsByTheProcessorAndTheResult_data() {
        return [
            { tag: "neither", processedby: "", results: "", processor: false, result: false, scale: 1 },
            { tag: "processor", processedby: "Anna", results: "", processor: true, result: false, scale: 1 },
            { tag: "result", processedby: "", results: "Printed", processor: false, result: true, scale: 1 },
            { tag: "both at 2", processedby: "Anna", results: "Printed\nand sent", processor: true, result: true,
              scale: 2 }
        ]
    }

    function test_heightGrowsByTheProcessorAndTheResult(data) {
        var entry = createEntry({ processedby: data.processedby, results: data.results, pixelScaleFactor: data.scale })
        var header = part(entry, "entryHeaderRow_")
        var by = part(entry, "extInspectorLastProgressProcessedBy")
        var info = part(entry, "extInspectorLastProgressInfo")
        var expected = 1 + 4 * data.scale + header.height + 4 * data.scale
        if (data.processor)
            expected += by.height
        if (data.result)
            expected += 4 * data.scale + info.height
        compare(entry.height, expected)
        compare([by.visible, info.visible, part(entry, "entryMiddleSpacer_").visible],
                [data.processor, data.result, data.result])
        verify(header.height > 0)
        compare(header.height, Math.max(part(entry, "extInspectorLastProgressLabel").implicitHeight,
                                        part(entry, "extInspectorLastProgressPercent").implicitHeight))
    }

    FontMetrics { id: defaultMetrics }

    // An entry made later takes, before, the room its texts take once made:
    // the entries under it do not move when it is made.
    function test_anUnmadeEntryTakesTheHeightItTakesOnceMade_data() {
        return [
            { tag: "neither", processedby: "", results: "", scale: 1 },
            { tag: "processor", processedby: "Anna", results: "", scale: 1 },
            { tag: "result", processedby: "", results: "Printed", scale: 1 },
            { tag: "both, three result lines, at 2", processedby: "Anna", results: "Printed\nand\u2028sent",
              scale: 2 }
        ]
    }

    function test_anUnmadeEntryTakesTheHeightItTakesOnceMade(data) {
        var entry = createEntry({ processedby: data.processedby, results: data.results, pixelScaleFactor: data.scale,
                                  detailsMade: false, detailsLineHeight: defaultMetrics.height,
                                  infoLineHeight: defaultMetrics.height, commentLineHeight: defaultMetrics.height })
        compare(findChild(entry, "entryDetailsColumn_"), null, "made before it was asked for")
        var unmade = entry.height
        verify(unmade > 0)
        entry.detailsMade = true
        verify(waitForRendering(entry))
        compare(part(entry, "extInspectorLastProgressPercent").text, "40%")
        compare(entry.height, unmade)
    }

    function test_theProcessorLineReadsByAndEveryTextStaysPlain() {
        var entry = createEntry({ processedby: "<b>Anna</b>", results: "<i>done</i>" })
        var by = part(entry, "extInspectorLastProgressProcessedBy")
        compare(by.text, "by <b>Anna</b>")
        compare(part(entry, "extInspectorLastProgressInfo").text, "<i>done</i>")
        ;["extInspectorLastProgressLabel", "extInspectorLastProgressPercent", "extInspectorLastProgressProcessedBy",
          "extInspectorLastProgressInfo"].forEach(function(name) {
            compare(part(entry, name).textFormat, Text.PlainText, name)
        })
        entry.processedby = ""
        verify(!by.visible)
    }

    function test_thePercentageStandsBesideItsCircle() {
        var entry = createEntry({ pixelScaleFactor: 1.5 })
        var percent = part(entry, "extInspectorLastProgressPercent")
        var circle = part(entry, "extInspectorLastProgressIcon")
        var header = part(entry, "entryHeaderRow_")
        compare(percent.text, "40%")
        compare(percent.horizontalAlignment, Text.AlignRight)
        compare(circle.percentValue, 40)
        compare(circle.x + circle.width, header.width)
        compare(percent.x + percent.width, circle.x - 6)
        compare([circle.y, circle.height, circle.width], [1.5, header.height - 3, header.height - 3])
        compare(circle.inset, 3)
        compare(part(entry, "extInspectorLastProgressLabel").text, "02.05.2024 09:30")
    }

    function test_theColoursComeFromTheMakersScope() {
        var entry = createEntry({ results: "r", processedby: "p" })
        compareColor(part(entry, "entryDivider_").color, divisionLineColor)
        compareColor(part(entry, "extInspectorLastProgressLabel").color, deactivatedTextColor)
        compareColor(part(entry, "extInspectorLastProgressProcessedBy").color, deactivatedTextColor)
        compareColor(part(entry, "extInspectorLastProgressIcon").outlineColor, deactivatedTextColor)
        compareColor(part(entry, "extInspectorLastProgressInfo").color, deactivatedTextSubtitleColor)
        compare(part(entry, "entryDivider_").x, -8, "the divider reaches further left")
        compare(part(entry, "entryDivider_").width, 208)
    }
}
