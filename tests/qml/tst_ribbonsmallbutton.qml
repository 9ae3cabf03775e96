import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The command button of the ribbon panels: icon size from the URL, the
// widths that the panel rows fit by, the glyph, the disabled look and the
// hover and press overlay.
DocumentTestCase {
    id: smallTest
    name: "RibbonBarSmallButton"
    width: 400
    height: 200

    Component { id: smallButton; RibbonBarSmallButton {} }

    // Each test starts with the pointer away from the items it makes.
    function init() {
        resetHarness()
        mouseMove(smallTest, smallTest.width - 1, smallTest.height - 1)
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    // The markers are read from the URL only; the query keeps the picture real.
    readonly property string picture: "qrc:/Elements/png/carretUp.png"

    function test_iconSizeFromTheUrl_data() {
        return [
            { tag: "20px", url: picture + "?CutBlack20px", size: 20 },
            { tag: "24px", url: picture + "?CutBlack24px", size: 24 },
            { tag: "18px", url: picture + "?CutBlack18px", size: 18 },
            { tag: "32px drawn at 16", url: picture + "?CutBlack32px", size: 16 },
            { tag: "no marker", url: picture, size: 22 },
            { tag: "marker in the name", url: "qrc:/Elements/png/Share_win20px.png", size: 20 },
            { tag: "two markers: 20px first", url: picture + "?24px20px", size: 20 },
            { tag: "empty", url: "", size: 0 },
            { tag: "24px @2", url: picture + "?CutBlack24px", size: 48, scale: 2 },
            { tag: "none @1.5", url: picture, size: 33, scale: 1.5 }
        ]
    }

    function test_iconSizeFromTheUrl(data) {
        var button = createItem(smallButton, { iconSource: data.url, pixelScaleFactor: data.scale || 1 })
        var icon = part(button, "buttonIcon")
        compare(icon.iconSize, data.size)
        compare(icon.width, data.size)
        compare(icon.height, data.size)
        compare(icon.visible, data.url !== "")
        if (data.url !== "")
            tryCompare(icon, "status", Image.Ready)
    }

    function test_widths_data() {
        var rows = []
        var icons = [{ name: "24px", url: picture + "?Cut24px", size: 24 }, { name: "no icon", url: "", size: 0 }]
        icons.forEach(function(icon) {
            ["Cut", ""].forEach(function(label) {
                [false, true].forEach(function(marker) {
                    [1, 2].forEach(function(scale) {
                        rows.push({ tag: icon.name + (label ? ", label" : ", no label") + (marker ? ", marker" : "")
                                         + " @" + scale,
                                    url: icon.url, size: icon.size, label: label, marker: marker, scale: scale })
                    })
                })
            })
        })
        return rows
    }

    function test_widths(data) {
        var button = createItem(smallButton, { iconSource: data.url, label: data.label,
                                               showDropMenuButton: data.marker, pixelScaleFactor: data.scale })
        var label = part(button, "buttonLabel")
        var s = data.scale
        var iconOnly = (data.size + (data.marker ? 35 : 16)) * s
        var full = iconOnly + (data.label ? label.implicitWidth + 16 * s : 0)
        compare(button.iconOnlyWidth, iconOnly)
        compare(button.fullWidth, Math.floor(full))
        compare(button.implicitWidth, Math.floor(full))
        compare(origin(button, label).x, (data.size ? data.size + 16 : 8) * s)
        var marker = part(button, "dropMenuIcon")
        compare(marker.visible, data.marker)
        if (data.marker) {
            compare(origin(button, marker).x + marker.width, button.width - 8 * s)
            compare(origin(button, label).x + label.width, origin(button, marker).x - 8 * s)
        } else {
            compare(origin(button, label).x + label.width, button.width - 8 * s)
        }

        // Icon-only mode drops the label of a button with an icon only.
        button.showIconOnly = true
        compare(button.width, data.size ? iconOnly : Math.floor(full))
        compare(label.visible, data.size === 0)
        compare(button.fullWidth, Math.floor(full))
        button.showIconOnly = false
        compare(button.width, Math.floor(full))
        verify(label.visible)

        // A hidden button measures as it would show.
        button.visible = false
        compare([button.iconOnlyWidth, button.fullWidth], [iconOnly, Math.floor(full)])
    }

    // A button out of sight reads neither its picture nor its drop marker.
    function test_hiddenButtonReadsNoPicture() {
        var button = createItem(smallButton, { iconSource: picture + "?Cut20px", showDropMenuButton: true,
                                               visible: false })
        var icon = part(button, "buttonIcon")
        var marker = part(button, "dropMenuIcon")
        compare([String(icon.source), String(marker.source)], ["", ""])
        button.visible = true
        tryCompare(icon, "status", Image.Ready)
        tryCompare(marker, "status", Image.Ready)
    }

    function test_cutInIconOnlyMode() {
        var button = createItem(smallButton, { iconSource: picture + "?Cut24px", label: "Cut" })
        compare(button.width, Math.floor(24 + 16 + part(button, "buttonLabel").implicitWidth + 16))
        button.showIconOnly = true
        compare(button.width, 40)
        button.showDropMenuButton = true
        compare(button.width, 59)
    }

    function test_dropMarkerPicture_data() {
        return [
            { tag: "plain @1", white: false, scale: 1, file: "scopeBarExpandList.png" },
            { tag: "white @1", white: true, scale: 1, file: "scopeBarExpandListWhite.png" },
            { tag: "plain @1.1", white: false, scale: 1.1, file: "scopeBarExpandList@2x.png" },
            { tag: "white @2", white: true, scale: 2, file: "scopeBarExpandListWhite@2x.png" }
        ]
    }

    function test_dropMarkerPicture(data) {
        var button = createItem(smallButton, { showDropMenuButton: true, dropMarkerIsWhite: data.white,
                                               pixelScaleFactor: data.scale })
        var marker = part(button, "dropMenuIcon")
        compare(String(marker.source), "qrc:/Elements/png/" + data.file)
        tryCompare(marker, "status", Image.Ready)
        compare(marker.width, 19 * data.scale)
    }

    function test_libraryAndSettingsVariants_data() {
        return [
            { tag: "library dark", flags: { showLibraryButton: true }, glyph: true, colour: "black",
              values: [16, 1, 2] },
            { tag: "library light @2", flags: { showLibraryButton: true, darkColorMode: false }, scale: 2,
              glyph: true, colour: "white", values: [32, 2, 4] },
            { tag: "settings", flags: { settingsButton: true }, glyph: false, values: [4, 4, 4] },
            { tag: "both: settings values", flags: { settingsButton: true, showLibraryButton: true }, glyph: true,
              colour: "black", values: [4, 4, 4] }
        ]
    }

    function test_libraryAndSettingsVariants(data) {
        var properties = { label: "Library", iconSource: picture, pixelScaleFactor: data.scale || 1 }
        for (var flag in data.flags)
            properties[flag] = data.flags[flag]
        var button = createItem(smallButton, properties)
        var s = data.scale || 1
        compare(button.width, 32 * s)
        var glyph = part(button, "indicatorDotsAndLines")
        compare(glyph.visible, data.glyph)
        compare([glyph.indicatorWidth, glyph.indicatorHeight, glyph.indicatorSpacing], data.values)
        if (!data.glyph)
            return
        for (var i = 0; i < 3; ++i) {
            var bar = part(glyph, "indicatorMark" + i)
            compare(bar.radius, 0)
            compareColor(bar.color, data.colour)
            compare(bar.y + bar.height / 2, button.height / 2 + (1 - i) * 2 * glyph.indicatorSpacing)
        }
    }

    // Enter, press, release, leave: the overlay over the selection colour.
    function test_overlayThroughAClick_data() {
        return [
            { tag: "enabled", enabled: true, selected: false, clicks: 1 },
            { tag: "enabled selected", enabled: true, selected: true, clicks: 1 },
            { tag: "disabled", enabled: false, selected: false, clicks: 0 },
            { tag: "disabled selected", enabled: false, selected: true, clicks: 0 }
        ]
    }

    function test_overlayThroughAClick(data) {
        var button = createItem(smallButton, { label: "Bold", enabled: data.enabled, selected: data.selected })
        clickSpy.target = button
        clickSpy.clear()
        var overlay = part(button, "hoverOverlay_")
        var background = part(button, "backgroundOverlay_")
        compare(button.opacity, data.enabled ? 1 : 0.42)
        compareColor(background.color, data.selected ? "#4d9adf" : "transparent")
        compare([background.x, background.y, background.width, background.height],
                [2, 2, button.width - 4, button.height - 5])
        compare([overlay.x, overlay.y, overlay.width, overlay.height],
                [1, 1, button.width - 2, button.height - 3])

        mouseMove(button, 10, 10)
        tryVerify(function() { return Qt.colorEqual(overlay.color, "#dddddddd") })
        mousePress(button, 10, 10)
        compareColor(overlay.color, "#0068d8")
        mouseRelease(button, 10, 10)
        compareColor(overlay.color, "transparent")
        compare(clickSpy.count, data.clicks)
        mouseMove(smallTest, smallTest.width - 1, smallTest.height - 1)
        compareColor(overlay.color, "transparent")
        compareColor(background.color, data.selected ? "#4d9adf" : "transparent")
    }

    function test_enablingAgainRestoresClicks() {
        var button = createItem(smallButton, { label: "Paste", enabled: false })
        clickSpy.target = button
        clickSpy.clear()
        mouseClick(button, 5, 5)
        compare(clickSpy.count, 0)
        button.enabled = true
        compare(button.opacity, 1)
        mouseClick(button, 5, 5)
        compare(clickSpy.count, 1)
    }

    function test_labelFont() {
        var button = createItem(smallButton, { label: "Date & Time", pixelScaleFactor: 1.5, labelColor: "#123456" })
        var label = part(button, "buttonLabel")
        compare(label.font.pixelSize, 18)
        compare(label.text, "Date & Time")
        compareColor(label.color, "#123456")
        compare(button.height, 72)
    }
}
