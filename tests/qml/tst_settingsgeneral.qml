import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The General panel over the real preferences object and this run's own
// settings file: its column on every platform name, the selection rows
// that follow their source rows, the restart hints, and the background
// pickers: made once, in the reparenting target, hidden by a change of
// the panel's visibility or a press on the shade, and what they store.
DocumentTestCase {
    id: generalTest
    name: "SettingsGeneral"
    width: 800
    height: 700

    readonly property var usedKeys: ["displayRibbonUIShowOnStartup", "displayRibbonUIHideOnSmallScreen", "appIconBadge",
                                     "appUIScaleFactorSource", "appUIScaleFactor", "appLanguage",
                                     "displayUIBackgroundImageIntegrated5Selection",
                                     "displayUIBackgroundColorCode5Selection", "displayUIThemeIntegratedSelection"]

    // The backstage's settings menu as a host: the panel beside its column,
    // the shade and the pickers over the whole of it.
    Component {
        id: hostComponent
        Item {
            id: host
            property alias panel: generalPanel
            property bool targetSet: true
            property bool chosen: true
            width: generalTest.width
            height: generalTest.height
            SettingsPanelGeneral {
                id: generalPanel
                x: 200
                width: 600
                height: parent.height
                visible: chosen
                reparentingTarget: targetSet ? host : undefined
            }
        }
    }
    Component {
        id: appearanceComponent
        PickerUIStyle2 { width: 330; height: 464 }
    }

    SignalSpy { id: displaySpy; target: QtPreferencesHandler; signalName: "displaySettingsChanged" }

    function init() {
        resetHarness()
        usedKeys.forEach(function(key) { qmlTestHarness.removeSetting(key) })
        displaySpy.clear()
    }

    function cleanup() {
        qmlTestHarness.useTranslations({})
    }

    function makePanel(properties) {
        return createRendered(hostComponent, properties || {}).panel
    }

    function column(panel) {
        return part(panel, "settingsOptionsColumn")
    }

    // A row by its kind, or a section row by its text.
    function rowName(row) {
        var kind = String(row).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
        return row.label !== undefined && row.label !== "" && kind.indexOf("SettingsOptionSection") === 0
               ? row.label : kind
    }

    function shownRows(panel) {
        var rows = column(panel).children
        var shown = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].visible)
                shown.push(rowName(rows[i]))
        }
        return shown
    }

    function rowOf(panel, kind) {
        var rows = column(panel).children
        for (var i = 0; i < rows.length; ++i) {
            if (rowName(rows[i]) === kind)
                return rows[i]
        }
        fail("no row " + kind)
    }

    function click(row, segment) {
        mouseClick(part(row.control, "segment" + segment + "MouseArea"))
    }

    // ------------------------------------------------------------ column

    function test_columnPerPlatform_data() {
        var spacer = "SettingsOptionSectionSpacer"
        var common = ["App Icon", "SettingsOptionAppIconBadge", spacer, "UI Scaling", "SettingsOptionUIScalingEnabled",
                      spacer, "Language", "SettingsOptionLanguageSelectionEnabled", spacer]
        var ribbon = ["Ribbon UI", "SettingsOptionUIRibbonShowOnStartup", "SettingsOptionUIRibbonAutoHideOnSmallScreen",
                      spacer]
        var noAutoHide = ribbon.filter(function(name) { return name !== "SettingsOptionUIRibbonAutoHideOnSmallScreen" })
        return [
            { tag: "windows", platform: "windows", rows: common },
            { tag: "winrt", platform: "winrt", rows: common },
            { tag: "osx", platform: "osx", rows: noAutoHide.concat(common) },
            { tag: "ios", platform: "ios", rows: ribbon.concat(common) },
            { tag: "android", platform: "android", rows: ribbon.concat(common) },
            { tag: "linux", platform: "linux", rows: ribbon.concat(common) }
        ]
    }

    function test_columnPerPlatform(data) {
        qmlTestHarness.usePlatform(data.platform)
        var panel = makePanel()
        compare(shownRows(panel), data.rows)
        compare(panel.canHideRibbonUI, data.rows[0] === "Ribbon UI")
        // Hidden rows take no room.
        var first = rowOf(panel, data.rows[0])
        compare(first.y, 0)
    }

    // A selection row shows while its source row stands exactly on 1.
    function test_selectionRowFollowsItsSource_data() {
        var table = []
        var pairs = [
            { name: "scaling", key: "appUIScaleFactorSource", selection: "SettingsOptionUIScalingSelection" },
            { name: "language", key: "appLanguage", selection: "SettingsOptionLanguageSelection" }
        ]
        var values = [ { stored: undefined, shown: false }, { stored: 0, shown: false }, { stored: 1, shown: true },
                       { stored: 2, shown: true }, { stored: 3, shown: true }, { stored: -1, shown: false } ]
        pairs.forEach(function(pair) {
            values.forEach(function(value) {
                table.push({ tag: pair.name + " " + value.stored, key: pair.key, stored: value.stored,
                             selection: pair.selection, shown: value.shown })
            })
        })
        return table
    }

    function test_selectionRowFollowsItsSource(data) {
        if (data.stored !== undefined)
            QtPreferencesHandler.setIntForSettings(data.key, data.stored)
        var panel = makePanel()
        compare(rowOf(panel, data.selection).visible, data.shown)
        compare(shownRows(panel).indexOf(data.selection) >= 0, data.shown)
    }

    // The first write of either row of a pair shows its hint for good,
    // also a click on what was shown already.
    function test_restartHints_data() {
        return [
            { tag: "scaling", source: "SettingsOptionUIScalingEnabled", selection: "SettingsOptionUIScalingSelection",
              hint: "Restart for scaling changes to take effect.",
              other: "Restart for language changes to take effect." },
            { tag: "language", source: "SettingsOptionLanguageSelectionEnabled",
              selection: "SettingsOptionLanguageSelection", hint: "Restart for language changes to take effect.",
              other: "Restart for scaling changes to take effect." }
        ]
    }

    function test_restartHints(data) {
        var panel = makePanel()
        var source = rowOf(panel, data.source)
        compare([rowOf(panel, data.hint).visible, rowOf(panel, data.other).visible], [false, false])
        click(source, 0)
        compare(rowOf(panel, data.hint).visible, true, "after a click on the shown segment")
        click(source, 1)
        click(rowOf(panel, data.selection), 1)
        click(source, 0)
        compare([rowOf(panel, data.selection).visible, rowOf(panel, data.hint).visible,
                 rowOf(panel, data.other).visible], [false, true, false])
        var rows = shownRows(panel)
        compare(rows[rows.indexOf(data.source) + 1], data.hint, "the hint stands under its rows")
    }

    // The two language rows share their key: "Manual" is English again,
    // "System" forgets the language chosen.
    function test_languagePair() {
        QtPreferencesHandler.setIntForSettings("appLanguage", 2)
        var panel = makePanel()
        var source = rowOf(panel, "SettingsOptionLanguageSelectionEnabled")
        var language = rowOf(panel, "SettingsOptionLanguageSelection")
        compare([source.currentSelection, language.visible, language.currentSelection], [1, true, 1])
        click(language, 2)
        compare([QtPreferencesHandler.getIntFromSettings("appLanguage", -1), source.currentSelection], [3, 1])
        click(source, 0)
        compare([QtPreferencesHandler.getIntFromSettings("appLanguage", -1), language.visible], [0, false])
        click(source, 1)
        compare([QtPreferencesHandler.getIntFromSettings("appLanguage", -1), language.visible,
                 language.currentSelection], [1, true, 0])
    }

    // The scale's source never touches the factor: "Manual" shows the one
    // chosen last.
    function test_scalingPair() {
        QtPreferencesHandler.setIntForSettings("appUIScaleFactor", 2)
        var panel = makePanel()
        var source = rowOf(panel, "SettingsOptionUIScalingEnabled")
        var factor = rowOf(panel, "SettingsOptionUIScalingSelection")
        click(source, 1)
        compare([factor.visible, factor.currentSelection], [true, 2])
        click(source, 0)
        click(source, 1)
        compare([QtPreferencesHandler.getIntFromSettings("appUIScaleFactor", -1), factor.currentSelection], [2, 2])
    }

    // Showing the panel again reads every row anew.
    function test_showingAgainRereads() {
        var panel = makePanel()
        var badge = rowOf(panel, "SettingsOptionAppIconBadge")
        compare(badge.control.segmentSelected, 1)
        panel.parent.chosen = false
        QtPreferencesHandler.setIntForSettings("appIconBadge", 3)
        QtPreferencesHandler.setIntForSettings("appUIScaleFactorSource", 1)
        panel.parent.chosen = true
        compare([badge.control.segmentSelected, rowOf(panel, "SettingsOptionUIScalingSelection").visible], [3, true])
    }

    // ----------------------------------------------------------- pickers

    function test_pickersAreMadeOnceInTheTarget_data() {
        return [
            { tag: "backstage", targetSet: true },
            { tag: "settings window", targetSet: false }
        ]
    }

    function test_pickersAreMadeOnceInTheTarget(data) {
        var panel = makePanel({ targetSet: data.targetSet })
        var host = panel.parent
        panel.hideAllPicker()
        compare([panel.backgroundImagePicker, panel.colorPicker], [null, null])
        var overlay = part(data.targetSet ? host : panel, "pickerBackgroundOverlay")
        compare(overlay.visible, false)

        panel.showBackgroundColorPicker("#336699")
        var picker = panel.colorPicker
        panel.showBackgroundColorPicker("#ffffff")
        compare([panel.colorPicker === picker, picker.visible, picker.colorCode], [true, true, "#ffffff"])
        panel.showBackgroundImagePicker("Paper")
        compare([panel.backgroundImagePicker.visible, panel.backgroundImagePicker.selectedStyle], [true, "Paper"])
        var place = data.targetSet ? host : panel
        var loaders = [part(place, "colorPickerLoader_"), part(place, "backgroundImagePickerLoader_")]
        compare(loaders.map(function(loader) { return loader.parent === place }), [true, true])
        compare([overlay.parent === place, overlay.visible, overlay.width, overlay.height],
                [true, true, place.width, place.height])
        compare([loaders[0].width, loaders[0].height, loaders[0].z], [320, 320, 1000])
        // Centred on the panel, in the target's coordinates.
        compare([picker.x, picker.y], [Math.round((600 - 320) / 2), Math.round((700 - 320) / 2)])
    }

    function test_pickersHide_data() {
        return [
            { tag: "hiding the panel", act: function(panel) { panel.parent.chosen = false } },
            { tag: "a press on the shade", act: function(panel) { mouseClick(panel.parent, 20, 20) } }
        ]
    }

    function test_pickersHide(data) {
        var panel = makePanel()
        panel.showBackgroundColorPicker("#ffffff")
        panel.showBackgroundImagePicker("Snow")
        data.act(panel)
        compare([panel.colorPicker.visible, panel.backgroundImagePicker.visible,
                 part(panel.parent, "pickerBackgroundOverlay").visible], [false, false, false])
        panel.parent.chosen = true
        compare([panel.colorPicker.visible, panel.backgroundImagePicker.visible], [false, false])
    }

    // The wheel scrolls the rows, but not through the shade.
    function test_wheel_data() {
        return [ { tag: "over the rows", picker: false }, { tag: "over the shade", picker: true } ]
    }

    function test_wheel(data) {
        var panel = makePanel()
        panel.height = 250
        if (data.picker)
            panel.showBackgroundColorPicker("#ffffff")
        var flick = part(panel, "settingsMenuScrollview")
        verify(flick.contentHeight > flick.height)
        var badge = rowOf(panel, "SettingsOptionAppIconBadge")
        var at = badge.mapToItem(panel.parent, 10, 10)
        mouseWheel(panel.parent, at.x, at.y, 0, -360)
        // The column flicks on from the turn.
        if (data.picker) {
            wait(300)
            compare(flick.contentY, 0)
        } else {
            tryVerify(function() { return flick.contentY > 0 }, 1000)
        }
    }

    // A colour is stored as "#" and six lower-case hex digits, announced
    // once.
    function test_colourWrite_data() {
        return [ { tag: "grey", swatch: 1, name: "#808080" }, { tag: "white", swatch: 2, name: "#ffffff" },
                 { tag: "violet", swatch: 12, name: "#8000ff" } ]
    }

    function test_colourWrite(data) {
        var panel = makePanel()
        panel.showBackgroundColorPicker("#ffffff")
        verify(waitForRendering(panel.colorPicker))
        var swatch = part(panel.colorPicker, "colorButton" + data.swatch)
        mouseClick(swatch)
        var stored = QtPreferencesHandler.getStringFromSettings("displayUIBackgroundColorCode5Selection", "")
        verify(/^#[0-9a-f]{6}$/.test(stored), stored)
        compare(stored, data.name)
        compare(displaySpy.count, 1)
    }

    // The image's English name is stored, also where the titles are
    // German, and announced once.
    function test_imageWrite_data() {
        return [
            { tag: "English", texts: {}, title: "Day Sky 1" },
            { tag: "German", texts: { "Day Sky 1": "Taghimmel 1" }, title: "Taghimmel 1" }
        ]
    }

    function test_imageWrite(data) {
        qmlTestHarness.useTranslations(data.texts)
        var panel = makePanel()
        panel.showBackgroundImagePicker("None")
        var cell = part(panel.backgroundImagePicker, "wallpaperCell1")
        compare(part(cell, "wallpaperTitle").text, data.title)
        mouseClick(cell)
        compare(QtPreferencesHandler.getStringFromSettings("displayUIBackgroundImageIntegrated5Selection", ""),
                "Day Sky 1")
        compare([displaySpy.count, panel.backgroundImagePicker.visible], [1, false])
    }

    // What the appearance pop-over stored is the one marked here.
    function test_wallpaperOfTheAppearancePickerIsMarked() {
        var appearance = createRendered(appearanceComponent)
        mouseClick(part(appearance, "customizeThemeLinkRow"))
        tryCompare(part(appearance, "stack"), "busy", false)
        part(appearance, "pickerUIStyleImageSelectionGrid_").imageSelected("Gold 1")
        var stored = QtPreferencesHandler.getStringFromSettings("displayUIBackgroundImageIntegrated5Selection", "")
        compare(stored, "Gold 1")
        var panel = makePanel()
        panel.showBackgroundImagePicker(stored)
        var picker = panel.backgroundImagePicker
        compare([part(picker, "themeGrid").currentIndex, part(picker, "footerLabel").text], [8, "Gold 1"])
    }
}
