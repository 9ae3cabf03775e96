import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Map/Information"

// The about panel: the banner's name size by width, its band and texts
// with and without the scene controller, and the device lines for the
// screen it is on and the interface languages on a German system.
DocumentTestCase {
    id: aboutTest
    name: "InfoPanelAbout"
    width: 800
    height: 700

    Component {
        id: panelComponent
        InfoPanelAbout {
            width: 600
            height: 600
        }
    }
    Component {
        id: bannerComponent
        InfoOptionAboutApp {}
    }

    // The system says German; the interface speaks the code given.
    Component {
        id: globalsComponent
        QtObject {
            property string code: ""
            function activeLanguage() { return code }
            function systemLanguageString() { return "German" }
        }
    }

    property var programGlobals: kdGlobalsHandler

    function cleanup() {
        qmlTestHarness.setContextProperty("kdGlobalsHandler", programGlobals)
    }

    function line(panel, name) {
        return part(part(panel, name), "settingsLabelTitle").text
    }

    function test_nameSize_data() {
        return [
            { tag: "600", width: 600, scale: 1, size: 64 },
            { tag: "541", width: 541, scale: 1, size: 64 },
            { tag: "540", width: 540, scale: 1, size: 48 },
            { tag: "400", width: 400, scale: 1, size: 48 },
            { tag: "320", width: 320, scale: 1, size: 38 },
            { tag: "300", width: 300, scale: 1, size: 38 },
            { tag: "1000 @2", width: 1000, scale: 2, size: 96 },
            { tag: "1100 @2", width: 1100, scale: 2, size: 128 }
        ]
    }

    function test_nameSize(data) {
        var banner = createRendered(bannerComponent, { width: data.width, pixelScaleFactor: data.scale })
        var name = part(banner, "infoAboutAppName")
        compare([name.pixelSize, name.font.pixelSize, banner.height], [data.size, data.size, 160 * data.scale])
    }

    // The band in the product's colour and its three texts; without the
    // scene controller a white band and no texts.
    function test_banner_data() {
        return [ { tag: "controller", published: true }, { tag: "none", published: false } ]
    }

    function test_banner(data) {
        qmlTestHarness.publishQtHandler(data.published)
        var banner = createRendered(bannerComponent, { width: 600 })
        compareColor(part(banner, "infoAboutBand").color, data.published ? "#3e84d4" : "white")
        compare([part(banner, "infoAboutAppName").text, part(banner, "infoAboutVersion").text,
                 part(banner, "startupCompanyLabel").text],
                data.published ? ["Tollibar:Me 4", "TollibarMe 4.9.54.0", "kandrovell"] : ["", "", "kandrovell"])
        compare(part(banner, "startupProductLogo").status, Image.Ready)
        var version = part(banner, "infoAboutVersion")
        compare([version.x, banner.height - version.y - version.height], [12, 12])
    }

    // The four lines for the screen the panel is on, by scale and by the
    // interface language on a German system.
    function test_deviceLines_data() {
        return [
            { tag: "english @1", scale: 1, code: "", density: "Density @1x for scale factor 1",
              language: "Language  German" },
            { tag: "german @1.5", scale: 1.5, code: "de", density: "Density @2x for scale factor 1.5",
              language: "Language de German" },
            { tag: "french @2", scale: 2, code: "fr", density: "Density @2x for scale factor 2",
              language: "Language fr German" }
        ]
    }

    function test_deviceLines(data) {
        var globals = createTemporaryObject(globalsComponent, aboutTest, { code: data.code })
        qmlTestHarness.setContextProperty("kdGlobalsHandler", globals)
        var panel = createRendered(panelComponent, { pixelScaleFactor: data.scale })
        var screen = panel.Screen
        compare(line(panel, "infoAboutDensity"), data.density)
        compare(line(panel, "infoAboutDimensions"), "Dimensions " + screen.height + " (" + screen.desktopAvailableHeight
                + ") x  " + screen.width + " (" + screen.desktopAvailableWidth + ")")
        compare(line(panel, "infoAboutOrientation"), "Orientation " + screen.orientation)
        verify(screen.width > 0 && screen.height > 0, "a screen is known")
        compare(line(panel, "infoAboutLanguage"), data.language)
    }

    function test_noGlobalsLeavesTheLanguageEmpty() {
        qmlTestHarness.setContextProperty("kdGlobalsHandler", null)
        var panel = createRendered(panelComponent)
        compare(line(panel, "infoAboutLanguage"), "")
    }

    // Under its back button in a menu; at the top without it.
    function test_columnStart_data() {
        return [ { tag: "menu", button: true, top: 52 }, { tag: "alone", button: false, top: 0 } ]
    }

    function test_columnStart(data) {
        var panel = createRendered(panelComponent, { showBackstageButton: data.button })
        compare(part(panel, "ribbonBackstagePanelBackButton").visible, data.button)
        compare(part(panel, "settingsMenuScrollview").y, data.top)
        compare(panel.optionsColumn.children.length, 10)
    }
}
