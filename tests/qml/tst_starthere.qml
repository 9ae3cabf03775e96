import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

DocumentTestCase {
    id: testCase
    name: "StartHere"
    width: 480
    height: 420

    Component { id: card; AIStartHere { manualPositioning: true; width: 400; height: 320 } }

    function cleanup() {
        qmlTestHarness.useTranslations({})
    }

    function test_sizesFollowTheScale_data() {
        return [
            { tag: "@1", scale: 1, width: 230, height: 170, header: 23, button: 22, message: 16 },
            { tag: "@1.5", scale: 1.5, width: 345, height: 255, header: 34, button: 33, message: 24 }
        ]
    }

    function test_sizesFollowTheScale(data) {
        var made = createRendered(card, { pixelScaleFactor: data.scale })
        var selection = part(made, "selectionRect")
        compare([selection.width, selection.height], [data.width, data.height])
        compare([made.headerFontSize, made.buttonFontSize, made.messageFontSize], [data.header, data.button, data.message])
        var headline = part(made, "startHereHeadline")
        compare(headline.font.pixelSize, data.header)
        compare(headline.height, 38)
        compare(headline.text, "Start here...")
        compare(part(made, "startHereAdvice").font.pixelSize, data.message)
        compare(part(made, "titleBarRect").height, 32 * data.scale)
        var page = part(made, "pageRect")
        compare([page.x, page.y, selection.width - page.x - page.width, selection.height - page.y - page.height],
                [12 * data.scale, 32 * data.scale, 12 * data.scale, 10 * data.scale])
        compare(made.onPresetValuesCompleted(), undefined)
    }

    function test_longAdviceWrapsUnclipped() {
        var advice = "Add tasks to your currently selected project or the inbox."
        qmlTestHarness.useTranslations({ [advice]: "Fügen Sie Aufgaben zum gerade gewählten Projekt oder zum Eingang hinzu, "
                                                   + "dann ordnen Sie sie später in Ruhe den Kontexten und Projekten zu." })
        var made = createRendered(card, {})
        var text = part(made, "startHereAdvice")
        verify(text.text.indexOf("Fügen") === 0)
        compare(text.elide, Text.ElideNone)
        verify(!text.clip)
        verify(!text.truncated)
        verify(text.lineCount > 3, text.lineCount + " lines")
        // The wrapped lines run on below the advice's own box.
        verify(text.contentHeight > text.height)
        var item = text
        while (item && item !== made) {
            verify(!item.clip, item + " clips")
            item = item.parent
        }
    }
}
