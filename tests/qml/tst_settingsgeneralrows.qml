import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Settings"

// The seven option rows of the General panel over the real preferences
// object and this run's own settings file, on every platform name: their
// titles, the default shown while the key is absent, what a click stores
// and announces, and that the highlight moves only once the stored value
// is read back; then what stored values outside a picker's range show.
DocumentTestCase {
    id: rowsTest
    name: "SettingsGeneralRows"
    width: 700
    height: 200

    Component { id: showOnStartupComponent; SettingsOptionUIRibbonShowOnStartup {} }
    Component { id: autoHideComponent; SettingsOptionUIRibbonAutoHideOnSmallScreen {} }
    Component { id: badgeComponent; SettingsOptionAppIconBadge {} }
    Component { id: scalingSourceComponent; SettingsOptionUIScalingEnabled {} }
    Component { id: scalingComponent; SettingsOptionUIScalingSelection {} }
    Component { id: languageSourceComponent; SettingsOptionLanguageSelectionEnabled {} }
    Component { id: languageComponent; SettingsOptionLanguageSelection {} }

    readonly property var platforms: ["windows", "winrt", "osx", "ios", "android", "linux"]
    readonly property var groupSignals: ["displaySettingsChanged", "iconSettingsChanged", "languageSettingsChanged",
                                         "inspectorSettingsChanged", "taskListSettingsChanged",
                                         "reviewSettingsChanged", "networkSettingsChanged",
                                         "calSidebarSettingsChanged"]
    property var heard: []

    function desktop(platform) {
        return platform === "windows" || platform === "osx"
    }

    // Per row: what it shows and stores. shown(platform) is the segment
    // highlighted while the key is absent; a click on segment `click`
    // stores `stores` and sends `notice` (or nothing); `scaled` rows hand
    // their own scale to the picker; `declares` rows tell the panel their
    // choice and whether they were written.
    readonly property var rows: [
        { name: "start-up", component: showOnStartupComponent, label: "Show on Startup",
          key: "displayRibbonUIShowOnStartup", click: 0, stores: 0, notice: "", scaled: false, declares: false,
          titles: function(p) { return ["Hide", "Show", desktop(p) ? "Remember" : "Automatic"] },
          shown: function(p) { return desktop(p) ? 1 : ["winrt", "ios", "android"].indexOf(p) >= 0 ? 2 : 0 } },
        { name: "auto-hide", component: autoHideComponent, label: "Hide on small screen",
          key: "displayRibbonUIHideOnSmallScreen", click: 2, stores: 2, notice: "", scaled: false, declares: false,
          titles: function(p) { return ["Auto-Hide", "Remember", "Show"] },
          shown: function(p) { return desktop(p) ? 1 : 0 } },
        { name: "badge", component: badgeComponent, label: "App Icon Badge", key: "appIconBadge", click: 2,
          stores: 2, notice: "iconSettingsChanged", scaled: true, declares: false,
          titles: function(p) { return ["None", "Today", "Overdue", "Inbox"] },
          shown: function(p) { return 1 } },
        { name: "scaling source", component: scalingSourceComponent, label: "UI Scaling",
          key: "appUIScaleFactorSource", click: 1, stores: 1, notice: "", scaled: false, declares: true,
          titles: function(p) { return ["System", "Manual"] }, shown: function(p) { return 0 } },
        { name: "scale factor", component: scalingComponent, label: "UI Scale Factor", key: "appUIScaleFactor",
          click: 3, stores: 3, notice: "iconSettingsChanged", scaled: true, declares: true,
          titles: function(p) { return ["1x", "1.5x", "2x", "3x", "4x"] }, shown: function(p) { return 0 } },
        { name: "language source", component: languageSourceComponent, label: "Language Selection",
          key: "appLanguage", click: 1, stores: 1, notice: "languageSettingsChanged", scaled: false, declares: true,
          titles: function(p) { return ["System", "Manual"] }, shown: function(p) { return 0 } },
        { name: "language", component: languageComponent, label: "UI Language", key: "appLanguage", click: 1,
          stores: 2, notice: "languageSettingsChanged", scaled: false, declares: true,
          titles: function(p) { return ["English", "Deutsch", "Français"] }, shown: function(p) { return -1 } }
    ]

    function init() {
        resetHarness()
        rows.forEach(function(row) { qmlTestHarness.removeSetting(row.key) })
        heard = []
        groupSignals.forEach(function(name) { QtPreferencesHandler[name].connect(record(name)) })
    }

    function cleanup() {
        groupSignals.forEach(function(name) { QtPreferencesHandler[name].disconnect(listeners[name]) })
    }

    property var listeners: ({})
    function record(name) {
        listeners[name] = function() { heard.push(name) }
        return listeners[name]
    }

    function makeRow(component) {
        return createRendered(component, { width: 600, pixelScaleFactor: 2 })
    }

    // The segments drawn in the selected colour.
    function highlighted(picker) {
        var lit = []
        for (var i = 0; i < 5; ++i) {
            var face = findChild(picker, "segment" + i)
            if (face && Qt.colorEqual(face.color, picker.segmentSelectedColor))
                lit.push(i)
        }
        return lit
    }

    function titles(picker, count) {
        var shown = []
        for (var i = 0; i < count; ++i)
            shown.push(part(picker, "segment" + i + "Label").text)
        return shown
    }

    function test_rows_data() {
        var table = []
        rows.forEach(function(row) {
            platforms.forEach(function(platform) {
                table.push({ tag: row.name + " on " + platform, row: row, platform: platform })
            })
        })
        return table
    }

    function test_rows(data) {
        var row = data.row
        qmlTestHarness.usePlatform(data.platform)
        var made = makeRow(row.component)
        var picker = made.control
        var wanted = row.titles(data.platform)
        var shown = row.shown(data.platform)
        compare([made.label, titles(picker, wanted.length)], [row.label, wanted])
        compare(picker.pixelScaleFactor, row.scaled ? 2 : 1)
        compare(highlighted(picker), shown >= 0 ? [shown] : [])
        compare(QtPreferencesHandler.getStringFromSettings(row.key, "absent"), "absent", "nothing written")
        compare(["currentSelection" in made, "changed" in made], [row.declares, row.declares])
        if (row.declares)
            compare([made.currentSelection, made.changed], [shown, false])

        // When the highlight moves, the value is stored and announced.
        var atMove = []
        picker.segmentSelectedChanged.connect(function() {
            atMove.push([QtPreferencesHandler.getIntFromSettings(row.key, -9), heard.length])
        })
        heard = []
        mouseClick(part(picker, "segment" + row.click + "MouseArea"))
        compare(QtPreferencesHandler.getIntFromSettings(row.key, -9), row.stores)
        compare(heard, row.notice === "" ? [] : [row.notice])
        compare(highlighted(picker), [row.click])
        compare(atMove, shown === row.click ? [] : [[row.stores, heard.length]])
        if (row.declares)
            compare([made.currentSelection, made.changed], [row.click, true])

        // The highlighted segment again: stored and announced again.
        mouseClick(part(picker, "segment" + row.click + "MouseArea"))
        compare(heard.length, row.notice === "" ? 0 : 2)
    }

    // Stored values read back: a source row shows every value from 1 up as
    // "Manual"; a value outside a picker highlights nothing, and the next
    // click stores in range again.
    function test_storedValues_data() {
        return [
            { tag: "start-up above the range", component: showOnStartupComponent,
              key: "displayRibbonUIShowOnStartup", stored: 3, lit: [], click: 1, stores: 1 },
            { tag: "auto-hide below the range", component: autoHideComponent,
              key: "displayRibbonUIHideOnSmallScreen", stored: -1, lit: [], click: 0, stores: 0 },
            { tag: "badge above the range", component: badgeComponent, key: "appIconBadge", stored: 4, lit: [],
              click: 0, stores: 0 },
            { tag: "scaling source 2", component: scalingSourceComponent, key: "appUIScaleFactorSource",
              stored: 2, lit: [1], click: 0, stores: 0 },
            { tag: "scale factor above the range", component: scalingComponent, key: "appUIScaleFactor",
              stored: 5, lit: [], click: 4, stores: 4 },
            { tag: "language source with French", component: languageSourceComponent, key: "appLanguage",
              stored: 3, lit: [1], click: 1, stores: 1 },
            { tag: "language source above the codes", component: languageSourceComponent, key: "appLanguage",
              stored: 4, lit: [1], click: 0, stores: 0 },
            { tag: "language French", component: languageComponent, key: "appLanguage", stored: 3, lit: [2],
              click: 0, stores: 1 },
            { tag: "language above the codes", component: languageComponent, key: "appLanguage", stored: 4,
              lit: [], click: 2, stores: 3 }
        ]
    }

    function test_storedValues(data) {
        QtPreferencesHandler.setIntForSettings(data.key, data.stored)
        var picker = makeRow(data.component).control
        compare(highlighted(picker), data.lit)
        mouseClick(part(picker, "segment" + data.click + "MouseArea"))
        compare(QtPreferencesHandler.getIntFromSettings(data.key, -9), data.stores)
    }
}
