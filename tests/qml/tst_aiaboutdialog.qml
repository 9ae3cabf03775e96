import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The About window's document: the about panel, full size, with the six
// values the window sets on it; its request to leave only traces.
DocumentTestCase {
    id: testCase
    name: "AboutView"

    Component { id: about; AIAboutDialog {} }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1.0)
    }

    function test_thePanelTakesTheSixValues_data() {
        return [
            { tag: "windows", os: "windows", s: 1, colour: "#4394fd" },
            { tag: "windows at 2", os: "windows", s: 2, colour: "#4394fd" },
            { tag: "osx", os: "osx", s: 1, colour: "white" }
        ]
    }

    function test_thePanelTakesTheSixValues(data) {
        qmlTestHarness.usePlatform(data.os)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.s)
        var view = createRendered(about)
        compareColor(view.color, "#ececec")
        var panel = part(view, "infoPanelAbout_")
        compare([panel.width, panel.height], [view.width, view.height])
        compare(panel.pixelScaleFactor, data.s)
        compareColor(panel.backButtonBackgroundColor, data.colour)
        compare(panel.backButtonDarkTheme, false)
        compare(panel.backButtonLabel, "About this App")
        compare(panel.showBackstageButton, false)
        compare(panel.wideLayoutMode, true)
        compare(part(panel, "ribbonBackstagePanelBackButton").visible, false)
    }

    function test_leavingOnlyTraces() {
        qmlTestHarness.traceDocuments(true)
        var view = createRendered(about)
        part(view, "infoPanelAbout_").hideBackstage()
        verify(qmlTestHarness.traceLines().some(function(line) { return line.indexOf("HIDE BACKSTAGE") >= 0 }))
        compare(view.visible, true)
    }
}
